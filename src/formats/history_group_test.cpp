/*
 * Checks planHistoryGroup by comparing the exact bytes and names of the files it plans. Both tests
 * start from the input of twoDrawHistory, change the fields a case is about and plan the group in
 * memory, so no file is touched. The first varies the side files, the second the end of the old
 * history and the number of old draws.
 */
#include "formats/history_group.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "formats/calendar_date.h"

namespace lotto49 {
namespace {

const Draw kOld{1, 2, 3, 4, 5, 6, 7};
const Draw kToday{3, 9, 12, 30, 41, 49, kGap};
const std::string kTwoLines = formatDrawLine(kOld) + formatDrawLine(kOld);

// Both side files are missing by default here: an empty HistorySideFile has present false.
// drawCount must match the lines of history, as the side files are aligned to it.
HistoryGroupInput twoDrawHistory() {
  return {.evaluationFileName = "fsa49.dat",
          .history = kTwoLines,
          .drawCount = 2,
          .superzahlen = {},
          .drawDates = {},
          .added = {{.draw = kToday, .superzahl = 4, .date = CalendarDate{2026, 11, 12}}},
          .dateFile = "12-11-2026\r\n"};
}

// Keeps a file left out of the group (nullopt) distinct from one planned with no bytes.
std::optional<std::string> bytesOf(const std::optional<FileBytes>& file) {
  if (!file) return std::nullopt;
  return file->bytes;
}

std::optional<std::string> nameOf(const std::optional<FileBytes>& file) {
  if (!file) return std::nullopt;
  return file->name;
}

// The side files follow the history: aligned to its lines, one entry per new
// draw; made when missing (the Superzahl file only for a draw that has one);
// a damaged one is not written.
TEST(HistoryGroup, SideFilesAreAlignedMadeOrLeftAlone) {
  struct Case {
    const char* what;
    HistorySideFile<SuperzahlList> superzahlen;
    std::int16_t superzahl;
    HistorySideFile<DrawDateList> drawDates;
    std::optional<std::string> superzahlFile;
    std::optional<std::string> datesFile;
  };
  const DrawDate nov4 = CalendarDate{2026, 11, 4};
  // In the expected bytes 99 is a gap and 00-00-0000 an unknown date. Filled up: {7} for two old
  // draws gives 7 and a gap, then a gap for the new draw. Cut: {7, 8, 9} loses the 9, then the new
  // 0 follows, which is a real Superzahl and no gap.
  const Case cases[] = {
      {"none, no Superzahl", {}, kGap, {}, std::nullopt, "00-00-0000\r\n00-00-0000\r\n12-11-2026\r\n"},
      {"none, a Superzahl", {}, 4, {}, "99 \r\n99 \r\n 4 \r\n", "00-00-0000\r\n00-00-0000\r\n12-11-2026\r\n"},
      {"shorter files are filled up",
       {.present = true, .entries = SuperzahlList{7}},
       kGap,
       {.present = true, .entries = DrawDateList{nov4}},
       " 7 \r\n99 \r\n99 \r\n",
       "04-11-2026\r\n00-00-0000\r\n12-11-2026\r\n"},
      {"longer files are cut",
       {.present = true, .entries = SuperzahlList{7, 8, 9}},
       0,
       {.present = true, .entries = DrawDateList{nov4, nov4, nov4}},
       " 7 \r\n 8 \r\n 0 \r\n",
       "04-11-2026\r\n04-11-2026\r\n12-11-2026\r\n"},
      {"damaged files are left", {.present = true}, 4, {.present = true}, std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    HistoryGroupInput input = twoDrawHistory();
    input.superzahlen = c.superzahlen;
    input.drawDates = c.drawDates;
    input.added[0].superzahl = c.superzahl;
    const HistoryGroup group = planHistoryGroup(input);
    // The evaluation file and "datum.dat" must come out the same in every case, even beside
    // damaged side files.
    EXPECT_EQ(group.history.name, "fsa49.dat") << c.what;
    EXPECT_EQ(group.history.bytes, kTwoLines + formatDrawLine(kToday)) << c.what;
    EXPECT_EQ(bytesOf(group.superzahlen), c.superzahlFile) << c.what;
    EXPECT_EQ(nameOf(group.superzahlen),
              c.superzahlFile ? std::optional<std::string>("fsa49.sz") : std::nullopt)
        << c.what;
    EXPECT_EQ(bytesOf(group.drawDates), c.datesFile) << c.what;
    EXPECT_EQ(nameOf(group.drawDates), c.datesFile ? std::optional<std::string>("fsa49.zd") : std::nullopt)
        << c.what;
    EXPECT_EQ(group.dateFile, (FileBytes{"datum.dat", "12-11-2026\r\n"})) << c.what;
  }
}

// Several draws at once, after a last line without its line end (or with a
// lone CR), and a history built anew.
TEST(HistoryGroup, AppendsEveryDrawAfterACompleteLastLine) {
  const Draw second{2, 9, 12, 30, 41, 49, kGap};
  const std::string line = formatDrawLine(kOld);
  // Cuts the two bytes CR LF, so the history stops right after the text of its last line.
  const std::string withoutEnd = line.substr(0, line.size() - 2);
  struct Case {
    std::string before;
    int drawCount;
    std::string after;
  };
  const Case cases[] = {
      {"", 0, formatDrawLine(kToday) + formatDrawLine(second)},
      {withoutEnd, 1, line + formatDrawLine(kToday) + formatDrawLine(second)},
      {withoutEnd + "\r", 1, line + formatDrawLine(kToday) + formatDrawLine(second)},
  };
  for (const Case& c : cases) {
    HistoryGroupInput input = twoDrawHistory();
    input.history = c.before;
    input.drawCount = c.drawCount;
    // Present but empty: the file counts as existing and readable, so an old draw gets a gap
    // before the two new entries.
    input.superzahlen = {.present = true, .entries = SuperzahlList{}};
    input.added.push_back({.draw = second, .superzahl = kGap, .date = std::nullopt});
    const HistoryGroup group = planHistoryGroup(input);
    EXPECT_EQ(group.history.bytes, c.after) << c.drawCount;
    const std::string gaps = c.drawCount == 0 ? "" : "99 \r\n";
    EXPECT_EQ(bytesOf(group.superzahlen), gaps + " 4 \r\n99 \r\n") << c.drawCount;
    // The dates file is missing here and is made anew; the second draw brings no date and gets the
    // unknown one.
    const std::string unknown = c.drawCount == 0 ? "" : "00-00-0000\r\n";
    EXPECT_EQ(bytesOf(group.drawDates), unknown + "12-11-2026\r\n00-00-0000\r\n") << c.drawCount;
  }
}

}  // namespace
}  // namespace lotto49
