/*
 * Turns date text into ArchiveDate values and back, and refuses text that names no real calendar
 * day. The parsers walk the text with a cursor that readNumber and expect move forward, and they
 * hand the three numbers to checked, which decides whether the day exists. parseArchiveDate first
 * cuts off a leading weekday name and at the end compares it with the weekday computed from the
 * date. weekdayMismatch goes over the same text again to explain a refusal caused by that
 * comparison.
 */
#include "archive_date.h"

#include <cstdio>
#include <string>

#include "formats/date_time.h"
#include "formats/draw_history.h"

namespace lotto49::importer {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Reads 1..maxDigits digits starting at pos; advances pos.
std::optional<int> readNumber(std::string_view text, std::size_t& pos, std::size_t minDigits,
                              std::size_t maxDigits) {
  std::size_t start = pos;
  int value = 0;
  while (pos < text.size() && isDigit(text[pos]) && pos - start < maxDigits) {
    value = value * 10 + (text[pos] - '0');
    ++pos;
  }
  // The cursor has already moved past the digits when this fails, so callers give up instead of
  // trying another form from the same position.
  if (pos - start < minDigits) return std::nullopt;
  if (pos < text.size() && isDigit(text[pos])) return std::nullopt;  // too many digits
  return value;
}

bool isLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// The month must be 1 to 12 because it indexes the table; checked tests the month before it calls
// this.
int daysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && isLeapYear(year) ? 29 : kDays[month - 1];
}

std::optional<ArchiveDate> checked(int year, int month, int day) {
  // The lottery has been drawn since the 1950s; anything far outside is a typo.
  if (year < 1900 || year > 2999 || month < 1 || month > 12) return std::nullopt;
  if (day < 1 || day > daysInMonth(year, month)) return std::nullopt;
  return ArchiveDate{year, month, day};
}

// On a mismatch or at the end of the text the cursor stays where it is.
bool expect(std::string_view text, std::size_t& pos, char c) {
  if (pos >= text.size() || text[pos] != c) return false;
  ++pos;
  return true;
}

}  // namespace

std::optional<int> weekdayFromName(std::string_view name) {
  // One final dot is dropped; a second one fails the letter test below.
  if (!name.empty() && name.back() == '.') name.remove_suffix(1);
  // The longest name in the table, "donnerstag", has 10 letters, so longer text is refused before
  // it is copied.
  if (name.empty() || name.size() > 10) return std::nullopt;
  std::string lower;
  for (char c : name) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c < 'a' || c > 'z') return std::nullopt;
    lower += c;
  }
  struct Name {
    std::string_view text;
    int weekday;
  };
  static constexpr Name kNames[] = {
      {"so", 0},     {"sonntag", 0},  {"mo", 1},        {"montag", 1},     {"di", 2},     {"dienstag", 2},
      {"mi", 3},     {"mittwoch", 3}, {"do", 4},        {"donnerstag", 4}, {"fr", 5},     {"freitag", 5},
      {"sa", 6},     {"samstag", 6},  {"sonnabend", 6}, {"sun", 0},        {"sunday", 0}, {"mon", 1},
      {"monday", 1}, {"tue", 2},      {"tues", 2},      {"tuesday", 2},    {"wed", 3},    {"wednesday", 3},
      {"thu", 4},    {"thur", 4},     {"thurs", 4},     {"thursday", 4},   {"fri", 5},    {"friday", 5},
      {"sat", 6},    {"saturday", 6},
  };
  // Whole names are compared, not prefixes: "son" matches nothing.
  for (const Name& n : kNames) {
    if (n.text == lower) return n.weekday;
  }
  return std::nullopt;
}

