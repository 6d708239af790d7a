#pragma once
// Designs built by their algebra, on points 0..v-1 (bit p for point p):
//  - the Steiner system S(3,6,22): the octads of the extended binary Golay
//    code form S(5,8,24); those through two fixed points, without them,
//    are 77 blocks on 22 points meeting every triple exactly once;
//  - the Steiner system S(3,6,26): the 130 images of the subline
//    GF(5) + infinity under the Moebius maps of the projective line over
//    GF(25), since any three points of that line lie on exactly one subline;
//  - pair coverings C(v,6,2) for v = 7..10 and the lotto design
//    L(49,6,6,2) of 19 games: 49 numbers in five parts (9 + 4 * 10), since
//    six numbers drawn put two into one part;
//  - the lotto design L(49,6,6,3) of 163 games: S(3,6,22) on 22 numbers and
//    an L(27,6,4,3) on the other 27, since six numbers drawn put three into
//    the first part or four into the second.
// Every design here is checked by the verifier in the tests.
#include <cstdint>
#include <vector>

#include "wheels/wheel_coverage.h"

namespace lotto49 {

std::vector<NumberMask> golayOctads();  // the 759 octads on points 0..23
std::vector<NumberMask> steiner3_6_22();
std::vector<NumberMask> steiner3_6_26();
// REQUIRES: 7 <= v <= 10.
std::vector<NumberMask> pairCovering(int v);
// On the numbers 1..49 (bit n - 1 for n).
std::vector<NumberMask> lotto49TwoRight();
std::vector<NumberMask> lotto49ThreeRight();
// S(3,6,22), or S(3,6,26) beyond 22 points, on its first v points (the
// blocks cut down to them and filled up to six again by a generator seeded
// with `seed`): 77 or 130 blocks that meet every triple of the v points, a
// good start for the search of C(v,6,3).
// REQUIRES: 7 <= v <= 26.
std::vector<NumberMask> derivedSteinerStart(int v, std::uint64_t seed);
// The complete system: every six of the points 0..v-1.
std::vector<NumberMask> fullSystem(int v);

}  // namespace lotto49
