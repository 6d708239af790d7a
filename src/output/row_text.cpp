/*
 * Both functions append one fixed cell per number to an empty text, adding no separator or line
 * end.
 */
#include "output/row_text.h"

#include "text/number_format.h"

namespace lotto49 {

Bytes resultRowCells(const ResultRow& row) {
  Bytes text;
  for (std::int16_t value : row) text += value == 0 ? Bytes("  ..") : formatMaskedInt("  ##", value);
  return text;
}

Bytes drawCells(const Draw& draw) {
  Bytes text;
  for (std::size_t k = 0; k < draw.size(); ++k) {
    if (draw[k] == kGap) {
      text += "   ..";
    } else {
      // Index 6 is the supplementary number; its colon makes the cell five characters wide, like
      // the gap.
      text += formatMaskedInt(k == 6 ? "  :##" : "  ##", draw[k]);
    }
  }
  return text;
}

}  // namespace lotto49
