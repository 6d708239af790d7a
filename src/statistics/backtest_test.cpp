// The backtest's steps: the classes of each draw's own time, the same
// outcome on any number of threads, a stop that leaves no thread behind, and
// the sums set against exact fractions of chance.
#include "statistics/backtest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "formats/info_report.h"
#include "statistics/backtest_pages.h"
#include "statistics/backtest_plan.h"
#include "statistics/backtest_summary.h"
#include "support/generated_history.h"

namespace lotto49 {
namespace {

// Numbers fill the slots in the order given and the rest stay zero. The index is not checked here,
// so the list must not be longer than a Game.
Game game(std::initializer_list<int> numbers) {
  Game g{};
  std::size_t i = 0;
  for (int n : numbers) g[i++] = static_cast<std::int16_t>(n);
  return g;
}

TEST(BacktestStep, EachDrawIsEvaluatedUnderTheClassesOfItsOwnTime) {
  // Row 1 has the supplementary number 7; row 2 has none and the Superzahl 4.
  DrawHistory history;
  history.rows = {Draw{1, 2, 3, 4, 5, 6, 7}, Draw{10, 11, 12, 13, 14, 15, kGap}, Draw{}};
  const std::vector<Game> oldGames = {game({1, 2, 3, 4, 5, 6}),  game({1, 2, 3, 4, 5, 7}),
                                      game({1, 2, 3, 4, 5, 8}),  game({1, 2, 3, 4, 7, 8}),
                                      game({1, 2, 3, 7, 8, 9}),  game({1, 2, 3, 8, 9, 10}),
                                      game({1, 2, 8, 9, 10, 11})};
  BacktestInput input{.history = &history, .superzahlen = {kGap, 4}, .ticketDigit = 4};

  const StepOutcome saturday = evaluateStep(input, 1, oldGames, {1, 7, 30});
  EXPECT_EQ(saturday.scheme, ClassScheme::supplementary);
  // One game in each winning class (the entry of none stays 0).
  EXPECT_EQ(saturday.supplementaryClasses, (GameCounts{.byClass = {0, 1, 1, 1, 1, 1, 1}}));
  EXPECT_EQ(saturday.hits, (std::array<int, 7>{0, 0, 1, 2, 1, 2, 1}));
  EXPECT_EQ(saturday.drawNumbers, 7);  // the supplementary number counts, as for the reduction
  EXPECT_EQ(saturday.drawNumbersRemoved, 2);
  EXPECT_EQ(saturday.removed, 3);
  input.threeSupplementaryClass = false;  // the Wednesday edition
  EXPECT_EQ(evaluateStep(input, 1, oldGames, {}).supplementaryClasses[GameClass::threeHits], 2);

  struct Case {
    SuperzahlList superzahlen;
    Digit ticketDigit;
    ClassScheme scheme;
    int firstClass;  // of the game with six hits
    int ninthClass;  // of the game with two hits
  };
  const Case cases[] = {{{kGap, 4}, 4, ClassScheme::superzahl, 1, 1},
                        {{kGap, 4}, 5, ClassScheme::superzahl, 0, 0},
                        {{kGap, 4}, {}, ClassScheme::hitsOnly, 0, 0},
                        {{kGap}, 4, ClassScheme::hitsOnly, 0, 0}};  // the file ends before row 2
  const std::vector<Game> todayGames = {game({10, 11, 12, 13, 14, 15}), game({10, 11, 20, 21, 22, 23})};
  for (const Case& c : cases) {
    input.superzahlen = c.superzahlen;
    input.ticketDigit = c.ticketDigit;
    const StepOutcome today = evaluateStep(input, 2, todayGames, {10, 20});
    EXPECT_EQ(today.scheme, c.scheme);
    EXPECT_EQ(today.superzahlClasses[1], c.firstClass);
    EXPECT_EQ(today.superzahlClasses[2], c.scheme == ClassScheme::superzahl ? 1 - c.firstClass : 0);
    EXPECT_EQ(today.superzahlClasses[9], c.ninthClass);
    EXPECT_EQ(today.hits[6], 1);
    EXPECT_EQ(today.hits[2], 1);
    EXPECT_EQ(today.drawNumbers, 6);  // a 99 is no number
    EXPECT_EQ(today.drawNumbersRemoved, 1);
  }
}

BacktestInput backtestOver(const DrawHistory& history, int steps) {
  ProgramParameters p{.reductionError = 1,
                      .reductionRange = 30,
                      .gameCount = 60,
                      .subsetRowCount = 98,
                      .smallestCombination = 3,
                      .exclusionRange = 40};
  p.exclusionFactors[3] = 2;
  return BacktestInput{.history = &history,
                       .superzahlen = SuperzahlList(static_cast<std::size_t>(history.drawCount()), 3),
                       .ticketDigit = 3,
                       .firstRow = history.drawCount() - steps + 1,
                       .parameters = std::vector<ProgramParameters>(static_cast<std::size_t>(steps), p)};
}

TEST(Backtest, GivesTheSameStepsInStepOrderOnAnyNumberOfThreads) {
  const DrawHistory history = testing::generatedHistory(90, 4906, 80);
  const BacktestInput input = backtestOver(history, 20);
  std::vector<int> seen;
  // The run on one thread is the reference for the others; its progress calls are recorded to
  // check that the last one reports all 20 steps.
  const std::vector<StepOutcome> alone =
      runBacktest(input, {.threads = 1, .progress = [&](int done, int) { seen.push_back(done); }});
  ASSERT_EQ(alone.size(), 20U);
  EXPECT_EQ(seen.back(), 20);
  int games = 0;
  for (const StepOutcome& step : alone) games += step.games;
  // Asks for more than 30 of the 60 games per step on average, so that the equalities below do not
  // merely compare empty steps.
  EXPECT_GT(games, 20 * 30);
  for (std::size_t i = 0; i < alone.size(); ++i) {
    EXPECT_EQ(alone[i].drawRow, 71 + static_cast<int>(i));
    // A step computed on its own by its index from 0 must equal the one from the run, so no step
    // may depend on those before it.
    EXPECT_EQ(alone[i], backtestStep(input, static_cast<int>(i)));
  }
  // The 20 steps cross from one scheme to the other, so both are covered by the comparison of
  // thread counts.
  EXPECT_EQ(alone.front().scheme, ClassScheme::supplementary);
  EXPECT_EQ(alone.back().scheme, ClassScheme::superzahl);
  // 7 does not divide the 20 steps evenly, and 64 is more threads than there are steps.
  for (int threads : {2, 7, 64}) EXPECT_EQ(runBacktest(input, {.threads = threads}), alone) << threads;
}

// A thread of the backtest may be handed runs of steps in any order (it
// takes over the back of another's run): after each jump its chain starts
// afresh, and every step is still the one made on its own history. Ranges
// that move on (30 of 90 draws) and ranges that grow with the history (the
// stored 9999, lowered for each step).
TEST(BacktestChain, RunsInAnyOrderGiveEachStepOfItsOwnHistory) {
  const DrawHistory history = testing::generatedHistory(90, 4906, 80);
  BacktestInput moving = backtestOver(history, 30);
  BacktestInput growing = moving;
  ProgramParameters stored = moving.parameters.front();
  stored.reductionRange = 9999;
  stored.exclusionRange = 9999;
  growing.parameters = *backtestParameters(stored, history.drawCount(), 30);
  struct Run {
    int first;
    int end;
  };
  const std::vector<Run> runs = {{10, 15}, {25, 30}, {0, 4}, {15, 25}, {4, 10}, {9, 11}};
  for (const BacktestInput* input : {&moving, &growing}) {
    const BacktestTables tables(*input);
    BacktestChain chain(*input, tables);
    for (const Run& run : runs)
      for (int step = run.first; step < run.end; ++step)
        EXPECT_EQ(chain.outcome(step), backtestStep(*input, step))
            << (input == &moving ? "moving" : "growing") << ", step " << step;
  }
}

TEST(Backtest, AStopFromProgressOrACheckPointLeavesNoThreadBehind) {
  const DrawHistory history = testing::generatedHistory(90, 4906);
  const BacktestInput input = backtestOver(history, 40);
  struct Stop {};
  for (int threads : {1, 4}) {
    int calls = 0;
    EXPECT_THROW(runBacktest(input, {.threads = threads,
                                     .progress =
                                         [&](int, int) {
                                           if (++calls == 2) throw Stop{};
                                         }}),
                 Stop)
        << threads;
  }
  int checkPoints = 0;
  EXPECT_THROW(runBacktest(input, {.threads = 1,
                                   .checkPoint =
                                       [&] {
                                         if (++checkPoints == 1000) throw Stop{};
                                       }}),
               Stop);
}

TEST(BacktestSummary, SetsEachCountBesideTheChanceOfRandomGames) {
  StepOutcome matched{.drawRow = 8, .scheme = ClassScheme::superzahl, .games = 10};
  matched.superzahlMatched = true;
  matched.hits = {4, 4, 1, 1, 0, 0, 0};
  matched.superzahlClasses[7] = 1;  // 3 + SZ
  matched.superzahlClasses[9] = 1;  // 2 + SZ
  matched.removed = 10;
  matched.drawNumbers = 6;
  matched.drawNumbersRemoved = 2;
  StepOutcome unmatched{.drawRow = 9, .scheme = ClassScheme::superzahl, .games = 5};
  unmatched.hits = {5, 0, 0, 0, 0, 0, 0};
  unmatched.removed = 0;
  unmatched.drawNumbers = 6;
  StepOutcome old{.drawRow = 7, .scheme = ClassScheme::supplementary, .games = 4};
  old.hits = {2, 1, 0, 0, 1, 0, 0};
  old.supplementaryClasses[GameClass::fourHits] = 1;
  old.removed = 49;
  old.drawNumbers = 7;
  old.drawNumbersRemoved = 7;
  const BacktestSummary s = summarize({old, matched, unmatched}, 1, true);

  EXPECT_EQ(s.steps, 3);
  EXPECT_EQ(s.games, 19);
  ASSERT_EQ(s.hits.size(), 7U);
  for (int k = 6; k >= 0; --k) {
    EXPECT_DOUBLE_EQ(s.hits[static_cast<std::size_t>(6 - k)].chance.mean,
                     19.0 * static_cast<double>(linesWithHits(k)) / 13983816.0)
        << k;
  }
  EXPECT_EQ(s.hits[2].observed, 1);  // four hits
  ASSERT_EQ(s.supplementaryClasses.size(), 6U);
  EXPECT_DOUBLE_EQ(s.supplementaryClasses[1].chance.mean, 4 * 6.0 / 13983816.0);      // x 5 Z-ZAHL
  EXPECT_DOUBLE_EQ(s.supplementaryClasses[4].chance.mean, 4 * 17220.0 / 13983816.0);  // x 3 Z-ZAHL
  EXPECT_EQ(s.supplementaryClasses[3].observed, 1);
  // The classes with the Superzahl against the 10 games of the matched step,
  // those without it against the 5 others; the match itself against 1/10.
  ASSERT_EQ(s.superzahlClasses.size(), 9U);
  EXPECT_DOUBLE_EQ(s.superzahlClasses[6].chance.mean, 10 * 246820.0 / 13983816.0);   // class 7
  EXPECT_DOUBLE_EQ(s.superzahlClasses[7].chance.mean, 5 * 246820.0 / 13983816.0);    // class 8
  EXPECT_DOUBLE_EQ(s.superzahlClasses[8].chance.mean, 10 * 1851150.0 / 13983816.0);  // class 9
  EXPECT_EQ(s.superzahlClasses[6].observed, 1);
  EXPECT_EQ(s.superzahlMatches.observed, 1);
  EXPECT_DOUBLE_EQ(s.superzahlMatches.chance.mean, 0.2);
  // Numbers of the next draw in the removed set: all 7 of 49, 6 * 10/49 and none of 0.
  EXPECT_EQ(s.removedNumbers.observed, 9);
  EXPECT_NEAR(s.removedNumbers.chance.mean, 7 + 60.0 / 49, 1e-12);
  EXPECT_EQ(s.claimHeld.observed, 1);  // at most one number: only the step with the empty set
  EXPECT_EQ(s.stepsWithRemoved[7], 1);
  EXPECT_EQ(s.stepsWithRemoved[2], 1);
  EXPECT_EQ(s.stepsWithRemoved[0], 1);
  EXPECT_DOUBLE_EQ(s.expectedStepsWithRemoved[7], 1.0);

  // Every page fits the screen, and the result file closes each page with
  // an end line, as the text pager of the output viewer expects.
  const std::vector<StatisticsPage> pages = backtestPages(BacktestHeader{}, s);
  ASSERT_EQ(pages.size(), 6U);
  std::size_t lines = 0;
  for (const StatisticsPage& page : pages) {
    EXPECT_EQ(page.title.size(), 26U);
    EXPECT_LE(page.lines.size(), 19U);
    for (const PageLine& line : page.lines) EXPECT_LE(line.text.size(), 80U) << line.text;
    lines += page.lines.size() + 1;
  }
  const std::vector<Bytes> file = parseInfoLines(backtestFileBytes(pages), "rueck.dat");
  EXPECT_EQ(file.size(), lines);
  EXPECT_EQ(std::count(file.begin(), file.end(), kInfoEndLine), 6);
  EXPECT_EQ(file.back(), kInfoEndLine);
}

TEST(BacktestPages, OneStepOfOneGameReadsInTheSingular) {
  StepOutcome step{.drawRow = 8, .scheme = ClassScheme::superzahl, .games = 1};
  step.hits[2] = 1;
  step.drawNumbers = 6;
  const std::vector<StatisticsPage> pages =
      backtestPages(BacktestHeader{.drawCount = 1}, summarize({step}, 0, true));
  EXPECT_EQ(toUtf8(pages[0].lines[0].text), " RÜCKBLICK ÜBER DIE NEUESTE 1 ZIEHUNG (ZIEHUNG 8 BIS 8)");
  EXPECT_NE(toUtf8(pages[0].lines[1].text).find(" (1 ZIEHUNG)"), std::string::npos)
      << toUtf8(pages[0].lines[1].text);
  EXPECT_EQ(toUtf8(pages[1].lines[0].text), " TREFFER DES 1 SPIELS AUS 1 SCHRITT, JE SPIEL DIE GEWINNZAHLEN");
  EXPECT_EQ(toUtf8(pages[2].lines[0].text).rfind(" ZIEHUNGEN MIT SUPERZAHL: 1 MIT 1 SPIEL;", 0), 0U)
      << toUtf8(pages[2].lines[0].text);
}

// Without the ticket's digit the overview says so in one line that counts
// what was counted; with it, the classes of the Superzahl and the rest.
TEST(BacktestPages, TheSuperzahlLinesFollowTheTicketDigit) {
  std::vector<StepOutcome> steps;
  for (int row = 1; row <= 100; ++row) {
    StepOutcome step{.drawRow = row, .scheme = ClassScheme::hitsOnly, .games = 1};
    step.hits[0] = 1;
    step.drawNumbers = 6;
    steps.push_back(step);
  }
  const auto overview = [&](Digit digit) {
    const std::vector<StatisticsPage> pages =
        backtestPages(BacktestHeader{.drawCount = 100, .ticketDigit = digit}, summarize(steps, 0, true));
    std::string text;
    for (const PageLine& line : pages[0].lines) text += toUtf8(line.text) + "\n";
    return text;
  };
  const std::string unknown = overview(std::nullopt);
  EXPECT_NE(
      unknown.find("   ZIEHUNGEN OHNE ZUSATZZAHL        100   (ENDZIFFER UNBEKANNT: NUR DIE TREFFER)\n"),
      std::string::npos)
      << unknown;
  EXPECT_EQ(unknown.find("MIT SUPERZAHL"), std::string::npos) << unknown;
  const std::string known = overview(6);
  EXPECT_NE(known.find("   ZIEHUNGEN MIT SUPERZAHL            0   (KLASSEN 1 BIS 9, ENDZIFFER 6)\n"),
            std::string::npos)
      << known;
  EXPECT_NE(known.find("   OHNE SUPERZAHL/ENDZIFFER         100   (NUR DIE TREFFER)\n"), std::string::npos)
      << known;
}

}  // namespace
}  // namespace lotto49
