#include "console/curses_style.h"

#include <string_view>

namespace lotto49 {

short cursesBaseColour(int pcColour) {
  // curses: 0 black, 1 red, 2 green, 3 yellow, 4 blue, 5 magenta, 6 cyan, 7 white.
  constexpr short kMap[8] = {0, 4, 2, 6, 1, 5, 3, 7};
  return kMap[((pcColour % 8) + 8) % 8];
}

CellStyle cellStyle(int fg, int bg, bool monochrome, int colourCount) {
  const bool bright = (fg & 8) != 0;
  if (monochrome) {
    // The monochrome scheme knows grey on black and black on grey; anything
    // with a background is shown inverse.
    const bool inverse = (bg % 8) != 0;
    return {
        .foreground = 7, .background = 0, .bold = bright && !inverse, .reverse = inverse, .colour = false};
  }
  CellStyle style;
  style.background = cursesBaseColour(bg);
  style.foreground = cursesBaseColour(fg);
  if (bright) {
    if (colourCount >= 16) {
      style.foreground = static_cast<short>(style.foreground + 8);
    } else {
      style.bold = true;
    }
  }
  return style;
}

FallbackGlyph fallbackGlyph(unsigned char b) {
  if (b >= 0x20 && b < 0x7F) return {static_cast<char>(b), false};
  if (b == 0 || b == 0xFF) return {' ', false};
  // 0x01..0x1F: arrows and triangles get a pointing ASCII character.
  constexpr std::string_view kLow = " ********oo*****><|!PS_|^v><L-^v";
  static_assert(kLow.size() == 32);
  if (b < 0x20) return {kLow[b], false};
  if (b == 0x7F) return {'^', false};
  // Accented letters lose their accent; umlauts keep their base letter.
  constexpr std::string_view k80 =
      "CueaaaaceeeiiiAAEaAooouuyOUcLYPfaiounNao?--"
      "??"
      "!<>";
  static_assert(k80.size() == 48);
  if (b < 0xB0) return {k80[b - 0x80], false};
  if (b <= 0xB2) return {'a', true};  // shades: checker board
  // Box drawing 0xB3..0xDA: single and double lines both become the single
  // line of the alternate character set with the same joints.
  constexpr std::string_view kBox = "xuuukkuxkjjjkmvwtqnttmlvwtqnvvwwmmllnnjl";
  static_assert(kBox.size() == 40);
  if (b <= 0xDA) return {kBox[b - 0xB3], true};
  if (b <= 0xDF) return {'0', true};  // blocks
  constexpr std::string_view kE0 = "asGpSsutFOOd8fen=+><()/~o..vn2# ";
  static_assert(kE0.size() == 32);
  return {kE0[b - 0xE0], false};
}

}  // namespace lotto49
