// Main-menu choice 7 through the whole program: the backtest's steps against
// choice 1 run for real on the cut histories, the count of what the menu-2
// settings leave against the line space itself, and the backtest run from the
// menu, which writes its result file and nothing else.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "console/console.h"
#include "console/fake_terminal.h"
#include "console/keys.h"
#include "evaluation/win_counting.h"
#include "formats/draw_dates_file.h"
#include "formats/draw_history.h"
#include "formats/info_report.h"
#include "formats/line_filters.h"
#include "formats/payouts_file.h"
#include "formats/program_parameters.h"
#include "formats/superzahl_file.h"
#include "generation/generation_plan.h"
#include "generation/generation_results.h"
#include "generation/line_space.h"
#include "generation/subset_tables.h"
#include "session/session_runner.h"
#include "statistics/backtest.h"
#include "statistics/backtest_job.h"
#include "statistics/german_numbers.h"
#include "support/generated_history.h"
#include "support/real_mixed_history.h"
#include "support/test_app.h"
#include "text/cp437.h"

namespace lotto49 {
namespace {

using testing::TestApp;

void seedHistory(TestApp& t, const DrawHistory& history) {
  testing::putHistoryWithBackups(t.fs, formatHistory(history));
}

ProgramParameters decoded(const std::string& parmab) {
  ProgramParameters p;
  decodeCombinedParameters(parmab, p);
  return p;
}

// What choice 1 writes as "resu.dat" on `history` with "parmab.dat" holding
// `parmab`, its form answered "J" at once.
std::string choice1GamesFile(const DrawHistory& history, const std::string& parmab) {
  TestApp t;
  seedHistory(t, history);
  t.fs.put("parmab.dat", parmab);
  t.terminal.type(" 1J");  // the start-up drops the first key
  testing::runSession(t.app);
  EXPECT_TRUE(t.terminal.queueEmpty());
  EXPECT_EQ(t.text(1, 31, 20), "PROGRAMM--FUNKTIONEN") << "choice 1 did not run to its end";
  return t.fs.has("resu.dat") ? t.fs.get("resu.dat") : std::string();
}

struct BacktestCase {
  const char* name;
  std::string parmab;
  int steps;
  std::vector<int> checkedSteps;
};

void expectStepsAsChoice1(const DrawHistory& history, const BacktestCase& c) {
  const ProgramParameters stored = decoded(c.parmab);
  const auto parameters = backtestParameters(stored, history.drawCount(), c.steps);
  ASSERT_TRUE(parameters.has_value()) << c.name;
  const BacktestInput input{.history = &history,
                            .superzahlen = {},
                            .ticketDigit = {},
                            .threeSupplementaryClass = true,
                            .firstRow = history.drawCount() - c.steps + 1,
                            .parameters = *parameters};
  // The backtest itself carries each step from the one before, on three
  // threads and on one, each step on its own chain.
  const std::vector<StepOutcome> run = runBacktest(input, {.threads = 3});
  const BacktestTables tables(input);
  BacktestChain chain(input, tables);
  std::vector<Choice1Games> carried;
  for (int step = 0; step < c.steps; ++step) carried.push_back(chain.games(step));
  for (int step : c.checkedSteps) {
    SCOPED_TRACE(std::string(c.name) + ", step " + std::to_string(step));
    const int row = input.firstRow + step;
    const DrawHistory cut = historyBefore(history, row);
    ASSERT_EQ(cut.drawCount(), row - 1);
    const std::string resu = choice1GamesFile(cut, c.parmab);
    const Choice1Games games = choice1Games(cut, (*parameters)[static_cast<std::size_t>(step)]);
    EXPECT_EQ(recordFileBytes(games.generation.games), resu);
    ASSERT_GT(games.generation.games.size(), 0U);
    // The step counts those games against the draw as the win evaluation would.
    EXPECT_EQ(recordFileBytes(carried[static_cast<std::size_t>(step)].generation.games), resu);
    EXPECT_EQ(carried[static_cast<std::size_t>(step)].reduced, games.reduced);
    const StepOutcome outcome = backtestStep(input, step);
    EXPECT_EQ(run[static_cast<std::size_t>(step)], outcome);
    const Draw& draw = history.rows[static_cast<std::size_t>(row - 1)];
    EXPECT_EQ(outcome.games, static_cast<int>(games.generation.games.size()));
    if (hasSupplementaryNumber(draw)) {
      EXPECT_EQ(outcome.supplementaryClasses, parseGameFile(resu, "resu.dat", draw, true));
    }
  }
}

TEST(BacktestSession, EachStepGivesTheGamesOfChoice1BeforeItsDraw) {
  const DrawHistory history = testing::generatedHistory(160, 77);
  const BacktestCase cases[] = {
      {"ranges within every history", " 1  40  30  98  3  0  60  1  1  1  2  9 \r\n", 100, {0, 57, 99}},
      // The form lowers both ranges to each history.
      {"ranges lowered, relative mode", " 0  9999  300  119  2  1  9999  2  2  3  5  20 \r\n", 100, {0, 99}},
      // A KOMBINATION whose rows stand apart from it in the file (edited by
      // hand): the form keeps both, and so does the step.
      {"rows apart from KOMBINATION", " 1  50  40  28  3  0  80  1  1  1  2  1 \r\n", 100, {0, 99}},
  };
  for (const BacktestCase& c : cases) expectStepsAsChoice1(history, c);
}

TEST(BacktestSession, StepsAcrossTheLastRealDrawWithASupplementary) {
  const std::optional<DrawHistory> real = testing::realMixedHistory(testing::Edition::saturday);
  if (!real) GTEST_SKIP() << lotto49::testing::kNoSharedData;
  // The first draw without a supplementary number is row 1082: the steps
  // run from row 1043, so their histories end on both sides of it.
  expectStepsAsChoice1(*real,
                       {"real", " 2  120  50  63  4  0  400  1  1  2  1  1 \r\n", 700, {0, 38, 39, 40, 699}});
}

// The figure on the screen row that begins with `label`.
std::string figureAfter(const TestApp& t, const std::string& label) {
  for (int r = 3; r <= 21; ++r) {
    const std::string row = t.row(r);
    if (row.rfind(label, 0) != 0) continue;
    const std::size_t start = row.find_first_not_of(' ', label.size());
    return row.substr(start, row.find(' ', start) - start);
  }
  return "(no row " + label + ")";
}

TEST(LineSpaceSession, ShowsTheExactCountOfStoredMenuTwoSettings) {
  struct Case {
    std::string parmb;
    int range;  // the exclusion range as the generation uses it
  };
  // The range 9999 covers the whole history of 50 draws, as in a generation.
  const Case cases[] = {{" 10  119  2  0  30  1  1  2  3  4  3  7  21  44 ", 30},
                        {" 10  63  4  0  9999  1  1  1  5  1  0 ", 50}};
  const DrawHistory history = testing::generatedHistory(50, 5);
  SubsetTables tables;
  tables.fill();
  for (const Case& c : cases) {
    TestApp t;
    seedHistory(t, history);
    t.fs.put("parmb.dat", c.parmb);
    t.terminal.type(" 7V");
    testing::runSession(t.app);
    ProgramParameters p;
    ReducedSet removed;
    decodeGenerationParameters(c.parmb, p, removed);
    const LineSpaceCounts counts =
        LineSpace(history, tables, p, history.drawCount() - c.range, c.range).count(removed);
    EXPECT_EQ(figureAfter(t, "   ALLE REIHEN (6 AUS 49)"), "13.983.816");
    EXPECT_EQ(figureAfter(t, "   MIT EINER REDUZIERTEN ZAHL"), groupedInt(counts.removed));
    EXPECT_EQ(figureAfter(t, "   VOM AUSSCHLUSSTEST VERWORFEN"), groupedInt(counts.rejected));
    for (int size = 6; size >= p.smallestCombination; --size) {
      EXPECT_EQ(figureAfter(t, "     AN EINER " + std::to_string(size) + "-ER KOMBINATION"),
                groupedInt(counts.rejectedAtSize[static_cast<std::size_t>(size)]));
    }
    EXPECT_EQ(figureAfter(t, "   VERBLEIBEN FÜR DIE SPIELE"), groupedInt(counts.passed));
    EXPECT_GT(counts.passed, 0);
    EXPECT_GT(counts.rejected, 0);
  }
}

// Every file the program reads at start-up is there, so that a session
// writes nothing but what its job writes.
void seedAllFiles(TestApp& t, const DrawHistory& history, const std::string& parmab) {
  seedHistory(t, history);
  t.fs.put("parma.dat", " 0  8 \r\n");
  t.fs.put("parmab.dat", parmab);
  t.fs.put("parmb.dat", " 1  7  6  0  1  1  1  1  1  1  0 ");
}

void seedBacktestFiles(TestApp& t) {
  seedAllFiles(t, testing::generatedHistory(120, 9, 101), " 1  40  10  28  5  0  60  1  1  1  1  1 \r\n");
  t.fs.put("fsa49.sz", formatSuperzahlFile(SuperzahlList(120, 6)));
  t.fs.put("losnr.dat", " 6 \r\n");
}

TEST(BacktestSession, ARunFromTheMenuWritesOnlyItsResultFile) {
  TestApp t;
  seedBacktestFiles(t);
  const std::map<std::string, std::string> before = t.fs.files();
  t.terminal.type(" 7RN30\rJ");  // the start-up drops the first key
  testing::runSession(t.app);
  ASSERT_TRUE(t.fs.has("rueck.dat"));
  std::map<std::string, std::string> after = t.fs.files();
  after.erase("rueck.dat");
  EXPECT_EQ(after, before);
  const std::string file = toUtf8(t.fs.get("rueck.dat"));
  const std::vector<Bytes> lines = parseInfoLines(t.fs.get("rueck.dat"), "rueck.dat");
  EXPECT_EQ(toUtf8(lines.front()), " RÜCKBLICK ÜBER DIE NEUESTEN 30 ZIEHUNGEN (ZIEHUNG 91 BIS 120)");
  // Ten draws with a supplementary number, twenty with the Superzahl 6,
  // which is the ticket's digit.
  EXPECT_NE(file.find("   ZIEHUNGEN MIT ZUSATZZAHL          10   (KLASSEN x 6 BIS x 3)"), std::string::npos)
      << file;
  EXPECT_NE(file.find("   ZIEHUNGEN MIT SUPERZAHL           20   (KLASSEN 1 BIS 9, ENDZIFFER 6)"),
            std::string::npos);
  EXPECT_NE(file.find("   SZ = ENDZIFFER                 20          2,00              0 - 5   +13,4 *"),
            std::string::npos)
      << file;
  // The result pages are on the screen, the first one shown.
  EXPECT_EQ(t.text(23, 66, 15), "SEITE  1 VON  6");
  EXPECT_EQ(t.row(3), toUtf8(lines.front()) + std::string(80 - lines.front().size(), ' '));
}

// With the dates of the draws and their payouts, the rueckblick adds the
// page in euro for the steps that have both.
TEST(BacktestSession, TheStepsWithPayoutsAreCountedInEuro) {
  TestApp t;
  seedBacktestFiles(t);
  DrawDateList dates;
  PayoutTable payouts;
  for (int row = 1; row <= 120; ++row) {
    const CalendarDate date = dateOfDayNumber(dayNumber({2020, 9, 26}) + 7 * (row - 120));
    dates.emplace_back(date);
    if (row > 110)
      payouts.draws.push_back({date, {0, 50000000, 1000000, 300000, 20000, 5000, 2000, 1000, 600}});
  }
  t.fs.put("fsa49.zd", formatDrawDatesFile(dates));
  t.fs.put("quoten.dat", formatPayoutsFile(payouts));
  t.terminal.type(" 7RN30\rJ");
  testing::runSession(t.app);
  const std::string file = toUtf8(t.fs.get("rueck.dat"));
  EXPECT_NE(file.find(" DIE SPIELE DER METHODE IN EURO"), std::string::npos) << file;
  EXPECT_NE(file.find(" Einsatz ............: 102,00 EUR"), std::string::npos) << "nine at 1,00, one at 1,20";
  EXPECT_NE(file.find(" Ziehungen mit Quoten: 10, Spiele: "), std::string::npos) << file;
  EXPECT_NE(file.find("(aus 10000 Simulationen mit festem Startwert"), std::string::npos) << file;
  EXPECT_NE(file.find(" z-Wert des Gewinns .: "), std::string::npos) << file;
  EXPECT_EQ(t.text(23, 66, 15), "SEITE  1 VON  7");
}

// With "no popular lines" in the filter file, the same steps run again with
// it, scored by weights fitted on the payouts of the years before.
TEST(BacktestSession, NoPopularLinesIsSetAgainstTheMethodAsIs) {
  TestApp t;
  seedBacktestFiles(t);
  const DrawHistory history = testing::generatedHistory(120, 9, 101);  // as seedBacktestFiles
  DrawDateList dates;
  PayoutTable payouts;
  for (int row = 1; row <= 120; ++row) {
    const CalendarDate date = dateOfDayNumber(dayNumber({2020, 9, 26}) + 7 * (row - 120));
    dates.emplace_back(date);
    const Cents third = 1000 + 37 * (row % 7) + 11 * (history.rows[static_cast<std::size_t>(row - 1)][0] % 5);
    if (row > 60)
      payouts.draws.push_back({date, {0, 50000000, 1000000, 300000, 20000, 5000, 2000, third, 600}});
  }
  t.fs.put("fsa49.zd", formatDrawDatesFile(dates));
  t.fs.put("quoten.dat", formatPayoutsFile(payouts));
  LineFilters filters;
  filters.mostPopularity = 100;
  t.fs.put("filter.dat", encodeLineFilters(filters));
  t.terminal.type(" 7RN30\rJ");
  testing::runSession(t.app);
  const std::string file = toUtf8(t.fs.get("rueck.dat"));
  EXPECT_NE(file.find(" DIE SPIELE DER METHODE IN EURO"), std::string::npos) << file;
  EXPECT_NE(file.find(" DIE METHODE OHNE FILTER UND MIT \"KEINE BELIEBTEN REIHEN\" (GRENZE 1,00)"),
            std::string::npos)
      << file;
  EXPECT_NE(file.find(" Ziehungen 2020-2020, mit Quoten: 20"), std::string::npos) << file;
  EXPECT_NE(file.find(" Euro je Gewinn ...:"), std::string::npos) << file;
  EXPECT_EQ(t.text(23, 66, 15), "SEITE  1 VON  8");
}

TEST(BacktestSession, TheFormNamesWhatItRefuses) {
  // 120 draws allow 112 steps; a stored value is refused where choice 1's
  // form would refuse it, and the steps run nothing then.
  struct Case {
    const char* parmab;
    const char* keys;
    const char* row24;
  };
  const Case cases[] = {
      {" 1  40  10  28  5  0  60  1  1  1  1  1 \r\n", " 7RN0\rJ", " Ungültige Eingabe: ZIEHUNGEN (1 - 112)"},
      {" 5  40  10  28  5  0  60  1  1  1  1  1 \r\n", " 7RJ",
       " Ungültige Eingabe: parmab.dat REDUKTIONSFEHLER (0 - 3)"},
  };
  for (const auto& c : cases) {
    TestApp t;
    seedAllFiles(t, testing::generatedHistory(120, 9, 101), c.parmab);
    t.terminal.type(c.keys);
    testing::runSession(t.app);
    EXPECT_EQ(t.row(24).substr(0, std::string(c.row24).size()), c.row24) << c.keys;
    EXPECT_EQ(t.text(1, 62, 16), "bitte Eingabe(n)") << c.keys;
    EXPECT_FALSE(t.fs.has("rueck.dat")) << c.keys;
  }
}

// The form points out that the stored parameters give one game per step.
TEST(BacktestSession, TheFormHintsAtOneGamePerStep) {
  const std::pair<const char*, const char*> cases[] = {
      {" 1  40  1  28  5  0  60  1  1  1  1  1 \r\n",
       " HINWEIS: NUR 1 SPIEL JE ZIEHUNG (SPIELE IN MENÜ 1); MEHR SPIELE SAGEN MEHR."},
      {" 1  40  10  28  5  0  60  1  1  1  1  1 \r\n", ""},
  };
  for (const auto& [parmab, hint] : cases) {
    TestApp t;
    seedAllFiles(t, testing::generatedHistory(120, 9, 101), parmab);
    t.terminal.type(" 7R");
    testing::runSession(t.app);
    EXPECT_NE(t.row(1).find("R Ü C K B L I C K"), std::string::npos) << t.row(1);
    std::string row = t.row(18);
    row.erase(row.find_last_not_of(' ') + 1);
    EXPECT_EQ(row, hint) << parmab;
  }
}

TEST(BacktestSession, EachPageIsPrintedAndMenu5ShowsTheResultFile) {
  TestApp t;
  seedBacktestFiles(t);
  // "W" to the second page, "D" prints it, "E" back to the statistics menu.
  t.terminal.type(" 7RN30\rJWDE");
  testing::runSession(t.app);
  const std::string printed = toUtf8(t.printer.bytes());
  EXPECT_EQ(printed.rfind("═══════════════════════════      T R E F F E R       ═══", 0), 0U) << printed;
  EXPECT_NE(printed.find("\r\n\r\nLOTTO am SAMSTAG" + std::string(50, ' ') + "SEITE:    1\r\n \r\n"),
            std::string::npos)
      << printed;
  EXPECT_NE(printed.find("\r\n   TREFFER JE SPIEL       BEOBACHTET      ERWARTET"), std::string::npos);
  EXPECT_EQ(printed.substr(printed.size() - 3), "\f\r\n");  // VORSCHUB ENDE "J"
  EXPECT_EQ(t.text(1, 30, 21), "STATISTIK / RÜCKBLICK");

  TestApp viewer;
  seedBacktestFiles(viewer);
  viewer.fs.put("rueck.dat", t.fs.get("rueck.dat"));
  viewer.terminal.type(" 5BJ");
  testing::runSession(viewer.app);
  EXPECT_EQ(viewer.text(1, 28, 26), "     R Ü C K B L I C K    ");
  EXPECT_EQ(viewer.text(4, 1, 40), " RÜCKBLICK ÜBER DIE NEUESTEN 30 ZIEHUNGE");
}

// The draw the history belongs to is named on the main menu, the statistics
// menu and pages, the backtest's pages, their printouts and the web page, in
// both editions.
TEST(EditionName, StandsOnTheMenuThePagesThePrintoutsAndTheWebPage) {
  struct Edition {
    const char* stem;
    const char* name;
  };
  for (const Edition edition :
       {Edition{"fsa49", "LOTTO am SAMSTAG"}, Edition{"fmi49", "LOTTO am MITTWOCH"}}) {
    const std::string name = edition.name;
    struct Visit {
      const char* what;
      const char* keys;  // the start-up drops the first key
      const char* title;
    };
    for (const Visit& visit : {Visit{"main menu", " ", "PROGRAMM--FUNKTIONEN"},
                               Visit{"statistics menu", " 7", "STATISTIK / RÜCKBLICK"},
                               Visit{"frequency page", " 7H", "H Ä U F I G K E I T"},
                               Visit{"backtest pages", " 7RN30\rJ", "R Ü C K B L I C K"}}) {
      TestApp t;
      seedBacktestFiles(t);
      if (std::string(edition.stem) == "fmi49") {
        for (const char* extension : {".dat", ".bak", ".sz"}) {
          t.fs.put(std::string("fmi49") + extension, t.fs.get(std::string("fsa49") + extension));
          t.fs.files().erase(std::string("fsa49") + extension);
        }
        t.app.state.evaluationFileName = "fmi49.dat";
        t.app.state.editionGiven = true;
      }
      t.terminal.type(std::string(visit.keys) + (std::string(visit.keys).size() > 2 ? "D" : ""));
      testing::runSession(t.app);
      EXPECT_NE(t.row(1).find(visit.title), std::string::npos)
          << edition.stem << " " << visit.what << ": " << t.row(1);
      EXPECT_EQ(t.text(2, 33, static_cast<int>(name.size())), name)
          << edition.stem << " " << visit.what << ": " << t.row(2);
      if (std::string(visit.keys).size() > 2) {
        const std::string printed = toUtf8(t.printer.bytes());
        EXPECT_NE(printed.find("\r\n\r\n" + name + std::string(66 - name.size(), ' ') + "SEITE:    1\r\n"),
                  std::string::npos)
            << edition.stem << " " << visit.what << ": " << printed;
      }
    }
    TestApp web;
    seedBacktestFiles(web);
    if (std::string(edition.stem) == "fmi49") {
      web.fs.put("fmi49.dat", web.fs.get("fsa49.dat"));
      web.fs.files().erase("fsa49.dat");
      web.fs.files().erase("fsa49.bak");
      web.fs.files().erase("fsa49.sz");
      web.app.state.evaluationFileName = "fmi49.dat";
      web.app.state.editionGiven = true;
    }
    web.app.state.workingDirectory = "/home/spieler/lotto";
    web.terminal.type(" 7W");
    testing::runSession(web.app);
    ASSERT_TRUE(web.fs.has("statistik.html")) << edition.stem;
    // Row 24 says where the page is.
    EXPECT_EQ(web.row(24), " Geschrieben: /home/spieler/lotto/statistik.html" + std::string(32, ' '));
    const std::string page = web.fs.get("statistik.html");
    EXPECT_NE(page.find("<h1>Statistik und Rückblick – " + name + "</h1>"), std::string::npos)
        << edition.stem;
    EXPECT_NE(page.find("<title>lotto49 – Statistik und Rückblick – " + name + "</title>"),
              std::string::npos);
  }
}

// A damaged Superzahl file is named on the Superzahl page, and the corner
// message of key W after it leaves nothing of the longer one before.
TEST(DamagedSuperzahlFile, IsNamedOnItsPageAndInTheCorner) {
  TestApp page;
  seedBacktestFiles(page);
  page.fs.put("fsa49.sz", "xx\r\n");
  page.terminal.type(" 7S\r");
  testing::runSession(page.app);
  EXPECT_NE(page.row(1).find("S U P E R Z A H L"), std::string::npos) << page.row(1);
  EXPECT_EQ(page.row(4).rfind(" DATEI fsa49.sz IST BESCHÄDIGT UND WIRD NICHT GELESEN:", 0), 0U)
      << page.row(4);

  TestApp web;
  seedBacktestFiles(web);
  web.fs.put("fsa49.sz", "xx\r\n");
  web.terminal.type(" 7\rW\r");
  testing::runSession(web.app);
  ASSERT_TRUE(web.fs.has("statistik.html"));
  EXPECT_EQ(web.text(1, 62, 19), "statistik.html═════");
  EXPECT_EQ(web.text(2, 62, 19), "geschrieben        ");
}

TEST(BacktestSession, FFourStopsTheRunAndLeavesEveryFileAsItWas) {
  TestApp files;
  // Presses F4 once the backtest shows its progress.
  bool pressed = false;
  files.terminal.onPresent = [&](const Screen& screen) {
    if (!pressed && screen.rowUtf8(24).find("Rückblick wird berechnet") != std::string::npos) {
      pressed = true;
      files.terminal.press(keys::kF4);
    }
  };
  // Long enough for the abort to come first on any machine: 999 steps at the
  // largest ranges of a 3000-draw history.
  seedAllFiles(files, testing::generatedHistory(3000, 13),
               " 0  9999  999  119  2  0  9999  2  2  2  3  10 \r\n");
  const std::map<std::string, std::string> before = files.fs.files();
  files.terminal.type(" 7RN999\rJ");
  testing::runSession(files.app);
  EXPECT_FALSE(files.fs.has("rueck.dat"));
  EXPECT_EQ(files.fs.files(), before);
  // The abort's notice, then the main menu.
  EXPECT_EQ(toUtf8(files.console.screen().rowText(1).substr(30, 20)), "PROGRAMM--FUNKTIONEN");
}

}  // namespace
}  // namespace lotto49
