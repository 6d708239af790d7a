#pragma once
// The rejecting combinations of one size, looked up by colex rank
// (rejecting_combinations.h). Sizes up to four keep a key for every rank.
// Five numbers: one bit per rank, and the keys of the set bits in rank
// order, found by counting the bits below. A compact set (the backtest's
// tables, one per worker) keeps four numbers as counted bits, and five
// numbers, when few reject, as six numbers are kept. Six numbers (at most seven per
// draw among 13,983,816): the sorted combinations behind a small filter of
// hashed ranks. Only the five- and six-number combinations that occur take
// room.
#include <bit>
#include <cstdint>
#include <vector>

#include "generation/rejecting_combinations.h"

namespace lotto49 {

class RejectingKeys {
 public:
  static constexpr std::uint32_t kNoKey = RejectingSet::kNoKey;

  // Takes the vectors of the set.
  void assign(RejectingSet& combinations);

  // Sets the key of one combination of the assigned size; kNoKey: it no
  // longer rejects. Cheap for one combination at a time (a range moved on
  // by a draw changes a few).
  void change(std::uint32_t rank, std::uint32_t key);
  // The key of a combination of the assigned size.
  std::uint32_t keyOf(std::uint32_t rank) const {
    if (counted_) return countedBitsKey(rank);
    if (filtered_) return filteredKey(rank);
    return keys_[rank];
  }

  // Held otherwise than key<size> expects (four numbers as counted bits,
  // five numbers filtered): keyOf finds them.
  bool compacted() const { return compacted_; }

  // The key of a combination of `size` numbers, or kNoKey when it does not
  // reject. REQUIRES: the table holds that size, not compacted.
  template <int size>
  std::uint32_t key(std::uint32_t rank) const {
    if constexpr (size <= 4) {
      return keys_[rank];
    } else if constexpr (size == 5) {
      return countedBitsKey(rank);
    } else {
      return filteredKey(rank);
    }
  }

 private:
  std::uint32_t countedBitsKey(std::uint32_t rank) const {
    // Branch-free: hits and misses alternate unpredictably from one
    // candidate to the next. A miss reads a neighbouring key (or the closing
    // kNoKey) and is then replaced by kNoKey.
    const std::size_t w = rank >> 6;
    const std::uint64_t word = present_[w];
    const std::uint64_t below = word & ((std::uint64_t{1} << (rank & 63)) - 1);
    const std::uint32_t key = keys_[keysBefore_[w] + static_cast<std::uint32_t>(std::popcount(below))];
    return ((word >> (rank & 63)) & 1) != 0 ? key : kNoKey;
  }
  std::uint32_t filteredKey(std::uint32_t rank) const {
    const std::uint32_t h = hashed(rank);
    if (((present_[h >> 6] >> (h & 63)) & 1) == 0) return kNoKey;
    return searchedKey(rank);
  }
  std::uint32_t searchedKey(std::uint32_t rank) const;
  void fillFilter();
  // Fibonacci hashing into the filter's bits.
  std::uint32_t hashed(std::uint32_t rank) const { return (rank * 2654435769u) >> hashShift_; }

  std::vector<std::uint64_t> present_;     // per rank, or per hashed rank when filtered
  std::vector<std::uint32_t> keysBefore_;  // keys in the words before each word
  std::vector<std::uint32_t> keys_;        // per rank, or of the set bits and then kNoKey
  std::vector<RankedKey> sorted_;          // when filtered
  int hashShift_ = 0;
  void countBits(const std::vector<RankedKey>& sorted, std::uint32_t rankCount);
  int size_ = 0;
  bool counted_ = false;    // present_ per rank, keysBefore_, keys_ of the set bits
  bool filtered_ = false;   // present_ per hashed rank, sorted_
  bool compacted_ = false;  // counted_ or filtered_ where key<size_> expects the other
};

}  // namespace lotto49
