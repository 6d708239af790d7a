/*
 * Derives the plan by plain arithmetic from the parameters and the history length, keeping the
 * exclusion range within the draws present.
 */
#include "generation/generation_plan.h"

#include <algorithm>

namespace lotto49 {

GenerationPlan planGeneration(const ProgramParameters& p, int drawCount, GenerationChoice choice) {
  GenerationPlan plan;
  plan.choice = choice;
  // The inner max keeps the upper bound at 0 or more, as std::clamp requires.
  plan.historyRange = std::clamp<int>(p.exclusionRange, 0, std::max(drawCount, 0));
  plan.historyOffset = drawCount - plan.historyRange;
  plan.extraGameCount = std::max(p.gameCount / 284, 0);
  plan.lastGameIndex = p.gameCount > 55 ? p.gameCount + plan.extraGameCount + 1 : p.gameCount;
  plan.progressRow = choice == GenerationChoice::menu1 ? 10 : 4;
  return plan;
}

}  // namespace lotto49
