#include "text/printable.h"

#include <cstdio>

namespace lotto49 {

namespace {

void appendEscaped(std::string& out, unsigned char byte) {
  char code[5];
  std::snprintf(code, sizeof code, "\\x%02X", byte);
  out += code;
}

// The length of the valid UTF-8 sequence at `pos` that encodes a character
// other than a control character, or 0.
std::size_t printableSequence(std::string_view bytes, std::size_t pos) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
  const unsigned char lead = byte(pos);
  std::size_t length = 0;
  char32_t ch = 0;
  if (lead >= 0x20 && lead < 0x7F) return lead == '\\' ? 0 : 1;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    ch = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    ch = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    ch = lead & 0x07;
  } else {
    return 0;
  }
  if (pos + length > bytes.size()) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(pos + i) & 0xC0) != 0x80) return 0;
    ch = (ch << 6) | (byte(pos + i) & 0x3F);
  }
  // Overlong forms, surrogates, code points beyond Unicode and the C1 controls.
  const char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
  if (ch < smallest[length] || (ch >= 0xD800 && ch <= 0xDFFF) || ch > 0x10FFFF) return 0;
  if (ch >= 0x80 && ch < 0xA0) return 0;
  return length;
}

}  // namespace

std::string printableText(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (std::size_t pos = 0; pos < bytes.size();) {
    const std::size_t length = printableSequence(bytes, pos);
    if (length == 0) {
      appendEscaped(out, static_cast<unsigned char>(bytes[pos]));
      ++pos;
      continue;
    }
    out.append(bytes.substr(pos, length));
    pos += length;
  }
  return out;
}

}  // namespace lotto49
