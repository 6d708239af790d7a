#pragma once
// The program on in-memory edges for the benchmarks: the test app with its
// keys stepped, one each time the program blocks for one, noting when it
// blocked, so that the time from a key to the next wait (the redrawn screen)
// can be read off.
#include <chrono>
#include <vector>

#include "support/test_app.h"

namespace lotto49::bench {

struct FakeProgram : testing::TestApp {
  FakeProgram() {
    terminal.onWait = [this](const Screen&) { waits.push_back(std::chrono::steady_clock::now()); };
  }
  FakeProgram(const FakeProgram&) = delete;
  FakeProgram& operator=(const FakeProgram&) = delete;

  std::vector<std::chrono::steady_clock::time_point> waits;  // one per blocking wait
};

}  // namespace lotto49::bench
