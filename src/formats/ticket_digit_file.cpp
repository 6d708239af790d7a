#include "formats/ticket_digit_file.h"

#include "formats/draw_history.h"
#include "formats/io_error.h"
#include "formats/record_text.h"
#include "formats/superzahl_file.h"

namespace lotto49 {

Bytes formatTicketDigitFile(std::optional<int> digit) {
  RecordWriter w;
  w.writeFreeInt(digit.value_or(kGap));
  w.endLine();
  return w.take();
}

std::optional<int> parseTicketDigitFile(std::string_view bytes, const std::string& fileName) {
  // Its one line has the form of a Superzahl file's entry: a digit or the gap.
  const SuperzahlList entries = parseSuperzahlFile(bytes, fileName);
  if (entries.size() != 1) {
    throw malformedAtLine(fileName, entries.empty() ? 1 : 2);
  }
  if (entries.front() == kGap) return std::nullopt;
  return entries.front();
}

}  // namespace lotto49
