#pragma once
// The backtest ("Rückblick"): for each of the newest draws, the menu-1
// method runs on the history before that draw, exactly as choice 1 would
// have run on that day, and its games are evaluated against the draw under
// the classes of the draw's own time. Consecutive steps share almost all of
// their work: each thread takes runs of consecutive steps (backtest_steps.h)
// and carries the reduction and the exclusion test from one to the next
// (BacktestChain).
// The outcomes are merged in step order, so they are the same for any
// number of threads.
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "evaluation/win_counting.h"
#include "formats/draw_history.h"
#include "formats/program_parameters.h"
#include "formats/superzahl_file.h"
#include "generation/generation_run.h"
#include "generation/sliding_exclusion.h"
#include "patterns/popularity_score.h"
#include "reduction/sliding_reduction.h"

namespace lotto49 {

// What choice 1 gives on a history: the reduction's removed numbers, then
// the generation with them, sorted as "resu.dat" and "comb.dat" hold them.
struct Choice1Games {
  ReducedSet reduced;
  GenerationResult generation;
};
// REQUIRES: `parameters` are values the menu-1 form accepts for this
// history (both ranges within it). `checkPoint` runs at the check points of
// the reduction and the generation and may throw to stop.
// `filters` and `popularity`: as GenerationPlan holds them (none by default).
Choice1Games choice1Games(const DrawHistory& history, const ProgramParameters& parameters,
                          const std::function<void()>& checkPoint = {}, const LineFilters& filters = {},
                          const PopularityWeights* popularity = nullptr);

// The first rows of a history: the history as it stood before row `row`.
DrawHistory historyBefore(const DrawHistory& history, int row);

struct StepOutcome {
  int drawRow = 0;                             // the draw evaluated: a 1-based row of the history
  ClassScheme scheme = ClassScheme::hitsOnly;  // the classes of the draw's own time
  int games = 0;
  std::array<int, 7> hits{};  // games with 0..6 winning numbers
  GameCounts supplementaryClasses{};
  std::array<int, kSuperzahlClassCount + 1> superzahlClasses{};  // classes 1..9
  bool superzahlMatched = false;
  int removed = 0;             // numbers the reduction removed
  int drawNumbers = 0;         // the draw's numbers, as the reduction counts them
  int drawNumbersRemoved = 0;  // of them among the removed numbers
  bool endedEarly = false;     // the run stopped at a limit (combination or attempt)
  friend bool operator==(const StepOutcome&, const StepOutcome&) = default;
};

struct BacktestInput {
  const DrawHistory* history = nullptr;
  SuperzahlList superzahlen{};  // the Superzahl file as read (entry i: row i)
  Digit ticketDigit{};
  bool threeSupplementaryClass = true;
  // Step i evaluates row firstRow + i and runs on the history before it
  // with parameters[i]; the steps run to the newest draw.
  int firstRow = 1;
  std::vector<ProgramParameters> parameters{};
  // The filters of every step's generation (none: choice 1 as it runs
  // without a filter file), and per step the weights "no popular lines"
  // scores with (empty: the shipped ones).
  LineFilters filters{};
  std::vector<PopularityWeights> popularity{};
};

struct BacktestOptions {
  int threads = 0;  // 0: one per core; 1: every step on the calling thread
  // Runs on the calling thread only: after each step, and every few
  // milliseconds while the threads work. It may throw to stop the backtest
  // (the F4 abort); the threads then stop at their next check point and are
  // joined before the exception leaves runBacktest.
  std::function<void(int done, int total)> progress{};
  // With one thread: also at the check points inside each step.
  std::function<void()> checkPoint{};
};

// The outcome of the games of the step that evaluates `drawRow`, the
// removed numbers being those of its reduction (endedEarly stays false).
StepOutcome evaluateStep(const BacktestInput& input, int drawRow, const std::vector<Game>& games,
                         const ReducedSet& reduced);
StepOutcome backtestStep(const BacktestInput& input, int step, const std::function<void()>& checkPoint = {});
std::vector<StepOutcome> runBacktest(const BacktestInput& input, const BacktestOptions& options = {});

// How many threads a backtest of `steps` steps uses for `requested`: 0
// asks for one per processor the process may use (cpus/allowed_cpus.h).
int backtestThreads(int requested, int steps);

// What every step of a backtest reads and none changes: the number counts
// of the whole history and where each combination occurs in it. Made once,
// shared by the threads.
struct BacktestTables {
  explicit BacktestTables(const BacktestInput& input);
  DrawCounts counts;
  SelectionIndex index;
};

// Steps of a backtest taken in ascending order on one thread, each carried
// from the one before: the reduction's sums and the exclusion test move on
// by the draw that enters (and the one that leaves a range that does not
// grow). Each step gives exactly what choice1Games gives on its history;
// a step that does not follow the one before starts afresh.
class BacktestChain {
 public:
  // REQUIRES: the input and the tables outlive the chain; the tables were
  // made from the input.
  BacktestChain(const BacktestInput& input, const BacktestTables& tables);
  // A chain whose reductions may run while the index is still being made:
  // games and outcome only once withIndex has given it.
  // REQUIRES: as above, for the counts and later the index.
  BacktestChain(const BacktestInput& input, const DrawCounts& counts);
  void withIndex(const SelectionIndex& index);
  // The removed numbers of choice1Games on the step's history; the games
  // of the same step then reuse them.
  ReducedSet reduced(int step);
  // choice1Games(historyBefore(history, firstRow + step), parameters[step]).
  Choice1Games games(int step, const std::function<void()>& checkPoint = {});
  // backtestStep(input, step).
  StepOutcome outcome(int step, const std::function<void()>& checkPoint = {});

 private:
  int drawCountOf(int step) const;

  const BacktestInput& input_;
  SlidingReduction reduction_;
  std::optional<SlidingExclusion> exclusion_;
};

}  // namespace lotto49
