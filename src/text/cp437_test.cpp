/*
 * Checks the CP437 conversions in both directions: single bytes against their glyphs, whole
 * strings through UTF-8 and back, and input that has no CP437 form. The tests share no state, so
 * their order does not matter.
 */
#include "text/cp437.h"

#include <gtest/gtest.h>

namespace lotto49 {
namespace {

TEST(Cp437, MapsBytesToTheirGlyphs) {
  struct Case {
    unsigned char byte;
    char32_t glyph;
  };
  const Case cases[] = {
      {0x00, U' '}, {0x01, U'☺'}, {0x0D, U'♪'}, {0x1F, U'▼'}, {'A', U'A'},  {0x7F, U'⌂'},
      {0x81, U'ü'}, {0x84, U'ä'}, {0x8E, U'Ä'}, {0x94, U'ö'}, {0x99, U'Ö'}, {0x9A, U'Ü'},
      {0xE1, U'ß'}, {0xB3, U'│'}, {0xBA, U'║'}, {0xBB, U'╗'}, {0xBC, U'╝'}, {0xC4, U'─'},
      {0xC7, U'╟'}, {0xB6, U'╢'}, {0xC8, U'╚'}, {0xC9, U'╔'}, {0xCC, U'╠'}, {0xB9, U'╣'},
      {0xCD, U'═'}, {0x9E, U'₧'}, {0xDB, U'█'}, {0xF8, U'°'}, {0xFE, U'■'}, {0xFF, U'\u00A0'},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(cp437ToUnicode(c.byte), c.glyph) << "byte " << int(c.byte);
  }
}

TEST(Cp437, EveryByteRoundTripsThroughUtf8) {
  std::string all;
  for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
  const std::string utf8 = toUtf8(all);
  EXPECT_EQ(cp437(std::u8string_view(reinterpret_cast<const char8_t*>(utf8.data()), utf8.size())), all);
  // The glyph table is a bijection on 1..255, so the display form reads back too.
  for (int b = 1; b < 256; ++b) {
    // Byte 0 is left out because its glyph is the blank U+0020, which maps back to byte 32.
    EXPECT_EQ(unicodeToCp437(cp437ToUnicode(static_cast<unsigned char>(b))), b) << b;
  }
}

TEST(Cp437, ConvertsGermanLiterals) {
  // The expected string is split because a hex escape takes in every hex digit behind it: the "be"
  // of "berpr" would become part of \x81.
  EXPECT_EQ(cp437(u8"überprüfen!"),
            "\x81"
            "berpr\x81"
            "fen!");
  EXPECT_EQ(cp437(u8"ÄÖÜäöüß"), "\x8E\x99\x9A\x84\x94\x81\xE1");
  EXPECT_EQ(cp437(u8"╔═╗\r\n"), "\xC9\xCD\xBB\r\n");
  EXPECT_EQ(toUtf8("\x81"
                   "ber\r\n"),
            "über\r\n");
}

TEST(Cp437, UnmappableAndMalformedInputBecomesQuestionMarks) {
  EXPECT_EQ(unicodeToCp437(U'€'), -1);
  EXPECT_EQ(cp437(u8"a€b"), "a?b");
  // A lone continuation byte, a truncated sequence and an overlong form.
  const char8_t broken[] = {u8'a', 0x80, u8'b', 0xC3, 0};
  // The final 0 ends the view, so four bytes are converted; the stray 0x80 and the cut 0xC3 give
  // one "?" each.
  EXPECT_EQ(cp437(broken), "a?b?");
  const char8_t overlong[] = {0xC0, 0xAF, 0};
  // Decoding fails at 0xC0, the converter steps one byte, and 0xAF then fails alone: two marks.
  EXPECT_EQ(cp437(overlong), "??");
}

TEST(Cp437, AcceptsLookAlikeCharacters) {
  EXPECT_EQ(unicodeToCp437(U'β'), 0xE1);
  EXPECT_EQ(unicodeToCp437(U'μ'), 0xE6);
}

TEST(Cp437, GlyphFormShowsControlBytesAsPictures) {
  // The length 3 is given because the string starts with a NUL.
  EXPECT_EQ(glyphsToUtf8(std::string("\0\x10\xCD", 3)), " ►═");
}

}  // namespace
}  // namespace lotto49
