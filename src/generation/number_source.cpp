/*
 * Draws numbers through a shuffle table: each try reads the slot chosen by the index state and
 * refills it with the next value, even if the number is then refused. The value state is set and
 * the table refilled before the first draw; marks last until cleared.
 */
#include "generation/number_source.h"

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

void NumberSource::refillTable() {
  checkPoint();
  for (auto& entry : table_) {
    valueState_ = nextValue(valueState_);
    entry = static_cast<std::int16_t>(valueState_);
  }
  indexState_ = nextIndex(valueState_);
}

int NumberSource::drawNumber() {
  checkPoint();
  for (int tries = 0; tries < kDeadEndTries; ++tries) {
    indexState_ = nextIndex(indexState_);
    // Scales 0..280 to slots 0..99: index 21 reads slot 2100 / 281 = 7.
    const auto i = static_cast<std::size_t>(indexState_ * 100 / 281);
    const int v = table_[i];
    valueState_ = nextValue(valueState_);
    table_[i] = static_cast<std::int16_t>(valueState_);
    const int n = 49 * v / 283 + 1;
    if (marked_[static_cast<std::size_t>(n)]) continue;
    if (removed_[static_cast<std::size_t>(n)]) {
      checkPoint();
      continue;
    }
    marked_[static_cast<std::size_t>(n)] = true;
    return n;
  }
  return 0;
}

}  // namespace lotto49
