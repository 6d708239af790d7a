#include "statistics/backtest_plan.h"

#include <algorithm>
#include <string>

#include "generation/generation_fields.h"
#include "reduction/reduction_fields.h"

namespace lotto49 {

namespace {

constexpr int kMostSteps = 999;
constexpr int kFewestReductionDraws = 8;

// The stored values as choice 1's form shows them on a history of
// `drawCount` draws: both ranges lowered to the draw count.
ProgramParameters loweredToHistory(ProgramParameters p, int drawCount) {
  if (p.reductionRange > drawCount) p.reductionRange = static_cast<std::int16_t>(drawCount);
  if (p.exclusionRange > drawCount) p.exclusionRange = static_cast<std::int16_t>(drawCount);
  return p;
}

// What choice 1's form refuses on "J" at once (the computation answer is
// "N" when the form starts).
std::optional<Refusal> refusedOnDay(const ProgramParameters& p, int drawCount) {
  if (auto refused = refusedReductionField(p, drawCount)) return refused;
  return refusedGenerationField(p, 'N');
}

}  // namespace

std::optional<Refusal> refusedBacktest(const ProgramParameters& stored, int drawCount, int steps) {
  const int most = maxBacktestSteps(drawCount);
  if (steps < 1 || steps > most) return Refusal{"ZIEHUNGEN (1 - " + std::to_string(std::max(most, 1)) + ")"};
  // Oldest step first: its history is the shortest, so a range lowered
  // below what the form takes is named there.
  for (int step = 0; step < steps; ++step) {
    const int dayDraws = drawCount - steps + step;
    if (auto refused = refusedOnDay(loweredToHistory(stored, dayDraws), dayDraws)) {
      return Refusal{"parmab.dat " + refused->field};
    }
  }
  return std::nullopt;
}

std::optional<std::vector<ProgramParameters>> backtestParameters(const ProgramParameters& stored,
                                                                 int drawCount, int steps) {
  if (refusedBacktest(stored, drawCount, steps)) return std::nullopt;
  std::vector<ProgramParameters> parameters;
  parameters.reserve(static_cast<std::size_t>(steps));
  // Step `step` runs on the draws before row drawCount - steps + 1 + step.
  for (int step = 0; step < steps; ++step)
    parameters.push_back(loweredToHistory(stored, drawCount - steps + step));
  return parameters;
}

int maxBacktestSteps(int drawCount) { return std::clamp(drawCount - kFewestReductionDraws, 0, kMostSteps); }

}  // namespace lotto49
