#include "text/cp437.h"

#include <array>
#include <cstddef>
#include <optional>

#include "text/utf8.h"

namespace lotto49 {

namespace {

// The glyph of every CP437 byte. 0x20..0x7E are ASCII; 0x00 is drawn as a
// blank, 0x01..0x1F and 0x7F have their classic picture glyphs.
constexpr std::array<char32_t, 256> kGlyphs = [] {
  std::array<char32_t, 256> t{};
  constexpr char32_t low[32] = {0x0020, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022,
                                0x25D8, 0x25CB, 0x25D9, 0x2642, 0x2640, 0x266A, 0x266B, 0x263C,
                                0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7, 0x25AC, 0x21A8,
                                0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC};
  constexpr char32_t high[128] = {
      // 0x80
      0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE,
      0x00EC, 0x00C4, 0x00C5,
      // 0x90
      0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9, 0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3,
      0x00A5, 0x20A7, 0x0192,
      // 0xA0
      0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA, 0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC,
      0x00A1, 0x00AB, 0x00BB,
      // 0xB0
      0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556, 0x2555, 0x2563, 0x2551, 0x2557, 0x255D,
      0x255C, 0x255B, 0x2510,
      // 0xC0
      0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F, 0x255A, 0x2554, 0x2569, 0x2566, 0x2560,
      0x2550, 0x256C, 0x2567,
      // 0xD0
      0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B, 0x256A, 0x2518, 0x250C, 0x2588, 0x2584,
      0x258C, 0x2590, 0x2580,
      // 0xE0
      0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4, 0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E,
      0x03C6, 0x03B5, 0x2229,
      // 0xF0
      0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248, 0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F,
      0x00B2, 0x25A0, 0x00A0};
  for (std::size_t i = 0; i < 32; ++i) t[i] = low[i];
  for (std::size_t i = 32; i < 127; ++i) t[i] = static_cast<char32_t>(i);
  t[127] = 0x2302;
  for (std::size_t i = 0; i < 128; ++i) t[128 + i] = high[i];
  return t;
}();

// Characters that look the same as a CP437 glyph but have another code point
// (Greek beta for sharp s, micro sign variants, ohm sign).
struct Alias {
  char32_t ch;
  unsigned char byte;
};
constexpr Alias kAliases[] = {{0x03B2, 0xE1}, {0x03BC, 0xE6}, {0x2126, 0xEA},
                              {0x2205, 0xED}, {0x2208, 0xEE}, {0x2211, 0xE4}};

}  // namespace

char32_t cp437ToUnicode(unsigned char byte) { return kGlyphs[byte]; }

int unicodeToCp437(char32_t ch) {
  // Control characters stand for themselves, so that CR, LF and the like
  // pass through unchanged; the glyph code points map onto them as well.
  if (ch < 0x80) return static_cast<int>(ch);
  for (std::size_t i = 1; i < kGlyphs.size(); ++i) {
    if (kGlyphs[i] == ch) return static_cast<int>(i);
  }
  for (const Alias& alias : kAliases) {
    if (alias.ch == ch) return alias.byte;
  }
  return -1;
}

Bytes cp437(std::u8string_view utf8) {
  return cp437FromUtf8(std::string_view(reinterpret_cast<const char*>(utf8.data()), utf8.size()));
}

Bytes cp437FromUtf8(std::string_view utf8) {
  Bytes out;
  out.reserve(utf8.size());
  std::size_t pos = 0;
  while (pos < utf8.size()) {
    // A byte that is no part of valid UTF-8 stands for one unknown character.
    const std::optional<char32_t> ch = decodeUtf8(utf8, pos);
    if (!ch) ++pos;
    const int byte = ch ? unicodeToCp437(*ch) : -1;
    out.push_back(byte < 0 ? '?' : static_cast<char>(byte));
  }
  return out;
}

std::string toUtf8(std::string_view cp437Bytes) {
  std::string out;
  out.reserve(cp437Bytes.size() * 2);
  for (const char c : cp437Bytes) {
    const auto byte = static_cast<unsigned char>(c);
    // Control bytes stay as they are (a file's CR LF reads back as CR LF),
    // so toUtf8 is the exact inverse of cp437().
    if (byte < 0x20 || byte == 0x7F) {
      out.push_back(c);
    } else {
      appendUtf8(out, kGlyphs[byte]);
    }
  }
  return out;
}

std::string glyphsToUtf8(std::string_view cp437Bytes) {
  std::string out;
  out.reserve(cp437Bytes.size() * 2);
  for (const char c : cp437Bytes) appendUtf8(out, kGlyphs[static_cast<unsigned char>(c)]);
  return out;
}

}  // namespace lotto49
