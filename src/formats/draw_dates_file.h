#pragma once
// The dates file beside the evaluation file ("fsa49.dat" -> "fsa49.zd"):
// the date of each draw of the history, so that the payouts (by date) and the
// runs of the player's tickets can be joined to its lines.
//
// Entry i belongs to line i of the evaluation file: "DD-MM-YYYY", or
// "00-00-0000" when the date of that draw is not known. One entry and CR LF
// per line. A history without the file has unknown dates; a date is never
// made up.
//
// Like the Superzahl file it follows the evaluation file loosely, so that no
// history is ever refused because of it: a shorter file leaves the later
// draws unknown, a longer one has its extra entries ignored, and whoever adds
// a draw writes it anew, aligned to the history.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "formats/calendar_date.h"
#include "text/cp437.h"

namespace lotto49 {

using DrawDate = std::optional<CalendarDate>;
using DrawDateList = std::vector<DrawDate>;

inline constexpr const char* kUnknownDrawDate = "00-00-0000";

Bytes formatDrawDatesFile(const DrawDateList& dates);
// Strict: every line a real date DD-MM-YYYY or kUnknownDrawDate, blanks
// around it allowed. Byte 26 (Ctrl-Z) ends the file. Throws
// IoError(malformed, fileName, "Zeile n: ...").
DrawDateList parseDrawDatesFile(std::string_view bytes, const std::string& fileName);

// The dates of a history of `drawCount` draws: cut to that length, or filled
// up with unknown dates.
DrawDateList alignedDrawDates(DrawDateList dates, int drawCount);

}  // namespace lotto49
