#pragma once
// The number picker of the menu-2 generation form (rows 14 to 20): a 7 x 7
// grid of the numbers 1..49 with which the user removes numbers from the
// generation pool by hand.
#include "console/console.h"
#include "formats/program_parameters.h"

namespace lotto49 {

struct GridPosition {
  int row;
  int column;
};

// Where number n (1..49) stands: row 13 + ceil(n / 7), column 52 + 4 * ((n - 1) mod 7).
GridPosition numberGridPosition(int n);

// Rows 14 to 20 with the question, the count label and the grid; every number
// of the ReducedSet is covered by "--". This also blanks the count at (18, 12).
void drawNumberGrid(Console& console, const ReducedSet& reduced);

// Walks 1..49: "R" removes the number under the cursor (appended to the
// ReducedSet, so the set stays ascending), Enter keeps it. No way back.
void pickReducedNumbers(Console& console, ReducedSet& reduced);

// The question "REDUKTIONSZAHLEN?" at (14, 28): "J" clears the set and runs
// the picker, "N" clears the set, "B" keeps it. Returns the answer.
char askReducedNumbers(Console& console, ReducedSet& reduced);

}  // namespace lotto49
