/*
 * Runs whole generation jobs on a TestApp and compares resu.dat, comb.dat and refe.dat with
 * expected rows and report lines. prepare fills the app's state from a setup and gives the plan,
 * so it comes before runGenerationJob or generateGames on the same app. The first tests check
 * fixed outcomes of both menu choices and of the relative mode, among them runs that cannot
 * finish. The last two call generateGames directly, once against the files of the screen's job and
 * once from several threads against a single run.
 */
#include "generation/generation_job.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "console/console.h"
#include "console/keys.h"
#include "frame/error_handler.h"
#include "generation/generation_results.h"
#include "generation/generation_run.h"
#include "generation/generation_test_fixture.h"
#include "support/test_app.h"

namespace lotto49 {
namespace {

using testing::allPairs;
using testing::asDraw;
using testing::prepare;
using testing::TestApp;

// Cuts the text at each CR LF: "a\r\nb\r\n" takes start from 0 to 3 to 6, the size. A tail without
// CR LF stays out of the result and fails the check below.
std::vector<std::string> linesOf(const std::string& bytes) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2)
    lines.push_back(bytes.substr(start, end - start));
  EXPECT_EQ(start, bytes.size()) << "every line ends with CR LF";
  return lines;
}

// Reads six numbers at a time until a row begins with 0, the end record, or the text runs out, so
// the end record is not among the games.
std::vector<Game> gamesIn(const std::string& resu) {
  std::vector<Game> games;
  std::istringstream in(resu);
  for (Game g; in >> g[0] >> g[1] >> g[2] >> g[3] >> g[4] >> g[5] && g[0] != 0;) games.push_back(g);
  return games;
}

const std::vector<std::string> kHeader = {" AUSWERTE-ZEITRAUM ",
                                          " ",
                                          "   VOM ---> 22-12-2026 / 14:00:00",
                                          " ",
                                          "   BIS ---> 22-12-2026 / 14:30:05",
                                          " ",
                                          " "};

// The single draw is a game the run itself comes up with. That candidate is rejected, stands in
// comb.dat and is replaced by a further one, so two games still reach resu.dat.
TEST(GenerationJob, ChoiceTwoWritesResultFilesAndTheCompleteReport) {
  TestApp t;
  const Game first{3, 7, 13, 16, 36, 45};
  const GenerationPlan plan = prepare(t, {.draws = {asDraw(first, 1)}, .gameCount = 2});
  runGenerationJob(t.app, plan, testing::kRunStart);

  const auto games = gamesIn(t.fs.get("resu.dat"));
  ASSERT_EQ(games.size(), 2u);
  EXPECT_LT(games[0], games[1]);
  EXPECT_NE(std::find(games.begin(), games.end(), Game{11, 20, 24, 35, 37, 42}), games.end());
  EXPECT_EQ(linesOf(t.fs.get("resu.dat")).size(), 3u);
  EXPECT_EQ(t.fs.get("comb.dat"), "  3  7 13 16 36 45 \r\n  0  0  0  0  0  0 \r\n");

  std::vector<std::string> expected = kHeader;
  for (const char* line : {" SPIEL-ZAHLEN-REDUKTION (MENUE 2)",
                           " ",
                           "   ANZAHL               --->    0",
                           " ",
                           " ",
                           " SPIELE-GENERIERUNG     (MENUE 2)",
                           " ",
                           "   SPIELE    (ABSOLUT)  --->    2",
                           "   STEUERUNG            --->    0",
                           "   AUSWERTEBEREICH      --->    1",
                           "   KOMBINATIONSBEREICH",
                           "             VON 6 BIS  --->    6",
                           " ",
                           "   AUSSCHLUSSFAKTOR(EN)",
                           "     6 er               --->    1",
                           " ",
                           "   KOMBINATIONEN",
                           "     ALLE               --->    1",
                           "     REDUZIERT          --->    1",
                           " ",
                           " "})
    expected.emplace_back(line);
  const std::vector<std::string> lines = linesOf(t.fs.get("refe.dat"));
  // Guards the range and the index below, which would read past the end of a short report.
  ASSERT_GT(lines.size(), expected.size() + 3);
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + static_cast<long>(expected.size())),
            expected);
  EXPECT_EQ(lines[expected.size()].substr(27, 26), "  SPIELZAHLEN-VERTEILUNG  ");
  EXPECT_EQ(lines.back(), std::string(80, ' '));

  // Progress row 4: the games' "OK!", the single combination's counter.
  EXPECT_EQ(t.text(4, 25, 10), "  OK!     ");
  EXPECT_EQ(t.text(4, 67, 11), "         1 ");
  // Finished: handler on, one beep.
  EXPECT_TRUE(t.app.state.errorHandlerEnabled);
  EXPECT_EQ(t.terminal.beeps().size(), 1u);
}

