/*
 * Turns a list of optional dates into the lines of a file and back, with the placeholder standing
 * for an empty entry in both directions. Parsing stops at the first bad line by throwing, so a
 * caller gets the whole list or none.
 */
#include "formats/draw_dates_file.h"

#include <algorithm>

#include "formats/io_error.h"
#include "formats/record_text.h"

namespace lotto49 {

namespace {

// A line of blanks becomes empty text, which the parser then refuses.
std::string_view trimmed(std::string_view line) {
  const std::size_t first = line.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  const std::size_t last = line.find_last_not_of(' ');
  return line.substr(first, last - first + 1);
}

}  // namespace

Bytes formatDrawDatesFile(const DrawDateList& dates) {
  RecordWriter w;
  for (const DrawDate& date : dates) {
    w.writeText(date ? formatCalendarDate(*date) : std::string(kUnknownDrawDate));
    w.endLine();
  }
  return w.take();
}

DrawDateList parseDrawDatesFile(std::string_view bytes, const std::string& fileName) {
  DrawDateList dates;
  int lineNumber = 0;
  for (const std::string_view line : fileLines(bytes)) {
    ++lineNumber;
    const std::string_view text = trimmed(line);
    // Tested before parsing, because day 0 is not a real date and would be refused.
    if (text == kUnknownDrawDate) {
      dates.emplace_back();
      continue;
    }
    // parseCalendarDate also takes dots, so the hyphen is demanded here; the length test must come
    // first to make text[2] valid.
    const std::optional<CalendarDate> date =
        text.size() == 10 && text[2] == '-' ? parseCalendarDate(text) : std::nullopt;
    if (!date) {
      throw IoError(FailureKind::malformed, fileName,
                    "Zeile " + std::to_string(lineNumber) + ": kein Datum TT-MM-JJJJ");
    }
    dates.push_back(date);
  }
  return dates;
}

DrawDateList alignedDrawDates(DrawDateList dates, int drawCount) {
  // Added entries are empty optionals. A negative count is raised to 0, since the cast would turn
  // it into a huge size.
  dates.resize(static_cast<std::size_t>(std::max(drawCount, 0)));
  return dates;
}

}  // namespace lotto49
