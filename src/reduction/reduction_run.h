#pragma once
// The reduction of menu choices 1 and 3 on the screen: the computation of
// reduction.h with its progress and F4 check points.
#include <chrono>
#include <string>

#include "console/console.h"
#include "frame/program_state.h"

namespace lotto49 {

// Lowers a reductionRange above drawCount to drawCount (in memory), shows the
// window size at (4, 67) in the highlight pair with an F4 check point for
// every size, and leaves the result in state.reducedSet. The terminal is
// shown the progress at most every kReductionProgressInterval and once more
// at the end. An F4 press ends it with UserAbort.
void runReduction(Console& console, ProgramState& state);
inline constexpr std::chrono::milliseconds kReductionProgressInterval{50};

// The progress text of one window size: " ####" size, "-", "#### " last size.
std::string reductionProgressText(int windowSize, int lastWindowSize);

}  // namespace lotto49
