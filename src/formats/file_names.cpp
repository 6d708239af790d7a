#include "formats/file_names.h"

namespace lotto49 {

namespace {

std::string replaceExtension(const std::string& name, const char* extension) {
  const std::string stem = name.size() >= 4 ? name.substr(0, name.size() - 4) : name;
  return stem + extension;
}

}  // namespace

std::string evaluationBackupName(const std::string& evaluationFileName) {
  return replaceExtension(evaluationFileName, ".bak");
}

std::string evaluationInitialName(const std::string& evaluationFileName) {
  return replaceExtension(evaluationFileName, ".ini");
}

std::string superzahlFileName(const std::string& evaluationFileName) {
  return replaceExtension(evaluationFileName, ".sz");
}

std::string drawDatesFileName(const std::string& evaluationFileName) {
  return replaceExtension(evaluationFileName, ".zd");
}

}  // namespace lotto49