std::optional<ArchiveDate> parseArchiveDate(std::string_view text, int currentYear) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);

  // A leading weekday name, then '.', ',' or blanks before the date.
  std::optional<int> namedWeekday;
  if (!text.empty() && !isDigit(text.front())) {
    std::size_t end = 0;
    while (end < text.size() &&
           ((text[end] >= 'a' && text[end] <= 'z') || (text[end] >= 'A' && text[end] <= 'Z'))) {
      ++end;
    }
    // Text that starts with neither a digit nor a letter gives an empty name here and is refused.
    namedWeekday = weekdayFromName(text.substr(0, end));
    if (!namedWeekday) return std::nullopt;
    // The separators are optional but their order is fixed: dot, comma, blanks. For "Sa,
    // 04.05.2013" the name ends at 2 and the date starts at 4.
    std::size_t rest = end;
    if (rest < text.size() && text[rest] == '.') ++rest;
    if (rest < text.size() && text[rest] == ',') ++rest;
    while (rest < text.size() && text[rest] == ' ') ++rest;
    if (rest == end) return std::nullopt;  // "Sa04.05.2013" is no date
    text.remove_prefix(rest);
  }
  // The lambda is called at once, so that its early returns all lead to the weekday comparison
  // below.
  auto parsed = [&]() -> std::optional<ArchiveDate> {
    std::size_t pos = 0;
    // A '-' as fifth character selects the ISO form; anything else must be the German form.
    if (text.size() >= 5 && text[4] == '-') {
      auto year = readNumber(text, pos, 4, 4);
      if (!year || !expect(text, pos, '-')) return std::nullopt;
      auto month = readNumber(text, pos, 2, 2);
      if (!month || !expect(text, pos, '-')) return std::nullopt;
      auto day = readNumber(text, pos, 2, 2);
      if (!day) return std::nullopt;
      // A time ("T20:00:00", " 20:00") or a time zone ("Z", "+02:00") follows.
      if (pos != text.size() && text[pos] != 'T' && text[pos] != ' ' && text[pos] != 'Z' &&
          text[pos] != '+') {
        return std::nullopt;
      }
      return checked(*year, *month, *day);
    }
    auto day = readNumber(text, pos, 1, 2);
    if (!day || !expect(text, pos, '.')) return std::nullopt;
    auto month = readNumber(text, pos, 1, 2);
    if (!month || !expect(text, pos, '.')) return std::nullopt;
    std::size_t yearStart = pos;
    auto year = readNumber(text, pos, currentYear > 0 ? 2 : 4, 4);
    if (!year) return std::nullopt;
    // The limits of 2 and 4 digits would let a three-digit year through.
    if (pos - yearStart == 3) return std::nullopt;
    if (pos - yearStart == 2) {
      // With 2026 the century is 2000: 13 is not above 26 and gives 2013, while 91 is above it and
      // gives 1991.
      int century = currentYear / 100 * 100;
      *year += *year <= currentYear % 100 ? century : century - 100;
    }
    // A time may follow after a blank or 'T' ("04.05.2013 20:00").
    if (pos != text.size()) {
      // Text after the date must look like a time, so "04.05.2013 Uhr" is refused.
      if ((text[pos] != ' ' && text[pos] != 'T') || pos + 1 >= text.size() || !isDigit(text[pos + 1])) {
        return std::nullopt;
      }
    }
    return checked(*year, *month, *day);
  }();
  if (parsed && namedWeekday && weekday(*parsed) != *namedWeekday) return std::nullopt;
  return parsed;
}

std::string weekdayMismatch(std::string_view text, int currentYear) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  std::size_t end = 0;
  while (end < text.size() &&
         ((text[end] >= 'a' && text[end] <= 'z') || (text[end] >= 'A' && text[end] <= 'Z'))) {
    ++end;
  }
  // Text that starts with a digit gives an empty name and so no message.
  const std::optional<int> named = weekdayFromName(text.substr(0, end));
  if (!named) return {};
  std::size_t rest = end;
  if (rest < text.size() && text[rest] == '.') ++rest;
  if (rest < text.size() && text[rest] == ',') ++rest;
  while (rest < text.size() && text[rest] == ' ') ++rest;
  if (rest == end) return {};
  // The date is parsed without its weekday name; with it, the parser would refuse the very
  // mismatch to be reported.
  const std::optional<ArchiveDate> date = parseArchiveDate(text.substr(rest), currentYear);
  if (!date || weekday(*date) == *named) return {};
  static constexpr const char* kDays[] = {"einem Sonntag",  "einem Montag",     "einem Dienstag",
                                          "einem Mittwoch", "einem Donnerstag", "einem Freitag",
                                          "einem Samstag"};
  return "Wochentag \"" + std::string(text.substr(0, end)) + "\" passt nicht zum " + germanDate(*date) +
         ", " + kDays[weekday(*date)];
}

std::optional<ArchiveDate> parseDateFileLine(std::string_view line) {
  while (!line.empty() && (line.back() == '\n' || line.back() == '\r' || line.back() == ' ')) {
    line.remove_suffix(1);
  }
  std::size_t pos = 0;
  auto day = readNumber(line, pos, 2, 2);
  if (!day || !expect(line, pos, '-')) return std::nullopt;
  auto month = readNumber(line, pos, 2, 2);
  if (!month || !expect(line, pos, '-')) return std::nullopt;
  auto year = readNumber(line, pos, 4, 4);
  // Unlike an archive date, nothing may follow the year.
  if (!year || pos != line.size()) return std::nullopt;
  return checked(*year, *month, *day);
}

int weekday(ArchiveDate date) {
  // Days since 1970-01-01 (a Thursday), by the civil-from-days inverse.
  int y = date.year - (date.month <= 2 ? 1 : 0);
  int era = (y >= 0 ? y : y - 399) / 400;
  int yearOfEra = y - era * 400;
  // Years start in March here, so March is 0 and February 11, and a leap day falls at the end of
  // its year.
  int monthIndex = date.month + (date.month > 2 ? -3 : 9);
  // The fraction gives the days before the month: for April, index 1, it is 155 / 5 = 31.
  int dayOfYear = (153 * monthIndex + 2) / 5 + date.day - 1;
  int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  // 400 years have 146097 days; the last number shifts the count so that 1970-01-01 becomes day 0.
  long days = static_cast<long>(era) * 146097 + dayOfEra - 719468;
  // The remainder is negative for days before 1970, hence the added 7. Day -1 gives (-1 + 7 + 4) %
  // 7 = 3, a Wednesday.
  return static_cast<int>(((days % 7) + 7 + 4) % 7);
}

std::string germanDate(ArchiveDate date) {
  // A date with a four-digit year takes 11 bytes with its terminator; snprintf would cut off
  // anything longer than the buffer.
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%02d.%02d.%04d", date.day, date.month, date.year);
  return buffer;
}

std::string dateFileLine(ArchiveDate date) {
  return formatDateFile(formatDate(DateTime{date.year, date.month, date.day}));
}

}  // namespace lotto49::importer
