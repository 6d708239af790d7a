#pragma once
// Shared set-up of the generation tests: a history, parameters and the plan
// that the main menu's hand-over gives the generation.
#include <algorithm>
#include <vector>

#include "frame/program_state.h"
#include "generation/generation_job.h"
#include "generation/generation_plan.h"
#include "generation/generation_run.h"
#include "generation/subset_tables.h"
#include "support/test_app.h"

namespace lotto49::testing {

struct GenerationSetup {
  std::vector<Draw> draws{};
  int gameCount = 1;
  int smallestCombination = 6;
  ReducedSet reduced{};
  int controlMode = 0;
  GenerationChoice choice = GenerationChoice::menu2;
};

// The whole history is the range; all factors stay 1 unless a test sets them.
// Returns the plan of the run, as the hand-over makes it.
inline GenerationPlan prepare(TestApp& t, const GenerationSetup& setup) {
  ProgramState& s = t.app.state;
  s.history.rows = setup.draws;
  s.history.rows.push_back(Draw{});
  s.reducedSet = setup.reduced;
  ProgramParameters& p = s.programParameters;
  p.gameCount = static_cast<std::int16_t>(setup.gameCount);
  p.controlMode = static_cast<std::int16_t>(setup.controlMode);
  setSmallestCombination(p, setup.smallestCombination);
  p.exclusionRange = static_cast<std::int16_t>(std::max<std::size_t>(setup.draws.size(), 1));
  return planGeneration(p, s.drawCount(), setup.choice);
}

// A run of the prepared program with the screen job's progress counters.
inline GenerationRun screenRun(TestApp& t, const GenerationPlan& plan, GenerationLimits limits = {}) {
  const ProgramState& s = t.app.state;
  return GenerationRun(s.history, s.programParameters, s.reducedSet, plan,
                       generationScreenProgress(t.console, plan.progressRow), limits);
}

// The start of every run in these tests.
inline const DateTime kRunStart{2026, 12, 22, 14, 0, 0};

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
