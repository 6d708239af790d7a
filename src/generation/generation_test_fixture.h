#pragma once
// Shared set-up of the generation tests: a history, parameters and the
// values that the main menu's hand-over gives the generation.
#include <algorithm>
#include <vector>

#include "frame/program_state.h"
#include "support/test_app.h"

namespace lotto49::testing {

inline constexpr int kRowCounts[] = {0, 0, 119, 98, 63, 28, 7};

struct GenerationSetup {
  std::vector<Draw> draws{};
  int gameCount = 1;
  int smallestCombination = 6;
  ReducedSet reduced{};
  int controlMode = 0;
  char menuChoice = '2';
};

// What the hand-over sets: the history offset, the extra-game count, the
// raised gameCount and the progress row.
inline void handOver(ProgramState& s) {
  ProgramParameters& p = s.programParameters;
  if (p.exclusionRange > s.drawCount()) p.exclusionRange = static_cast<std::int16_t>(s.drawCount());
  s.exclusionHistoryOffset = s.drawCount() - p.exclusionRange;
  s.extraGameCount = p.gameCount / 284;
  if (p.gameCount > 55) p.gameCount = static_cast<std::int16_t>(p.gameCount + s.extraGameCount + 1);
  s.progressRow = s.menuChoice == '1' ? 10 : 4;
}

// The whole history is the range; all factors stay 1 unless a test sets them.
inline void prepare(TestApp& t, const GenerationSetup& setup) {
  ProgramState& s = t.app.state;
  s.menuChoice = setup.menuChoice;
  s.history.rows = setup.draws;
  s.history.rows.push_back(Draw{});
  s.reducedSet = setup.reduced;
  ProgramParameters& p = s.programParameters;
  p.gameCount = static_cast<std::int16_t>(setup.gameCount);
  p.controlMode = static_cast<std::int16_t>(setup.controlMode);
  p.smallestCombination = static_cast<std::int16_t>(setup.smallestCombination);
  p.subsetRowCount = static_cast<std::int16_t>(kRowCounts[setup.smallestCombination]);
  p.exclusionRange = static_cast<std::int16_t>(std::max<std::size_t>(setup.draws.size(), 1));
  handOver(s);
}

inline Draw asDraw(const Game& g, std::int16_t supplementary = 0) {
  return {g[0], g[1], g[2], g[3], g[4], g[5], supplementary};
}

// Every pair of 1..49 in columns 1 and 2: with KOMBINATION 2 and factor 1
// every candidate is rejected.
inline std::vector<Draw> allPairs() {
  std::vector<Draw> draws;
  for (int a = 1; a <= 49; ++a)
    for (int b = a + 1; b <= 49; ++b)
      draws.push_back({static_cast<std::int16_t>(a), static_cast<std::int16_t>(b), 0, 0, 0, 0, 0});
  return draws;
}

}  // namespace lotto49::testing
