#include "generation/sliding_exclusion.h"

#include <algorithm>
#include <thread>

#include "generation/combination_rank.h"
#include "generation/rejecting_combinations.h"

namespace lotto49 {

namespace {

constexpr std::uint32_t kNoKey = RejectingSet::kNoKey;

int selectionsOfSize(int size, const Draw& draw, const ColumnSets& sets, Selections& out) {
  switch (size) {
    case 6:
      return selectionsOf<6>(draw, sets, out);
    case 5:
      return selectionsOf<5>(draw, sets, out);
    case 4:
      return selectionsOf<4>(draw, sets, out);
    case 3:
      return selectionsOf<3>(draw, sets, out);
    default:
      return selectionsOf<2>(draw, sets, out);
  }
}

// The smallest key among the occurrences, newest first, whose 1 + later
// draws reach the factor (the loop of rejectingBySorting).
class KeySearch {
 public:
  KeySearch(int factor, int rowsUsed) : factor_(factor), rowsUsed_(rowsUsed) {}
  // Whether older occurrences may still matter: always.
  bool occurrence(int draw, int row) {
    if (draw != lastDraw_) {
      later_ = seen_++;
      lastDraw_ = draw;
    }
    if (row < rowsUsed_ && 1 + later_ >= factor_) best_ = std::min(best_, rejectionKey(row, draw));
    return true;
  }
  std::uint32_t key() const { return best_; }

 private:
  int factor_;
  int rowsUsed_;
  int later_ = 0;
  int seen_ = 0;
  int lastDraw_ = -1;
  std::uint32_t best_ = kNoKey;
};

// The same when the range has gained a draw that holds the combination:
// every older draw has one later draw more, so only the occurrences of the
// draw that now has exactly factor - 1 later ones join those that reached
// the factor before. Stops past that draw.
class GrowthSearch {
 public:
  GrowthSearch(int factor, int rowsUsed, std::uint32_t before)
      : joining_(std::max(factor, 1) - 1), rowsUsed_(rowsUsed), best_(before) {}
  bool occurrence(int draw, int row) {
    if (draw != lastDraw_) {
      later_ = seen_++;
      lastDraw_ = draw;
      if (later_ > joining_) return false;
    }
    if (row < rowsUsed_ && later_ == joining_) best_ = std::min(best_, rejectionKey(row, draw));
    return true;
  }
  std::uint32_t key() const { return best_; }

