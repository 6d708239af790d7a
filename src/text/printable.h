#pragma once
// Text from outside (bytes of a file, a path) made safe for a terminal. Raw
// control bytes would be taken as commands by the terminal (an escape
// sequence can retitle the window, move the cursor or hide what follows), so
// nothing read from a file reaches the terminal as it is.
#include <string>
#include <string_view>

namespace lotto49 {

// Valid UTF-8 without control characters passes unchanged; every control
// character (C0, DEL, C1), every byte that is no part of valid UTF-8 and the
// backslash itself are written as \xNN.
std::string printableText(std::string_view bytes);

}  // namespace lotto49
