/*
 * Paints a form with a 7 x 7 number grid on the console and turns key presses into the caller's
 * set of removed numbers. The question comes first; a yes empties the set, repaints the grid and
 * starts the walk, which relies on that emptying because it only appends. Grid painting and the
 * walk share one position formula, so marks and cursor agree.
 */
#include "generation/number_picker.h"

#include <string>

#include "console/keys.h"
#include "console/screen_elements.h"
#include "text/cp437.h"

namespace lotto49 {

namespace {

constexpr int kCountRow = 18;
constexpr int kCountColumn = 12;

void showReducedCount(Console& con, const ReducedSet& reduced) {
  con.moveCursor(kCountRow, kCountColumn, false);
  con.writeFreeInt(static_cast<int>(reduced.size()));
  con.screen().lineEnd();
}

}  // namespace

// Integer division rounds up to the row: 8 gives 13 + 14 / 7 = 15 and column 52, while 49 gives
// row 20 and column 76.
GridPosition numberGridPosition(int n) { return {13 + (n + 6) / 7, 52 + 4 * ((n - 1) % 7)}; }

void drawNumberGrid(Console& con, const ReducedSet& reduced) {
  const Bytes fill(51, ' ');
  con.writeAt(14, 1, "   REDUKTIONSZAHLEN?  --->       (R)EDUZIERE --->  01  02  03  04  05  06  07");
  con.writeAt(15, 5, Bytes(1, glyph::kSingleVertical));
  con.writeAt(15, 35, "                 08  09  10  11  12  13  14");
  con.writeAt(16, 1, "   (J)A--(N)EIN--(B)LEIBEN                         15  16  17  18  19  20  21");
  con.writeAt(17, 1, fill + "22  23  24  25  26  27  28");
  con.writeAt(18, 1, "   ANZAHL =       (1 - 43)                         29  30  31  32  33  34  35");
  con.writeAt(19, 1, fill + "36  37  38  39  40  41  42");
  con.writeAt(20, 1, fill + "43  44  45  46  47  48  49");
  for (const std::int16_t n : reduced) {
    // A hand-edited "parmb.dat" may hold anything; only real numbers have a place.
    if (n < 1 || n > 49) continue;
    const GridPosition at = numberGridPosition(n);
    con.writeAt(at.row, at.column, "--");
  }
}

void pickReducedNumbers(Console& con, ReducedSet& reduced) {
  for (int n = 1; n <= 49; ++n) {
    const GridPosition at = numberGridPosition(n);
    con.moveCursor(at.row, at.column, true);
    // Keys other than Enter and R leave the cursor waiting on the same number.
    for (;;) {
      const Key key = Console::upperCase(con.waitKey());
      if (key == keys::kEnter) break;
      if (key == "R") {
        con.write("--");
        reduced.push_back(static_cast<std::int16_t>(n));
        showReducedCount(con, reduced);
        break;
      }
    }
  }
}

char askReducedNumbers(Console& con, ReducedSet& reduced) {
  con.moveCursor(14, 28, true);
  for (;;) {
    const Key key = Console::upperCase(con.waitKey());
    if (key == "J" || key == "N") {
      reduced.clear();
      // Repainting after the clear brings back digits covered by earlier marks and blanks the old
      // count.
      drawNumberGrid(con, reduced);
      if (key == "J") pickReducedNumbers(con, reduced);
      return key[0];
    }
    // Keeping the set needs no repaint, so the screen stays as it was.
    if (key == "B") return 'B';
  }
}

}  // namespace lotto49
