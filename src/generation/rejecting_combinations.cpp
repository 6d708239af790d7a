#include "generation/rejecting_combinations.h"

#include <algorithm>
#include <bit>
#include <functional>
#include <utility>

#include "generation/combination_rank.h"
#include "generation/exclusion_factors.h"

namespace lotto49 {

namespace {

constexpr int kRowCount = 119;  // rows of subsetsOfSeven
constexpr std::uint32_t kNoKey = RejectingSet::kNoKey;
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

ColumnSets columnSetsOf(const SubsetTables& tables) {
  ColumnSets sets;
  sets.rowOfMask.fill(-1);
  int distinct = 0;
  for (std::size_t r = 0; r < kRowCount; ++r) {
    ColumnSet set;
    set.row = static_cast<int>(r);
    int k = 0;
    unsigned mask = 0;
    for (const std::int16_t p : tables.subsetsOfSeven[r]) {
      if (p < 1 || p > 7) continue;
      set.columns[static_cast<std::size_t>(k++)] = static_cast<std::uint8_t>(p - 1);
      mask |= 1u << (p - 1);
    }
    if (k < 2 || k > 6) continue;
    sets.rowsOfSize[static_cast<std::size_t>(k)].push_back(set);
    if (std::popcount(mask) == k && sets.rowOfMask[mask] < 0) {
      sets.rowOfMask[mask] = set.row;
      ++distinct;
    }
  }
  sets.complete = distinct == 119;
  return sets;
}

std::vector<int> testedSizesOf(const ColumnSets& sets, int rowsUsed, const ProgramParameters& parameters) {
  std::vector<int> sizes;
  for (int k = 6; k >= 2; --k) {
    const auto& rows = sets.rowsOfSize[static_cast<std::size_t>(k)];
    const bool used = std::any_of(rows.begin(), rows.end(), [&](const ColumnSet& s) { return s.row < rowsUsed; });
    if (used && exclusionFactorValue(parameters, k) >= 1) sizes.push_back(k);
  }
  return sizes;
}

struct Selection {
  std::uint32_t rank;
  int row;
};
using Selections = std::array<Selection, kMostSelections>;

// Six winning numbers strictly ascending in 1..49: every column set of them
// is a selection.
bool winningAscending(const Draw& draw) {
  if (draw[0] < 1 || draw[5] > 49) return false;
  for (std::size_t c = 1; c < 6; ++c)
    if (draw[c] <= draw[c - 1]) return false;
  return true;
}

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
                                                  std::uint32_t rank, unsigned mask, int from, std::uint32_t last,
                                                  const std::array<int, 128>& rowOfMask, Selection*& out) {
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
bool mayRepeat(const Draw& draw) {
  std::uint64_t seen = 0;
  for (const std::int16_t v : draw) {
    if (v < 1 || v > 49) continue;
    if ((seen >> v) & 1) return true;
    seen |= std::uint64_t{1} << v;
  }
  return false;
}

struct Search {
  const DrawHistory& history;
  const ColumnSets& sets;
  int historyOffset;
  int range;
  int factor;
  int rowsUsed;
  const Draw& draw(int e) const { return history.rows[static_cast<std::size_t>(historyOffset) + static_cast<std::size_t>(e)]; }
  std::uint32_t key(int row, int e) const {
    return static_cast<std::uint32_t>(row) * static_cast<std::uint32_t>(range) + static_cast<std::uint32_t>(e);
  }
};

// Working memory shared by the sizes of one search, so that each size reuses
// the pages of the one before.
struct Workspace {
  std::vector<std::uint16_t> later;
  std::vector<std::uint64_t> items;
  std::vector<std::uint64_t> scratch;
  RejectingSet found;
  // The sorting sizes come first; their memory is given back before the
  // counting sizes take theirs, which keeps the peak low.
  void releaseSorting() {
    std::vector<std::uint64_t>().swap(items);
    std::vector<std::uint64_t>().swap(scratch);
    std::vector<RankedKey>().swap(found.byRank);
  }
};

// Few combinations of this size (C(49, 4) = 211876 at most): a count and a
// key per combination. The draws go newest first, so that the counts hold
// the later draws of the range when a draw's selections are judged; then the
// draw counts once for each combination it holds.
template <int K>
void rejectingByCounting(const Search& s, Workspace& w) {
  w.releaseSorting();
  std::vector<std::uint16_t>& later = w.later;
  std::vector<std::uint32_t>& keys = w.found.keyOfRank;
  later.assign(s.factor > 1 ? combinationCount(K) : 0, 0);
  keys.assign(combinationCount(K), kNoKey);
  Selections selections;
  for (int e = s.range - 1; e >= 0; --e) {
    const Draw& draw = s.draw(e);
    const int n = selectionsOf<K>(draw, s.sets, selections);
    if (s.factor <= 1) {  // every selection of a tested row rejects: no counts needed
      for (int i = 0; i < n; ++i) {
        const Selection& sel = selections[static_cast<std::size_t>(i)];
        if (sel.row < s.rowsUsed) keys[sel.rank] = std::min(keys[sel.rank], s.key(sel.row, e));
      }
      continue;
    }
    const bool repeats = mayRepeat(draw);
    for (int i = 0; i < n; ++i) {
      const Selection& sel = selections[static_cast<std::size_t>(i)];
      const int count = later[sel.rank];
      if (sel.row < s.rowsUsed && 1 + count >= s.factor) keys[sel.rank] = std::min(keys[sel.rank], s.key(sel.row, e));
      if (!repeats) later[sel.rank] = static_cast<std::uint16_t>(count + 1);
    }
    if (repeats) {  // each combination once, after all of the draw's selections were judged
      std::array<std::uint32_t, kMostSelections> ranks;
      for (int i = 0; i < n; ++i) ranks[static_cast<std::size_t>(i)] = selections[static_cast<std::size_t>(i)].rank;
      std::sort(ranks.begin(), ranks.begin() + n);
      const auto distinct = std::unique(ranks.begin(), ranks.begin() + n);
      for (auto it = ranks.begin(); it != distinct; ++it) ++later[*it];
    }
  }
}

// A selection as one sortable word: rank, then draw (16 bits), then row (7 bits).
constexpr int kRankShift = 23;
constexpr std::uint32_t rankOf(std::uint64_t item) { return static_cast<std::uint32_t>(item >> kRankShift); }
constexpr int drawOf(std::uint64_t item) { return static_cast<int>((item >> 7) & 0xFFFF); }
constexpr int rowOf(std::uint64_t item) { return static_cast<int>(item & 0x7F); }

// Many combinations of this size: the selections that occur are collected
// as (rank, draw, row), oldest draw first, and sorted by rank with a stable
// radix sort (in passes of at most 11 bits), so that each combination's
// draws stand together, oldest first. Read from the newest end, the draws
// already passed in a group are the later ones.
template <int K>
void rejectingBySorting(const Search& s, Workspace& w) {
  constexpr int rankBits = std::bit_width(combinationCount(K) - 1);
  constexpr int passes = (rankBits + 10) / 11;
  constexpr int digitBits = (rankBits + passes - 1) / passes;
  constexpr std::uint32_t digitMask = (1u << digitBits) - 1;
  std::array<std::vector<std::uint32_t>, passes> start;
  for (auto& counts : start) counts.assign(std::size_t{1} << digitBits, 0);

  std::vector<std::uint64_t>& items = w.items;
  items.clear();
  // Room for every row of every draw; only the pages that fill are touched.
  items.reserve(static_cast<std::size_t>(s.range) * s.sets.rowsOfSize[K].size());
  Selections selections;
  for (int e = 0; e < s.range; ++e) {
    const int n = selectionsOf<K>(s.draw(e), s.sets, selections);
    for (int i = 0; i < n; ++i) {
      const Selection& sel = selections[static_cast<std::size_t>(i)];
      items.push_back((std::uint64_t{sel.rank} << kRankShift) | (static_cast<std::uint64_t>(e) << 7) |
                      static_cast<std::uint64_t>(sel.row));
      for (int p = 0; p < passes; ++p) ++start[static_cast<std::size_t>(p)][(sel.rank >> (p * digitBits)) & digitMask];
    }
  }
  std::vector<std::uint64_t>& scratch = w.scratch;
  scratch.resize(items.size());
  for (int p = 0; p < passes; ++p) {
    std::uint32_t sum = 0;
    for (std::uint32_t& count : start[static_cast<std::size_t>(p)]) sum += std::exchange(count, sum);
    std::uint32_t* next = start[static_cast<std::size_t>(p)].data();
    const int shift = kRankShift + p * digitBits;
    for (const std::uint64_t item : items) scratch[next[(item >> shift) & digitMask]++] = item;
    items.swap(scratch);
  }

  w.found.keyOfRank.clear();
  std::vector<RankedKey>& found = w.found.byRank;
  found.clear();
  for (std::size_t i = items.size(); i > 0;) {
    const std::uint32_t rank = rankOf(items[i - 1]);
    std::uint32_t best = kNoKey;
    int later = 0;  // distinct draws of the group newer than the current one
    int seen = 0;
    int lastDraw = -1;
    for (; i > 0 && rankOf(items[i - 1]) == rank; --i) {
      const std::uint64_t item = items[i - 1];
      const int e = drawOf(item);
      if (e != lastDraw) {
        later = seen++;
        lastDraw = e;
      }
      if (rowOf(item) < s.rowsUsed && 1 + later >= s.factor) best = std::min(best, s.key(rowOf(item), e));
    }
    if (best != kNoKey) found.push_back({rank, best});
  }
  std::reverse(found.begin(), found.end());
}

template <int K>
void rejectingOfSize(const Search& s, Workspace& w) {
  if constexpr (K <= 4) {
    rejectingByCounting<K>(s, w);
  } else {
    rejectingBySorting<K>(s, w);
  }
}

}  // namespace

std::vector<int> findRejectingCombinations(const DrawHistory& history, const SubsetTables& tables,
                                           const ProgramParameters& parameters, int historyOffset, int range,
                                           const RejectingSetVisitor& found) {
  if (range <= 0) return {};
  const int rowsUsed = std::clamp<int>(parameters.subsetRowCount, 0, kRowCount);
  const ColumnSets sets = columnSetsOf(tables);
  std::vector<int> sizes = testedSizesOf(sets, rowsUsed, parameters);

  Workspace workspace;
  for (const int k : sizes) {
    const Search search{history, sets, historyOffset, range, exclusionFactorValue(parameters, k), rowsUsed};
    switch (k) {
      case 6: rejectingOfSize<6>(search, workspace); break;
      case 5: rejectingOfSize<5>(search, workspace); break;
      case 4: rejectingOfSize<4>(search, workspace); break;
      case 3: rejectingOfSize<3>(search, workspace); break;
      default: rejectingOfSize<2>(search, workspace); break;
    }
    workspace.found.size = k;
    found(workspace.found);
  }
  return sizes;
}

}  // namespace lotto49
