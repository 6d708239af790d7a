#pragma once
// The draw as the draw entry form holds it: the six winning numbers, the
// supplementary number or none, the Superzahl and the player's ticket digit
// (both only for a draw without a supplementary number) and the date of the
// draw. The program keeps one for its whole run: the form shows the last
// draw again at its next visit.
#include <array>
#include <cstdint>
#include <optional>

#include "formats/draw_history.h"

namespace lotto49 {

// The day and the month as typed; 0 in either: no date. The year is today's.
struct EntryDate {
  int day = 0;
  int month = 0;
  bool given() const { return day != 0 && month != 0; }
  friend bool operator==(const EntryDate&, const EntryDate&) = default;
};

struct DrawEntry {
  // As typed; ascending once the checks have taken them.
  std::array<std::int16_t, 6> numbers{};
  // None: a draw without one (every draw since 4 May 2013). Typed as 0.
  std::optional<std::int16_t> supplementary{};
  std::optional<int> superzahl{};    // 0..9 once checked
  std::optional<int> ticketDigit{};  // the last digit of the ticket number
  EntryDate date{};

  bool withoutSupplementary() const { return !supplementary.has_value(); }
  // The six numbers, then the supplementary number or kGap.
  Draw draw() const {
    Draw draw{};
    for (std::size_t k = 0; k < numbers.size(); ++k) draw[k] = numbers[k];
    draw[6] = supplementary.value_or(kGap);
    return draw;
  }
  // What the Superzahl file takes for this draw: kGap for a draw with a
  // supplementary number, and when no Superzahl was typed.
  std::int16_t storedSuperzahl() const {
    return supplementary ? kGap : static_cast<std::int16_t>(superzahl.value_or(kGap));
  }
  friend bool operator==(const DrawEntry&, const DrawEntry&) = default;
};

}  // namespace lotto49
