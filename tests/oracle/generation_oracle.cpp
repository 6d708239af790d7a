/*
 * Plays a generation run step by step with the slow exclusion test, for comparison with the
 * program's own run. literalGeneration sets up one LiteralRun and drives gameLoop, which seeds the
 * number source for a game and calls attempts; that draws candidates until one passes the filters
 * and the exclusion test. The source's state, the last refill and the combination limit carry over
 * from game to game, so games have to run in ascending index order. A false return ends the whole
 * run, but the games found so far stay in the result.
 */
#include "oracle/generation_oracle.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "generation/game_list.h"
#include "generation/number_source.h"
#include "generation/subset_tables.h"
#include "oracle/exclusion_oracle.h"
#include "patterns/popularity_score.h"

namespace lotto49::oracle {

namespace {

constexpr int kAttemptLimit = 300;

}  // namespace

// Expects an ascending line of numbers 1 to 49: the run search compares neighbours, and n / 10
// must stay within the five decade slots (7 gives 0, 49 gives 4).
bool literalLineFilter(const LineFilters& f, const Game& previous, const Game& line) {
  int sum = 0;
  int odd = 0;
  int low = 0;
  int repeats = 0;
  std::array<bool, 5> decade{};
  for (const std::int16_t n : line) {
    sum += n;
    if (n % 2 == 1) ++odd;
    if (n <= 24) ++low;
    decade[static_cast<std::size_t>(n / 10)] = true;
    for (const std::int16_t p : previous) {
      if (p == n) ++repeats;
    }
  }
  int longest = 0;
  // Each number is tried as the start of a run: a line beginning 3 4 5 20 gives 3 from the 3, 2
  // from the 4 and 1 from the 5.
  for (std::size_t i = 0; i < line.size(); ++i) {
    std::size_t j = i;
    while (j + 1 < line.size() && line[j + 1] == line[j] + 1) ++j;
    longest = std::max(longest, static_cast<int>(j - i + 1));
  }
  const int decades = static_cast<int>(std::count(decade.begin(), decade.end(), true));
  return sum >= f.sumFrom && sum <= f.sumTo && odd >= f.oddFrom && odd <= f.oddTo && low >= f.lowFrom &&
         low <= f.lowTo && longest <= f.longestRun && decades >= f.leastDecades && repeats <= f.mostRepeats &&
         (f.mostPopularity == 0 || popularityScore(line, previous) * 100 <= f.mostPopularity);
}

namespace {

// literalGeneration fills this by position, so a change in member order must be made there too.
// The history and plan are references and must outlive the run; the parameters are a copy, so
// changes to them reach the caller only through the result.
struct LiteralRun {
  const DrawHistory& history;
  ProgramParameters parameters;
  const GenerationPlan& plan;
  SubsetTables tables;
  NumberSource source;
  int reducedCount;
  int combinationLimit = kCombinationListCapacity;
  int lastRefillSeed = 0;
  std::vector<Game> games;
  std::vector<Combination> combinations;

  // The game loop from `first` to `last`; false once the run has ended.
  bool gameLoop(int first, int last) {
    for (int gameIndex = first; gameIndex <= last; ++gameIndex) {
      // Integer division gives extraGameCount + 1 games in a row the same seed: with 2 extra
      // games, indexes 1 to 3 give 1 and index 4 gives 2.
      const int gameSeed = (plan.extraGameCount + gameIndex) / (plan.extraGameCount + 1);
      source.setValueState(gameSeed);
      if (gameSeed == 56) continue;  // the value generator's fixed point: no game
      // Games sharing a seed refill the table once, so the later ones restart the value state but
      // draw from the table as the earlier ones left it.
      if (lastRefillSeed < gameSeed) {
        source.refillTable();
        lastRefillSeed = gameSeed;
      }
      if (!attempts()) return false;
    }
    return true;
  }

