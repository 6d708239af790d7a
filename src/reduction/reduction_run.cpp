#include <algorithm>

#include "reduction/reduction.h"
#include "reduction/reduction_run.h"
#include "text/number_format.h"

namespace lotto49 {

std::string reductionProgressText(int windowSize, int lastWindowSize) {
  return formatMaskedInt(" ####", windowSize) + "-" + formatMaskedInt("#### ", lastWindowSize);
}

void runReduction(Console& console, ProgramState& state) {
  ProgramParameters& parameters = state.programParameters;
  // A range loaded from "parma.dat" may exceed the history; the reduction
  // needs every window inside it.
  if (parameters.reductionRange > state.drawCount())
    parameters.reductionRange = static_cast<std::int16_t>(state.drawCount());

  console.setHighlight();
  // The check point opens the window size, before its progress is shown: an
  // abort leaves the last size that was worked on. The progress is the
  // user's only feedback on a long run, so it is shown at once.
  auto showProgress = [&console](int windowSize, int lastWindowSize) {
    console.pollAbortKey();
    console.writeAt(4, 67, reductionProgressText(windowSize, lastWindowSize));
    console.present();
  };
  ReducedSet result;
  try {
    result = computeReducedSet(state.history, parameters.reductionError, parameters.reductionRange,
                               showProgress);
  } catch (...) {
    console.setNormal();
    throw;
  }
  console.setNormal();
  state.reducedSet = std::move(result);
}

}  // namespace lotto49
