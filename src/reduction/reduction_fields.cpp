#include "reduction/reduction_fields.h"

#include "text/cp437.h"

namespace lotto49 {

namespace {
constexpr int kMinRange = 8;
constexpr int kMaxRange = 9999;
}  // namespace

std::optional<Refusal> refusedReductionField(const ProgramParameters& p, int drawCount) {
  if (p.reductionError < 0 || p.reductionError > 3) return Refusal{"REDUKTIONSFEHLER (0 - 3)"};
  // The range is lowered to the draws, so no value can help then.
  if (drawCount < kMinRange) {
    return Refusal{cp437(u8"AUSWERTEBEREICH (8  - 9999), mindestens 8 Ziehungen nötig")};
  }
  if (p.reductionRange < kMinRange || p.reductionRange > kMaxRange)
    return Refusal{"AUSWERTEBEREICH (8  - 9999)"};
  return std::nullopt;
}

}  // namespace lotto49
