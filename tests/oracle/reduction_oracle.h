#pragma once
// The number reduction written out literally: every window of every size
// counted from scratch, number by number and row by row, and every candidate
// threshold tried in turn. Slow (about the cube of the range); the fast
// reduction must match it in every learned threshold and every removed
// number.
#include "formats/draw_history.h"
#include "formats/program_parameters.h"
#include "reduction/reduction.h"

namespace lotto49::oracle {

// The removed numbers, ascending; with a trace also every window size's
// thresholds, sum, learned threshold and removed numbers.
// REQUIRES: 8 <= range <= history.drawCount().
ReducedSet literalReducedSet(const DrawHistory& history, int error, int range,
                             ReductionTrace* trace = nullptr);

}  // namespace lotto49::oracle
