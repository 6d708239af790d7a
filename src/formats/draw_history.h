#pragma once
// The draw history and the bytes of its files: the evaluation file (one draw
// per line, seven "## " fields and CR LF) and the date file (the date of the
// newest draw on its first line).
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "text/cp437.h"

namespace lotto49 {

// Six winning numbers (ascending as stored) and the supplementary number.
using Draw = std::array<std::int16_t, 7>;

// What a draw without a supplementary number (every draw since 4 May 2013)
// holds in its seventh field. It is no number: nothing counts it, and the
// displays show it blank.
inline constexpr std::int16_t kGap = 99;

// A draw with a supplementary number holds 1..49 in its seventh field; a
// draw since 4 May 2013 holds kGap there instead.
inline bool hasSupplementaryNumber(const Draw& draw) { return draw[6] >= 1 && draw[6] <= 49; }

// The most lines an evaluation file may have.
inline constexpr int kMaxDrawLines = 9999;

// The draws of the evaluation file in file order, plus one all-zero row:
// rows.size() == drawCount() + 1. Row r (1-based) is rows[r - 1].
struct DrawHistory {
  std::vector<Draw> rows{Draw{}};
  int drawCount() const { return static_cast<int>(rows.size()) - 1; }
  // 1-based row and column.
  std::int16_t at(int row, int column) const { return rows[row - 1][column - 1]; }
  void reset(int drawCount) { rows.assign(static_cast<std::size_t>(drawCount) + 1, Draw{}); }
};

// One line of the evaluation file: seven "## " fields and CR LF.
Bytes formatDrawLine(const Draw& draw);
// The whole evaluation file of a history (empty for no draw).
Bytes formatHistory(const DrawHistory& history);
// Parses a whole evaluation file strictly: every line exactly seven numbers
// 1..49 (kGap allowed). Byte 26 (Ctrl-Z) ends the file. Throws
// IoError(malformed, fileName, "Zeile n").
DrawHistory parseHistory(std::string_view bytes, const std::string& fileName);
// The bytes of an evaluation file to which a line is to be added: cut at a
// Ctrl-Z (no reader sees anything behind it) and with the last line ended, so
// the added line stands on a line of its own.
Bytes historyBytesBeforeAppend(std::string_view bytes);

// The date file: the date and CR LF.
Bytes formatDateFile(std::string_view date);
// Its first line; an empty file gives an empty date (the date is only shown,
// never interpreted).
Bytes parseDateFile(std::string_view bytes, const std::string& fileName);

}  // namespace lotto49
