/*
 * Derives the companion names of an evaluation file by swapping its ending, and builds the one
 * list of data file names. That list joins the five names each edition gives with the fixed names
 * both editions share.
 */
#include "formats/file_names.h"

#include "formats/edition.h"

namespace lotto49 {

namespace {

// The last four characters are cut without a look at them, so the name must end in a dot and three
// letters: "fsa49.dat" gives "fsa49" and then "fsa49.sz". A name under four characters is kept
// whole.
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

const std::vector<std::string>& dataFileNames() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid.
  static const std::vector<std::string> names = [] {
    std::vector<std::string> all;
    for (const Edition& edition : allEditions()) {
      all.insert(all.end(), {edition.evaluationFile, edition.backupFile(), edition.initialFile(),
                             edition.superzahlFile(), edition.drawDatesFile()});
    }
    all.insert(all.end(),
               {kTicketDigitFile, kDateFile, kDateBackupFile, kDateInitialFile, kReductionParameterFile,
                kCombinedParameterFile, kGenerationParameterFile, kResultTagFile, kReductionListFile,
                kInfoFile, kGamesFile, kCombinationsFile, kBacktestFile, kStatisticsPageFile, kTicketsFile,
                kPayoutsFile, kLineFilterFile, kWheelPageFile, kTicketsPageFile});
    return all;
  }();
  return names;
}

}  // namespace lotto49
