#pragma once
// TextConsole: the one screen-and-keyboard service of the program. It owns the
// Screen model, the colour scheme, the key queue and the F4 trap, and shows the
// screen on its Terminal whenever the program waits for a key or passes a
// check point (rate-limited).
#include <array>
#include <chrono>
#include <deque>
#include <string>
#include <string_view>

#include "console/colour.h"
#include "console/keys.h"
#include "console/screen.h"
#include "console/terminal.h"

namespace lotto49 {

// Thrown by pollAbortKey when F4 was pressed while the trap was enabled. The
// main loop catches it and runs the abort sequence.
struct UserAbort {};

class Console {
 public:
  explicit Console(Terminal& terminal);

  Screen& screen() { return screen_; }
  const Screen& screen() const { return screen_; }

  // Start-up: fills the scheme from the display kind and makes `normal` current.
  void chooseColourScheme();
  const ColourScheme& scheme() const { return scheme_; }

  // Screen primitives (see Screen).
  void setColours(ColourPair pair) { screen_.setColours(pair); }
  void setNormal() { screen_.setColours(scheme_.normal); }
  void setHighlight() { screen_.setColours(scheme_.highlight); }
  void setAlert() { screen_.setColours(scheme_.alert); }
  void setTitle() { screen_.setColours(scheme_.title); }
  void clearRegion() { screen_.clearRegion(); }
  void moveCursor(int row, int column, bool visible) { screen_.moveCursor(row, column, visible); }
  void write(std::string_view text) { screen_.write(text); }
  void writeLine(std::string_view text) { screen_.writeLine(text); }
  void writeFreeInt(int value) { screen_.writeFreeInt(value); }
  void writeMaskedInt(std::string_view mask, int value) { screen_.writeMaskedInt(mask, value); }
  void tabTo(int column) { screen_.tabTo(column); }
  void setScrollRegion(int top, int bottom) { screen_.setScrollRegion(top, bottom); }
  void resetScrollRegion() { screen_.resetScrollRegion(); }
  int cursorRow() const { return screen_.cursorRow(); }
  int cursorColumn() const { return screen_.cursorColumn(); }
  // moveCursor(row, column, hidden) and write(text).
  void writeAt(int row, int column, std::string_view text);
  // moveCursor(row, column, hidden) and writeLine(text).
  void writeLineAt(int row, int column, std::string_view text);

  // Non-blocking: the oldest waiting key or an empty Key. While the trap is
  // enabled F4 is never returned (it only sets the pending flag).
  Key readKey();
  // Shows the screen and blocks until a key comes; returns it. Key waits use
  // this instead of spinning on readKey.
  Key waitKey();
  // As waitKey, but a check point as well: a pending F4 throws UserAbort
  // before a key is returned (for the one key wait that has a check point).
  Key waitKeyWithCheckPoints();
  static Key upperCase(const Key& key);

  void beep(int ticks = 1);
  // Waits `seconds` or until a key is pressed; the key is not consumed.
  void timedWait(int seconds);

  // The F4 trap.
  void enableAbortKey();
  void disableAbortKey();
  bool abortKeyPending() const { return abortPending_; }
  // A check point: throws UserAbort when a captured F4 press is pending.
  // Also shows the screen now and then, so progress stays visible.
  void pollAbortKey();

  // Shows the screen now.
  void present();
  // Shows the screen unless it was shown less than `interval` ago (progress
  // that changes faster than the eye can follow).
  void presentAtMostEvery(std::chrono::milliseconds interval);

  // The corner message last shown (rows 1 and 2 from column 62), so that
  // the next one blanks what it does not cover.
  std::array<std::string, 2> cornerMessage{};

 private:
  // Moves every key the terminal holds into the queue, capturing F4.
  void pump();
  // Takes the oldest key a reader may see; false when there is none.
  bool takeKey(Key& key);
  void checkAbortPending();

  Terminal& terminal_;
  Screen screen_;
  ColourScheme scheme_;
  std::deque<Key> queue_;
  bool abortEnabled_ = false;
  bool abortPending_ = false;
  unsigned pollCounter_ = 0;
  std::chrono::steady_clock::time_point lastPresent_{};
};

}  // namespace lotto49
