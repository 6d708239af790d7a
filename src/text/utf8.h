#pragma once
// UTF-8, the encoding of everything outside the program's own bytes: the
// source literals, the terminal, the archives and the messages on standard
// error. One encoder and one strict decoder for every place that meets it.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace lotto49 {

// Appends the UTF-8 form of `ch`.
// REQUIRES: ch <= U+10FFFF
void appendUtf8(std::string& out, char32_t ch);

// The character that starts at bytes[pos]; pos is advanced behind it. Nullopt,
// with pos unchanged, for anything that is no valid UTF-8 there: a stray or
// missing continuation byte, a sequence cut off by the end, an overlong
// form, a surrogate or a code point beyond U+10FFFF.
// REQUIRES: pos < bytes.size()
std::optional<char32_t> decodeUtf8(std::string_view bytes, std::size_t& pos);

}  // namespace lotto49
