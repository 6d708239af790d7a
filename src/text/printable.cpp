#include "text/printable.h"

#include <cstdio>
#include <optional>

#include "text/utf8.h"

namespace lotto49 {

namespace {

void appendEscaped(std::string& out, unsigned char byte) {
  char code[5];
  std::snprintf(code, sizeof code, "\\x%02X", byte);
  out += code;
}

// The length of the valid UTF-8 sequence at `pos` that encodes a character
// other than a control character (C0, DEL, C1) or the backslash, or 0.
std::size_t printableSequence(std::string_view bytes, std::size_t pos) {
  std::size_t next = pos;
  const std::optional<char32_t> ch = decodeUtf8(bytes, next);
  if (!ch || *ch < 0x20 || (*ch >= 0x7F && *ch < 0xA0) || *ch == '\\') return 0;
  return next - pos;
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
