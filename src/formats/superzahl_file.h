#pragma once
// The Superzahl file beside the evaluation file ("fsa49.dat" -> "fsa49.sz").
//
// Since 4 May 2013 a draw has no supplementary number; its seventh field in
// the evaluation file holds kGap, and its Superzahl (0..9) is kept here.
// Entry i belongs to line i of the evaluation file: the Superzahl of that
// draw, or kGap when the draw has none (every draw before May 2013) or it is
// not known. One "## " field and CR LF per entry.
//
// The file follows the evaluation file loosely, so that no history is ever
// refused because of it: a shorter file leaves the later draws unknown, and a
// longer one (after a restore from an older backup) has its extra entries
// ignored. Whoever adds a draw writes the file anew, aligned to the history.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "formats/draw_history.h"
#include "text/cp437.h"

namespace lotto49 {

// One entry per line of the evaluation file: 0..9, or kGap.
using SuperzahlList = std::vector<std::int16_t>;

Bytes formatSuperzahlFile(const SuperzahlList& superzahlen);
// Strict: every line one number 0..9 or kGap. Byte 26 (Ctrl-Z) ends the file.
// Throws IoError(malformed, fileName, "Zeile n").
SuperzahlList parseSuperzahlFile(std::string_view bytes, const std::string& fileName);

// The entries of a history of `drawCount` draws: cut to that length, or
// filled up with kGap.
SuperzahlList alignedSuperzahlen(SuperzahlList superzahlen, int drawCount);

}  // namespace lotto49
