#include "wheels/wheel_plan.h"

#include <algorithm>

#include "wheels/wheel_constructions.h"
#include "wheels/wheel_orbits.h"

namespace lotto49 {

int expectedWheelSize(int v, int m, int t) {
  if (m == t) return wheelLowerBound(v, m, t);
  std::int64_t perBlock = 0;
  for (int j = t; j <= std::min(m, 6); ++j) perBlock += binomial(6, j) * binomial(v - 6, m - j);
  return static_cast<int>((binomial(v, m) + perBlock - 1) / perBlock);
}

std::int64_t movesPerSizeFor(int v, int m, int t) {
  const std::int64_t work = binomial(v, m) * expectedWheelSize(v, m, t);
  const std::int64_t moves = std::clamp(kMovesPerSetAndBlock * work, kFewestMovesPerSize, kMostMovesPerSize);
  if (m == t) return moves;
  const std::int64_t heavier = std::max<std::int64_t>(1, binomial(std::max(0, v - 7), m - t));
  return std::max(kFewestLottoMovesPerSize, moves / heavier);
}

WheelPlan wheelPlan(int v, int m, int t, std::uint64_t seed) {
  WheelPlan plan{.request = {.v = v, .m = m, .t = t, .seed = seed},
                 .movesPerSize = movesPerSizeFor(v, m, t),
                 .chains = {.chains = kWheelChains}};
  // Three right of three drawn on up to 26 numbers: from S(3,6,22) or
  // S(3,6,26) cut down to them, which is near the records; the lotto designs (more drawn than
  // right) from translation orbits, annealed from hot to cold at each size;
  // otherwise from random blocks.
  if (m == 3 && t == 3 && v <= 26) {
    plan.chains.start = [v](std::uint64_t s) { return derivedSteinerStart(v, s); };
  } else if (m > t && orbitStartFits(v, m)) {
    plan.request.start = WheelStart::orbits;
    plan.request.schedule = {.heat = 2.0, .linear = true};
  }
  return plan;
}

}  // namespace lotto49
