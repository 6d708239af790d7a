/*
 * Checks the generation run against fixed expected games and counts: the mapping from game index
 * to seed, the attempt and combination limits, the dead end of the number source and the counters
 * on the screen. Most tests fill a TestApp through prepare, which returns the plan, then build the
 * run with screenRun and call runGames. To force rejections, a test puts the candidates the run
 * will draw into the history, some of them taken from a helper that replays the number source. The
 * expected games therefore hold only for the source's exact sequence.
 */
#include "generation/generation_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "generation/generation_test_fixture.h"
#include "generation/number_source.h"
#include "support/test_app.h"

namespace lotto49 {
namespace {

using testing::allPairs;
using testing::asDraw;
using testing::prepare;
using testing::screenRun;

// The candidates of the first game of a run, attempt by attempt, with the
// refill of the 300th attempt.
std::vector<Game> firstGameCandidates(int attempts) {
  // Starts from value state 1, the seed of game index 1, and refills at attempt 300 before
  // drawing. A replay that differs from the run's order in either would give other candidates.
  NumberSource source({});
  source.setValueState(1);
  source.refillTable();
  std::vector<Game> candidates;
  for (int attempt = 1; attempt <= attempts; ++attempt) {
    if (attempt == 300) {
      source.setValueState(NumberSource::kRefillStart);
      source.refillTable();
    }
    // The table is not refilled between attempts, so each candidate continues the sequence after
    // the one before it. Sorting makes it comparable with the run's ascending games.
    Game g{};
    for (auto& n : g) n = static_cast<std::int16_t>(source.drawNumber());
    std::sort(g.begin(), g.end());
    source.clearMarks();
    candidates.push_back(g);
  }
  return candidates;
}

// The division is an integer one: with 3 extra games, index 220 gives 223 / 4 = 55 and 221 gives
// 224 / 4 = 56, so seed 56 serves the four indices 221 to 224.
TEST(GameSchedule, SeedsServeExtraGameCountPlusOneGames) {
  struct Case {
    int index, extra, seed;
  } cases[] = {{1, 0, 1},    {2, 0, 2},    {56, 0, 56},  {1, 1, 1},    {2, 1, 1},     {3, 1, 2},
               {220, 3, 55}, {221, 3, 56}, {224, 3, 56}, {225, 3, 57}, {1003, 3, 251}};
  for (const Case& c : cases) EXPECT_EQ(gameSeed(c.index, c.extra), c.seed) << c.index << "/" << c.extra;
}

TEST(GenerationRun, GameCountsWithTheSkippedSeed) {
  struct Case {
    // The last index exceeds the game count by the indices that fall on seed 56: one at 56 games
    // (57), two at 284 (286), four at 999 (1003). With 55 games the schedule stops before that
    // seed.
    int gameCount, lastIndex, games;
  } cases[] = {{55, 55, 55}, {56, 57, 56}, {284, 286, 284}, {999, 1003, 999}};
  for (const Case& c : cases) {
    testing::TestApp t;
    const GenerationPlan plan = prepare(t, {.gameCount = c.gameCount});
    EXPECT_EQ(plan.lastGameIndex, c.lastIndex);
    // A GenerationRun can be neither copied nor moved; the object screenRun returns is built
    // directly in this variable.
    GenerationRun run = screenRun(t, plan);
    EXPECT_TRUE(run.runGames(1));
    EXPECT_EQ(run.games().size(), static_cast<std::size_t>(c.games)) << c.gameCount;
  }
}

TEST(GenerationRun, FirstGamesOfARun) {
  const Game first{3, 7, 13, 16, 36, 45};
  const Game seedTwo{11, 20, 24, 35, 37, 42};
  {
    testing::TestApp t;
    GenerationRun run = screenRun(t, prepare(t, {.gameCount = 2}));
    run.runGames(1);
    EXPECT_EQ(run.games(), (std::vector<Game>{first, seedTwo}));
  }
  {
    // Two games per seed: game 2 continues the table of game 1.
    testing::TestApp t;
    // At this count the plan gives one extra game per seed, so index 3 is the first of seed 2: (1
    // + 3) / 2 = 2.
    GenerationRun run = screenRun(t, prepare(t, {.gameCount = 284}));
    run.runGames(1);
    const auto& games = run.games();
    ASSERT_GE(games.size(), 3u);
    EXPECT_EQ(games[0], first);
    EXPECT_EQ(games[1], (Game{4, 7, 17, 21, 22, 26}));
    EXPECT_EQ(games[2], seedTwo);
  }
  {
    // Game 2 starts from seed 2 whatever game 1 needed.
    testing::TestApp t;
    GenerationRun run = screenRun(t, prepare(t, {.draws = {asDraw(first)}, .gameCount = 2}));
    run.runGames(1);
    EXPECT_EQ(run.combinations(), (std::vector<Combination>{first}));
    ASSERT_EQ(run.games().size(), 2u);
    EXPECT_NE(run.games()[0], first);
    EXPECT_EQ(run.games()[1], seedTwo);
  }
}

TEST(GenerationRun, TheThreeHundredthAttemptRefillsTheTable) {
  const std::vector<Game> candidates = firstGameCandidates(300);
  // The first 299 candidates become the history. With the smallest combination at 6, only a repeat
  // of a whole line rejects, so the 300th passes provided it is not among them, which the
  // assertion makes sure of.
  const std::vector<Game> rejected(candidates.begin(), candidates.end() - 1);
  ASSERT_EQ(std::count(rejected.begin(), rejected.end(), candidates.back()), 0);
  std::vector<Draw> draws{};
  for (const Game& g : rejected) draws.push_back(asDraw(g));
  testing::TestApp t;
  GenerationRun run = screenRun(t, prepare(t, {.draws = draws}));
  EXPECT_TRUE(run.runGames(1));
  EXPECT_EQ(run.combinations().size(), 299u);
  EXPECT_EQ(run.games(), (std::vector<Game>{candidates.back()}));
}

TEST(GenerationRun, FromThe600thAttemptTheNextRejectionEndsTheRun) {
  {
    testing::TestApp t;
    const GenerationPlan plan = prepare(t, {.draws = allPairs(), .gameCount = 3, .smallestCombination = 2});
    // Set after prepare, so that the 0 expected at the end can only come from the run ending
    // early.
    t.app.state.programParameters.controlMode = 1;
    GenerationRun run = screenRun(t, plan);
    EXPECT_FALSE(run.runGames(1));
    EXPECT_TRUE(run.ended());
    EXPECT_EQ(run.combinations().size(), 600u);
    EXPECT_TRUE(run.games().empty());
    EXPECT_EQ(run.parameters().controlMode, 0);
  }
  {
    // Game 1 is accepted at attempt 600; the lowered limit still holds for
    // game 2, whose first candidate is rejected and ends the run.
    const std::vector<Game> candidates = firstGameCandidates(600);
    std::vector<Draw> draws;
    // Leaves out the last candidate, the one to be accepted. The history then rejects 599 attempts
    // of game 1, and the first candidate of game 2 brings the recorded combinations to 600.
    for (std::size_t i = 0; i + 1 < candidates.size(); ++i) draws.push_back(asDraw(candidates[i]));
    ASSERT_EQ(std::count(candidates.begin(), candidates.end() - 1, candidates.back()), 0);
    const Game seedTwo{11, 20, 24, 35, 37, 42};
    draws.push_back(asDraw(seedTwo));
    testing::TestApp t;
    GenerationRun run = screenRun(t, prepare(t, {.draws = draws, .gameCount = 5}));
    EXPECT_FALSE(run.runGames(1));
    EXPECT_EQ(run.games(), (std::vector<Game>{candidates.back()}));
    EXPECT_EQ(run.combinations().size(), 600u);
    EXPECT_EQ(run.combinations().back(), seedTwo);
  }
}

TEST(GenerationRun, CombinationLimitEndsTheRun) {
  testing::TestApp t;
  const GenerationPlan plan = prepare(t, {.draws = allPairs(), .gameCount = 3, .smallestCombination = 2});
  // Five is far below the attempt limit of 300, so only the combination limit can end this run.
  GenerationRun run = screenRun(t, plan, {.combinationLimit = 5});
  EXPECT_FALSE(run.runGames(1));
  EXPECT_EQ(run.combinations().size(), 5u);
  // A later call makes no games.
  EXPECT_FALSE(run.runGames(4));
  EXPECT_EQ(run.combinations().size(), 5u);
}

TEST(GenerationRun, DeadEndOfTheNumberSourceEndsTheRun) {
  {
    ReducedSet reduced;
    // Only 45 to 49 are left, five numbers for a line of six. No candidate is ever completed, so
    // none is recorded as rejected either.
    for (int n = 1; n <= 44; ++n) reduced.push_back(static_cast<std::int16_t>(n));
    testing::TestApp t;
    const GenerationPlan plan = prepare(t, {.gameCount = 3, .reduced = reduced});
    t.app.state.programParameters.controlMode = 1;
    GenerationRun run = screenRun(t, plan);
    EXPECT_FALSE(run.runGames(1));
    EXPECT_TRUE(run.games().empty());
    EXPECT_TRUE(run.combinations().empty());
    EXPECT_EQ(run.parameters().controlMode, 0);
  }
  {
    // 43 removed, 43 among the six left: a few games come, then the seed's
    // cycle can no longer give 43.
    ReducedSet reduced;
    // Leaves exactly 43 and 45 to 49, so every game that comes is the same line; equal games are
    // not rejected against each other.
    for (int n = 1; n <= 49; ++n)
      if (n < 43 || n == 44) reduced.push_back(static_cast<std::int16_t>(n));
    testing::TestApp t;
    GenerationRun run = screenRun(t, prepare(t, {.gameCount = 50, .reduced = reduced}));
    EXPECT_FALSE(run.runGames(1));
    const auto& games = run.games();
    EXPECT_LT(games.size(), 50u);
    for (const Game& g : games) EXPECT_EQ(g, (Game{43, 45, 46, 47, 48, 49}));
  }
}

TEST(GenerationRun, ProgressCountersOnTheProgressRow) {
  testing::TestApp t;
  // The one draw equals the first candidate of seed 1, which gives one rejection before the two
  // accepted games: the 1 and the 2 expected in the counters.
  const GenerationPlan plan = prepare(t, {.draws = {asDraw({3, 7, 13, 16, 36, 45})}, .gameCount = 2});
  t.console.setHighlight();
  GenerationRun run = screenRun(t, plan);
  run.runGames(1);
  EXPECT_EQ(t.text(4, 25, 10), "        2 ");
  EXPECT_EQ(t.text(4, 67, 11), "         1 ");
  EXPECT_EQ(t.console.screen().cell(4, 30).fg, t.console.scheme().highlight.foreground);
}

TEST(GenerationRun, RangeAboveTheHistoryIsLowered) {
  testing::TestApp t;
  prepare(t, {.draws = {asDraw({3, 7, 13, 16, 36, 45})}});
  ProgramState& s = t.app.state;
  // Must come after prepare, which sets the range to the size of the history; the plan is then
  // made anew from the raised value.
  s.programParameters.exclusionRange = 9999;  // as read unedited from a file
  const GenerationPlan plan = planGeneration(s.programParameters, s.drawCount(), GenerationChoice::menu2);
  GenerationRun run = screenRun(t, plan);
  run.runGames(1);
  EXPECT_EQ(run.parameters().exclusionRange, 1);
  EXPECT_EQ(plan.historyOffset, 0);
  EXPECT_EQ(plan.historyRange, 1);
  EXPECT_EQ(run.combinations().size(), 1u);
}

}  // namespace
}  // namespace lotto49
