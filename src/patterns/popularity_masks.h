#pragma once
// The sets of numbers the popularity features look at, as bit masks (bit n
// for the number n): shared by the features of one line and by the filter
// that scores every line along the walk over all lines (line_filter.h).
#include <array>
#include <cstdint>
#include <initializer_list>

namespace lotto49::popularityMasks {

using Mask = std::uint64_t;

constexpr Mask bit(int n) { return Mask{1} << static_cast<unsigned>(n); }

constexpr Mask maskOf(std::initializer_list<int> numbers) {
  Mask m = 0;
  for (const int n : numbers) m |= bit(n);
  return m;
}

constexpr Mask maskRange(int first, int last) {
  Mask m = 0;
  for (int n = first; n <= last; ++n) m |= bit(n);
  return m;
}

// The slip: 1..7 in its first row, 43..49 in its last.
constexpr int slipRow(int n) { return (n - 1) / 7; }
constexpr int slipColumn(int n) { return (n - 1) % 7; }

inline constexpr Mask kDiagonals = maskOf({1, 9, 17, 25, 33, 41, 49, 7, 13, 19, 31, 37, 43});

constexpr Mask borderMask() {
  Mask m = 0;
  for (int n = 1; n <= 49; ++n) {
    if (slipRow(n) == 0 || slipRow(n) == 6 || slipColumn(n) == 0 || slipColumn(n) == 6) m |= bit(n);
  }
  return m;
}
inline constexpr Mask kBorder = borderMask();

inline constexpr Mask kBirthdays = maskRange(1, 31);
inline constexpr Mask kMonths = maskRange(1, 12);
inline constexpr Mask kHigh = maskRange(41, 49);
inline constexpr Mask kSevens = maskOf({7, 17, 27, 37, 47});

// Lines many players are known to have played: the first six numbers, a row
// of the slip that won in 1988 with 222 winners, and the two diagonals.
inline constexpr std::array<Mask, 4> kFamous = {maskOf({1, 2, 3, 4, 5, 6}), maskOf({24, 25, 26, 30, 31, 32}),
                                                maskOf({1, 9, 17, 25, 33, 41}),
                                                maskOf({7, 13, 19, 25, 31, 37})};

// Per number the numbers that touch it on the slip, diagonally too.
constexpr std::array<Mask, 50> neighbourMasks() {
  std::array<Mask, 50> masks{};
  for (int n = 1; n <= 49; ++n) {
    for (int m = 1; m <= 49; ++m) {
      const int dr = slipRow(n) - slipRow(m);
      const int dc = slipColumn(n) - slipColumn(m);
      if (m != n && dr >= -1 && dr <= 1 && dc >= -1 && dc <= 1) masks[static_cast<std::size_t>(n)] |= bit(m);
    }
  }
  return masks;
}
inline constexpr std::array<Mask, 50> kNeighbours = neighbourMasks();

}  // namespace lotto49::popularityMasks
