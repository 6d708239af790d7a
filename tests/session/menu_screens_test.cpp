// The screens of the start-up and the main menu's hand-over to the
// generation, cell by cell, with the cursor at each wait.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "app/program.h"
#include "console/console.h"
#include "console/fake_terminal.h"
#include "edges/clock.h"
#include "edges/fake_file_system.h"
#include "edges/fake_printer.h"
#include "edges/memory_probe.h"
#include "frame/app.h"
#include "generation/generation_plan.h"
#include "session/session_runner.h"
#include "support/test_app.h"

namespace lotto49 {
namespace {

using testing::TestApp;

TEST(MemoryTooSmall, MessageStandsFromRowOneWithTheCursorAfterIt) {
  TestApp t;
  t.memory = FixedMemoryProbe(249999);
  // The screen as it is shown at every timed wait, so that a notice that is
  // cleared right after its wait can still be looked at.
  std::vector<Screen> screensAtTimedWaits;
  t.terminal.onTimedWait = [&](const Screen& screen) { screensAtTimedWaits.push_back(screen); };

  ASSERT_TRUE(testing::runSession(t.app).ended) << "the program waited for a key";
  ASSERT_EQ(screensAtTimedWaits.size(), 1U);
  const Screen& shown = screensAtTimedWaits.front();
  const auto padded = [](std::string text) {
    text.resize(80, ' ');
    return text;
  };
  EXPECT_EQ(shown.rowText(1), padded("***Arbeitsspeicher zu klein - evtl. residente Programme entfernen!"));
  EXPECT_EQ(shown.rowText(2), std::string(80, ' '));
  EXPECT_EQ(shown.rowText(3), padded("***Programm kann nicht gestartet werden !!!"));
  // Nothing hides the cursor here: it stands after the last line.
  EXPECT_EQ(shown.cursorRow(), 4);
  EXPECT_EQ(shown.cursorColumn(), 1);
  EXPECT_TRUE(shown.cursorVisible());
  EXPECT_EQ(t.terminal.waits(), std::vector<long long>{10000});
}

std::string repeated(const std::string& glyph, int count) {
  std::string out;
  for (int i = 0; i < count; ++i) out += glyph;
  return out;
}

TEST(TitleScreen, FramesRowsOneToNineAroundTheTitles) {
  struct Case {
    const char* evaluationFileName;
    const char* drawName;
  };
  const Case cases[] = {
      {"fsa49.dat", "LOTTO am SAMSTAG / "}, {"fmi49.dat", "LOTTO am MITTWOCH / "}, {"other.dat", " / "}};
  for (const Case& c : cases) {
    TestApp t;
    t.app.state.evaluationFileName = c.evaluationFileName;
    t.console.writeAt(12, 1, "left over");
    drawTitleScreen(t.console, t.app.state);
    const std::string inner = repeated("═", 78);
    EXPECT_EQ(t.row(1), "╔" + inner + "╗") << c.evaluationFileName;
    EXPECT_EQ(t.row(7), "╠" + inner + "╣") << c.evaluationFileName;
    EXPECT_EQ(t.row(9), "╚" + inner + "╝") << c.evaluationFileName;
    for (int row : {2, 3, 4, 5, 6, 8}) {
      EXPECT_EQ(t.text(row, 1, 1), "║") << row;
      EXPECT_EQ(t.text(row, 80, 1), "║") << row;
    }
    EXPECT_EQ(t.text(2, 14, 53), " SPIEL-ZAHLEN-GENERIERUNG FÜR DAS ZAHLENLOTTO 6AUS49 ");
    const std::string drawName = c.drawName;
    EXPECT_EQ(t.text(4, 22, static_cast<int>(drawName.size()) + 1), " " + drawName) << c.evaluationFileName;
    EXPECT_EQ(t.row(8), "║" + std::string(78, ' ') + "║");
    for (int row : {3, 5}) EXPECT_EQ(t.row(row), "║" + std::string(78, ' ') + "║");
    for (int row = 10; row <= 25; ++row) EXPECT_EQ(t.row(row), std::string(80, ' ')) << row;
  }
}

// Twenty different draws: enough for the default reduction range.
std::string varietyHistory() {
  std::string bytes;
  for (int d = 0; d < 20; ++d) {
    std::string line;
    for (int k = 0; k < 7; ++k) {
      const int number = (d * 7 + k * 6) % 49 + 1;
      line += (number < 10 ? "  " : " ") + std::to_string(number);
    }
    bytes += line + " \r\n";
  }
  return bytes;
}

TEST(MenuChoices, SetTheirTagsOnAcceptAndTheEndWritesThem) {
  struct Case {
    const char* keys;  // after the key that the start-up discards
    const char* tagsBefore;
    const char* tagsAfter;
  };
  const Case cases[] = {
      {"3J6", "A,A,A,A\r\n", "A,C,A,C\r\n"},
      {"2J6", "A,A,A,A\r\n", "B,B,B,A\r\n"},
      {"1J6", "B,C,B,C\r\n", "A,A,A,A\r\n"},
      {"3M6", "B,B,B,A\r\n", "B,B,B,A\r\n"},  // "M" leaves the form before any tag is set
      {"1M2M6", "C,C,C,C\r\n", "C,C,C,C\r\n"},
  };
  for (const Case& c : cases) {
    TestApp t;
    testing::putHistoryWithBackups(t.fs, varietyHistory());
    t.fs.put("refa.dat", c.tagsBefore);
    t.terminal.type(std::string("x") + c.keys);
    const testing::SessionOutcome o = testing::runSession(t.app);
    if (!o.ended) {
      ADD_FAILURE() << c.keys << ": the program waited for a key";
      continue;
    }
    EXPECT_EQ(o.exitCode, 0) << c.keys;
    EXPECT_EQ(t.fs.get("refa.dat"), c.tagsAfter) << c.keys;
  }
}

struct HandOverCase {
  char choice;
  std::int16_t controlMode;
  char toPrinter;
  std::int16_t gameCount;
  std::int16_t gameCountAfter;
  int extraGames;
};

class HandOver : public ::testing::TestWithParam<HandOverCase> {};

TEST_P(HandOver, MarksTheModeAndSetsTheGenerationValues) {
  const HandOverCase c = GetParam();
  TestApp t;
  ProgramState& s = t.app.state;
  s.history.reset(20);
  s.outputSettings.toPrinter = c.toPrinter;
  s.programParameters.controlMode = c.controlMode;
  s.programParameters.gameCount = c.gameCount;
  s.programParameters.exclusionRange = 6;
  t.console.setNormal();
  t.console.clearRegion();

  const GenerationPlan plan =
      handOverToGeneration(t.app, c.choice == '1' ? GenerationChoice::menu1 : GenerationChoice::menu2);

  const ColourScheme& scheme = t.console.scheme();
  const auto pairAt = [&](int row, int column) {
    const Cell& cell = t.console.screen().cell(row, column);
    return std::pair{int{cell.fg}, int{cell.bg}};
  };
  const std::pair highlight{int{scheme.highlight.foreground}, scheme.highlight.background % 8};
  const std::pair normal{int{scheme.normal.foreground}, int{scheme.normal.background}};
  const int modeRow = c.choice == '1' ? 12 : 6;
  const int markRow = c.choice == '1' ? 7 : 1;
  EXPECT_EQ(t.text(modeRow, 25, 10), c.controlMode == 1 ? "  RELATIV " : "  ABSOLUT ");
  EXPECT_EQ(pairAt(modeRow, 25), highlight);
  EXPECT_EQ(pairAt(modeRow, 34), highlight);
  EXPECT_EQ(t.text(markRow, 3, 5), "AKTIV");
  EXPECT_EQ(pairAt(markRow, 3), highlight);
  EXPECT_EQ(t.terminal.beeps(), std::vector<int>{1});
  // For choice 1 the mark of the reduction on row 1 is gone, without a prompt.
  if (c.choice == '1') {
    std::string line;
    for (int i = 0; i < 27; ++i) line += "═";
    EXPECT_EQ(t.text(1, 1, 27), line);
    EXPECT_EQ(pairAt(1, 3), normal);
    EXPECT_EQ(t.text(23, 1, 21), std::string(21, ' '));
  }
  const bool f4Hint = c.choice == '1' || c.toPrinter != 'J';
  EXPECT_EQ(t.text(23, 68, 10), f4Hint ? "F4=ABBRUCH" : std::string(10, ' '));
  EXPECT_EQ(plan.progressRow, c.choice == '1' ? 10 : 4);
  EXPECT_EQ(plan.historyOffset, 14);
  EXPECT_EQ(plan.historyRange, 6);
  EXPECT_EQ(plan.extraGameCount, c.extraGames);
  EXPECT_EQ(plan.lastGameIndex, c.gameCountAfter);
  // The plan is a value: the parameters the user gave are left as they are.
  EXPECT_EQ(s.programParameters.gameCount, c.gameCount);
  EXPECT_EQ(t.console.screen().colours(), scheme.highlight);
  EXPECT_FALSE(t.console.screen().cursorVisible());
}

INSTANTIATE_TEST_SUITE_P(Choices, HandOver,
                         ::testing::Values(HandOverCase{'1', 0, 'N', 55, 55, 0},
                                           HandOverCase{'1', 1, 'J', 56, 57, 0},
                                           HandOverCase{'2', 1, 'N', 283, 284, 0},
                                           HandOverCase{'2', 0, 'J', 284, 286, 1},
                                           HandOverCase{'2', 0, 'N', 999, 1003, 3}));

// The plan of a run leaves the parameters in memory as the user gave them:
// a later choice 3, which stores the generation parameters from memory, must
// not write the raised game count or a control mode the run switched off.
TEST(RunParameters, ChoiceThreeAfterARunStoresWhatTheUserGave) {
  TestApp t;
  testing::putHistoryWithBackups(t.fs, varietyHistory());
  // 100 games in the relative mode; choice 3 then adds its own removed numbers.
  const std::string given = " 100  7  6  1  1  1  1  1  1  1 ";
  t.fs.put("parmb.dat", given + " 0 ");
  t.terminal.type("x2J3J6");
  const testing::SessionOutcome o = testing::runSession(t.app);
  ASSERT_TRUE(o.ended) << "the program waited for a key";
  EXPECT_EQ(t.fs.get("parmb.dat").substr(0, given.size()), given);
}

// A report says when its run began. Choice 2 after computing the factors and
// picking the removed numbers on its form used to keep the start of an
// earlier run (or none at all).
TEST(RunStart, EveryReportGivesTheStartOfItsOwnRun) {
  const std::string pickNone(49, '\r');
  struct Case {
    const char* name;
    std::string keys;  // after the key that the start-up discards
  };
  const Case cases[] = {
      {"choice 1", "1J6"},
      {"choice 2 as read", "2J6"},
      {"choice 2 with computed factors and picked numbers", "2N\r\r\r\rJJ" + pickNone + "J6"},
      {"choice 3", "3J6"},
  };
  for (const Case& c : cases) {
    TestApp t(false, {2026, 12, 22, 14, 30, 5});
    testing::putHistoryWithBackups(t.fs, varietyHistory());
    t.terminal.type("x" + c.keys);
    const testing::SessionOutcome o = testing::runSession(t.app);
    ASSERT_TRUE(o.ended) << c.name << ": the program waited for a key";
    EXPECT_NE(t.fs.get("refe.dat").find("   VOM ---> 22-12-2026 / 14:30:05\r\n"), std::string::npos)
        << c.name;
  }
}

}  // namespace
}  // namespace lotto49
