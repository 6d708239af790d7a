#include "formats/info_report.h"

#include "formats/record_text.h"

namespace lotto49 {

namespace {

bool hasEndLine(std::string_view bytes) {
  std::size_t start = 0;
  while (start <= bytes.size()) {
    const std::size_t cr = bytes.find('\r', start);
    const std::size_t end = cr == std::string_view::npos ? bytes.size() : cr;
    if (bytes.substr(start, end - start) == kInfoEndLine) return true;
    if (cr == std::string_view::npos) break;
    start = cr + 1;
    if (start < bytes.size() && bytes[start] == '\n') ++start;
  }
  return false;
}

}  // namespace

std::vector<Bytes> parseInfoLines(std::string_view bytes, const std::string& fileName) {
  RecordReader reader(bytes, fileName);
  std::vector<Bytes> lines;
  while (!reader.atEnd()) lines.push_back(reader.readLine());
  return lines;
}

std::optional<Bytes> withInfoEndLine(std::string_view bytes) {
  if (hasEndLine(bytes)) return std::nullopt;
  Bytes out(bytes);
  // The end line must stand on a line of its own.
  if (!out.empty() && (out.size() < 2 || out.compare(out.size() - 2, 2, "\r\n") != 0)) out += "\r\n";
  out += kInfoEndLine + "\r\n";
  return out;
}

}  // namespace lotto49
