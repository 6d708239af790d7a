#pragma once
// The count of line_space.h with the filters of the generation on: the same
// walk over all lines, with the lines the filters refuse counted apart. A
// line with a removed number counts as removed; of the others, a line the
// filters refuse counts as filtered (the generation draws it again before
// the exclusion test sees it); the rest are rejected or pass as in
// LineSpace::count. Kept apart from LineSpace so that the count without
// filters stays as it is.
#include <cstdint>

#include "formats/draw_history.h"
#include "formats/program_parameters.h"
#include "generation/line_space.h"
#include "generation/subset_tables.h"
#include "patterns/line_filter.h"

namespace lotto49 {

struct FilteredLineSpaceCounts {
  LineSpaceCounts counts;     // removed + rejected + passed + filtered = all lines
  std::int64_t filtered = 0;  // refused by the filters
  friend bool operator==(const FilteredLineSpaceCounts&, const FilteredLineSpaceCounts&) = default;
};

// REQUIRES: as for LineSpace. `kernel`: the copy of the walk, as for
// LineSpace::count (the same counts with each).
FilteredLineSpaceCounts countFilteredLineSpace(const DrawHistory& history, const SubsetTables& tables,
                                               const ProgramParameters& parameters, int historyOffset,
                                               int range, const ReducedSet& removed, const LineFilter& filter,
                                               LineSpaceKernel kernel = LineSpaceKernel::fastest);

}  // namespace lotto49
