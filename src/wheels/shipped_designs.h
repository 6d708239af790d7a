#pragma once
// Designs found once by the wheel search and shipped as data, since finding
// them again takes minutes; the request that found each stands beside it
// (the wheel benchmark repeats it and compares). The tests verify each.
#include <cstdint>
#include <vector>

#include "wheels/wheel_coverage.h"
#include "wheels/wheel_search.h"

namespace lotto49 {

// L(27,6,4,3): three of the 27 points 0..26 in some block whenever four
// of them are drawn, in 86 blocks: the winner of
// searchWheelChains(lotto27FourThreeRequest(), kLotto27FourThreeMoves,
// {.chains = kLotto27FourThreeChains}).
std::vector<NumberMask> lotto27FourThree();
WheelRequest lotto27FourThreeRequest();
inline constexpr std::int64_t kLotto27FourThreeMoves = 20'000'000;
inline constexpr int kLotto27FourThreeChains = 15;

}  // namespace lotto49
