#include "formats/info_report.h"

#include <algorithm>

#include "formats/record_text.h"

namespace lotto49 {

std::vector<Bytes> parseInfoLines(std::string_view bytes, const std::string& fileName) {
  RecordReader reader(bytes, fileName);
  std::vector<Bytes> lines;
  while (!reader.atEnd()) lines.push_back(reader.readLine());
  return lines;
}

std::optional<Bytes> withInfoEndLine(std::string_view bytes) {
  // An end line counts where the pager finds it: among the lines it reads.
  const std::vector<std::string_view> lines = fileLines(bytes);
  if (std::find(lines.begin(), lines.end(), kInfoEndLine) != lines.end()) return std::nullopt;
  Bytes out(bytes);
  // The end line must stand on a line of its own.
  if (!out.empty() && (out.size() < 2 || out.compare(out.size() - 2, 2, "\r\n") != 0)) out += "\r\n";
  out += kInfoEndLine + "\r\n";
  return out;
}

}  // namespace lotto49
