#pragma once
// Turns what the curses library reads into the program's keys. Kept apart
// from the terminal so that it can be tested without a tty.
#include <cstdint>

#include "console/keys.h"

namespace lotto49 {

// `functionKey` is true when curses reported a key code (KEY_UP, KEY_F(4), ...),
// false for a character (`code` is then its Unicode value). Returns the empty
// Key for anything the program has no use for (unmappable characters, unknown
// key codes, KEY_RESIZE).
Key keyFromCurses(bool functionKey, std::uint32_t code);

}  // namespace lotto49
