#pragma once
// Keys as the program sees them: an ordinary key is one CP437 character, an
// extended key is code 0 followed by its scan code. No key is the empty text.
#include <string>

namespace lotto49 {

using Key = std::string;

namespace keys {
inline const Key kEnter = "\r";
inline const Key kEscape = "\x1b";
inline const Key kBackspace = "\b";
inline const Key kCtrlBackspace = "\x7f";
inline Key extended(unsigned char scan) { return Key{'\0', static_cast<char>(scan)}; }
inline const Key kF4 = extended(62);
inline const Key kUp = extended(72);
inline const Key kDown = extended(80);
inline const Key kLeft = extended(75);
inline const Key kRight = extended(77);
inline const Key kPageUp = extended(73);
inline const Key kPageDown = extended(81);
inline const Key kHome = extended(71);
inline const Key kEnd = extended(79);
}  // namespace keys

}  // namespace lotto49
