#include "generation/rejecting_combinations.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <utility>

#include "generation/combination_rank.h"
#include "generation/draw_selections.h"

namespace lotto49 {

namespace {

constexpr std::uint32_t kNoKey = RejectingSet::kNoKey;

struct Search {
  const DrawHistory& history;
  const ColumnSets& sets;
  int historyOffset;
  int range;
  int factor;
  int rowsUsed;
  const Draw& draw(int e) const {
    return history.rows[static_cast<std::size_t>(historyOffset) + static_cast<std::size_t>(e)];
  }
  std::uint32_t key(int row, int e) const { return rejectionKey(row, historyOffset + e); }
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
      if (sel.row < s.rowsUsed && 1 + count >= s.factor)
        keys[sel.rank] = std::min(keys[sel.rank], s.key(sel.row, e));
      if (!repeats) later[sel.rank] = static_cast<std::uint16_t>(count + 1);
    }
    if (repeats) {  // each combination once, after all of the draw's selections were judged
      std::array<std::uint32_t, kMostSelections> ranks;
      for (int i = 0; i < n; ++i)
        ranks[static_cast<std::size_t>(i)] = selections[static_cast<std::size_t>(i)].rank;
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
      for (int p = 0; p < passes; ++p)
        ++start[static_cast<std::size_t>(p)][(sel.rank >> (p * digitBits)) & digitMask];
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
                                           const RejectingSetVisitor& found, int threads) {
  if (range <= 0) return {};
  const int rowsUsed = std::clamp<int>(parameters.subsetRowCount, 0, kRowCount);
  const ColumnSets sets = columnSetsOf(tables);
  std::vector<int> sizes = testedSizesOf(sets, rowsUsed, parameters);

  auto findSize = [&](int k, Workspace& workspace) {
    const Search search{history, sets, historyOffset, range, parameters.exclusionFactors[k], rowsUsed};
    switch (k) {
      case 6:
        rejectingOfSize<6>(search, workspace);
        break;
      case 5:
        rejectingOfSize<5>(search, workspace);
        break;
      case 4:
        rejectingOfSize<4>(search, workspace);
        break;
      case 3:
        rejectingOfSize<3>(search, workspace);
        break;
      default:
        rejectingOfSize<2>(search, workspace);
        break;
    }
    workspace.found.size = k;
    found(workspace.found);
  };
  if (threads <= 1 || sizes.size() <= 1) {
    Workspace workspace;
    for (const int k : sizes) findSize(k, workspace);
    return sizes;
  }
  // The sizes side by side, largest first (the most work), each with a
  // workspace of its own; a failure comes out of the caller's thread.
  std::atomic<std::size_t> next{0};
  std::mutex failureMutex;
  std::exception_ptr failure;
  auto work = [&] {
    Workspace workspace;
    for (std::size_t i = next++; i < sizes.size(); i = next++) {
      try {
        findSize(sizes[i], workspace);
      } catch (...) {
        const std::lock_guard<std::mutex> lock(failureMutex);
        if (!failure) failure = std::current_exception();
      }
    }
  };
  {
    std::vector<std::jthread> pool;
    const int helpers = std::min(threads, static_cast<int>(sizes.size())) - 1;
    pool.reserve(static_cast<std::size_t>(helpers));
    for (int t = 0; t < helpers; ++t) pool.emplace_back(work);
    work();
  }
  if (failure) std::rethrow_exception(failure);
  return sizes;
}

}  // namespace lotto49
