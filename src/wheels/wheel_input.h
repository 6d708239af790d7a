#pragma once
// The values of the wheel form and the first of them it refuses, named as
// the form shows it, with its bounds.
#include <optional>

#include "text/cp437.h"

namespace lotto49 {

struct WheelInput {
  int numbers = 0;  // v, the player's numbers
  int right = 3;    // t
  int drawn = 3;    // m
  int seconds = 60;
  int seed = 1;  // the start value: the same values give the same wheel
};

inline constexpr int kMaxWheelSeconds = 999;
inline constexpr int kMaxWheelSeed = 9999;

// Nothing when the values are accepted: 7 <= v <= 49, 2 <= t <= m <= 6,
// 1 <= seconds <= 999, 1 <= seed <= 9999.
std::optional<Bytes> refusedWheelField(const WheelInput& input);

}  // namespace lotto49
