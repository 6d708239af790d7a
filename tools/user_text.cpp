/*
 * Builds message strings: a count with its noun, an errno value in words, and outside text with
 * unprintable bytes escaped. The three public functions share no state and can be called in any
 * order. The escaping walks the input once, copying printable ASCII and accepted UTF-8 sequences
 * whole and turning each other byte into a visible escape.
 */
#include "user_text.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace lotto49::importer {
namespace {

const char* germanErrorText(int error) {
  switch (error) {
    case ENOENT: return "Datei nicht gefunden";
    case EACCES:
    case EPERM: return "keine Berechtigung";
    case EISDIR: return "ist ein Verzeichnis";
    case ENOTDIR: return "ein Teil des Pfads ist kein Verzeichnis";
    case ELOOP: return "zu viele symbolische Verknüpfungen";
    case ENAMETOOLONG: return "Name zu lang";
    case ENOMEM: return "zu wenig Speicher";
    case EIO: return "Ein-/Ausgabefehler";
    case ENXIO:
    case ENODEV: return "Gerät nicht vorhanden";
    case EMFILE:
    case ENFILE: return "zu viele offene Dateien";
    case ENOSPC:
    case EDQUOT: return "Datenträger voll";
    case EROFS: return "Datenträger schreibgeschützt";
    case EBUSY: return "Gerät belegt";
    default: return "Systemfehler";
  }
}

// Taking an unsigned char keeps the result at two hex digits, so four characters and the
// terminator fit the buffer.
void escapeByte(std::string& out, unsigned char byte) {
  char buffer[8];
  std::snprintf(buffer, sizeof buffer, "\\x%02X", byte);
  out += buffer;
}

// The length of the valid UTF-8 sequence at `pos` that is no control
// character, or 0.
std::size_t printableSequence(std::string_view text, std::size_t pos) {
  auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  unsigned char first = byte(pos);
  std::size_t length = first >= 0xF0 ? 4 : first >= 0xE0 ? 3 : first >= 0xC0 ? 2 : 0;
  if (length == 0 || first > 0xF4 || first == 0xC0 || first == 0xC1) return 0;
  // Must come before the loop, which reads the continuation bytes without checking the end of the
  // text.
  if (pos + length > text.size()) return 0;
  // Drops the length marker bits of the first byte: for length 2 the mask is 0x1F, for 3 it is
  // 0x0F, for 4 it is 0x07.
  unsigned code = first & (0x7F >> length);
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(pos + i) & 0xC0) != 0x80) return 0;
    code = (code << 6) | (byte(pos + i) & 0x3F);
  }
  // Smallest code point that needs each length, indexed by length; a longer encoding than
  // necessary is refused. E0 80 AF decodes to 0x2F, below 0x800, so it returns 0.
  static constexpr unsigned kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  if (code < kSmallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
  if (code <= 0x9F) return 0;  // C1 control characters
  return length;
}

}  // namespace

std::string countText(long long count, std::string_view singular, std::string_view plural) {
  return std::to_string(count) + " " + std::string(count == 1 ? singular : plural);
}

std::string systemErrorText(int error) {
  // The German default is generic, so the number's exact meaning then comes only from the
  // bracketed text.
  return std::string(germanErrorText(error)) + " (" + std::strerror(error) + ")";
}

std::string printableText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t pos = 0; pos < text.size();) {
    auto c = static_cast<unsigned char>(text[pos]);
    if (c >= 0x20 && c < 0x7F) {
      out += static_cast<char>(c);
      ++pos;
    } else if (std::size_t length = c >= 0x80 ? printableSequence(text, pos) : 0; length > 0) {
      out.append(text.substr(pos, length));
      pos += length;
    } else {
      // Only one byte is consumed, so reading resumes at the very next one: C2 85 becomes
      // \xC2\x85, and a valid character after a broken sequence is kept.
      escapeByte(out, c);
      ++pos;
    }
  }
  return out;
}

}  // namespace lotto49::importer
