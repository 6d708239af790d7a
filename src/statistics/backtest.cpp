#include "statistics/backtest.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <exception>
#include <latch>
#include <mutex>
#include <optional>
#include <thread>

#include "cpus/allowed_cpus.h"
#include "generation/draw_selections.h"
#include "generation/generation_plan.h"
#include "reduction/reduction.h"
#include "statistics/backtest_steps.h"

namespace lotto49 {

namespace {

// Thrown at a worker's check point once the backtest is stopped.
struct StepStopped {};

// A step made afresh (the whole reduction and exclusion test of its
// history) against one carried from the step before, at the largest
// parameters: about sixteen times.
constexpr int kFreshStepCost = 16;

bool isNumber(int value) { return value >= 1 && value <= 49; }

const PopularityWeights* stepPopularity(const BacktestInput& input, int step) {
  return input.popularity.empty() ? nullptr : &input.popularity[static_cast<std::size_t>(step)];
}

}  // namespace

// Rows count from 1, so row 10 keeps the nine draws before it and row 1 keeps none. The draw under
// test must not be in the copy, or the run would learn from its own result. An empty row follows
// the last draw kept.
DrawHistory historyBefore(const DrawHistory& history, int row) {
  const int kept = std::clamp(row - 1, 0, history.drawCount());
  DrawHistory cut;
  cut.rows.assign(history.rows.begin(), history.rows.begin() + kept);
  cut.rows.push_back(Draw{});
  return cut;
}

Choice1Games choice1Games(const DrawHistory& history, const ProgramParameters& parameters,
                          const std::function<void()>& checkPoint, const LineFilters& filters,
                          const PopularityWeights* popularity) {
  Choice1Games out;
  ReductionProgress reductionProgress;
  if (checkPoint) reductionProgress = [&checkPoint](int, int) { checkPoint(); };
  out.reduced =
      computeReducedSet(history, parameters.reductionError, parameters.reductionRange, reductionProgress);
  GenerationPlan plan = planGeneration(parameters, history.drawCount(), GenerationChoice::menu1);
  plan.filters = filters;
  plan.popularity = popularity;
  out.generation =
      generateGames(history, parameters, out.reduced, plan, GenerationProgress{.checkPoint = checkPoint});
  return out;
}

StepOutcome evaluateStep(const BacktestInput& input, int drawRow, const std::vector<Game>& games,
                         const ReducedSet& reduced) {
  StepOutcome out;
  out.drawRow = drawRow;
  // There is no bounds check here: drawRow must be from 1 up to the number of rows.
  const Draw& draw = input.history->rows[static_cast<std::size_t>(drawRow - 1)];
  const auto row = static_cast<std::size_t>(drawRow - 1);
  // The list of Superzahlen may be shorter than the history; a row beyond its end gets a default
  // Digit.
  const Digit superzahl = row < input.superzahlen.size() ? storedDigit(input.superzahlen[row]) : Digit{};
  out.scheme = classSchemeOf(draw, superzahl, input.ticketDigit);
  out.superzahlMatched = out.scheme == ClassScheme::superzahl && superzahl == input.ticketDigit;
  out.games = static_cast<int>(games.size());
  for (const Game& game : games) {
    const DrawTimeClass c =
        classifyInDrawTime(game, draw, input.threeSupplementaryClass, superzahl, input.ticketDigit);
    ++out.hits[static_cast<std::size_t>(c.hits)];
    if (c.scheme == ClassScheme::supplementary) addGame(out.supplementaryClasses, c.gameClass);
    // Class 0 is left out of the superzahl counts, while the hits above are counted for every
    // game.
    if (c.scheme == ClassScheme::superzahl && c.superzahlClass > 0) {
      ++out.superzahlClasses[static_cast<std::size_t>(c.superzahlClass)];
    }
  }
  out.removed = static_cast<int>(reduced.size());
  // The draw's numbers as the reduction counts them: the winning numbers and
  // the supplementary number, never a 99.
  for (int value : draw) {
    if (!isNumber(value)) continue;
    ++out.drawNumbers;
    if (std::find(reduced.begin(), reduced.end(), value) != reduced.end()) ++out.drawNumbersRemoved;
  }
  return out;
}

namespace {

StepOutcome outcomeOf(const BacktestInput& input, int step, const Choice1Games& run) {
  const int drawRow = input.firstRow + step;
  const ProgramParameters& parameters = input.parameters[static_cast<std::size_t>(step)];
  StepOutcome out = evaluateStep(input, drawRow, run.generation.games, run.reduced);
  // Without a limit a run gives its gameCount games, or more in the relative
  // mode; a limit ends it with fewer, or drops the relative mode.
  out.endedEarly = out.games < parameters.gameCount ||
                   (parameters.controlMode == 1 && run.generation.parameters.controlMode == 0);
  return out;
}

// The sizes the exclusion test of some step tests.
std::vector<int> testedSizesOfSteps(const BacktestInput& input) {
  const ColumnSets sets = columnSetsOf(subsetTables());
  std::array<bool, 7> tested{};
  for (const ProgramParameters& p : input.parameters)
    for (const int k : testedSizesOf(sets, std::clamp<int>(p.subsetRowCount, 0, kRowCount), p))
      tested[static_cast<std::size_t>(k)] = true;
  std::vector<int> sizes;
  for (int k = 6; k >= 2; --k)
    if (tested[static_cast<std::size_t>(k)]) sizes.push_back(k);
  return sizes;
}

}  // namespace

BacktestTables::BacktestTables(const BacktestInput& input)
    : counts(*input.history), index(*input.history, subsetTables(), testedSizesOfSteps(input)) {}

BacktestChain::BacktestChain(const BacktestInput& input, const BacktestTables& tables)
    : BacktestChain(input, tables.counts) {
  withIndex(tables.index);
}

BacktestChain::BacktestChain(const BacktestInput& input, const DrawCounts& counts)
    : input_(input), reduction_(*input.history, counts) {}

void BacktestChain::withIndex(const SelectionIndex& index) {
  exclusion_.emplace(*input_.history, subsetTables(), index);
}

int BacktestChain::drawCountOf(int step) const {
  return std::clamp(input_.firstRow + step - 1, 0, input_.history->drawCount());
}

ReducedSet BacktestChain::reduced(int step) {
  const ProgramParameters& parameters = input_.parameters[static_cast<std::size_t>(step)];
  return reduction_.reducedSet(drawCountOf(step), parameters.reductionError, parameters.reductionRange);
}

Choice1Games BacktestChain::games(int step, const std::function<void()>& checkPoint) {
  const int drawCount = drawCountOf(step);
  // The run reads only the end of the history before the step's draw.
  HistoryEnd cut;
  cut.drawCount = drawCount;
  if (drawCount > 0) cut.newest = input_.history->rows[static_cast<std::size_t>(drawCount) - 1];
  if (checkPoint) checkPoint();
  const ProgramParameters& parameters = input_.parameters[static_cast<std::size_t>(step)];
  Choice1Games out;
  out.reduced = reduced(step);
  GenerationPlan plan = planGeneration(parameters, drawCount, GenerationChoice::menu1);
  plan.filters = input_.filters;
  plan.popularity = stepPopularity(input_, step);
  const ExclusionTest& test = exclusion_->test(parameters, plan.historyOffset, plan.historyRange);
  out.generation =
      generateGames(cut, parameters, out.reduced, plan, test, GenerationProgress{.checkPoint = checkPoint});
  return out;
}

StepOutcome BacktestChain::outcome(int step, const std::function<void()>& checkPoint) {
  const Choice1Games run = games(step, checkPoint);
  return outcomeOf(input_, step, run);
}

StepOutcome backtestStep(const BacktestInput& input, int step, const std::function<void()>& checkPoint) {
  const int drawRow = input.firstRow + step;
  const ProgramParameters& parameters = input.parameters[static_cast<std::size_t>(step)];
  return outcomeOf(input, step,
                   choice1Games(historyBefore(*input.history, drawRow), parameters, checkPoint, input.filters,
                                stepPopularity(input, step)));
}

int backtestThreads(int requested, int steps) {
  int threads = requested > 0 ? requested : allowedCpuCount();
  return std::clamp(threads, 1, std::max(steps, 1));
}

std::vector<StepOutcome> runBacktest(const BacktestInput& input, const BacktestOptions& options) {
  const int total = static_cast<int>(input.parameters.size());
  std::vector<StepOutcome> outcomes(static_cast<std::size_t>(total));
  if (total == 0) return outcomes;
  const int threads = backtestThreads(options.threads, total);
  if (threads == 1) {
    const BacktestTables tables(input);
    BacktestChain chain(input, tables);
    for (int i = 0; i < total; ++i) {
      outcomes[static_cast<std::size_t>(i)] = chain.outcome(i, options.checkPoint);
      if (options.progress) options.progress(i + 1, total);
    }
    return outcomes;
  }

  // The index of the combinations is made on this thread while the others
  // start with the reduction of their first step, which needs only the
  // counts.
  const DrawCounts counts(*input.history);
  std::optional<SelectionIndex> index;
  std::latch indexMade(1);
  // Each thread carries one chain through the steps it is handed.
  BacktestSteps steps(total, threads, kFreshStepCost);
  std::atomic<int> done{0};
  std::atomic<bool> stop{false};
  std::mutex failureMutex;
  std::exception_ptr failure;
  const std::function<void()> stopped = [&stop] {
    if (stop.load(std::memory_order_relaxed)) throw StepStopped{};
  };
  auto work = [&](int t) {
    try {
      BacktestChain chain(input, counts);
      int i = steps.next(t);
      if (i >= 0) chain.reduced(i);
      indexMade.wait();
      if (!index) return;  // it could not be made: the backtest is stopped
      chain.withIndex(*index);
      for (; i >= 0 && !stop.load(); i = steps.next(t)) {
        outcomes[static_cast<std::size_t>(i)] = chain.outcome(i, stopped);
        ++done;
      }
    } catch (const StepStopped&) {
    } catch (...) {
      const std::lock_guard<std::mutex> lock(failureMutex);
      if (!failure) failure = std::current_exception();
      stop = true;
    }
  };

  std::vector<std::thread> pool;
  // Whatever leaves this scope, the threads are stopped and joined first.
  struct JoinAll {
    std::vector<std::thread>& pool;
    std::atomic<bool>& stop;
    ~JoinAll() {
      stop = true;
      for (std::thread& t : pool) t.join();
    }
  } joinAll{pool, stop};
  {
    // However the start or the index ends, the threads waiting for it go on.
    struct Release {
      std::latch& made;
      ~Release() { made.count_down(); }
    } release{indexMade};
    for (int t = 0; t < threads; ++t) pool.emplace_back(work, t);
    index.emplace(*input.history, subsetTables(), testedSizesOfSteps(input));
  }
  while (done.load() < total && !stop.load()) {
    if (options.progress) options.progress(done.load(), total);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // A step failed: its exception is the backtest's (set before `stop`).
  if (stop.load()) std::rethrow_exception(failure);
  if (options.progress) options.progress(total, total);
  return outcomes;
}

}  // namespace lotto49
