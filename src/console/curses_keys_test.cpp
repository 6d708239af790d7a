/*
 * Checks keyFromCurses with tables of input codes and expected keys, one for key codes and one for
 * characters. The function is pure, so no curses screen is started.
 */
#include "console/curses_keys.h"

#include <gtest/gtest.h>

// Has to precede curses.h, which reads it to decide whether the wide-character interface is
// declared.
#define NCURSES_WIDECHAR 1
#include <curses.h>

namespace lotto49 {
namespace {

TEST(CursesKeys, MapsKeyCodesToPcKeys) {
  struct Case {
    int code;
    Key key;
  };
  // Function keys carry consecutive scan codes: F1 is 59, so F10 is 59 + 9 = 68.
  const Case cases[] = {
      {KEY_ENTER, keys::kEnter},
      {KEY_BACKSPACE, keys::kBackspace},
      {KEY_F(1), keys::extended(59)},
      {KEY_F(4), keys::kF4},
      {KEY_F(10), keys::extended(68)},
      {KEY_UP, keys::kUp},
      {KEY_DOWN, keys::kDown},
      {KEY_LEFT, keys::kLeft},
      {KEY_RIGHT, keys::kRight},
      {KEY_PPAGE, keys::kPageUp},
      {KEY_NPAGE, keys::kPageDown},
      {KEY_HOME, keys::kHome},
      {KEY_END, keys::kEnd},
      {KEY_DC, keys::extended(83)},
      {KEY_RESIZE, ""},
      {KEY_MOUSE, ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(keyFromCurses(true, static_cast<std::uint32_t>(c.code)), c.key) << c.code;
}

TEST(CursesKeys, MapsCharactersToCp437) {
  struct Case {
    std::uint32_t ch;
    Key key;
  };
  // Carriage return and line feed both become Enter, while 8 and 127 stay distinct. Characters
  // without a CP437 byte, and 0, give the empty Key.
  const Case cases[] = {
      {'\r', "\r"},   {'\n', "\r"},   {27, "\x1b"},   {8, "\b"},  {127, "\x7f"}, {'j', "j"}, {'5', "5"},
      {U'ä', "\x84"}, {U'Ü', "\x9A"}, {U'ß', "\xE1"}, {U'€', ""}, {0x1F600, ""}, {0, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(keyFromCurses(false, c.ch), c.key) << c.ch;
}

TEST(CursesKeys, FunctionKeyCodesDoNotCollideWithCharacters) {
  // KEY_F(4) as a character value is some Unicode letter, never F4.
  EXPECT_NE(keyFromCurses(false, static_cast<std::uint32_t>(KEY_F(4))), keys::kF4);
}

}  // namespace
}  // namespace lotto49
