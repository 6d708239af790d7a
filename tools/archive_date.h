#pragma once
// Calendar dates as the draw archives write them. Archives use either the
// German form DD.MM.YYYY (day and month may have one digit) or the ISO form
// YYYY-MM-DD (an appended time such as "T20:00:00" or a time zone is
// ignored). A weekday may stand before the date ("Sa, 04.05.2013",
// "Mittwoch 01.05.2013", "Sat 04.05.2013"); it must be the date's weekday.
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

// A real calendar date in one of the two forms, or nothing. With a
// `currentYear`, the German form may have a two-digit year: up to the
// current year's two digits it is this century, above them the last one
// ("04.05.13" -> 2013 in 2026, "07.12.91" -> 1991). Without one (0), two-digit
// years are refused.
std::optional<ArchiveDate> parseArchiveDate(std::string_view text, int currentYear = 0);
// The weekday (0 = Sunday) of a German or English weekday name or its short
// form, any case, with or without a final '.' ("Sa", "Sa.", "Samstag", "Sat").
std::optional<int> weekdayFromName(std::string_view name);
// Why a date with a weekday before it is no date because the two differ
// ("Wochentag \"Mi\" passt nicht zum 04.05.2013, einem Samstag"); empty
// when the text is no such date.
std::string weekdayMismatch(std::string_view text, int currentYear = 0);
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