  // The attempts of one game until a candidate passes (true) or the run ends.
  bool attempts() {
    for (int attemptCount = 1;; ++attemptCount) {
      if (attemptCount == kAttemptLimit) {
        source.setValueState(NumberSource::kRefillStart);
        source.refillTable();
      } else if (attemptCount >= 2 * kAttemptLimit) {
        // From attempt 600 the limit equals the current list size, so the next rejection ends the
        // run. It is not raised again: if this game still succeeds, the first rejection in a later
        // game ends the run.
        combinationLimit = static_cast<int>(combinations.size());
      }
      Game candidate{};
      for (std::int16_t& number : candidate) {
        number = static_cast<std::int16_t>(source.drawNumber());
        if (number == 0) return endRun();
      }
      std::sort(candidate.begin(), candidate.end());
      // Done before either test can leave the attempt, so a filtered and an excluded candidate
      // both leave the marks cleared for the next one.
      source.clearMarks();
      if (plan.filters.any() && !literalLineFilter(plan.filters, previousDraw(), candidate)) {
        // A filtered candidate adds no combination and so cannot reach the combination limit;
        // without this exit, strict filters could keep the loop going forever.
        if (attemptCount >= 2 * kAttemptLimit) return endRun();
        continue;
      }
      const std::optional<Combination> rejection =
          literalExclusionTest(history, tables, parameters, plan.historyOffset, plan.historyRange, candidate);
      if (!rejection) {
        games.push_back(candidate);
        return true;
      }
      combinations.push_back(*rejection);
      if (static_cast<int>(combinations.size()) >= combinationLimit) return endRun();
    }
  }

  // The newest draw is the last counted row. With an empty history the result stays all zeros,
  // which repeats no number of a line.
  Game previousDraw() const {
    Game previous{};
    if (history.drawCount() > 0) {
      for (std::size_t i = 0; i < previous.size(); ++i) {
        previous[i] = history.rows[static_cast<std::size_t>(history.drawCount() - 1)][i];
      }
    }
    return previous;
  }

  // Clearing controlMode also shows in the returned parameters, where it marks a run that stopped
  // early.
  bool endRun() {
    parameters.controlMode = 0;
    return false;
  }
};

}  // namespace

GenerationResult literalGeneration(const DrawHistory& history, const ProgramParameters& parameters,
                                   const ReducedSet& reduced, const GenerationPlan& plan) {
  LiteralRun run{history,
                 parameters,
                 plan,
                 {},
                 NumberSource(reduced),
                 static_cast<int>(reduced.size()),
                 kCombinationListCapacity,
                 0,
                 {},
                 {}};
  run.tables.fill();
  // A range beyond the history covers the whole history.
  run.parameters.exclusionRange =
      static_cast<std::int16_t>(std::min<int>(run.parameters.exclusionRange, history.drawCount()));
  int lastGameIndex = plan.lastGameIndex;
  bool going = run.gameLoop(1, lastGameIndex);
  // The relative mode adds games until every number outside the removed set
  // occurs, or the list is full.
  while (going && run.parameters.controlMode == 1 &&
         absentCount(countDistribution(run.games)) > run.reducedCount &&
         static_cast<int>(run.games.size()) < kGameListCapacity) {
    // Indexes continue where the plan's games ended, so the seeds go on rising. An index whose
    // seed is skipped adds no game, and the loop simply tries the next.
    ++lastGameIndex;
    going = run.gameLoop(lastGameIndex, lastGameIndex);
  }
  GenerationResult result;
  result.distribution = countDistribution(run.games);
  sortByColumns(run.games);
  // Sorting brings equal combinations together before markRepeatedRows goes over them.
  sortByColumns(run.combinations);
  result.uniqueCombinations = markRepeatedRows(run.combinations);
  result.parameters = run.parameters;
  result.games = std::move(run.games);
  result.combinations = std::move(run.combinations);
  return result;
}

}  // namespace lotto49::oracle
