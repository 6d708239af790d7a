#pragma once
// Designs found once by the wheel search (from the seed given beside each)
// and shipped as data, since finding them again takes minutes. The tests
// verify each.
#include <vector>

#include "wheels/wheel_coverage.h"

namespace lotto49 {

// L(27,6,4,3): three of the 27 points 0..26 in some block whenever four
// of them are drawn.
std::vector<NumberMask> lotto27FourThree();

}  // namespace lotto49
