#pragma once
// The exclusion test of one history after the other, each the one before
// with one more draw, as the backtest runs them: the test of every range,
// moved from the last.
//
// A combination's key (rejecting_combinations.h) depends only on the draws
// of the range that hold it. When a draw enters the range and perhaps the
// oldest leaves, only the combinations those draws hold can change, and each
// is looked up again among its own draws, which an index of the whole
// history gives at once.
#include <array>
#include <cstdint>
#include <vector>

#include "formats/draw_history.h"
#include "formats/program_parameters.h"
#include "generation/draw_selections.h"
#include "generation/exclusion_check.h"
#include "generation/subset_tables.h"

namespace lotto49 {

// For each indexed size, where each combination is a selection in a whole
// history: its draws, oldest first, with the rows. Read-only once made: one
// serves every worker of a backtest.
class SelectionIndex {
 public:
  // Indexes the given sizes (2..6) over every draw of the history, the
  // sizes side by side on threads of their own.
  SelectionIndex(const DrawHistory& history, const SubsetTables& tables, const std::vector<int>& sizes);

  bool holds(int size) const { return indexed_[static_cast<std::size_t>(size)]; }
  const ColumnSets& columnSets() const { return sets_; }
  // The key of a combination of `size` numbers in the range of draws
  // first .. last (0-based, both included), as findRejectingCombinations
  // finds it; kNoKey when it does not reject there.
  std::uint32_t keyIn(int size, std::uint32_t rank, int first, int last, int factor, int rowsUsed) const;
  // The same when draw `last` holds the combination and `before` is its
  // key in first .. last - 1 (or in first - 1 .. last - 1, when it did not
  // come from draw first - 1): only the occurrences that the new draw
  // brings to the factor are read.
  std::uint32_t keyGrown(int size, std::uint32_t rank, int first, int last, int factor, int rowsUsed,
                         std::uint32_t before) const;
  // The combinations of `size` numbers that reject in that range, with
  // their keys (as keyIn gives them), ascending by rank: one walk over the
  // index.
  void appendKeysIn(int size, int first, int last, int factor, int rowsUsed,
                    std::vector<RankedKey>& out) const;

 private:
  void indexSize(const DrawHistory& history, int size);
  template <class Search>
  std::uint32_t keyOfRank(int size, std::uint32_t rank, int first, int last, Search search) const;

  ColumnSets sets_;
  std::array<bool, 7> indexed_{};
  // Sizes 2..4: the occurrences of rank r are entries_[start_[r] ..
  // start_[r + 1] - 1], each draw << 7 | row, oldest first.
  std::array<std::vector<std::uint32_t>, 5> start_;
  std::array<std::vector<std::uint32_t>, 5> entries_;
  // Sizes 5 and 6: rank << 23 | draw << 7 | row, ascending.
  std::array<std::vector<std::uint64_t>, 7> items_;
};

class SlidingExclusion {
 public:
  // REQUIRES: the index outlives this and was made from `history`.
  SlidingExclusion(const DrawHistory& history, const SubsetTables& tables, const SelectionIndex& index)
      : history_(history), tables_(tables), index_(index) {}

  // ExclusionTest(history, tables, parameters, historyOffset, range): the
  // test moved on when the call before had the same rows and factors and a
  // range that ended one draw earlier and started at the same draw or the
  // one before; otherwise made afresh from the index (or, for a size it
  // lacks, from the history).
  const ExclusionTest& test(const ProgramParameters& parameters, int historyOffset, int range);

 private:
  struct Setting {
    int rowsUsed = -1;
    std::array<int, 7> factors{};
    friend bool operator==(const Setting&, const Setting&) = default;
  };
  void startAfresh(const ProgramParameters& parameters, int historyOffset, int range);
  // The keys of the combinations of draw `row` looked up again; `grown`:
  // it is the draw the range gained (keyGrown).
  void reviewDraw(int row, bool grown);

  const DrawHistory& history_;
  const SubsetTables& tables_;
  const SelectionIndex& index_;
  ExclusionTest test_;
  bool valid_ = false;
  Setting setting_;
  int first_ = 0;  // the range: draws first_ .. last_ (0-based)
  int last_ = -1;
};

}  // namespace lotto49
