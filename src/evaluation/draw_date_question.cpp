/*
 * Decides whether a typed draw date needs a second look and, if so, gets the answer at the
 * console. drawDateDoubt compares the date with today and with the edition's weekday and turns
 * what it finds into one German sentence, or nothing. askAboutDrawDate shows that sentence and
 * waits for a decision.
 */
#include "evaluation/draw_date_question.h"

#include <string>

#include "console/keys.h"
#include "console/screen_elements.h"
#include "formats/date_time.h"

namespace lotto49 {

namespace {

// 0 = Sunday, by the days from 1970-01-01 (a Thursday).
int weekdayOf(int year, int month, int day) {
  // The year is counted from March, which puts the leap day at its end: January 2026 is month 10
  // of 2025.
  const int y = year - (month <= 2 ? 1 : 0);
  const int era = (y >= 0 ? y : y - 399) / 400;
  const int yearOfEra = y - era * 400;
  const int dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const long days = static_cast<long>(era) * 146097 + yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 +
                    dayOfYear - 719468;
  // 22-12-2026 is day 20809, remainder 5; plus 4 for the Thursday makes 9, so 2, a Tuesday. The
  // added 7 keeps dates before 1970 from giving a negative index.
  return static_cast<int>(((days % 7) + 7 + 4) % 7);
}

// Empty text, or text with any character but a digit, gives 0.
int number(const std::string& text) {
  int value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return 0;
    value = value * 10 + (c - '0');
  }
  return value;
}

}  // namespace

Bytes drawDateDoubt(int day, int month, const ProgramState& state) {
  static constexpr const char* kDays[] = {"Sonntag",    "Montag",  "Dienstag", "Mittwoch",
                                          "Donnerstag", "Freitag", "Samstag"};
  const int year = number(state.todayYear);
  // Month * 100 + day orders dates within one year: 26-12 is 1226 and comes after 22-12, 1222.
  const int today = number(state.todayMonth) * 100 + number(state.todayDay);
  const bool afterToday = month * 100 + day > today;
  const int drawDay = state.edition().weekday;
  const int weekday = weekdayOf(year, month, day);
  if (!afterToday && weekday == drawDay) return {};
  Bytes text = "Der " + formatDate(DateTime{year, month, day});
  if (afterToday) text += " liegt nach dem heutigen Tag";
  if (afterToday && weekday != drawDay) text += " und";
  if (weekday != drawDay) text += std::string(" ist ein ") + kDays[weekday] + ", kein " + kDays[drawDay];
  return cp437FromUtf8(text);
}

bool askAboutDrawDate(Console& console, const Bytes& doubt) {
  console.beep();
  writeStatusRow(console, 24, " " + doubt + " !", console.scheme().highlight);
  const Bytes keys = cp437(u8" <ESC> = Datum ändern / <RETURN> = trotzdem speichern ! ");
  writeStatusRow(console, 25, keys, console.scheme().highlight);
  // CP437 takes one byte per character, so the size is also the width on the row.
  console.moveCursor(25, static_cast<int>(keys.size()) + 1, true);
  for (;;) {
    const Key key = console.waitKey();
    if (key == keys::kEnter || key == keys::kEscape) {
      console.setNormal();
      writeStatusRow(console, 24, "", console.scheme().normal);
      writeStatusRow(console, 25, "", console.scheme().normal);
      return key == keys::kEnter;
    }
  }
}

}  // namespace lotto49
