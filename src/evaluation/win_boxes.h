#pragma once
// The two framed result boxes of the win determination on the draw entry
// form: the games by prize class (columns 57..73) and the exclusion
// combinations by size (columns 25..54), both on rows 8..18 (the nine
// classes of today's game on rows 6..18).
#include "console/console.h"
#include "evaluation/win_counting.h"

namespace lotto49 {

// Without the three-plus-supplementary class (the Wednesday edition) row 12
// stays empty and the three-hit count moves to row 13.
void drawGameBox(Console& console, const GameCounts& counts, bool threeSupplementaryClass);
// The game box of a draw without a supplementary number, in the same
// columns. With the Superzahl and the ticket digit known it shows the nine
// classes, 9 at the top to 1 at the bottom, and grows upwards to rows 6..18;
// without one of them it shows the games by hits 2..6 on rows 13..17 of the
// usual box.
void drawSuperzahlGameBox(Console& console, const SuperzahlGameCounts& counts);
void drawHitsGameBox(Console& console, const SuperzahlGameCounts& counts);
// Adds the "A C H T U N G" warning when any combination of the draw hit.
void drawCombinationBox(Console& console, const CombinationCounts& counts);

// Blanks rows 5..19 from column 18, which removes both boxes.
void clearResultArea(Console& console);

}  // namespace lotto49
