#pragma once
// One generation run: the schedule of games and their seeds, the attempts of
// a game, the candidate drawn from the number source and its exclusion test,
// and the relative mode's extra games. Pure: the history, the parameters, the
// removed numbers and the plan go in, the games and the rejecting
// combinations come out; the screen looks in through GenerationProgress.
#include <functional>
#include <optional>
#include <vector>

#include "formats/draw_history.h"
#include "formats/program_parameters.h"
#include "formats/result_rows.h"
#include "generation/exclusion_check.h"
#include "generation/game_list.h"
#include "generation/generation_plan.h"
#include "generation/number_source.h"
#include "patterns/line_filter.h"

namespace lotto49 {

// The seed of a game: each seed serves extraGameCount + 1 consecutive indices.
inline int gameSeed(int gameIndex, int extraGameCount) {
  return (extraGameCount + gameIndex) / (extraGameCount + 1);
}
// The value generator's fixed point; no game is made for this seed.
inline constexpr int kSkippedSeed = 56;

struct GenerationLimits {
  // The run ends when this many combinations were recorded.
  int combinationLimit = kCombinationListCapacity;
  // At this attempt of a game the shuffle table is refilled; from twice
  // this many attempts on the next rejection ends the run.
  int attemptLimit = 300;
};

// Where the caller looks in. Every member may be empty.
struct GenerationProgress {
  // A check point (the F4 abort key on the screen); it may throw to stop the run.
  std::function<void()> checkPoint{};
  // A game was accepted; the number of games so far.
  std::function<void(int games)> gameAccepted{};
  // A candidate was rejected; the number of combinations so far.
  std::function<void(int combinations)> combinationRecorded{};
};

// What a run with the caller's exclusion test reads of its history: how
// many draws it holds and its newest draw (zeros when it holds none).
struct HistoryEnd {
  int drawCount = 0;
  Draw newest{};
};
HistoryEnd historyEndOf(const DrawHistory& history);

class GenerationRun {
 public:
  // REQUIRES: the plan is planGeneration's for these parameters and history.
  GenerationRun(const DrawHistory& history, const ProgramParameters& parameters, const ReducedSet& reduced,
                const GenerationPlan& plan, GenerationProgress progress = {}, GenerationLimits limits = {});
  // With the exclusion test the caller made for this history and plan (the
  // backtest's, moved on from step to step). REQUIRES: it outlives the run.
  GenerationRun(const DrawHistory& history, const ProgramParameters& parameters, const ReducedSet& reduced,
                const GenerationPlan& plan, const ExclusionTest& test, GenerationProgress progress = {},
                GenerationLimits limits = {});
  // The same from the end of the history alone.
  GenerationRun(const HistoryEnd& history, const ProgramParameters& parameters, const ReducedSet& reduced,
                const GenerationPlan& plan, const ExclusionTest& test, GenerationProgress progress = {},
                GenerationLimits limits = {});
  // The number source calls back into the run: it stays where it was made.
  GenerationRun(const GenerationRun&) = delete;
  GenerationRun& operator=(const GenerationRun&) = delete;

  // Runs the games firstIndex .. lastGameIndex(). Returns false when the run
  // has ended early: the combination limit was reached or no candidate could
  // be completed; controlMode is then 0.
  bool runGames(int firstIndex);
  // The relative mode (controlMode 1) adds games one at a time until every
  // number outside the removed set has occurred, or the GameList is full (a
  // number the source or the test never lets through would otherwise keep it
  // going). Returns the number distribution of the games.
  NumberDistribution completeRelativeMode();

  bool ended() const { return ended_; }
  int lastGameIndex() const { return lastGameIndex_; }
  // The parameters as the run used them: exclusionRange within the history,
  // controlMode 0 once the run has ended early.
  const ProgramParameters& parameters() const { return parameters_; }
  std::vector<Game>& games() { return games_; }
  const std::vector<Game>& games() const { return games_; }
  std::vector<Combination>& combinations() { return combinations_; }
  const std::vector<Combination>& combinations() const { return combinations_; }

 private:
  // The history is read only for a test of its own (without `test`).
  GenerationRun(const HistoryEnd& end, const DrawHistory* history, const ProgramParameters& parameters,
                const ReducedSet& reduced, const GenerationPlan& plan, const ExclusionTest* test,
                GenerationProgress progress, GenerationLimits limits);
  // Attempts until the game is accepted (true) or the run ends (false).
  bool playGame();
  void endRun();
  void checkPoint() {
    if (progress_.checkPoint) progress_.checkPoint();
  }

  ProgramParameters parameters_;
  int reducedCount_;
  GenerationProgress progress_;
  std::optional<ExclusionTest> ownTest_;
  const ExclusionTest& test_;
  // The plan's filters, when one is on: a candidate they refuse is drawn
  // again without a combination being recorded.
  std::optional<LineFilter> filter_;
  NumberSource source_;
  int extraGameCount_;
  int lastGameIndex_;
  int combinationLimit_;
  int attemptLimit_;
  int lastRefillSeed_ = 0;
  bool ended_ = false;
  std::vector<Game> games_;
  std::vector<Combination> combinations_;
};

// Everything a run gives, sorted as the result files hold it.
struct GenerationResult {
  std::vector<Game> games;                // lexicographic order
  std::vector<Combination> combinations;  // lexicographic order, repeats marked removed
  int uniqueCombinations = 0;             // the combinations not marked removed
  NumberDistribution distribution{};      // of the games
  ProgramParameters parameters;           // as the run used them
};

// A whole run without a screen: the games, the relative mode, both sorts and
// the marking of repeated combinations, in the order the screen's run does
// them. Safe to call from several threads at once.
GenerationResult generateGames(const DrawHistory& history, const ProgramParameters& parameters,
                               const ReducedSet& reduced, const GenerationPlan& plan,
                               const GenerationProgress& progress = {}, GenerationLimits limits = {});
// The same with the caller's exclusion test for this history and plan.
GenerationResult generateGames(const DrawHistory& history, const ProgramParameters& parameters,
                               const ReducedSet& reduced, const GenerationPlan& plan,
                               const ExclusionTest& test, const GenerationProgress& progress = {},
                               GenerationLimits limits = {});
GenerationResult generateGames(const HistoryEnd& history, const ProgramParameters& parameters,
                               const ReducedSet& reduced, const GenerationPlan& plan,
                               const ExclusionTest& test, const GenerationProgress& progress = {},
                               GenerationLimits limits = {});

}  // namespace lotto49
