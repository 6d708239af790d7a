#pragma once
// The patterns players look for in a line of six numbers: how many are odd,
// how many low (1..24, against the high 25..49), their sum, how many decades
// they cover (1..9, 10..19, 20..29, 30..39, 40..49), the longest run of
// consecutive numbers, how many different last digits they have, and how
// many of them the draw before held.
#include <array>
#include <cstdint>

#include "formats/draw_history.h"
#include "formats/result_rows.h"

namespace lotto49 {

// The lowest of the high numbers: 1..24 are low, 25..49 high.
inline constexpr int kFirstHighNumber = 25;

int oddCount(const Game& line);
int lowCount(const Game& line);
int numberSum(const Game& line);
int decadeCount(const Game& line);
// REQUIRES: the line ascending (as every stored line is).
int longestRun(const Game& line);
int lastDigitCount(const Game& line);
// Numbers of `line` among the six winning numbers of `previous` (its
// supplementary number not counted).
int repeatCount(const Game& line, const Game& previous);

// The six winning numbers of a draw.
Game winningNumbers(const Draw& draw);

}  // namespace lotto49
