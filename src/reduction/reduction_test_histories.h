#pragma once
// Small histories shared by the reduction's tests.
#include <cstdint>

#include "formats/draw_history.h"

namespace lotto49::testing {

// Eight draws, oldest first, used with range 8 so that every row counts.
inline DrawHistory eightDrawHistory() {
  DrawHistory history;
  history.reset(8);
  history.rows = {{4, 5, 10, 21, 26, 42, 35}, {4, 7, 14, 24, 33, 38, 3},   {5, 6, 16, 27, 28, 49, 36},
                  {4, 8, 15, 28, 37, 41, 44}, {4, 26, 37, 38, 48, 49, 15}, {3, 9, 10, 19, 27, 36, 35},
                  {8, 12, 20, 36, 37, 44, 7}, {7, 13, 24, 37, 38, 41, 36}, {}};
  return history;
}

// drawCount draws where draw i holds the numbers (3i + k) % 49 + 1, k = 0..6.
inline DrawHistory rotatingHistory(int drawCount) {
  DrawHistory history;
  history.reset(drawCount);
  for (int i = 0; i < drawCount; ++i)
    for (int k = 0; k < 7; ++k)
      history.rows[static_cast<std::size_t>(i)][static_cast<std::size_t>(k)] =
          static_cast<std::int16_t>((i * 3 + k) % 49 + 1);
  return history;
}

}  // namespace lotto49::testing