// The removed numbers must not occur in a game. Their count must reach the report although the set
// is empty afterwards, so the report has to take the count before the set is dropped.
TEST(GenerationJob, ChoiceOneWritesTheBlockAndAvoidsRemovedNumbers) {
  TestApp t;
  const GenerationPlan plan = prepare(t, {.draws = {asDraw({1, 2, 3, 4, 5, 6}, 9)},
                                          .gameCount = 20,
                                          .reduced = {4, 7, 8},
                                          .choice = GenerationChoice::menu1});
  t.app.state.programParameters.reductionError = 2;
  runGenerationJob(t.app, plan, testing::kRunStart);

  for (const Game& g : gamesIn(t.fs.get("resu.dat")))
    for (int n : g) EXPECT_TRUE(n != 4 && n != 7 && n != 8) << n;
  const std::vector<std::string> lines = linesOf(t.fs.get("refe.dat"));
  ASSERT_GT(lines.size(), 16u);
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 7), kHeader);
  EXPECT_EQ(lines[7], " SPIEL-ZAHLEN-REDUKTION (MENUE 1)");
  EXPECT_EQ(lines[9], "   REDUKTIONSFEHLER     --->    2");
  EXPECT_EQ(lines[10], "   ANZAHL               --->    3");
  // Seven header lines and seven lines of the reduction block put this heading at index 14; after
  // the five lines of choice 2 it stands at 12.
  EXPECT_EQ(lines[14], " SPIELE-GENERIERUNG     (MENUE 2)");
  EXPECT_EQ(t.text(10, 25, 10), "  OK!     ");
  EXPECT_TRUE(t.app.state.reducedSet.empty());
}

TEST(GenerationJob, RelativeModeAddsGamesUntilEveryNumberOccurs) {
  TestApp t;
  const GenerationPlan plan =
      prepare(t, {.draws = {asDraw({1, 2, 3, 4, 5, 6})}, .gameCount = 1, .controlMode = 1});
  t.app.state.programParameters.exclusionFactors[6] = 999;
  runGenerationJob(t.app, plan, testing::kRunStart);
  const auto games = gamesIn(t.fs.get("resu.dat"));
  std::set<int> seen;
  for (const Game& g : games) seen.insert(g.begin(), g.end());
  EXPECT_EQ(seen.size(), 49u);
  // Eight games hold at most 48 different numbers, so 49 need nine or more.
  EXPECT_GT(games.size(), 8u);
  const std::string count = std::to_string(games.size());
  // The count is right-aligned in five columns: a count of two digits gets 5 - 2 = 3 spaces in
  // front.
  const std::string expected = "   SPIELE    (RELATIV)  --->" + std::string(5 - count.size(), ' ') + count;
  EXPECT_NE(t.fs.get("refe.dat").find(expected + "\r\n"), std::string::npos) << expected;
}

// Two ways out of a relative run that cannot reach its goal. A full list leaves controlMode at 1,
// and the report says RELATIV; a dead end goes through endRun, which sets it to 0, and the report
// says ABSOLUT.
TEST(GenerationJob, RelativeModeThatCannotCompleteStillEndsInOrder) {
  // Every pair with 1 is in the range: no game can contain 1, so the
  // relative mode never gets all numbers.
  std::vector<Draw> draws;
  // Zeros fill the places after the pair. The cast is needed because braces allow no narrowing
  // from int.
  for (int b = 2; b <= 49; ++b) draws.push_back({1, static_cast<std::int16_t>(b), 0, 0, 0, 0, 0});
  struct Case {
    int gameCount;
    std::size_t games;
    const char* gamesLine;
    const char* modeLine;
  } cases[] = {
      // Games are added until the GameList is full.
      {990, 999, "   SPIELE    (RELATIV)  --->  999", "   STEUERUNG            --->    1"},
      // Seed 339 starts the value generator on its fixed point (339 = 56 + 283):
      // the source dead-ends and the run ends as at the combination limit.
      {1, 337, "   SPIELE    (ABSOLUT)  --->  337", "   STEUERUNG            --->    0"},
  };
  for (const Case& c : cases) {
    TestApp t;
    const GenerationPlan plan =
        prepare(t, {.draws = draws, .gameCount = c.gameCount, .smallestCombination = 2, .controlMode = 1});
    runGenerationJob(t.app, plan, testing::kRunStart);
    // In the second case a seed gives one game: seeds 1 to 338 without the skipped 56 make 337.
    EXPECT_EQ(gamesIn(t.fs.get("resu.dat")).size(), c.games);
    const std::string info = t.fs.get("refe.dat");
    EXPECT_NE(info.find(std::string(c.gamesLine) + "\r\n"), std::string::npos) << c.gamesLine;
    EXPECT_NE(info.find(std::string(c.modeLine) + "\r\n"), std::string::npos) << c.modeLine;
  }
}

