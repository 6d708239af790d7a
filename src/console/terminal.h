#pragma once
// The edge to the real terminal. A Terminal only shows a Screen and delivers
// keys; it decides nothing. Abstract so that tests run on FakeTerminal.
#include <chrono>
#include <optional>
#include <stdexcept>

#include "console/keys.h"
#include "console/screen.h"

namespace lotto49 {

// The terminal is gone: its input ended, or it was closed without the
// hang-up signal reaching the program. Nothing can be shown or typed any
// more, so the program ends (its files are whole at every key wait).
class TerminalGone : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Terminal {
 public:
  virtual ~Terminal() = default;

  // Shows the screen, cursor included. Implementations redraw only changed cells.
  virtual void present(const Screen& screen) = 0;
  // The oldest waiting key, or an empty Key when none waits. Never blocks.
  virtual Key pollKey() = 0;
  // Waits until a key is waiting (it is not consumed) or the timeout passed;
  // no timeout waits for ever. Returns whether a key is waiting. Throws
  // TerminalGone when no key can come any more.
  virtual bool waitForKey(std::optional<std::chrono::milliseconds> timeout) = 0;
  // A tone of `ticks` timer ticks (1/18.2 s each).
  virtual void beep(int ticks) = 0;
  // Whether only the monochrome scheme can be shown.
  virtual bool isMonochrome() const = 0;
};

}  // namespace lotto49
