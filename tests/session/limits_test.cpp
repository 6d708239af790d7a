// The largest inputs the program accepts, through every job, screen and
// printout: a history of 9999 draws, 999 games and a full combination list.
// Nothing may overflow: counts must be shown whole, no "%" mark may appear
// where the field is wide enough, and every job must end at the main menu.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/program.h"
#include "console/console.h"
#include "console/fake_terminal.h"
#include "console/screen.h"
#include "edges/clock.h"
#include "edges/fake_file_system.h"
#include "edges/fake_printer.h"
#include "edges/memory_probe.h"
#include "frame/app.h"
#include "session/session_runner.h"
#include "support/test_app.h"
#include "text/cp437.h"

namespace lotto49 {
namespace {

// The scripts are stepped (FakeTerminal::step): one key each time the
// program blocks for a key, so that every page can be looked at.
using testing::TestApp;

using Outcome = testing::SessionOutcome;
Outcome run(TestApp& t) { return testing::runSession(t.app); }

// ---------------------------------------------------------------------------
// Fixtures.

std::string twoColumns(int n) { return (n < 10 ? " " : "") + std::to_string(n) + " "; }

// `draws` valid draws from a small LCG: six distinct ascending winning
// numbers and a supplementary number distinct from them.
std::string lcgHistory(int draws) {
  std::uint32_t state = 12345;
  const auto next = [&] {
    state = state * 1103515245U + 12345U;
    return static_cast<int>((state >> 16) % 49) + 1;
  };
  std::string bytes;
  for (int d = 0; d < draws; ++d) {
    std::array<int, 7> n{};
    for (int c = 0; c < 7;) {
      const int x = next();
      if (std::find(n.begin(), n.begin() + c, x) == n.begin() + c) n[static_cast<std::size_t>(c++)] = x;
    }
    std::sort(n.begin(), n.begin() + 6);
    for (int x : n) bytes += twoColumns(x);
    bytes += "\r\n";
  }
  return bytes;
}

const std::string& fullHistory() {
  static const std::string bytes = lcgHistory(9999);
  return bytes;
}

void seedFullHistory(TestApp& t) { testing::putHistoryWithBackups(t.fs, fullHistory()); }

// A result file of six-number records: each row through " ##", then the end record.
std::string recordFile(const std::vector<std::array<int, 6>>& rows) {
  std::string bytes;
  for (const auto& row : rows) {
    for (int n : row) bytes += " " + std::string(n < 10 ? " " : "") + std::to_string(n);
    bytes += " \r\n";
  }
  return bytes + "  0  0  0  0  0  0 \r\n";
}

// The first `count` three-number combinations in lexicographic order.
std::vector<std::array<int, 6>> triples(int count) {
  std::vector<std::array<int, 6>> rows;
  for (int a = 1; a <= 47; ++a)
    for (int b = a + 1; b <= 48; ++b)
      for (int c = b + 1; c <= 49; ++c) {
        if (static_cast<int>(rows.size()) == count) return rows;
        rows.push_back({a, b, c, 0, 0, 0});
      }
  return rows;
}

int lineCount(const std::string& bytes) {
  return static_cast<int>(std::count(bytes.begin(), bytes.end(), '\n'));
}

// The names of the files in `before` whose bytes are not the same in
// `after` (the file maps are too large to print).
std::string changedFiles(const std::map<std::string, std::string>& before,
                         const std::map<std::string, std::string>& after) {
  std::string names;
  for (const auto& [name, bytes] : before) {
    const auto it = after.find(name);
    if (it == after.end() || it->second != bytes) names += " " + name;
  }
  return names;
}

std::string trimmed(std::string text) {
  text.erase(0, text.find_first_not_of(' '));
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

std::string textAt(const Screen& screen, int r, int c, int length) {
  return toUtf8(screen.rowText(r).substr(static_cast<std::size_t>(c - 1), static_cast<std::size_t>(length)));
}

// Every cell holds a printable code: no control byte leaked onto the screen.
void expectCleanScreen(const Screen& screen, const std::string& where) {
  for (int r = 1; r <= Screen::kRows; ++r) {
    const std::string row = screen.rowText(r);
    ASSERT_EQ(row.size(), 80U) << where << " row " << r;
    for (unsigned char c : row) ASSERT_GE(c, 32) << where << " row " << r << ": " << screen.rowUtf8(r);
  }
}

bool screenHas(const Screen& screen, char c) {
  for (int r = 1; r <= Screen::kRows; ++r)
    if (screen.rowText(r).find(c) != std::string::npos) return true;
  return false;
}

// What the pagers showed: for every stop, the number of the first and of the
// last row on the screen.
struct PagerStop {
  int first;
  int last;
  std::string firstRow;  // row 4 from the pager's column
  bool percent;          // a "%" anywhere on the screen
};

// Row numbers stand at `column` with `digits` positions before a point.
int rowNumberAt(const Screen& screen, int row, int column) {
  const std::string text = screen.rowText(row).substr(static_cast<std::size_t>(column - 1), 6);
  const std::string number = trimmed(text.substr(0, text.find('.')));
  if (number.empty()) return 0;
  return std::stoi(number[0] == '%' ? number.substr(1) : number);
}

PagerStop pagerStop(const Screen& screen, int column) {
  PagerStop stop{rowNumberAt(screen, 4, column), 0, textAt(screen, 4, column, 81 - column),
                 screenHas(screen, '%')};
  for (int r = 4; r <= 19; ++r) {
    const int n = rowNumberAt(screen, r, column);
    if (n != 0) stop.last = n;
  }
  return stop;
}

// Printed pages: the number of "SEITE:" headers and the last page number.
struct Pages {
  int count = 0;
  int lastNumber = 0;
};
Pages printedPages(const std::string& printed) {
  Pages pages;
  const std::string label = "SEITE:";
  for (std::size_t pos = printed.find(label); pos != std::string::npos; pos = printed.find(label, pos + 1)) {
    ++pages.count;
    pages.lastNumber = std::stoi(printed.substr(pos + label.size(), 5));
  }
  return pages;
}

// The printed body lines that start with a row number ("   ####." or "  ####.").
std::vector<std::string> printedRows(const std::string& printed) {
  std::vector<std::string> rows;
  std::size_t pos = 0;
  while (pos < printed.size()) {
    const std::size_t end = printed.find("\r\n", pos);
    const std::string line = printed.substr(pos, end == std::string::npos ? std::string::npos : end - pos);
    const std::size_t point = line.find('.');
    if (point != std::string::npos && point >= 5 && point <= 9 &&
        line.find_first_not_of(" %0123456789") == point && line.find_first_of("0123456789") < point)
      rows.push_back(line);
    if (end == std::string::npos) break;
    pos = end + 2;
  }
  return rows;
}

// A printout of `rowCount` numbered rows of `rowWidth` characters, 60 lines a
// page, with no overflow mark and every page numbered; returns its rows.
std::vector<std::string> expectWholePrintout(const std::string& printed, std::size_t rowCount,
                                             std::size_t rowWidth) {
  EXPECT_EQ(printed.find('%'), std::string::npos);
  const std::vector<std::string> rows = printedRows(printed);
  EXPECT_EQ(rows.size(), rowCount);
  for (const std::string& row : rows) EXPECT_EQ(row.size(), rowWidth) << row;
  const Pages pages = printedPages(printed);
  EXPECT_EQ(pages.count, static_cast<int>((rowCount + 59) / 60));
  EXPECT_EQ(pages.lastNumber, pages.count);
  return rows;
}

std::string repeatKey(char key, int times) { return std::string(static_cast<std::size_t>(times), key); }

// Looks at every screen at a key wait: it must be clean, and the stops of a
// pager (its prompt on row 21 from column 44) are recorded.
struct Watch {
  std::vector<PagerStop> stops;
  bool percentOutsidePager = false;
  int waits = 0;
  int column = 48;
  std::function<void(const Screen&)> extra;

  void attach(TestApp& t) {
    t.terminal.onWait = [this](const Screen& screen) {
      ++waits;
      expectCleanScreen(screen, "wait " + std::to_string(waits));
      if (textAt(screen, 21, 44, 8) == "(E)NDE /") {
        stops.push_back(pagerStop(screen, column));
      } else if (screenHas(screen, '%')) {
        percentOutsidePager = true;
      }
      if (extra) extra(screen);
    };
  }
};

// The stops of paging forward with "D" over n rows, 16 to a screen.
std::vector<int> forwardFirsts(int n) {
  std::vector<int> firsts;
  for (int first = 1; first <= n; first += 16) firsts.push_back(first);
  return firsts;
}

bool anyPercent(const std::vector<PagerStop>& stops) {
  return std::any_of(stops.begin(), stops.end(), [](const PagerStop& s) { return s.percent; });
}

std::vector<int> firstsOf(const std::vector<PagerStop>& stops) {
  std::vector<int> firsts;
  for (const PagerStop& s : stops) firsts.push_back(s.first);
  return firsts;
}

// ---------------------------------------------------------------------------

TEST(FullHistory, ReductionOverAllDrawsShowsAndStoresTheRangeWhole) {
  TestApp t;
  seedFullHistory(t);
  t.fs.put("parma.dat", " 0  9999 \r\n");
  // Choice 3 accepted; the numbers, then the report on the screen; end.
  t.terminal.step("3J5RJMPJ" + repeatKey('D', 20) + "EMM6");
  Watch watch;
  std::vector<std::string> formLines;
  watch.extra = [&](const Screen& screen) {
    if (textAt(screen, 23, 4, 18) == "PARAMETER OK? --->") formLines.push_back(textAt(screen, 21, 4, 36));
  };
  watch.attach(t);
  const Outcome o = run(t);
  ASSERT_TRUE(o.ended);
  EXPECT_EQ(o.exitCode, 0);
  EXPECT_TRUE(t.terminal.stepsUsedUp());
  ASSERT_FALSE(formLines.empty());
  EXPECT_EQ(formLines.front(), "AUSWERTEDATEI ---> 19-12-2026 / 9999");
  const std::string refe = t.fs.get("refe.dat");
  EXPECT_NE(refe.find("   AUSWERTEBEREICH      ---> 9999\r\n"), std::string::npos) << refe;
  EXPECT_EQ(refe.find('%'), std::string::npos) << refe;
  const std::string redu = t.fs.get("redu.dat");
  EXPECT_EQ(redu.find('%'), std::string::npos) << redu;
  EXPECT_NE(redu.find("99 "), std::string::npos) << redu;
  EXPECT_FALSE(watch.percentOutsidePager);
  EXPECT_EQ(t.fs.get("fsa49.dat"), fullHistory());
}

TEST(FullHistory, ReductionAndGenerationReportBothRangesWhole) {
  TestApp t;
  seedFullHistory(t);
  // Choice 1: both ranges 9999, 999 games tested for six-number repeats.
  t.fs.put("parmab.dat", " 0  9999  999  7  6  0  9999  1  1  1  1  1 \r\n");
  t.terminal.step("1J6");
  Watch watch;
  watch.attach(t);
  const Outcome o = run(t);
  ASSERT_TRUE(o.ended);
  EXPECT_EQ(o.exitCode, 0);
  EXPECT_TRUE(t.terminal.stepsUsedUp());
  const std::string refe = t.fs.get("refe.dat");
  EXPECT_EQ(refe.find('%'), std::string::npos) << refe;
  // The reduction block and the generation block each show the range.
  std::size_t first = refe.find("   AUSWERTEBEREICH      ---> 9999\r\n");
  ASSERT_NE(first, std::string::npos) << refe;
  EXPECT_NE(refe.find("   AUSWERTEBEREICH      ---> 9999\r\n", first + 1), std::string::npos) << refe;
  EXPECT_NE(refe.find("   SPIELE    (ABSOLUT)  --->  999\r\n"), std::string::npos) << refe;
  EXPECT_EQ(lineCount(t.fs.get("resu.dat")), 1000);
  EXPECT_FALSE(watch.percentOutsidePager);
}

TEST(FullHistory, The999GamesReachEveryScreenAndThePrinter) {
  TestApp t;
  seedFullHistory(t);
  // 999 games, combinations down to pairs over the newest 8 draws.
  t.fs.put("parmb.dat", " 999  119  2  0  8  1  1  1  1  1  0 ");
  const int pages = (999 + 15) / 16;
  // Choice 2; then the games on the screen page by page (one "D" too many
  // beeps on the last page), and on the screen and the printer at once.
  t.terminal.step("2J5SJ" + repeatKey('D', pages) + "E" + "NJJ\r\r\rJ" + "+-E" + "MM6");
  Watch watch;
  watch.attach(t);
  const Outcome o = run(t);
  ASSERT_TRUE(o.ended);
  EXPECT_EQ(o.exitCode, 0);
  EXPECT_TRUE(t.terminal.stepsUsedUp());

  const std::string resu = t.fs.get("resu.dat");
  EXPECT_EQ(lineCount(resu), 1000);
  const std::string refe = t.fs.get("refe.dat");
  EXPECT_NE(refe.find("   SPIELE    (ABSOLUT)  --->  999\r\n"), std::string::npos) << refe;
  EXPECT_EQ(refe.find('%'), std::string::npos) << refe;

  // Paging forward stops at every 16th row and ends on the page holding 999.
  std::vector<int> expected = forwardFirsts(999);
  ASSERT_GE(watch.stops.size(), expected.size() + 3);
  std::vector<int> firsts = firstsOf(watch.stops);
  firsts.resize(expected.size());
  EXPECT_EQ(firsts, expected);
  EXPECT_EQ(watch.stops[expected.size() - 1].last, 999);
  EXPECT_EQ(watch.stops[expected.size()].first, 993);  // the extra "D" stays on the last page
  // "+" jumps to the last screen, "-" back to the first.
  const auto n = watch.stops.size();
  EXPECT_EQ(watch.stops[n - 2].first, 993);
  EXPECT_EQ(watch.stops[n - 1].first, 1);
  EXPECT_FALSE(anyPercent(watch.stops));
  EXPECT_FALSE(watch.percentOutsidePager);

  const std::vector<std::string> rows = expectWholePrintout(t.printer.bytes(), 999, 33);
  ASSERT_EQ(rows.size(), 999U);
  EXPECT_EQ(rows.front().substr(0, 8), "      1.");
  EXPECT_EQ(rows.back().substr(0, 8), "    999.");
}

TEST(FullHistory, CombinationLimitEndsRunAndAllAreShownAndPrinted) {
  TestApp t;
  seedFullHistory(t);
  // Pairs over the newest 16 draws reject so often that the list fills up.
  t.fs.put("parmb.dat", " 999  119  2  0  16  1  1  1  1  1  0 ");
  t.terminal.step("2J");
  Watch first;
  first.attach(t);
  run(t);
  ASSERT_TRUE(t.terminal.stepsUsedUp());
  const std::string refe = t.fs.get("refe.dat");
  ASSERT_NE(refe.find("     ALLE               --->15000\r\n"), std::string::npos) << refe;
  const std::size_t reduced = refe.find("     REDUZIERT          --->");
  ASSERT_NE(reduced, std::string::npos);
  const int unique = std::stoi(refe.substr(reduced + 28, 5));
  const std::string comb = t.fs.get("comb.dat");
  EXPECT_EQ(lineCount(comb), unique + 1);

  // The same session goes on: every combination on the screen and printed.
  const int pages = (unique + 15) / 16;
  t.terminal.step("5KJ" + repeatKey('D', pages - 1) + "ENJJ\r\r\rJ+EMM6");
  Watch second;
  second.attach(t);
  const Outcome o = run(t);
  ASSERT_TRUE(o.ended);
  EXPECT_EQ(o.exitCode, 0);
  const std::vector<int> expected = forwardFirsts(unique);
  std::vector<int> firsts = firstsOf(second.stops);
  ASSERT_GE(firsts.size(), expected.size());
  firsts.resize(expected.size());
  EXPECT_EQ(firsts, expected);
  EXPECT_EQ(second.stops[expected.size() - 1].last, unique);
  EXPECT_EQ(second.stops.back().last, unique);
  const std::vector<std::string> rows = printedRows(t.printer.bytes());
  EXPECT_EQ(static_cast<int>(rows.size()), unique);
}

TEST(FullCombinationList, RowsAbove9999AreWrittenWholeWithTheMark) {
  TestApp t;
  seedFullHistory(t);
  // One record more than the row pager holds.
  t.fs.put("comb.dat", recordFile(triples(15001)));
  // "+" shows the last screen the pager holds; then printed, 60 lines a page.
  t.terminal.step(
      "5KJ+UE"
      "NNJ\r\r\rJ"
      "M"
      "M6");
  Watch watch;
  watch.attach(t);
  const Outcome o = run(t);
  ASSERT_TRUE(o.ended);
  EXPECT_EQ(o.exitCode, 0);
  ASSERT_EQ(watch.stops.size(), 3U);
  EXPECT_EQ(watch.stops[0].first, 1);
  // 15000 = 937 full screens and 8 rows: the last screen starts at 14993.
  EXPECT_EQ(watch.stops[1].first, 14993);
  EXPECT_EQ(watch.stops[1].last, 15000);
  EXPECT_EQ(watch.stops[2].first, 14977);
  // Row numbers of five digits overflow "####. " by the masked-integer rule;
  // the row, two columns longer, still ends inside the screen.
  EXPECT_FALSE(watch.stops[0].percent);
  EXPECT_EQ(watch.stops[1].firstRow.substr(0, 8), "%14993. ");
  EXPECT_EQ(watch.stops[1].firstRow.substr(32), " ");
  EXPECT_FALSE(watch.percentOutsidePager);

  const std::vector<std::string> rows = printedRows(t.printer.bytes());
  ASSERT_EQ(rows.size(), 15001U);
  EXPECT_EQ(rows[9998].substr(0, 8), "   9999.");
  EXPECT_EQ(rows[9999].substr(0, 10), "   %10000.");
  EXPECT_EQ(rows[14999].size(), 35U);
  // No "%" before row 10000.
  for (int i = 0; i < 9999; ++i)
    ASSERT_EQ(rows[static_cast<std::size_t>(i)].find('%'), std::string::npos) << i;
  const Pages pages = printedPages(t.printer.bytes());
  EXPECT_EQ(pages.count, (15001 + 59) / 60);
  EXPECT_EQ(pages.lastNumber, pages.count);
}

TEST(FullHistory, DrawPagerAndPrintoutCoverEveryDraw) {
  TestApp t;
  seedFullHistory(t);
  const int pages = (9999 + 15) / 16;
  t.terminal.step("5AJ" + repeatKey('D', pages - 1) +
                  "UE"
                  "NJJ\r\r\rJ"
                  "+-E"
                  "MM6");
  Watch watch;
  watch.column = 44;
  watch.attach(t);
  const Outcome o = run(t);
  ASSERT_TRUE(o.ended);
  EXPECT_EQ(o.exitCode, 0);
  EXPECT_TRUE(t.terminal.stepsUsedUp());

  const std::vector<int> expected = forwardFirsts(9999);
  std::vector<int> firsts = firstsOf(watch.stops);
  ASSERT_EQ(firsts.size(), expected.size() + 4);
  firsts.resize(expected.size());
  EXPECT_EQ(firsts, expected);
  EXPECT_EQ(watch.stops[expected.size() - 1].first, 9985);
  EXPECT_EQ(watch.stops[expected.size() - 1].last, 9999);
  EXPECT_EQ(watch.stops[expected.size()].first, 9969);  // "U"
  EXPECT_EQ(watch.stops[expected.size() - 1].firstRow.substr(0, 5), "9985.");
  EXPECT_FALSE(anyPercent(watch.stops));
  EXPECT_FALSE(watch.percentOutsidePager);

  const std::vector<std::string> rows = expectWholePrintout(t.printer.bytes(), 9999, 36);
  ASSERT_EQ(rows.size(), 9999U);
  EXPECT_EQ(rows.back().substr(0, 7), "  9999.");
}

TEST(FullHistory, DrawIsEvaluatedButNeitherStoredNorBackedUp) {
  TestApp t;
  seedFullHistory(t);
  // Backups from an earlier run, older than the history: a refused draw
  // must not replace them.
  t.fs.put("fsa49.bak", lcgHistory(9990));
  t.fs.put("datum.bak", "01-11-2026\r\n");
  t.fs.put("resu.dat", "  3  8 12 17 22 31 \r\n  4  9 17 22 31 40 \r\n  0  0  0  0  0  0 \r\n");
  t.fs.put("comb.dat", "  3  8 17 22 31  0 \r\n  0  0  0  0  0  0 \r\n");
  const std::map<std::string, std::string> before = t.fs.files();
  std::vector<std::string> statusRows;
  t.terminal.onTimedWait = [&](const Screen& screen) { statusRows.push_back(screen.rowUtf8(24)); };
  std::optional<Screen> evaluated;
  Watch watch;
  watch.extra = [&](const Screen& screen) {
    if (textAt(screen, 10, 57, 17) == "║  G E W I N N  ║") evaluated = screen;
  };
  watch.attach(t);
  // A draw with a date, Enter at the storing question; then leave.
  t.terminal.step("4N40\r3\r17\r22\r8\r31\r12\r7\r3\rJ\rM6");
  const Outcome o = run(t);
  ASSERT_TRUE(o.ended);
  EXPECT_EQ(o.exitCode, 0);
  EXPECT_TRUE(t.terminal.stepsUsedUp());
  EXPECT_EQ(t.app.state.drawCount(), 9999);
  const std::string full = " Auswertedatei ist voll (9999 Ziehungen): die Ziehung wird nicht gespeichert !";
  EXPECT_NE(std::find_if(statusRows.begin(), statusRows.end(),
                         [&](const std::string& row) { return row.rfind(full, 0) == 0; }),
            statusRows.end());
  for (const std::string& row : statusRows) EXPECT_EQ(row.find("Sicherungskopie"), std::string::npos) << row;
  EXPECT_TRUE(evaluated.has_value()) << "the wins were not determined";
  EXPECT_EQ(changedFiles(before, t.fs.files()), "");
}

}  // namespace
}  // namespace lotto49
