#include "generation/generation_run.h"

#include <algorithm>
#include <utility>

namespace lotto49 {

namespace {

SubsetTables filledSubsetTables() {
  SubsetTables tables;
  tables.fill();
  return tables;
}

const SubsetTables& subsetTables() {
  static const SubsetTables tables = filledSubsetTables();
  return tables;
}

ExclusionTest exclusionTestFor(ProgramState& state) {
  fitExclusionRange(state);
  return ExclusionTest(state.history, subsetTables(), state.programParameters,
                       state.exclusionHistoryOffset,
                       state.drawCount() - state.exclusionHistoryOffset);
}

}  // namespace

void fitExclusionRange(ProgramState& state) {
  ProgramParameters& p = state.programParameters;
  const int drawCount = state.drawCount();
  if (p.exclusionRange > drawCount) p.exclusionRange = static_cast<std::int16_t>(drawCount);
  const int range = std::max<int>(p.exclusionRange, 0);
  state.exclusionHistoryOffset = drawCount - range;
}

GenerationRun::GenerationRun(App& app)
    : app_(app),
      test_(exclusionTestFor(app.state)),
      source_(app.state.reducedSet, [&console = app.console] { console.pollAbortKey(); }),
      extraGameCount_(std::max(app.state.extraGameCount, 0)) {
  app_.state.gameList.reserve(kGameListCapacity);
  app_.state.combinationList.reserve(static_cast<std::size_t>(
      std::clamp(app_.state.combinationLimit, 0, kCombinationListCapacity)));
}

bool GenerationRun::runGames(int firstIndex) {
  if (ended_) return false;
  const int lastIndex = app_.state.programParameters.gameCount;
  for (int index = firstIndex; index <= lastIndex; ++index) {
    const int seed = gameSeed(index, extraGameCount_);
    source_.setValueState(seed);
    if (seed == kSkippedSeed) continue;
    if (lastRefillSeed_ < seed) {
      source_.refillTable();
      lastRefillSeed_ = seed;
    }
    if (!playGame()) return false;
  }
  return true;
}

void GenerationRun::endRun() {
  app_.state.programParameters.controlMode = 0;
  ended_ = true;
}

bool GenerationRun::playGame() {
  ProgramState& s = app_.state;
  Console& con = app_.console;
  const int attemptLimit = s.attemptLimit;
  for (int attempt = 1;; ++attempt) {
    con.pollAbortKey();
    if (attempt == attemptLimit) {
      source_.setValueState(NumberSource::kRefillStart);
      source_.refillTable();
    } else if (attempt >= 2 * attemptLimit) {
      // From here on the next rejection ends the run, in this game or a later one.
      s.combinationLimit = static_cast<int>(s.combinationList.size());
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

    if (auto combination = test_.rejection(candidate)) {
      con.pollAbortKey();
      s.combinationList.push_back(*combination);
      const int count = static_cast<int>(s.combinationList.size());
      con.moveCursor(s.progressRow, 67, false);
      con.writeMaskedInt("     ##### ", count);
      if (count < s.combinationLimit) continue;
      endRun();
      return false;
    }

    s.gameList.push_back(candidate);
    con.moveCursor(s.progressRow, 25, false);
    con.writeMaskedInt(" ######## ", static_cast<int>(s.gameList.size()));
    return true;
  }
}

}  // namespace lotto49
