/*
 * Runs the game generation step by step, so that its result can be compared with another run's.
 * literalGeneration sets up one LiteralRun, whose fields carry the number source, the limits and
 * both lists from game to game. gameLoop picks the seed of each game, and attempts draws
 * candidates until literalExclusionTest passes one. A rejected candidate leaves its combination in
 * the second list. The exclusion tables have to be filled before the first game, and the lists are
 * sorted only after the last.
 */
#include "oracle/generation_oracle.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "generation/game_list.h"
#include "generation/number_source.h"
#include "generation/subset_tables.h"
#include "oracle/exclusion_oracle.h"

namespace lotto49::oracle {

namespace {

constexpr int kAttemptLimit = 300;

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
      // Each seed serves extraGameCount + 1 games in a row: with 2 extra games, indexes 1 to 3
      // give seed 1 and index 4 gives (2 + 4) / 3 = 2.
      const int gameSeed = (plan.extraGameCount + gameIndex) / (plan.extraGameCount + 1);
      source.setValueState(gameSeed);
      if (gameSeed == 56) continue;  // the value generator's fixed point: no game
      // The table is refilled only for the first game of a seed; the further games of that seed
      // draw on from the table as it stands.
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
        // run. The lowered limit also holds for later games.
        combinationLimit = static_cast<int>(combinations.size());
      }
      Game candidate{};
      for (std::int16_t& number : candidate) {
        number = static_cast<std::int16_t>(source.drawNumber());
        if (number == 0) return endRun();
      }
      std::sort(candidate.begin(), candidate.end());
      source.clearMarks();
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

  bool endRun() {
    // Mode 0 also reaches the caller, through result.parameters.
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
    // The index runs on from the planned games, so the seeds continue too. An index skipped for
    // seed 56 adds no game and the loop simply tries the next.
    ++lastGameIndex;
    going = run.gameLoop(lastGameIndex, lastGameIndex);
  }
  GenerationResult result;
  result.distribution = countDistribution(run.games);
  sortByColumns(run.games);
  // Sorting brings equal rows together before markRepeatedRows goes through them.
  sortByColumns(run.combinations);
  result.uniqueCombinations = markRepeatedRows(run.combinations);
  result.parameters = run.parameters;
  result.games = std::move(run.games);
  result.combinations = std::move(run.combinations);
  return result;
}

}  // namespace lotto49::oracle
