#pragma once
// The two framed result boxes of the win determination on the draw entry
// form: the games by prize class (columns 57..73) and the exclusion
// combinations by size (columns 25..54), both on rows 8..18.
#include "console/console.h"
#include "evaluation/win_counting.h"

namespace lotto49 {

// Without the three-plus-supplementary class (the Wednesday edition) row 12
// stays empty and the three-hit count moves to row 13.
void drawGameBox(Console& console, const GameCounts& counts, bool threeSupplementaryClass);
// Adds the "A C H T U N G" warning when any combination of the draw hit.
void drawCombinationBox(Console& console, const CombinationCounts& counts);

// Blanks rows 5..19 from column 18, which removes both boxes.
void clearResultArea(Console& console);

}  // namespace lotto49
