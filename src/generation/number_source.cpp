/*
 * Produces repeatable pseudo-random numbers from a shuffle table. A refill sets the table and both
 * generator states from the current value state, so the seed must be set before it. Each draw then
 * picks a slot, replaces its entry and turns the old entry into a number, skipping marked and
 * removed ones.
 */
#include "generation/number_source.h"

#include <array>
#include <utility>

namespace lotto49 {

namespace {
int nextValue(int x) { return (13 * x + 177) % 283; }
int nextIndex(int x) { return (17 * x + 179) % 281; }
}  // namespace

NumberSource::NumberSource(const ReducedSet& reduced, std::function<void()> checkPoint)
    : checkPoint_(std::move(checkPoint)) {
  for (std::int16_t n : reduced)
    if (n >= 1 && n <= 49) removed_[static_cast<std::size_t>(n)] = true;
}

namespace {

// A refill is a function of the first value the generator gives: the 283
// possible tables, made once for the process (a backtest refills at every
// seed of every step).
struct Refill {
  std::array<std::int16_t, NumberSource::kTableSize> table{};
  int valueState = 0;
};

const std::array<Refill, 283>& refills() {
  static const std::array<Refill, 283> all = [] {
    std::array<Refill, 283> made{};
    for (int first = 0; first < 283; ++first) {
      Refill& r = made[static_cast<std::size_t>(first)];
      int state = first;
      for (std::size_t i = 0; i < r.table.size(); ++i) {
        // Entry 0 is the first value itself, so the generator steps 99 times and the saved state
        // equals the last entry.
        if (i > 0) state = nextValue(state);
        r.table[i] = static_cast<std::int16_t>(state);
      }
      r.valueState = state;
    }
    return made;
  }();
  return all;
}

}  // namespace

void NumberSource::refillTable() {
  checkPoint();
  const int first = nextValue(valueState_);
  if (first < 0) {  // a negative state (never a seed): step by step
    for (auto& entry : table_) {
      valueState_ = nextValue(valueState_);
      entry = static_cast<std::int16_t>(valueState_);
    }
  } else {
    const Refill& refill = refills()[static_cast<std::size_t>(first)];
    table_ = refill.table;
    valueState_ = refill.valueState;
  }
  indexState_ = nextIndex(valueState_);
}

int NumberSource::drawNumber() {
  checkPoint();
  for (int tries = 0; tries < kDeadEndTries; ++tries) {
    indexState_ = nextIndex(indexState_);
    // Scales an index state of 0..280 to a slot of 0..99. After seed 1 the state goes from 156 to
    // 21, slot 7; its entry 38 gives 49 * 38 / 283 + 1 = 7.
    const auto i = static_cast<std::size_t>(indexState_ * 100 / 281);
    const int v = table_[i];
    valueState_ = nextValue(valueState_);
    // The slot is refilled before the number is judged, so a skipped try also advances the
    // sequence.
    table_[i] = static_cast<std::int16_t>(valueState_);
    const int n = 49 * v / 283 + 1;
    if (marked_[static_cast<std::size_t>(n)]) continue;
    if (removed_[static_cast<std::size_t>(n)]) {
      checkPoint();
      continue;
    }
    // The mark lasts until clearMarks, even across a refill, which keeps the numbers of one line
    // distinct.
    marked_[static_cast<std::size_t>(n)] = true;
    return n;
  }
  return 0;
}

}  // namespace lotto49
