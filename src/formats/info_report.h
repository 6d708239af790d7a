#pragma once
// "refe.dat", the parameter info report: lines of text, each report closed by
// an end line of exactly 80 blanks. The text pager stops at an end line; the
// user abort adds one when a report was cut short.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "text/cp437.h"

namespace lotto49 {

// The line of 80 blanks that closes a report.
inline const Bytes kInfoEndLine(80, ' ');

// The lines, without their line ends (a last line without CR LF counts too).
// An empty file has no lines. Byte 26 (Ctrl-Z) ends the file.
std::vector<Bytes> parseInfoLines(std::string_view bytes, const std::string& fileName);

// The file with an end line added on a line of its own, or nothing when one
// of its lines already is an end line.
std::optional<Bytes> withInfoEndLine(std::string_view bytes);

}  // namespace lotto49
