// Whole-program runs on a mixed history: the real Saturday draws of 1991 to
// April 2013 (with supplementary numbers) followed by the real draws since
// May 2013 (with the gap). Choices 1, 2 and 3 must write exactly the files
// that the literal reduction and the literal exclusion test give, and
// choice 5 must show and print every gap as "..".
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/program.h"
#include "formats/program_parameters.h"
#include "formats/reduction_list.h"
#include "generation/generation_form.h"
#include "generation/generation_plan.h"
#include "generation/generation_results.h"
#include "oracle/generation_oracle.h"
#include "oracle/reduction_oracle.h"
#include "session/session_runner.h"
#include "support/real_mixed_history.h"
#include "support/test_app.h"

namespace lotto49 {
namespace {

using testing::MixedHistory;
using testing::TestApp;

// A program on the mixed history with its backups and Superzahl file.
std::unique_ptr<TestApp> programOn(const MixedHistory& mixed) {
  auto t = std::make_unique<TestApp>();
  testing::putHistoryWithBackups(t->fs, mixed.evaluationFile, mixed.dateFile);
  t->fs.put("fsa49.sz", formatSuperzahlFile(mixed.superzahlen));
  return t;
}

// Runs the keys (the first is discarded at start-up) until they are used up,
// by default back at the main menu.
void runKeys(TestApp& t, const std::string& keys, bool backAtTheMenu = true) {
  t.terminal.type("x" + keys);
  ASSERT_FALSE(testing::runSession(t.app).ended) << "the program ended";
  if (backAtTheMenu) {
    EXPECT_EQ(t.text(23, 11, 9), "AUSWAHL >") << "not back at the main menu";
  }
}

ProgramParameters parameters(int error, int range, int games, int smallest, int mode, int exclusionRange,
                             std::array<int, 5> factors) {
  ProgramParameters p;
  p.reductionError = static_cast<std::int16_t>(error);
  p.reductionRange = static_cast<std::int16_t>(range);
  p.gameCount = static_cast<std::int16_t>(games);
  setSmallestCombination(p, smallest);  // with its rows, as the form sets them
  p.controlMode = static_cast<std::int16_t>(mode);
  p.exclusionRange = static_cast<std::int16_t>(exclusionRange);
  p.exclusionFactors[6] = static_cast<std::int16_t>(factors[0]);
  p.exclusionFactors[5] = static_cast<std::int16_t>(factors[1]);
  p.exclusionFactors[4] = static_cast<std::int16_t>(factors[2]);
  p.exclusionFactors[3] = static_cast<std::int16_t>(factors[3]);
  p.exclusionFactors[2] = static_cast<std::int16_t>(factors[4]);
  return p;
}

struct Case {
  const char* what;
  std::size_t recentDraws;  // of the draws since May 2013
  ProgramParameters parameters;
  ReducedSet handPicked;  // choice 2 only
};

// The files the literal algorithms give for the games of a run.
void expectLiteralGames(const TestApp& t, const DrawHistory& history, const ProgramParameters& p,
                        const ReducedSet& reduced, GenerationChoice choice, const char* what) {
  const GenerationResult literal =
      oracle::literalGeneration(history, p, reduced, planGeneration(p, history.drawCount(), choice));
  ASSERT_FALSE(literal.games.empty()) << what << ": the case tests nothing";
  EXPECT_EQ(t.fs.get("resu.dat"), recordFileBytes(literal.games)) << what;
  EXPECT_EQ(t.fs.get("comb.dat"), recordFileBytes(literal.combinations)) << what;
}

TEST(MixedHistory, ChoicesOneTwoThreeWriteWhatTheLiteralStepsGive) {
  if (!testing::realMixedFiles()) GTEST_SKIP() << lotto49::testing::kNoSharedData;
  // The ranges end in the draws since May 2013 and, where the history is
  // cut, reach back into the draws before.
  const Case cases[] = {
      {"all draws, both ranges among the gaps",
       std::string::npos,
       parameters(0, 100, 30, 4, 0, 400, {1, 1, 1, 3, 1}),
       {}},
      {"60 draws since 2013, ranges across the change",
       60,
       parameters(1, 120, 25, 3, 1, 900, {1, 1, 1, 12, 1}),
       {}},
      {"40 draws since 2013, relative mode",
       40,
       parameters(2, 90, 12, 4, 1, 300, {1, 1, 1, 1, 1}),
       {7, 13, 36, 45}},
  };
  for (const Case& c : cases) {
    const MixedHistory mixed = *testing::realMixedFiles(testing::Edition::saturday, c.recentDraws);
    const DrawHistory history = parseHistory(mixed.evaluationFile, "fsa49.dat");
    const ProgramParameters& p = c.parameters;
    const ReducedSet literalReduced = oracle::literalReducedSet(history, p.reductionError, p.reductionRange);
    const Bytes reductionList = encodeReductionList(literalReduced, p.reductionError);

    {  // Choice 3: the reduction alone.
      auto t = programOn(mixed);
      t->fs.put("parma.dat", encodeReductionParameters(p));
      runKeys(*t, "3J");
      EXPECT_EQ(t->fs.get("redu.dat"), reductionList) << c.what;
    }
    {  // Choice 1: the reduction, then the games without its removed numbers.
      auto t = programOn(mixed);
      t->fs.put("parmab.dat", encodeCombinedParameters(p));
      runKeys(*t, "1J");
      EXPECT_EQ(t->fs.get("redu.dat"), reductionList) << c.what;
      expectLiteralGames(*t, history, p, literalReduced, GenerationChoice::menu1, c.what);
    }
    {  // Choice 2: the games without hand-picked numbers.
      auto t = programOn(mixed);
      t->fs.put("parmb.dat", encodeGenerationParameters(p, c.handPicked));
      runKeys(*t, "2J");
      expectLiteralGames(*t, history, p, c.handPicked, GenerationChoice::menu2, c.what);
    }
  }
}

// A draw as the draw pager shows it and the printout prints it, written out
// from its definition: "####.", the numbers "  ##", the seventh "  :##", a
// gap "   ..".
std::string drawRow(int j, const Draw& d) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%4d.", j);
  std::string row = buffer;
  for (std::size_t k = 0; k < 7; ++k) {
    if (d[k] == kGap) {
      row += "   ..";
    } else {
      std::snprintf(buffer, sizeof buffer, k == 6 ? "  :%2d" : "  %2d", d[k]);
      row += buffer;
    }
  }
  return row;
}

TEST(MixedHistory, ChoiceFiveShowsAndPrintsEveryGapAsTwoDots) {
  // 1081 draws before May 2013 and 7 after: the last screen of the pager
  // (draws 1073 to 1088) holds both.
  const auto found = testing::realMixedFiles(testing::Edition::saturday, 7);
  if (!found) GTEST_SKIP() << lotto49::testing::kNoSharedData;
  const DrawHistory history = parseHistory(found->evaluationFile, "fsa49.dat");
  const int n = history.drawCount();
  {  // On the screen: the last screen, draws n - 15 .. n on rows 4 .. 19.
    auto t = programOn(*found);
    runKeys(*t, "5AJ+", false);
    for (int j = n - 15; j <= n; ++j) {
      EXPECT_EQ(t->text(4 + j - (n - 15), 44, 34), drawRow(j, history.rows[j - 1])) << "draw " << j;
    }
    EXPECT_EQ(t->text(19, 44, 34).substr(29), "   ..");
  }
  {  // On the printer: BILDSCHIRM N, DRUCKER J, the rest kept.
    auto t = programOn(*found);
    runKeys(*t, "5ANNJ\r\r\rJ", false);
    std::vector<std::string> printed;
    const std::string& bytes = t->printer.bytes();
    for (std::size_t pos = 0, end; (end = bytes.find("\r\n", pos)) != std::string::npos; pos = end + 2) {
      const std::string line = bytes.substr(pos, end - pos);
      if (line.size() >= 7 && line[6] == '.' && line.rfind("  ", 0) == 0) printed.push_back(line);
    }
    ASSERT_EQ(printed.size(), static_cast<std::size_t>(n));
    for (int j = 1; j <= n; ++j)
      EXPECT_EQ(printed[j - 1], "  " + drawRow(j, history.rows[j - 1])) << "draw " << j;
  }
}

}  // namespace
}  // namespace lotto49
