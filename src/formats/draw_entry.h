#pragma once
// A typed draw on its way into the history files: the numbers, the
// Superzahl and the date of the draw entry form.
#include <cstdint>

#include "formats/draw_history.h"

namespace lotto49 {

struct DrawEntry {
  Draw draw{};                    // the six numbers, then the supplementary number or kGap
  std::int16_t superzahl = kGap;  // kGap: none
  int day = 0;                    // day and month 0: no date
  int month = 0;
};

}  // namespace lotto49
