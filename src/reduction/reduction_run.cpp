#include "reduction/reduction_run.h"

#include <algorithm>

#include "reduction/reduction.h"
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
  // abort leaves the last size that was worked on. Every size is written
  // into the screen, but the terminal is shown it only now and then: a
  // redraw costs more than many window sizes, and the eye sees no more.
  auto showProgress = [&console](int windowSize, int lastWindowSize) {
    console.pollAbortKey();
    console.writeAt(4, 67, reductionProgressText(windowSize, lastWindowSize));
    console.presentAtMostEvery(kReductionProgressInterval);
  };
  ReducedSet result;
  try {
    result =
        computeReducedSet(state.history, parameters.reductionError, parameters.reductionRange, showProgress);
  } catch (...) {
    console.setNormal();
    throw;
  }
  console.present();  // the last window size
  console.setNormal();
  state.reducedSet = std::move(result);
}

}  // namespace lotto49
