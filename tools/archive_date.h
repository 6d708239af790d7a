#pragma once
// Calendar dates as the draw archives write them. Archives use either the
// German form DD.MM.YYYY (day and month may have one digit) or the ISO form
// YYYY-MM-DD (an appended time such as "T20:00:00" is ignored).
#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace lotto49::importer {

struct ArchiveDate {
  int year = 0;
  int month = 0;
  int day = 0;
  friend auto operator<=>(const ArchiveDate&, const ArchiveDate&) = default;
};

// A real calendar date in one of the two forms, or nothing.
std::optional<ArchiveDate> parseArchiveDate(std::string_view text);
// The date of a "datum.dat" line: DD-MM-YYYY (trailing CR LF allowed).
std::optional<ArchiveDate> parseDateFileLine(std::string_view line);

// 0 = Sunday .. 6 = Saturday.
int weekday(ArchiveDate date);
inline constexpr int kSaturday = 6;
inline constexpr int kWednesday = 3;

// DD.MM.YYYY, for messages.
std::string germanDate(ArchiveDate date);
// The "datum.dat" line: DD-MM-YYYY and CR LF.
std::string dateFileLine(ArchiveDate date);

}  // namespace lotto49::importer
