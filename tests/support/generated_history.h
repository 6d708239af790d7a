#pragma once
// Invented histories for tests that need more draws than a hand-written one:
// reproducible from a seed, every draw valid (six distinct winning numbers
// ascending, a supplementary number distinct from them, or the gap 99 from
// row `firstWithoutSupplementary` on, as in the draws since May 2013).
#include <climits>

#include "formats/draw_history.h"

namespace lotto49::testing {

DrawHistory generatedHistory(int draws, unsigned seed, int firstWithoutSupplementary = INT_MAX);

}  // namespace lotto49::testing
