/*
 * Stores one size's rejecting combinations in one of three forms and answers what key a rank has.
 * assign picks the form from the size, the compact flag and the number of combinations, and sets
 * the flags that change and keyOf branch on. The plain form indexes keys by rank, the counted form
 * finds a key's position by counting bits, and the filtered form asks a hashed bit before
 * searching a sorted list. assign must come first, since the other methods rely on its vectors and
 * flags.
 */
#include "generation/rejecting_keys.h"

#include <algorithm>
#include <utility>

#include "generation/combination_rank.h"

namespace lotto49 {

void RejectingKeys::assign(RejectingSet& combinations) {
  size_ = combinations.size;
  // An object can be assigned again: countBits appends to keys_, so leftover keys would shift
  // every position.
  present_.clear();
  keysBefore_.clear();
  keys_.clear();
  sorted_.clear();
  counted_ = false;
  filtered_ = false;
  compacted_ = false;
  if (combinations.compact && combinations.size == 4) {
    // The bits take a thirtieth of the room of a key per rank.
    counted_ = compacted_ = true;
    countBits(combinations.byRank, combinationCount(4));
    return;
  }
  // Sixteen filter bits and a sorted entry per combination against a bit
  // and a half per rank: the filter is smaller below about 1 in 50.
  if (combinations.compact && combinations.size == 5 &&
      combinations.byRank.size() * 50 < combinationCount(5)) {
    // With C(49, 5) = 1906884 ranks, 38137 combinations still get the filter, while 38138 get
    // counted bits.
    filtered_ = compacted_ = true;
    sorted_ = std::move(combinations.byRank);
    fillFilter();
    return;
  }
  if (combinations.size <= 4) {
    if (combinations.keyOfRank.empty()) {  // given by rank
      keys_.assign(combinationCount(combinations.size), kNoKey);
      for (const RankedKey& c : combinations.byRank) keys_[c.rank] = c.key;
    } else {
      keys_ = std::move(combinations.keyOfRank);
    }
    return;
  }
  if (combinations.size == 6) {
    filtered_ = true;
    sorted_ = std::move(combinations.byRank);
    fillFilter();
    return;
  }
  counted_ = true;
  countBits(combinations.byRank, combinationCount(5));
}

// Expects ascending, distinct ranks: the n-th key pushed must belong to the n-th set bit.
void RejectingKeys::countBits(const std::vector<RankedKey>& sorted, std::uint32_t rankCount) {
  const std::size_t words = (rankCount + 63) / 64;
  present_.assign(words, 0);
  keysBefore_.assign(words, 0);
  keys_.reserve(sorted.size() + 1);
  for (const RankedKey& c : sorted) {
    present_[c.rank >> 6] |= std::uint64_t{1} << (c.rank & 63);
    keys_.push_back(c.key);
  }
  // A miss above the highest set bit reads one place past the last real key; this entry keeps that
  // read in bounds, even for an empty set.
  keys_.push_back(kNoKey);
  std::uint32_t before = 0;
  for (std::size_t w = 0; w < words; ++w) {
    keysBefore_[w] = before;
    before += static_cast<std::uint32_t>(std::popcount(present_[w]));
  }
}

void RejectingKeys::fillFilter() {
  // A bit per rank would take 1.7 MB for at most seven combinations per
  // draw. About sixteen filter bits per combination keep the searches for
  // misses few.
  const int bits = std::max(6, static_cast<int>(std::bit_width(sorted_.size())) + 4);
  hashShift_ = 32 - bits;
  present_.assign((std::size_t{1} << bits) / 64, 0);
  for (const RankedKey& c : sorted_) {
    const std::uint32_t h = hashed(c.rank);
    present_[h >> 6] |= std::uint64_t{1} << (h & 63);
  }
}

void RejectingKeys::change(std::uint32_t rank, std::uint32_t key) {
  if (!counted_ && !filtered_) {
    keys_[rank] = key;
    return;
  }
  if (filtered_) {
    const auto it = std::lower_bound(sorted_.begin(), sorted_.end(), rank,
                                     [](const RankedKey& c, std::uint32_t r) { return c.rank < r; });
    const bool present = it != sorted_.end() && it->rank == rank;
    if (present && key != kNoKey) {
      it->key = key;
    } else if (present) {
      sorted_.erase(it);  // its filter bit stays: a search then finds nothing
    } else if (key != kNoKey) {
      sorted_.insert(it, RankedKey{rank, key});
      // Below eight bits per combination the filter is rebuilt larger, which also clears bits left
      // by erased ones. 65536 bits last until the 8193rd combination.
      if (sorted_.size() * 8 > present_.size() * 64) {
        fillFilter();
      } else {
        const std::uint32_t h = hashed(rank);
        present_[h >> 6] |= std::uint64_t{1} << (h & 63);
      }
    }
    return;
  }
  const std::size_t w = rank >> 6;
  const std::uint64_t bit = std::uint64_t{1} << (rank & 63);
  const bool present = (present_[w] & bit) != 0;
  // Set bits below the rank give its key's position, or where a new key must go to keep rank
  // order.
  const std::size_t at = keysBefore_[w] + static_cast<std::uint32_t>(std::popcount(present_[w] & (bit - 1)));
  if (present && key != kNoKey) {
    keys_[at] = key;
    return;
  }
  if (!present && key == kNoKey) return;
  if (present) {
    keys_.erase(keys_.begin() + static_cast<std::ptrdiff_t>(at));
    present_[w] &= ~bit;
    // Word w's own count covers only earlier words, so it stays.
    for (std::size_t after = w + 1; after < keysBefore_.size(); ++after) --keysBefore_[after];
  } else {
    keys_.insert(keys_.begin() + static_cast<std::ptrdiff_t>(at), key);
    present_[w] |= bit;
    for (std::size_t after = w + 1; after < keysBefore_.size(); ++after) ++keysBefore_[after];
  }
}

std::uint32_t RejectingKeys::searchedKey(std::uint32_t rank) const {
  const auto it = std::lower_bound(sorted_.begin(), sorted_.end(), rank,
                                   [](const RankedKey& c, std::uint32_t r) { return c.rank < r; });
  return it != sorted_.end() && it->rank == rank ? it->key : kNoKey;
}

}  // namespace lotto49
