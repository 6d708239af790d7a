#pragma once
// The program on in-memory edges for the benchmarks: the scripted terminal
// of the session tests, which hands out one key each time the program blocks
// for one, noting when it blocked, so that the time from a key to the next
// wait (the redrawn screen) can be read off.
#include <chrono>
#include <optional>
#include <vector>

#include "session/fault_harness.h"

namespace lotto49::bench {

class TimedTerminal : public faults::ScriptTerminal {
 public:
  bool waitForKey(std::optional<std::chrono::milliseconds> timeout) override {
    if (!timeout) waits.push_back(std::chrono::steady_clock::now());
    return ScriptTerminal::waitForKey(timeout);
  }
  std::vector<std::chrono::steady_clock::time_point> waits;  // one per blocking wait
};

struct FakeProgram {
  TimedTerminal terminal;
  Console console{terminal};
  FakeFileSystem fs;
  FixedClock clock{DateTime{2026, 12, 22, 14, 30, 5}};
  FakePrinter printer;
  FixedMemoryProbe memory{64LL << 20};
  App app{console, fs, clock, printer, memory, {}, {}};

  FakeProgram() { console.chooseColourScheme(); }
};

}  // namespace lotto49::bench
