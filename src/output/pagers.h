#pragma once
// The screen displays of the output viewer: the number block beside the
// settings form ("redu.dat"), the text pager ("refe.dat"), the row pager
// ("resu.dat", "comb.dat") and the draw pager (the draw history in memory).
// Each starts with a check point, reads its file under the error handler and
// only reads.
#include <string>

#include "formats/result_rows.h"
#include "frame/app.h"
#include "output/output_files.h"
#include "text/cp437.h"

namespace lotto49 {

// Screen row formats, as the pagers write them (for tests and tools).
// Row pager: "####. " then each number as "  ##", a 0 as "  ..".
Bytes pagerRowText(int rowNumber, const ResultRow& row);
// Draw pager: "####." then six numbers as "  ##", the supplementary number as
// "  :##", and 99 (a gap) as "   .." anywhere.
Bytes pagerDrawText(int drawNumber, const Draw& draw);

// The paging keys of the row and draw pagers, on a screen of 16 rows.
struct PagerMove {
  int first = 1;        // the first row shown after the key
  bool beep = false;    // the key was refused (or "-" on the first screen)
  bool redraw = false;  // show the screen starting at `first`
  bool end = false;     // "E"
};
inline constexpr int kRowsPerScreen = 16;
// `key` is upper-cased; keys other than D, U, +, - and E change nothing.
PagerMove pagerKey(int first, int rowCount, const Key& key);

void showNumberBlock(App& app);
// The parameter info, or another file of text lines in its blocks (the
// backtest's result). Ends with the printout when toPrinter is "J"; the
// caller then draws the whole settings form anew.
void runTextPager(App& app, const Bytes& title, OutputKind kind = OutputKind::info);
// `kind` is games or combinations.
void runRowPager(App& app, OutputKind kind);
void runDrawPager(App& app);

}  // namespace lotto49
