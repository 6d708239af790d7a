/*
 * Converts entries to text, one per line, and back, and fits a list to a number of draws. In
 * parsing, a line must first be one whole number, then a permitted value; the first failure throws
 * with its line number, counted from 1.
 */
#include "formats/superzahl_file.h"

#include <algorithm>
#include <charconv>

#include "formats/io_error.h"
#include "formats/record_text.h"

namespace lotto49 {

namespace {

bool validEntry(int value) { return (value >= 0 && value <= 9) || value == kGap; }

// The one number of a line, blanks around it allowed; -1 for anything else.
int lineValue(std::string_view line) {
  const std::size_t first = line.find_first_not_of(' ');
  if (first == std::string_view::npos) return -1;
  const std::size_t last = line.find_last_not_of(' ');
  const std::string_view digits = line.substr(first, last - first + 1);
  int value = -1;
  const auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // from_chars stops at the first character it cannot use: "2 3" gives 2 with ptr at the blank, so
  // the line is refused.
  if (ec != std::errc{} || ptr != digits.data() + digits.size()) return -1;
  // A line "-1" returns the same value as a failure; validEntry refuses both.
  return value;
}

}  // namespace

Bytes formatSuperzahlFile(const SuperzahlList& superzahlen) {
  RecordWriter w;
  for (std::int16_t value : superzahlen) {
    w.writeMaskedInt("## ", value);
    w.endLine();
  }
  return w.take();
}

SuperzahlList parseSuperzahlFile(std::string_view bytes, const std::string& fileName) {
  SuperzahlList superzahlen;
  int lineNumber = 0;
  for (const std::string_view line : fileLines(bytes)) {
    ++lineNumber;
    const int value = lineValue(line);
    if (!validEntry(value)) throw malformedAtLine(fileName, lineNumber);
    superzahlen.push_back(static_cast<std::int16_t>(value));
  }
  return superzahlen;
}

SuperzahlList alignedSuperzahlen(SuperzahlList superzahlen, int drawCount) {
  // A negative count cast to size_t would become a huge length, hence the floor of 0.
  superzahlen.resize(static_cast<std::size_t>(std::max(drawCount, 0)), kGap);
  return superzahlen;
}

}  // namespace lotto49
