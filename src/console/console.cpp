#include "console/console.h"

#include <algorithm>

namespace lotto49 {

namespace {

// The terminal is asked for keys only every this many check points: a check
// point runs millions of times inside the computations and must stay cheap.
constexpr unsigned kPollEvery = 64;
// Progress on the screen is shown at most this often from check points.
constexpr std::chrono::milliseconds kPresentInterval{80};
// Type-ahead beyond this is dropped (a key held down during a long run).
constexpr std::size_t kQueueLimit = 1024;

}  // namespace

Console::Console(Terminal& terminal) : terminal_(terminal), scheme_(ColourScheme::forDisplay(false)) {
  screen_.setColours(scheme_.normal);
}

void Console::chooseColourScheme() {
  scheme_ = ColourScheme::forDisplay(terminal_.isMonochrome());
  setNormal();
}

void Console::writeAt(int row, int column, std::string_view text) {
  screen_.moveCursor(row, column, false);
  screen_.write(text);
}

void Console::writeLineAt(int row, int column, std::string_view text) {
  screen_.moveCursor(row, column, false);
  screen_.writeLine(text);
}

void Console::pump() {
  for (Key key = terminal_.pollKey(); !key.empty(); key = terminal_.pollKey()) {
    if (abortEnabled_ && key == keys::kF4) {
      abortPending_ = true;
    } else if (queue_.size() < kQueueLimit) {
      queue_.push_back(std::move(key));
    }
  }
}

bool Console::takeKey(Key& key) {
  while (!queue_.empty()) {
    Key front = std::move(queue_.front());
    queue_.pop_front();
    // An F4 that was queued while the trap was off is captured once the trap
    // is on: while enabled, F4 never reaches a reader.
    if (abortEnabled_ && front == keys::kF4) {
      abortPending_ = true;
      continue;
    }
    key = std::move(front);
    return true;
  }
  return false;
}

Key Console::readKey() {
  pump();
  Key key;
  takeKey(key);
  return key;
}

Key Console::waitKey() {
  Key key;
  for (;;) {
    pump();
    if (takeKey(key)) return key;
    present();
    terminal_.waitForKey(std::nullopt);
  }
}

Key Console::waitKeyWithCheckPoints() {
  Key key;
  for (;;) {
    pump();
    checkAbortPending();
    if (takeKey(key)) return key;
    present();
    terminal_.waitForKey(std::nullopt);
  }
}

Key Console::upperCase(const Key& key) {
  // Extended keys keep their scan code: their second byte is no letter.
  if (key.size() == 2 && key[0] == '\0') return key;
  Key out = key;
  for (char& c : out) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return out;
}

void Console::beep(int ticks) { terminal_.beep(std::max(ticks, 1)); }

void Console::timedWait(int seconds) {
  using std::chrono::milliseconds;
  using std::chrono::steady_clock;
  present();
  pump();
  if (!queue_.empty()) return;
  const auto deadline = steady_clock::now() + std::chrono::seconds(std::max(seconds, 0));
  for (;;) {
    const auto left = std::chrono::ceil<milliseconds>(deadline - steady_clock::now());
    if (left.count() <= 0) return;
    if (!terminal_.waitForKey(left)) return;
    pump();
    // A captured F4 is no key for the reader; keep waiting for a real one.
    if (!queue_.empty()) return;
  }
}

void Console::enableAbortKey() { abortEnabled_ = true; }

void Console::disableAbortKey() {
  abortEnabled_ = false;
  abortPending_ = false;
}

void Console::checkAbortPending() {
  if (abortPending_ && abortEnabled_) {
    abortPending_ = false;
    throw UserAbort{};
  }
}

void Console::pollAbortKey() {
  if (pollCounter_++ % kPollEvery == 0) {
    pump();
    presentAtMostEvery(kPresentInterval);
  }
  checkAbortPending();
}

void Console::present() {
  terminal_.present(screen_);
  lastPresent_ = std::chrono::steady_clock::now();
}

void Console::presentAtMostEvery(std::chrono::milliseconds interval) {
  if (std::chrono::steady_clock::now() - lastPresent_ >= interval) present();
}

}  // namespace lotto49
