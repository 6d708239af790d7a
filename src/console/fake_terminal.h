#pragma once
// A scripted Terminal for tests: keys come from a queue, beeps, waits and
// presents are recorded. Waiting for a key on an empty queue ends the session
// by throwing SessionEnd, so a test runs the program until its script is used up.
#include <chrono>
#include <deque>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "console/terminal.h"

namespace lotto49 {

struct SessionEnd {};

class FakeTerminal : public Terminal {
 public:
  explicit FakeTerminal(bool monochrome = false) : monochrome_(monochrome) {}

  // Queues every byte of `text` as one ordinary key.
  void type(std::string_view text);
  void press(const Key& key);
  // Queues a key that becomes visible only after `polls` further pollKey calls
  // (to press F4 in the middle of a computation). A wait without timeout
  // releases the delayed keys at once.
  void pressAfterPolls(const Key& key, int polls);
  // Steps: every byte of `keys` as one ordinary key, handed out one at a time,
  // each at a wait without timeout, so that the screen the user sees at every
  // wait can be looked at (keys typed ahead would never let the program
  // block). Once stepping, no key ends a timed wait early.
  void step(std::string_view keys);
  // Hands out `key` at the next wait without timeout, before the other steps.
  void stepFirst(const Key& key);
  bool stepsUsedUp() const { return steps_.empty(); }

  // Called with the screen as last presented: after every present, at every
  // wait without timeout (before a key is handed out) and at every timed wait.
  std::function<void(const Screen&)> onPresent;
  std::function<void(const Screen&)> onWait;
  std::function<void(const Screen&)> onTimedWait;
  // Called before every look for a key.
  std::function<void()> onPoll;

  void present(const Screen& screen) override;
  Key pollKey() override;
  bool waitForKey(std::optional<std::chrono::milliseconds> timeout) override;
  void beep(int ticks) override { beeps_.push_back(ticks); }
  bool isMonochrome() const override { return monochrome_; }

  const std::vector<int>& beeps() const { return beeps_; }
  // The timeouts of every timed wait, in milliseconds.
  const std::vector<long long>& waits() const { return waits_; }
  int presentCount() const { return presents_; }
  // The screen as last presented.
  const Screen& lastPresented() const { return lastPresented_; }
  bool queueEmpty() const { return keys_.empty() && delayed_.empty(); }

 private:
  void release();

  bool monochrome_;
  std::deque<Key> keys_;
  std::deque<std::pair<int, Key>> delayed_;
  bool stepping_ = false;
  std::deque<Key> steps_;
  std::optional<Key> released_;
  std::vector<int> beeps_;
  std::vector<long long> waits_;
  int presents_ = 0;
  Screen lastPresented_;
};

}  // namespace lotto49