// 285 / 284 is 1, so a seed serves one extra game. The absolute run stops at 285 games; the
// relative one follows the same schedule until no number is missing, which takes 552.
TEST(GenerationJob, RelativeModeKeepsTheScheduleOfTwoGamesPerSeed) {
  // 1 may only pair with 30..49, so games with 1 are rare. With 285 games
  // (two per seed) the added games keep the run's seeds, table and refills:
  // the counts below come from a separate step-by-step model of the run.
  std::vector<Draw> draws;
  for (int b = 2; b <= 29; ++b) draws.push_back({1, static_cast<std::int16_t>(b), 0, 0, 0, 0, 0});
  struct Case {
    int controlMode;
    std::size_t games;
    const char* allLine;
    const char* uniqueLine;
  } cases[] = {
      {0, 285, "     ALLE               --->   41", "     REDUZIERT          --->   14"},
      {1, 552, "     ALLE               --->   84", "     REDUZIERT          --->   19"},
  };
  for (const Case& c : cases) {
    TestApp t;
    const GenerationPlan plan = prepare(
        t, {.draws = draws, .gameCount = 285, .smallestCombination = 2, .controlMode = c.controlMode});
    runGenerationJob(t.app, plan, testing::kRunStart);
    const auto games = gamesIn(t.fs.get("resu.dat"));
    EXPECT_EQ(games.size(), c.games) << c.controlMode;
    // The numbers in a game ascend, so a game with 1 has it in front.
    const auto withOne = std::count_if(games.begin(), games.end(), [](const Game& g) { return g[0] == 1; });
    // The expected count happens to equal the mode: none in the absolute run, one in the relative
    // run, which ends once that game completes the set of numbers.
    EXPECT_EQ(withOne, c.controlMode);
    if (c.controlMode == 1) {
      EXPECT_EQ(games.front(), (Game{1, 31, 34, 35, 44, 49}));
    }
    const std::string info = t.fs.get("refe.dat");
    EXPECT_NE(info.find(std::string(c.allLine) + "\r\n"), std::string::npos) << c.allLine;
    EXPECT_NE(info.find(std::string(c.uniqueLine) + "\r\n"), std::string::npos) << c.uniqueLine;
  }
}

// No candidate gets through here. The fifth recorded combination reaches the limit and endRun sets
// the mode to 0, so the relative mode asked for adds no games and the report says ABSOLUT.
TEST(GenerationJob, RunEndedByTheLimitReportsAbsoluteAndNoGames) {
  TestApp t;
  const GenerationPlan plan =
      prepare(t, {.draws = allPairs(), .gameCount = 3, .smallestCombination = 2, .controlMode = 1});
  runGenerationJob(t.app, plan, testing::kRunStart, {.combinationLimit = 5});
  EXPECT_EQ(t.fs.get("resu.dat"), "  0  0  0  0  0  0 \r\n");
  // Five combinations and the end record; repeated ones would be left out, so the five differ.
  EXPECT_EQ(linesOf(t.fs.get("comb.dat")).size(), 6u);
  const std::string info = t.fs.get("refe.dat");
  EXPECT_NE(info.find("   SPIELE    (ABSOLUT)  --->    0\r\n"), std::string::npos);
  EXPECT_NE(info.find("   STEUERUNG            --->    0\r\n"), std::string::npos);
  EXPECT_NE(info.find("     ALLE               --->    5\r\n"), std::string::npos);
  // The combinations were sorted and thinned out with progress texts.
  EXPECT_EQ(t.text(4, 67, 11), "..reduziere");
}

