/*
 * Supplies wheel blocks as point masks, built anew on each call.
 */
#include "wheels/shipped_designs.h"

#include "wheels/wheel_constructions.h"

namespace lotto49 {

std::vector<NumberMask> lotto27FourThree() { return steiner3_6_26(); }

}  // namespace lotto49
