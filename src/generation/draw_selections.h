#pragma once
// The selections of a draw for the exclusion test: the numbers of each row
// of subsetsOfSeven in column order, when they are strictly ascending and
// all in 1..49, with their colex ranks. Shared by the search for the
// rejecting combinations and by the index that moves a range one draw on.
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "formats/draw_history.h"
#include "formats/program_parameters.h"
#include "generation/combination_rank.h"
#include "generation/subset_tables.h"

namespace lotto49 {

constexpr int kRowCount = 119;       // rows of subsetsOfSeven
constexpr int kMostSelections = 35;  // C(7, 3) or C(7, 4) column sets of one size

// A row of subsetsOfSeven: its 0-based columns, ascending.
struct ColumnSet {
  std::array<std::uint8_t, 6> columns{};
  int row = 0;
};

// The rows of each size in table order, and the row of every column set
// (bit c for column c), when each column set of sizes 2..6 is one row.
struct ColumnSets {
  std::array<std::vector<ColumnSet>, 7> rowsOfSize;
  std::array<int, 128> rowOfMask{};
  bool complete = false;
};

ColumnSets columnSetsOf(const SubsetTables& tables);

// The sizes that can reject, largest first: some row of the first rowsUsed
// holds that size, and its factor is at least 1 (a hit count starts at 1).
std::vector<int> testedSizesOf(const ColumnSets& sets, int rowsUsed, const ProgramParameters& parameters);

// A selection of a draw: the rank of its numbers and its row.
struct Selection {
  std::uint32_t rank;
  int row;
};
using Selections = std::array<Selection, kMostSelections>;

// Six winning numbers strictly ascending in 1..49: every column set of them
// is a selection.
bool winningAscending(const Draw& draw);

template <int K>
std::uint32_t rankOfColumns(const Draw& draw, const ColumnSet& set) {
  std::uint32_t rank = 0;
  for (std::size_t i = 0; i < K; ++i) rank += rankTerm(draw[set.columns[i]], static_cast<int>(i) + 1);
  return rank;
}

// The column sets of K columns of a draw in the order the selections come
// in: first those of K of the six winning numbers, lexicographic; then, for
// a supplementary number above the winning numbers of columns 0 .. b - 1,
// those of K - 1 of these columns (lexicographic) closed by it.
template <int K>
struct ColumnTuples {
  static constexpr int kWinning = static_cast<int>(binomial[6][K]);
  static constexpr int kClosed = static_cast<int>(binomial[7][K]);  // C(b, K - 1) summed over b = 0..6
  std::array<std::array<std::uint8_t, K>, kWinning> winning{};
  std::array<std::uint8_t, kWinning> winningMask{};  // bit c for column c
  std::array<std::array<std::uint8_t, K - 1>, kClosed> closed{};
  std::array<std::uint8_t, kClosed> closedMask{};  // with bit 6, the supplementary number
  std::array<int, 8> closedStart{};                // those of b at closedStart[b] .. closedStart[b + 1] - 1
};

// The combinations of `count` of the columns 0 .. end - 1, lexicographic:
// visit(columns, mask) for each.
template <int Count, class Visit>
constexpr void forEachColumnTuple(int end, Visit visit) {
  std::array<std::uint8_t, Count> c{};
  for (int i = 0; i < Count; ++i) c[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i);
  if (Count > end) return;
  for (;;) {
    unsigned mask = 0;
    for (const std::uint8_t column : c) mask |= 1u << column;
    visit(c, static_cast<std::uint8_t>(mask));
    int i = Count - 1;
    while (i >= 0 && c[static_cast<std::size_t>(i)] == end - Count + i) --i;
    if (i < 0) return;
    ++c[static_cast<std::size_t>(i)];
    for (int j = i + 1; j < Count; ++j)
      c[static_cast<std::size_t>(j)] = static_cast<std::uint8_t>(c[static_cast<std::size_t>(j) - 1] + 1);
  }
}

template <int K>
constexpr ColumnTuples<K> makeColumnTuples() {
  ColumnTuples<K> t;
  std::size_t n = 0;
  forEachColumnTuple<K>(6, [&](const std::array<std::uint8_t, K>& c, std::uint8_t mask) {
    t.winning[n] = c;
    t.winningMask[n++] = mask;
  });
  n = 0;
  for (int b = 0; b <= 6; ++b) {
    t.closedStart[static_cast<std::size_t>(b)] = static_cast<int>(n);
    forEachColumnTuple<K - 1>(b, [&](const std::array<std::uint8_t, K - 1>& c, std::uint8_t mask) {
      t.closed[n] = c;
      t.closedMask[n++] = static_cast<std::uint8_t>(mask | (1u << 6));
    });
  }
  t.closedStart[7] = static_cast<int>(n);
  return t;
}

template <int K>
inline constexpr ColumnTuples<K> kColumnTuples = makeColumnTuples<K>();

// The share of each winning number at each place of a combination of K:
// share[c][i] = rankTerm(draw[c], i + 1).
template <int K>
using Shares = std::array<std::array<std::uint32_t, K>, 6>;

// The rank of the winning numbers of `columns` (the first `Count` of them),
// a sum of constant places of the shares: the same straight code from
// every compiler.
template <int K, std::size_t Count, std::size_t... I>
[[gnu::always_inline]] inline std::uint32_t rankOfShares(const Shares<K>& share,
                                                         const std::array<std::uint8_t, Count>& columns,
                                                         std::index_sequence<I...>) {
  return (share[columns[I]][I] + ... + 0u);
}

template <int K, std::size_t... J>
[[gnu::always_inline]] inline Selection* winningSelections(const Shares<K>& share,
                                                           const std::array<int, 128>& rowOfMask,
                                                           Selection* out, std::index_sequence<J...>) {
  constexpr const ColumnTuples<K>& t = kColumnTuples<K>;
  ((out[J] = {rankOfShares<K>(share, t.winning[J], std::make_index_sequence<K>{}),
              rowOfMask[t.winningMask[J]]}),
   ...);
  return out + sizeof...(J);
}

// Those closed by a supplementary number above the winning numbers of
// columns 0 .. B - 1, whose share is `last`.
template <int K, int B, std::size_t... J>
[[gnu::always_inline]] inline Selection* closedSelections(
    [[maybe_unused]] const Shares<K>& share, [[maybe_unused]] std::uint32_t last,
    [[maybe_unused]] const std::array<int, 128>& rowOfMask, Selection* out, std::index_sequence<J...>) {
  constexpr const ColumnTuples<K>& t = kColumnTuples<K>;
  constexpr auto first = static_cast<std::size_t>(t.closedStart[B]);
  ((out[J] = {last + rankOfShares<K>(share, t.closed[first + J], std::make_index_sequence<K - 1>{}),
              rowOfMask[t.closedMask[first + J]]}),
   ...);
  return out + sizeof...(J);
}

template <int K, int B>
[[gnu::always_inline]] inline Selection* closedSelections(const Shares<K>& share, std::uint32_t last,
                                                          const std::array<int, 128>& rowOfMask,
                                                          Selection* out) {
  constexpr const ColumnTuples<K>& t = kColumnTuples<K>;
  constexpr auto count = static_cast<std::size_t>(t.closedStart[B + 1] - t.closedStart[B]);
  return closedSelections<K, B>(share, last, rowOfMask, out, std::make_index_sequence<count>{});
}

// The selections of size K of one draw: the numbers of a column set in
// column order, when they are strictly ascending and all in 1..49 (the gap
// 99 of a draw without a supplementary number, a 0 or a number out of order
// make none).
template <int K>
int selectionsOf(const Draw& draw, const ColumnSets& sets, Selections& out) {
  Selection* next = out.data();
  if (sets.complete && winningAscending(draw)) {
    Shares<K> share;
    for (std::size_t c = 0; c < 6; ++c)
      for (std::size_t i = 0; i < K; ++i)
        share[c][i] = binomial[static_cast<std::size_t>(draw[c] - 1)][i + 1];
    const std::array<int, 128>& rows = sets.rowOfMask;
    next = winningSelections<K>(share, rows, next, std::make_index_sequence<ColumnTuples<K>::kWinning>{});
    const int z = draw[6];
    if (z >= 1 && z <= 49) {
      int below = 0;  // winning numbers below the supplementary number: columns 0 .. below - 1
      while (below < 6 && draw[static_cast<std::size_t>(below)] < z) ++below;
      const std::uint32_t last = rankTerm(z, K);
      switch (below) {
        case 6:
          next = closedSelections<K, 6>(share, last, rows, next);
          break;
        case 5:
          next = closedSelections<K, 5>(share, last, rows, next);
          break;
        case 4:
          next = closedSelections<K, 4>(share, last, rows, next);
          break;
        case 3:
          next = closedSelections<K, 3>(share, last, rows, next);
          break;
        case 2:
          next = closedSelections<K, 2>(share, last, rows, next);
          break;
        case 1:
          next = closedSelections<K, 1>(share, last, rows, next);
          break;
        default:
          break;
      }
    }
    return static_cast<int>(next - out.data());
  }
  for (const ColumnSet& set : sets.rowsOfSize[K]) {
    int previous = 0;
    bool ascending = true;
    for (std::size_t i = 0; i < K && ascending; ++i) {
      const int v = draw[set.columns[i]];
      ascending = v > previous && v <= 49;
      previous = v;
    }
    if (ascending) *next++ = {rankOfColumns<K>(draw, set), set.row};
  }
  return static_cast<int>(next - out.data());
}

// A draw that holds a number twice (a supplementary number equal to a
// winning number) may yield one combination through two column sets.
bool mayRepeat(const Draw& draw);

}  // namespace lotto49