// The run without a screen (the one a backtest calls) gives the bytes that
// the screen's job writes, report included.
TEST(GenerateGames, GivesWhatTheScreenJobWrites) {
  std::vector<Draw> withOne;
  for (int b = 2; b <= 29; ++b) withOne.push_back({1, static_cast<std::int16_t>(b), 0, 0, 0, 0, 0});
  struct Case {
    const char* name;
    testing::GenerationSetup setup;
    GenerationLimits limits;
  };
  const Case cases[] = {
      {"choice 2, one rejecting draw", {.draws = {asDraw({3, 7, 13, 16, 36, 45}, 1)}, .gameCount = 20}, {}},
      {"choice 1 with removed numbers",
       {.draws = {asDraw({1, 2, 3, 4, 5, 6}, 9)},
        .gameCount = 60,
        .reduced = {4, 7, 8},
        .choice = GenerationChoice::menu1},
       {}},
      {"relative mode, two games per seed",
       {.draws = withOne, .gameCount = 285, .smallestCombination = 2, .controlMode = 1},
       {}},
      {"ended by the combination limit",
       {.draws = allPairs(), .gameCount = 3, .smallestCombination = 2, .controlMode = 1},
       {.combinationLimit = 5}},
  };
  for (const Case& c : cases) {
    TestApp screen;
    runGenerationJob(screen.app, prepare(screen, c.setup), testing::kRunStart, c.limits);

    TestApp pure;
    const GenerationPlan plan = prepare(pure, c.setup);
    // Unlike the screen's job, generateGames leaves the reduced set in place, so reducedCount()
    // below is still the count the run used.
    const ProgramState& s = pure.app.state;
    const GenerationResult result =
        generateGames(s.history, s.programParameters, s.reducedSet, plan, {}, c.limits);
    EXPECT_EQ(recordFileBytes(result.games), screen.fs.get("resu.dat")) << c.name;
    EXPECT_EQ(recordFileBytes(result.combinations), screen.fs.get("comb.dat")) << c.name;
    // combinationCount takes the size with the repeated rows, which stay in the vector marked as
    // removed, while recordFileBytes above leaves them out. The end time matches because both test
    // clocks give the same time.
    EXPECT_EQ(generationReportBytes({.choice = plan.choice,
                                     .start = testing::kRunStart,
                                     .end = pure.clock.now(),
                                     .parameters = result.parameters,
                                     .reducedCount = s.reducedCount(),
                                     .gameCount = static_cast<int>(result.games.size()),
                                     .combinationCount = static_cast<int>(result.combinations.size()),
                                     .uniqueCombinationCount = result.uniqueCombinations,
                                     .distribution = result.distribution}),
              screen.fs.get("refe.dat"))
        << c.name;
  }
}

// A backtest runs many of these at once: runs share nothing that one of them
// could change under another.
TEST(GenerateGames, RunsInParallelThreadsWithTheResultsOfOneAlone) {
  // The threads share the history, parameters, reduced set and plan, which are passed as const
  // references; each call builds its own run and ExclusionTest.
  TestApp t;
  const GenerationPlan plan = prepare(t, {.draws = allPairs(), .gameCount = 40, .smallestCombination = 2});
  const ProgramState& s = t.app.state;
  ProgramParameters parameters = s.programParameters;
  parameters.exclusionFactors[2] = 3;
  const GenerationResult alone = generateGames(s.history, parameters, s.reducedSet, plan);
  // Without games the comparisons below could hold for empty lists and prove little.
  ASSERT_FALSE(alone.games.empty());

  // Sized before the threads start, because a growing vector would move the elements they write
  // to.
  std::vector<GenerationResult> results(4);
  std::vector<std::thread> threads;
  for (GenerationResult& result : results) {
    // The capture refers to the element itself, a different one in each turn, so no two threads
    // write to the same place.
    threads.emplace_back([&] { result = generateGames(s.history, parameters, s.reducedSet, plan); });
  }
  // The results may be read only after the joins, and a thread destroyed while still joinable
  // would end the program.
  for (std::thread& thread : threads) thread.join();
  for (const GenerationResult& result : results) {
    EXPECT_EQ(result.games, alone.games);
    EXPECT_EQ(result.combinations, alone.combinations);
    EXPECT_EQ(result.distribution, alone.distribution);
  }
}

}  // namespace
}  // namespace lotto49
