#include "generation/factor_computation.h"

#include "generation/exclusion_factors.h"

namespace lotto49 {

void computeExclusionFactors(Console& con, const DrawHistory& history, ProgramParameters& p,
                             int progressRow) {
  con.setHighlight();
  setExclusionFactors(history, p, [&](int column) { con.writeAt(progressRow, 32 - column, ".."); });
  // The factors themselves take no time worth showing: the last dots stand
  // for them.
  con.writeAt(progressRow, 33, "..");
  con.setNormal();
}

}  // namespace lotto49
