#pragma once
// Parameters whose every field differs from its default, for the tests of
// the parameter files' bytes.
#include "formats/program_parameters.h"

namespace lotto49::testing {

inline ProgramParameters sampleParameters() {
  ProgramParameters p;
  p.reductionError = 2;
  p.reductionRange = 1200;
  p.gameCount = 999;
  p.subsetRowCount = 63;
  p.smallestCombination = 4;
  p.controlMode = 1;
  p.exclusionRange = 850;
  p.exclusionFactors[6] = 1;
  p.exclusionFactors[5] = 2;
  p.exclusionFactors[4] = 3;
  p.exclusionFactors[3] = 40;
  p.exclusionFactors[2] = -5;  // files hold what the user typed; only forms check ranges
  return p;
}

}  // namespace lotto49::testing
