#pragma once
// The selections of a draw for the exclusion test: the numbers of each row
// of subsetsOfSeven in column order, when they are strictly ascending and
// all in 1..49, with their colex ranks. Shared by the search for the
// rejecting combinations and by the index that moves a range one draw on.
#include <array>
#include <cstdint>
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

// The column sets of K of the columns 0 .. end - 1 of ascending winning
// numbers, with their ranks (plus `last`, the share of a supplementary
// number that closes them) and rows.
template <int Depth, int K>
[[gnu::always_inline]] inline void winningSubsets(const std::array<const std::uint32_t*, 6>& term, int end,
                                                  std::uint32_t rank, unsigned mask, int from,
                                                  std::uint32_t last, const std::array<int, 128>& rowOfMask,
                                                  Selection*& out) {
  for (int c = from; c <= end - (K - Depth); ++c) {
    const std::uint32_t r = rank + term[static_cast<std::size_t>(c)][Depth + 1];
    const unsigned m = mask | (1u << c);
    if constexpr (Depth + 1 == K) {
      *out++ = {r + last, rowOfMask[m]};
    } else {
      winningSubsets<Depth + 1, K>(term, end, r, m, c + 1, last, rowOfMask, out);
    }
  }
}

// The selections of size K of one draw: the numbers of a column set in
// column order, when they are strictly ascending and all in 1..49 (the gap
// 99 of a draw without a supplementary number, a 0 or a number out of order
// make none).
template <int K>
int selectionsOf(const Draw& draw, const ColumnSets& sets, Selections& out) {
  Selection* next = out.data();
  if (sets.complete && winningAscending(draw)) {
    std::array<const std::uint32_t*, 6> term;
    for (std::size_t c = 0; c < 6; ++c) term[c] = binomial[static_cast<std::size_t>(draw[c] - 1)].data();
    winningSubsets<0, K>(term, 6, 0, 0, 0, 0, sets.rowOfMask, next);
    const int z = draw[6];
    if (z >= 1 && z <= 49) {
      int below = 0;  // winning numbers below the supplementary number: columns 0 .. below - 1
      while (below < 6 && draw[static_cast<std::size_t>(below)] < z) ++below;
      winningSubsets<0, K - 1>(term, below, 0, 1u << 6, 0, rankTerm(z, K), sets.rowOfMask, next);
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
