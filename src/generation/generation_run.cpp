/*
 * Draws candidate games from a seeded number source, keeps those that pass the optional filter and
 * the exclusion test, and records the combinations behind the rejections. generateGames builds a
 * GenerationRun and hands it to resultOf, which plays the schedule, then the relative mode, then
 * sorts. runGames maps a game index to a seed and calls playGame, which tries candidates until one
 * is accepted or the run ends. endRun sets ended_ and clears controlMode; runGames stops on the
 * first, completeRelativeMode on the second.
 */
#include "generation/generation_run.h"

#include <algorithm>
#include <utility>

#include "generation/subset_tables.h"

namespace lotto49 {

namespace {

// The parameters as the run uses them: a range above the history (from a
// parameter file edited by hand) covers the whole history.
ProgramParameters asRun(ProgramParameters parameters, int drawCount) {
  // drawCount is below a 16-bit value here, so the cast loses nothing. A range of 250 over 100
  // draws becomes 100, also in the report.
  if (parameters.exclusionRange > drawCount) parameters.exclusionRange = static_cast<std::int16_t>(drawCount);
  return parameters;
}

std::optional<LineFilter> filterOf(const GenerationPlan& plan, const HistoryEnd& history) {
  if (!plan.filters.any()) return std::nullopt;
  Game previous{};
  std::copy_n(history.newest.begin(), previous.size(), previous.begin());
  if (plan.popularity != nullptr) return LineFilter(plan.filters, previous, *plan.popularity);
  return LineFilter(plan.filters, previous);
}

}  // namespace

HistoryEnd historyEndOf(const DrawHistory& history) {
  HistoryEnd end;
  end.drawCount = history.drawCount();
  // The newest draw is the last row. With an empty history the index would be -1, so newest keeps
  // its default.
  if (end.drawCount > 0) end.newest = history.rows[static_cast<std::size_t>(end.drawCount - 1)];
  return end;
}

GenerationRun::GenerationRun(const DrawHistory& history, const ProgramParameters& parameters,
                             const ReducedSet& reduced, const GenerationPlan& plan,
                             GenerationProgress progress, GenerationLimits limits)
    : GenerationRun(historyEndOf(history), &history, parameters, reduced, plan, nullptr, std::move(progress),
                    limits) {}

GenerationRun::GenerationRun(const DrawHistory& history, const ProgramParameters& parameters,
                             const ReducedSet& reduced, const GenerationPlan& plan, const ExclusionTest& test,
                             GenerationProgress progress, GenerationLimits limits)
    : GenerationRun(historyEndOf(history), &history, parameters, reduced, plan, &test, std::move(progress),
                    limits) {}

// Passes no history rows. The null pointer is not read, because a test is given.
GenerationRun::GenerationRun(const HistoryEnd& history, const ProgramParameters& parameters,
                             const ReducedSet& reduced, const GenerationPlan& plan, const ExclusionTest& test,
                             GenerationProgress progress, GenerationLimits limits)
    : GenerationRun(history, nullptr, parameters, reduced, plan, &test, std::move(progress), limits) {}

// Members are initialized in the order the class declares them: parameters_ has to come before
// ownTest_, which reads it, and ownTest_ before test_. ownTest_ is filled when no test is passed,
// and then history must not be null. The source's callback holds this, so it stays tied to this
// object.
GenerationRun::GenerationRun(const HistoryEnd& end, const DrawHistory* history,
                             const ProgramParameters& parameters, const ReducedSet& reduced,
                             const GenerationPlan& plan, const ExclusionTest* test,
                             GenerationProgress progress, GenerationLimits limits)
    : parameters_(asRun(parameters, end.drawCount)),
      reducedCount_(static_cast<int>(reduced.size())),
      progress_(std::move(progress)),
      ownTest_(test ? std::nullopt
                    : std::optional<ExclusionTest>(std::in_place, *history, subsetTables(), parameters_,
                                                   plan.historyOffset, plan.historyRange)),
      test_(test ? *test : *ownTest_),
      filter_(filterOf(plan, end)),
      source_(reduced, [this] { checkPoint(); }),
      extraGameCount_(std::max(plan.extraGameCount, 0)),
      lastGameIndex_(plan.lastGameIndex),
      combinationLimit_(limits.combinationLimit),
      attemptLimit_(limits.attemptLimit) {
  games_.reserve(kGameListCapacity);
  // The clamp keeps a negative limit from turning into a huge size and a large one from reserving
  // more than the capacity.
  combinations_.reserve(static_cast<std::size_t>(std::clamp(combinationLimit_, 0, kCombinationListCapacity)));
}

bool GenerationRun::runGames(int firstIndex) {
  if (ended_) return false;
  for (int index = firstIndex; index <= lastGameIndex_; ++index) {
    const int seed = gameSeed(index, extraGameCount_);
    source_.setValueState(seed);
    if (seed == kSkippedSeed) continue;
    // A refill comes with the first game of a higher seed. Further games of the same seed restart
    // the value state but go on with the table as it stands.
    if (lastRefillSeed_ < seed) {
      source_.refillTable();
      lastRefillSeed_ = seed;
    }
    if (!playGame()) return false;
  }
  return true;
}

// Adds one index at a time. Removed numbers are allowed for: with three of them the goal is
// reached at three absent numbers. The result of runGames is not needed, since endRun sets
// controlMode to 0 and the next check leaves the loop.
NumberDistribution GenerationRun::completeRelativeMode() {
  for (;;) {
    NumberDistribution distribution = countDistribution(games_);
    const bool wanted = parameters_.controlMode == 1 && absentCount(distribution) > reducedCount_ &&
                        static_cast<int>(games_.size()) < kGameListCapacity;
    if (!wanted) return distribution;
    ++lastGameIndex_;
    runGames(lastGameIndex_);
  }
}

void GenerationRun::endRun() {
  parameters_.controlMode = 0;
  ended_ = true;
}

// With an attemptLimit_ of 100, attempt 100 restarts the source once with a new table; from
// attempt 200 the limit drops to the current number of combinations, so the next one recorded
// reaches it. A candidate accepted before that still counts as a game.
bool GenerationRun::playGame() {
  for (int attempt = 1;; ++attempt) {
    checkPoint();
    if (attempt == attemptLimit_) {
      source_.setValueState(NumberSource::kRefillStart);
      source_.refillTable();
    } else if (attempt >= 2 * attemptLimit_) {
      // From here on the next rejection ends the run, in this game or a later one.
      combinationLimit_ = static_cast<int>(combinations_.size());
    }

    Game candidate{};
    for (auto& number : candidate) {
      const int n = source_.drawNumber();
      if (n == 0) {
        // No sixth (or earlier) number can come: the run ends as at the
        // combination limit; the unfinished candidate is dropped.
        endRun();
        return false;
      }
      number = static_cast<std::int16_t>(n);
    }
    std::sort(candidate.begin(), candidate.end());
    source_.clearMarks();

    // A filtered line records no combination, so the combination limit cannot stop these attempts;
    // the bound on attempt does.
    if (filter_ && !filter_->passes(candidate)) {
      // Filters that (almost) no line passes must not hold the run forever.
      if (attempt >= 2 * attemptLimit_) {
        endRun();
        return false;
      }
      continue;
    }

    if (auto combination = test_.rejection(candidate)) {
      checkPoint();
      combinations_.push_back(*combination);
      const int count = static_cast<int>(combinations_.size());
      if (progress_.combinationRecorded) progress_.combinationRecorded(count);
      if (count < combinationLimit_) continue;
      endRun();
      return false;
    }

    games_.push_back(candidate);
    if (progress_.gameAccepted) progress_.gameAccepted(static_cast<int>(games_.size()));
    return true;
  }
}

namespace {

// The order matters: the relative mode extends the games before they are sorted, sorting puts
// equal combinations side by side before they are marked, and the parameters are copied after the
// run because endRun may change controlMode. The lists are moved out last, which leaves the run
// spent.
GenerationResult resultOf(GenerationRun& run) {
  run.runGames(1);
  GenerationResult result;
  result.distribution = run.completeRelativeMode();
  sortByColumns(run.games());
  sortByColumns(run.combinations());
  result.uniqueCombinations = markRepeatedRows(run.combinations());
  result.parameters = run.parameters();
  result.games = std::move(run.games());
  result.combinations = std::move(run.combinations());
  return result;
}

}  // namespace

GenerationResult generateGames(const DrawHistory& history, const ProgramParameters& parameters,
                               const ReducedSet& reduced, const GenerationPlan& plan,
                               const GenerationProgress& progress, GenerationLimits limits) {
  GenerationRun run(history, parameters, reduced, plan, progress, limits);
  return resultOf(run);
}

GenerationResult generateGames(const DrawHistory& history, const ProgramParameters& parameters,
                               const ReducedSet& reduced, const GenerationPlan& plan,
                               const ExclusionTest& test, const GenerationProgress& progress,
                               GenerationLimits limits) {
  GenerationRun run(history, parameters, reduced, plan, test, progress, limits);
  return resultOf(run);
}

// Needs no history rows: the newest draw feeds the filter and the draw count caps the exclusion
// range.
GenerationResult generateGames(const HistoryEnd& history, const ProgramParameters& parameters,
                               const ReducedSet& reduced, const GenerationPlan& plan,
                               const ExclusionTest& test, const GenerationProgress& progress,
                               GenerationLimits limits) {
  GenerationRun run(history, parameters, reduced, plan, test, progress, limits);
  return resultOf(run);
}

}  // namespace lotto49
