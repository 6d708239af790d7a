#pragma once
// The rules of the generation fields, shared by the forms, the run, the
// reports and the backtest: which combination sizes the exclusion test uses,
// and the range test of the fields.
#include <optional>
#include <vector>

#include "formats/program_parameters.h"
#include "text/refusal.h"

namespace lotto49 {

// The combination sizes the exclusion test uses, largest first: 6 down to
// smallestCombination, never below 2 (none for a digit above 6).
std::vector<int> testedSizes(const ProgramParameters& p);

// The range test of both forms' generation fields, in the order they are
// edited: gameCount 1..999, controlMode 0 or 1, smallestCombination 2..6,
// exclusionRange 1..9999 (the form cycle has lowered it to drawCount), the
// computation answer "J" or "N", all five factors 1..999 (also those below
// smallestCombination). Gives the first field out of its bounds.
std::optional<Refusal> refusedGenerationField(const ProgramParameters& p, char computeAnswer);

}  // namespace lotto49
