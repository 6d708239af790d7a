#pragma once
// The exclusion test written out literally, in the test's own loop order:
// rows of subsetsOfSeven first, then the draws of the range oldest first,
// then the candidate's position sets in table order, and for every match a
// follow-up through the later draws. Slow on purpose; the fast test of
// src/generation is proven equal to it.
#include <optional>

#include "formats/draw_history.h"
#include "formats/program_parameters.h"
#include "formats/result_rows.h"
#include "generation/subset_tables.h"

namespace lotto49::oracle {

// The factor of size k (6..2) from the parameters.
int literalFactor(const ProgramParameters& parameters, int k);

// Tests the ascending candidate against the draws historyOffset + 1 ..
// historyOffset + range. Returns the combination that rejects it (its k
// numbers in selection order, then zeros), or nullopt when it passes.
// REQUIRES: 0 <= historyOffset, historyOffset + range <= history.drawCount().
std::optional<Combination> literalExclusionTest(const DrawHistory& history, const SubsetTables& tables,
                                                const ProgramParameters& parameters, int historyOffset,
                                                int range, const Game& candidate);

}  // namespace lotto49::oracle
