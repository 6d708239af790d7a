#pragma once
// The cells of a row as the pagers show it and the printouts print it: one
// format for the screen and the paper.
#include "formats/draw_history.h"
#include "formats/result_rows.h"
#include "text/cp437.h"

namespace lotto49 {

// Each number of a result row as "  ##", a 0 (a combination's padding) as "  ..".
Bytes resultRowCells(const ResultRow& row);
// The six winning numbers as "  ##", the supplementary number as "  :##",
// and the gap as "   .." wherever it stands.
Bytes drawCells(const Draw& draw);

}  // namespace lotto49
