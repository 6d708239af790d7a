#pragma once
// The exclusion factors computed from the draw history ("BERECHNUNG?" = "J"
// on the generation forms): for each combination size k the factor follows
// from the largest number of recent draws whose k smallest numbers agree.
#include <cstdint>
#include <functional>
#include <vector>

#include "formats/draw_history.h"
#include "formats/program_parameters.h"

namespace lotto49 {

// M_k of rows sorted lexicographically (each row's seven numbers ascending):
// the number of rows in the longest run of adjacent rows whose first k
// numbers agree, or 0 when no adjacent pair agrees.
int longestAgreeingRun(const std::vector<Draw>& sortedRows, int k);

// The factor of `size` for the run length M: 1 for M = 0, else (M + 2) / 2,
// except that M = 2 gives 1 for the sizes 3, 4 and 6, and M = 2 or 3 gives 1
// for size 5.
std::int16_t exclusionFactorForRun(int size, int runLength);

// Sets the factors of the sizes smallestCombination..6 from the newest
// exclusionRange draws; the other factors keep their values. The draws are
// sorted column by column, from the seventh to the first, in a copy, so the
// DrawHistory itself is left as it is; `afterColumnSort(c)` runs after the
// sort by column c.
void setExclusionFactors(const DrawHistory& history, ProgramParameters& p,
                         const std::function<void(int column)>& afterColumnSort = {});

}  // namespace lotto49
