/*
 * Tests the values one after the other and returns the label and bounds of the first one out of
 * range.
 */
#include "wheels/wheel_input.h"

#include <string>

namespace lotto49 {

std::optional<Bytes> refusedWheelField(const WheelInput& in) {
  if (in.numbers < 7 || in.numbers > 49) return Bytes("ZAHLEN (7  - 49)");
  if (in.drawn < 2 || in.drawn > 6) return Bytes("GEZOGEN (2  - 6)");
  // The upper bound is in.drawn, so that value has to pass its own test first.
  if (in.right < 2 || in.right > in.drawn) return "RICHTIGE (2  - " + std::to_string(in.drawn) + ")";
  if (in.seconds < 1 || in.seconds > kMaxWheelSeconds) return Bytes("SEKUNDEN (1  - 999)");
  if (in.seed < 1 || in.seed > kMaxWheelSeed) return Bytes("STARTWERT (1  - 9999)");
  return std::nullopt;
}

}  // namespace lotto49
