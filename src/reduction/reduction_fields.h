#pragma once
// The range rules of the reduction fields, shared by the forms and the
// backtest.
#include <optional>

#include "formats/program_parameters.h"
#include "text/refusal.h"

namespace lotto49 {

// The first of the two fields out of its bounds: 0 <= reductionError <= 3,
// 8 <= reductionRange <= 9999. A history of fewer than eight draws (drawCount)
// allows no reduction at all, so the range is always refused then.
std::optional<Refusal> refusedReductionField(const ProgramParameters& p, int drawCount);

}  // namespace lotto49
