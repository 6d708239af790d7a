#include "formats/draw_history.h"

#include <charconv>

#include "formats/io_error.h"
#include "formats/record_text.h"

namespace lotto49 {

namespace {

// Splits one line into its numbers; blanks (and commas, like every reader of
// these files) separate them. Returns false on anything that is not a number.
bool lineNumbers(std::string_view line, std::vector<int>& numbers) {
  numbers.clear();
  std::size_t pos = 0;
  while (pos < line.size()) {
    if (line[pos] == ' ' || line[pos] == ',') {
      ++pos;
      continue;
    }
    const std::size_t start = pos;
    while (pos < line.size() && line[pos] != ' ' && line[pos] != ',') ++pos;
    int value = 0;
    const char* begin = line.data() + start;
    const char* end = line.data() + pos;
    const auto [ptr, ec] = std::from_chars(begin, end, value);
    if (ec != std::errc{} || ptr != end) return false;
    numbers.push_back(value);
  }
  return true;
}

}  // namespace

Bytes formatDrawLine(const Draw& draw) {
  RecordWriter w;
  for (int number : draw) w.writeMaskedInt("## ", number);
  w.endLine();
  return w.take();
}

Bytes formatHistory(const DrawHistory& history) {
  Bytes bytes;
  bytes.reserve(static_cast<std::size_t>(history.drawCount()) * 23);
  for (int r = 0; r < history.drawCount(); ++r)
    bytes += formatDrawLine(history.rows[static_cast<std::size_t>(r)]);
  return bytes;
}

DrawHistory parseHistory(std::string_view bytes, const std::string& fileName) {
  DrawHistory history;
  history.rows.clear();
  std::vector<int> numbers;
  int lineNumber = 0;
  for (const std::string_view line : fileLines(bytes)) {
    ++lineNumber;
    // Numbers are read as one stream, seven per draw: a line with more or
    // fewer would shift every later draw, so it is refused with its line.
    bool valid = lineNumbers(line, numbers) && numbers.size() == 7;
    Draw draw{};
    for (std::size_t i = 0; valid && i < 7; ++i) {
      const int n = numbers[i];
      valid = (n >= 1 && n <= 49) || n == kGap;
      draw[i] = static_cast<std::int16_t>(n);
    }
    if (!valid) throw malformedAtLine(fileName, lineNumber);
    history.rows.push_back(draw);
  }
  history.rows.push_back(Draw{});
  return history;
}

Bytes historyBytesBeforeAppend(std::string_view bytes) {
  Bytes kept(beforeCtrlZ(bytes));
  if (!kept.empty() && kept.back() == '\r') {
    kept += '\n';
  } else if (!kept.empty() && kept.back() != '\n') {
    kept += "\r\n";
  }
  return kept;
}

Bytes formatDateFile(std::string_view date) { return Bytes(date) + "\r\n"; }

Bytes parseDateFile(std::string_view bytes, const std::string& fileName) {
  RecordReader reader(bytes, fileName);
  return reader.atEnd() ? Bytes{} : reader.readLine();
}

}  // namespace lotto49