 private:
  int joining_;
  int rowsUsed_;
  int later_ = 0;
  int seen_ = 0;
  int lastDraw_ = -1;
  std::uint32_t best_;
};

}  // namespace

SelectionIndex::SelectionIndex(const DrawHistory& history, const SubsetTables& tables,
                               const std::vector<int>& sizes)
    : sets_(columnSetsOf(tables)) {
  std::vector<int> indexed;
  for (const int size : sizes) {
    if (size < 2 || size > 6 || indexed_[static_cast<std::size_t>(size)]) continue;
    indexed_[static_cast<std::size_t>(size)] = true;
    indexed.push_back(size);
  }
  // The sizes side by side: each fills its own vectors.
  std::vector<std::jthread> pool;
  pool.reserve(indexed.size());
  for (const int size : indexed) pool.emplace_back([this, &history, size] { indexSize(history, size); });
}

void SelectionIndex::indexSize(const DrawHistory& history, int size) {
  const int draws = history.drawCount();
  const auto k = static_cast<std::size_t>(size);
  Selections selections;
  if (size <= 4) {
    std::vector<std::uint32_t>& start = start_[k];
    start.assign(combinationCount(size) + 1, 0);
    for (int e = 0; e < draws; ++e) {
      const int n = selectionsOfSize(size, history.rows[static_cast<std::size_t>(e)], sets_, selections);
      for (int i = 0; i < n; ++i) ++start[selections[static_cast<std::size_t>(i)].rank + 1];
    }
    for (std::size_t r = 1; r < start.size(); ++r) start[r] += start[r - 1];
    // start[r + 1] is where the occurrences of r end; filled from the back,
    // newest first, it ends where they begin, and the table moves down by
    // one. No second table of positions.
    entries_[k].resize(start.back());
    for (int e = draws - 1; e >= 0; --e) {
      const int n = selectionsOfSize(size, history.rows[static_cast<std::size_t>(e)], sets_, selections);
      for (int i = n - 1; i >= 0; --i) {
        const Selection& s = selections[static_cast<std::size_t>(i)];
        entries_[k][--start[s.rank + 1]] =
            (static_cast<std::uint32_t>(e) << 7) | static_cast<std::uint32_t>(s.row);
      }
    }
    std::copy(start.begin() + 1, start.end(), start.begin());
    start.back() = static_cast<std::uint32_t>(entries_[k].size());
    return;
  }
  std::vector<std::uint64_t>& items = items_[k];
  // Counted first: a growing vector would hold up to twice its room.
  std::size_t total = 0;
  for (int e = 0; e < draws; ++e)
    total += static_cast<std::size_t>(
        selectionsOfSize(size, history.rows[static_cast<std::size_t>(e)], sets_, selections));
  items.reserve(total);
  for (int e = 0; e < draws; ++e) {
    const int n = selectionsOfSize(size, history.rows[static_cast<std::size_t>(e)], sets_, selections);
    for (int i = 0; i < n; ++i) {
      const Selection& s = selections[static_cast<std::size_t>(i)];
      items.push_back((std::uint64_t{s.rank} << 23) | (static_cast<std::uint64_t>(e) << 7) |
                      static_cast<std::uint64_t>(s.row));
    }
  }
  std::sort(items.begin(), items.end());
}

namespace {

// The key of one combination from its occurrences begin .. end - 1, oldest
// first, in the range of draws first .. last, as the search finds it.
template <class Search>
std::uint32_t keyAmong(const std::uint32_t* begin, const std::uint32_t* end, int first, int last,
                       Search search) {
  const std::uint32_t* newest = std::upper_bound(begin, end, (static_cast<std::uint32_t>(last) << 7) | 0x7F);
  for (const std::uint32_t* p = newest; p != begin;) {
    --p;
    const int draw = static_cast<int>(*p >> 7);
    if (draw < first || !search.occurrence(draw, static_cast<int>(*p & 0x7F))) break;
  }
  return search.key();
}

// The same for items of one rank, rank << 23 | draw << 7 | row.
template <class Search>
std::uint32_t keyAmong(const std::uint64_t* begin, const std::uint64_t* end, int first, int last,
                       Search search) {
  const std::uint64_t rank = *begin & ~std::uint64_t{0x7FFFFF};
  const std::uint64_t* newest =
      std::upper_bound(begin, end, rank | (static_cast<std::uint64_t>(last) << 7) | 0x7F);
  for (const std::uint64_t* p = newest; p != begin;) {
    --p;
    const int draw = static_cast<int>((*p >> 7) & 0xFFFF);
    if (draw < first || !search.occurrence(draw, static_cast<int>(*p & 0x7F))) break;
  }
  return search.key();
}

}  // namespace

template <class Search>
std::uint32_t SelectionIndex::keyOfRank(int size, std::uint32_t rank, int first, int last,
                                        Search search) const {
  const auto k = static_cast<std::size_t>(size);
  if (size <= 4) {
    const std::uint32_t* entries = entries_[k].data();
    return keyAmong(entries + start_[k][rank], entries + start_[k][rank + 1], first, last, search);
  }
  // One search for the newest occurrence in the range; the older ones of
  // the same rank lie just before it.
  const std::uint64_t* items = items_[k].data();
  const std::uint64_t* newest =
      std::upper_bound(items, items + items_[k].size(),
                       (std::uint64_t{rank} << 23) | (static_cast<std::uint64_t>(last) << 7) | 0x7F);
  for (const std::uint64_t* p = newest; p != items;) {
    --p;
    if (*p >> 23 != rank) break;
    const int draw = static_cast<int>((*p >> 7) & 0xFFFF);
    if (draw < first || !search.occurrence(draw, static_cast<int>(*p & 0x7F))) break;
  }
  return search.key();
}

std::uint32_t SelectionIndex::keyIn(int size, std::uint32_t rank, int first, int last, int factor,
                                    int rowsUsed) const {
  return keyOfRank(size, rank, first, last, KeySearch(factor, rowsUsed));
}

std::uint32_t SelectionIndex::keyGrown(int size, std::uint32_t rank, int first, int last, int factor,
                                       int rowsUsed, std::uint32_t before) const {
  return keyOfRank(size, rank, first, last, GrowthSearch(factor, rowsUsed, before));
}

void SelectionIndex::appendKeysIn(int size, int first, int last, int factor, int rowsUsed,
                                  std::vector<RankedKey>& out) const {
  const auto k = static_cast<std::size_t>(size);
  if (size <= 4) {
    const std::vector<std::uint32_t>& start = start_[k];
    const std::uint32_t* entries = entries_[k].data();
    for (std::size_t r = 0; r + 1 < start.size(); ++r) {
      if (start[r] == start[r + 1]) continue;
      const std::uint32_t key =
          keyAmong(entries + start[r], entries + start[r + 1], first, last, KeySearch(factor, rowsUsed));
      if (key != kNoKey) out.push_back({static_cast<std::uint32_t>(r), key});
    }
    return;
  }
  // The items of one rank follow each other: no search for where they begin.
  const std::uint64_t* items = items_[k].data();
  const std::size_t count = items_[k].size();
  for (std::size_t i = 0; i < count;) {
    const std::uint64_t rank = items[i] >> 23;
    std::size_t j = i + 1;
    while (j < count && items[j] >> 23 == rank) ++j;
    const std::uint32_t key = keyAmong(items + i, items + j, first, last, KeySearch(factor, rowsUsed));
    if (key != kNoKey) out.push_back({static_cast<std::uint32_t>(rank), key});
    i = j;
  }
}

void SlidingExclusion::startAfresh(const ProgramParameters& parameters, int historyOffset, int range) {
  valid_ = false;
  const int rowsUsed = std::clamp<int>(parameters.subsetRowCount, 0, kRowCount);
  const std::vector<int> sizes =
      range > 0 ? testedSizesOf(index_.columnSets(), rowsUsed, parameters) : std::vector<int>{};
  const bool indexed = std::all_of(sizes.begin(), sizes.end(), [&](int k) { return index_.holds(k); });
  if (!indexed) {
    test_ = ExclusionTest(history_, tables_, parameters, historyOffset, range);
    return;
  }
  test_ = ExclusionTest();
  test_.testedSizes_ = sizes;
  const int first = historyOffset;
  const int last = historyOffset + range - 1;
  for (const int k : sizes) {
    const int factor = parameters.exclusionFactors[k];
    RejectingSet set;
    set.size = k;
    set.compact = true;
    index_.appendKeysIn(k, first, last, factor, rowsUsed, set.byRank);
    test_.keys_[static_cast<std::size_t>(k)].assign(set);
  }
  valid_ = range > 0;  // an empty range tests no size: the next one starts afresh
  setting_.rowsUsed = rowsUsed;
  for (int k = 2; k <= 6; ++k) setting_.factors[static_cast<std::size_t>(k)] = parameters.exclusionFactors[k];
  first_ = first;
  last_ = last;
}

void SlidingExclusion::reviewDraw(int row, bool grown) {
  const Draw& draw = history_.rows[static_cast<std::size_t>(row)];
  Selections selections;
  for (const int k : test_.testedSizes_) {
    RejectingKeys& keys = test_.keys_[static_cast<std::size_t>(k)];
    const int factor = setting_.factors[static_cast<std::size_t>(k)];
    const int n = selectionsOfSize(k, draw, index_.columnSets(), selections);
    for (int i = 0; i < n; ++i) {
      const std::uint32_t rank = selections[static_cast<std::size_t>(i)].rank;
      const std::uint32_t before = keys.keyOf(rank);
      const std::uint32_t key =
          grown ? index_.keyGrown(k, rank, first_, last_, factor, setting_.rowsUsed, before)
                : index_.keyIn(k, rank, first_, last_, factor, setting_.rowsUsed);
      if (key != before) keys.change(rank, key);
    }
  }
}

const ExclusionTest& SlidingExclusion::test(const ProgramParameters& parameters, int historyOffset,
                                            int range) {
  Setting setting;
  setting.rowsUsed = std::clamp<int>(parameters.subsetRowCount, 0, kRowCount);
  for (int k = 2; k <= 6; ++k) setting.factors[static_cast<std::size_t>(k)] = parameters.exclusionFactors[k];
  const int first = historyOffset;
  const int last = historyOffset + range - 1;
  const bool follows = valid_ && range > 0 && setting == setting_ && last == last_ + 1 &&
                       (first == first_ || first == first_ + 1);
  if (!follows) {
    startAfresh(parameters, historyOffset, range);
    return test_;
  }
  const int left = first_;
  first_ = first;
  last_ = last;
  // The new draw only adds keys (a key of the draw that leaves is
  // replaced next); the combinations of the draw that leaves are looked up
  // in full.
  reviewDraw(last, true);
  if (first > left) reviewDraw(left, false);
  return test_;
}

}  // namespace lotto49
