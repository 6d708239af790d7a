#include "console/curses_style.h"

#include <gtest/gtest.h>

#include <string>

namespace lotto49 {
namespace {

TEST(CursesStyle, PcPaletteMapsOntoCursesColours) {
  // curses numbers: 0 black, 1 red, 2 green, 3 yellow, 4 blue, 5 magenta, 6 cyan, 7 white.
  const short expected[8] = {0, 4, 2, 6, 1, 5, 3, 7};
  for (int pc = 0; pc < 8; ++pc) {
    EXPECT_EQ(cursesBaseColour(pc), expected[pc]) << pc;
    EXPECT_EQ(cursesBaseColour(pc + 8), expected[pc]) << pc + 8;
  }
}

TEST(CursesStyle, BrightForegroundAndMonochrome) {
  struct Case {
    int fg, bg;
    bool mono;
    int colours;
    CellStyle style;
  };
  const Case cases[] = {
      // yellow (14) on black: bright brown; on 16 colours a colour of its own
      {14, 0, false, 256, {.foreground = 11, .background = 0}},
      {14, 0, false, 8, {.foreground = 3, .background = 0, .bold = true}},
      // highlight: yellow on green
      {14, 2, false, 16, {.foreground = 11, .background = 2}},
      // alert: yellow on PC red, which is curses red (1)
      {14, 4, false, 8, {.foreground = 3, .background = 1, .bold = true}},
      {1, 0, false, 8, {.foreground = 4, .background = 0}},
      // monochrome: normal plain, emphasis inverse without colour pairs
      {7, 0, true, 8, {.foreground = 7, .background = 0, .colour = false}},
      {0, 7, true, 8, {.foreground = 7, .background = 0, .reverse = true, .colour = false}},
      {15, 0, true, 256, {.foreground = 7, .background = 0, .bold = true, .colour = false}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(cellStyle(c.fg, c.bg, c.mono, c.colours), c.style)
        << c.fg << "/" << c.bg << (c.mono ? " mono " : " colour ") << c.colours;
  }
}

TEST(CursesStyle, FallbackGlyphsWithoutUnicode) {
  struct Case {
    unsigned char byte;
    FallbackGlyph glyph;
  };
  const Case cases[] = {
      {'A', {'A', false}},  {0, {' ', false}},    {0x84, {'a', false}}, {0x99, {'O', false}},
      {0x9A, {'U', false}}, {0xE1, {'s', false}}, {0xCD, {'q', true}},  {0xC4, {'q', true}},
      {0xBA, {'x', true}},  {0xB3, {'x', true}},  {0xC9, {'l', true}},  {0xBB, {'k', true}},
      {0xC8, {'m', true}},  {0xBC, {'j', true}},  {0xCC, {'t', true}},  {0xB9, {'u', true}},
      {0xC7, {'t', true}},  {0xB6, {'u', true}},  {0xCE, {'n', true}},  {0xDB, {'0', true}},
      {0x10, {'>', false}}, {0xFF, {' ', false}},
  };
  for (const Case& c : cases) EXPECT_EQ(fallbackGlyph(c.byte), c.glyph) << int(c.byte);
  // Every byte has a printable stand-in.
  for (int b = 0; b < 256; ++b) {
    const FallbackGlyph g = fallbackGlyph(static_cast<unsigned char>(b));
    EXPECT_TRUE(g.ch >= 0x20 && g.ch < 0x7F) << b;
  }
}

}  // namespace
}  // namespace lotto49
