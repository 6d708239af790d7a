#include "frame/info_file.h"

#include <string>

#include "frame/error_handler.h"

namespace lotto49 {

namespace {

bool hasEndLine(const std::string& bytes) {
  static const std::string kEndLine(80, ' ');
  std::size_t start = 0;
  while (start <= bytes.size()) {
    std::size_t cr = bytes.find('\r', start);
    std::size_t end = cr == std::string::npos ? bytes.size() : cr;
    if (bytes.compare(start, end - start, kEndLine) == 0 && end - start == kEndLine.size()) return true;
    if (cr == std::string::npos) break;
    start = cr + 1;
    if (start < bytes.size() && bytes[start] == '\n') ++start;
  }
  return false;
}

}  // namespace

void ensureInfoEndLine(App& app) {
  if (!existsGuarded(app, kInfoFile)) return;
  std::string bytes = readFileGuarded(app, kInfoFile);
  if (hasEndLine(bytes)) return;
  // The end line must stand on a line of its own.
  if (!bytes.empty() && (bytes.size() < 2 || bytes.compare(bytes.size() - 2, 2, "\r\n") != 0)) bytes += "\r\n";
  bytes += std::string(80, ' ') + "\r\n";
  writeFileGuarded(app, kInfoFile, bytes);
}

}  // namespace lotto49
