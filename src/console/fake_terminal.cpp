/*
 * Hands scripted keys to the code under test by one of two routes. Normally pollKey takes from a
 * queue that release tops up with delayed keys. Once stepping starts, it returns only what an
 * untimed waitForKey has put into released_, so typed keys stay unread.
 */
#include "console/fake_terminal.h"

namespace lotto49 {

void FakeTerminal::type(std::string_view text) {
  for (const char c : text) keys_.push_back(Key(1, c));
}

void FakeTerminal::press(const Key& key) { keys_.push_back(key); }

void FakeTerminal::pressAfterPolls(const Key& key, int polls) { delayed_.emplace_back(polls, key); }

void FakeTerminal::step(std::string_view keys) {
  stepping_ = true;
  for (const char c : keys) steps_.push_back(Key(1, c));
}

void FakeTerminal::stepFirst(const Key& key) {
  stepping_ = true;
  steps_.push_front(key);
}

void FakeTerminal::present(const Screen& screen) {
  ++presents_;
  lastPresented_ = screen;
  if (onPresent) onPresent(screen);
}

// A key delayed by 2 polls is counted down to 1 and 0 by two calls and joins the queue on the
// third.
void FakeTerminal::release() {
  for (auto it = delayed_.begin(); it != delayed_.end();) {
    if (it->first <= 0) {
      keys_.push_back(std::move(it->second));
      it = delayed_.erase(it);
    } else {
      --it->first;
      ++it;
    }
  }
}

Key FakeTerminal::pollKey() {
  if (onPoll) onPoll();
  if (stepping_) {
    if (!released_) return {};
    Key key = std::move(*released_);
    released_.reset();
    return key;
  }
  release();
  if (keys_.empty()) return {};
  Key key = std::move(keys_.front());
  keys_.pop_front();
  return key;
}

bool FakeTerminal::waitForKey(std::optional<std::chrono::milliseconds> timeout) {
  if (timeout) {
    // No time passes here: the timeout is recorded and the wait returns at once.
    waits_.push_back(timeout->count());
    if (onTimedWait) onTimedWait(lastPresented_);
    return !stepping_ && !keys_.empty();
  }
  // Runs before the SessionEnd checks, so the hook also sees the screen on which the script runs
  // out.
  if (onWait) onWait(lastPresented_);
  if (stepping_) {
    if (steps_.empty()) throw SessionEnd{};
    released_ = std::move(steps_.front());
    steps_.pop_front();
    return true;
  }
  // Waiting for ever passes the time that delayed keys wait for.
  if (keys_.empty()) {
    for (auto& [polls, key] : delayed_) keys_.push_back(std::move(key));
    delayed_.clear();
  }
  if (keys_.empty()) throw SessionEnd{};
  return true;
}

}  // namespace lotto49
