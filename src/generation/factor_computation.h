#pragma once
// "BERECHNUNG?" answered "J" on a generation form: the factors of
// exclusion_factors.h with their progress on the screen.
#include "console/console.h"
#include "formats/draw_history.h"
#include "formats/program_parameters.h"

namespace lotto49 {

// Sets the factors as setExclusionFactors does. The progress dots replace
// "..berechne" at (progressRow, 25..34) in the highlight pair, one pair per
// sorted column.
void computeExclusionFactors(Console& console, const DrawHistory& history, ProgramParameters& p,
                             int progressRow);

}  // namespace lotto49
