#pragma once
// The seeded number source of the generation: a 100-entry shuffle table fed
// by the value generator x -> (13x + 177) mod 283 and read through the index
// generator x -> (17x + 179) mod 281. No real randomness: the same seeds and
// removed numbers always give the same numbers.
//
// A table entry holds the integer v of v / 283; every formula that uses an
// entry is evaluated exactly in integers (floor(49 v / 283) + 1), which is
// what the single-precision form gives for every v in 0..282.
#include <array>
#include <cstdint>
#include <functional>

#include "formats/program_parameters.h"

namespace lotto49 {

class NumberSource {
 public:
  static constexpr int kTableSize = 100;
  // The value state from which the 300th attempt of a game refills the table;
  // it behaves like 0 (its successor is 177).
  static constexpr int kRefillStart = 283;
  // drawNumber gives up after this many tries without an allowed number.
  // Every number the source can still give comes within 282 tries (each slot
  // on the index orbit, at most 140 long, is read within 140 steps, and each
  // value of the 141-long value cycle is written within 141 steps and read at
  // the slot's next visit); the bound is far above that, so it only ends a
  // call that would never return.
  static constexpr int kDeadEndTries = 20000;

  // `checkPoint` is called where a running generation serves the abort key.
  explicit NumberSource(const ReducedSet& reduced, std::function<void()> checkPoint = {});

  void setValueState(int value) { valueState_ = value; }
  // Refills all 100 entries from the value generator, then derives the index state.
  void refillTable();
  // The next number 1..49 that is neither marked nor removed; it is marked.
  // 0 when no such number can ever come (a dead end).
  int drawNumber();
  void clearMarks() { marked_.fill(false); }

  int valueState() const { return valueState_; }
  int indexState() const { return indexState_; }
  // REQUIRES: 1 <= i <= 100. The integer v of entry i (= v / 283).
  int tableValue(int i) const { return table_[static_cast<std::size_t>(i - 1)]; }

 private:
  void checkPoint() {
    if (checkPoint_) checkPoint_();
  }

  std::array<std::int16_t, kTableSize> table_{};
  int valueState_ = 0;
  int indexState_ = 0;
  std::array<bool, 50> marked_{};
  std::array<bool, 50> removed_{};
  std::function<void()> checkPoint_;
};

}  // namespace lotto49
