#pragma once
#include <cstdint>

namespace lotto49 {

// A pair in the 16-colour PC text palette (0 black, 1 blue, 2 green, 3 cyan,
// 4 red, 5 magenta, 6 brown, 7 light grey, 8..15 their bright forms). Only
// eight backgrounds can be shown: the displayed background is background % 8.
struct ColourPair {
  std::int16_t foreground = 7;
  std::int16_t background = 0;
  friend bool operator==(const ColourPair&, const ColourPair&) = default;
};

// The four colour roles, chosen once at start-up from the display kind.
struct ColourScheme {
  ColourPair normal;
  ColourPair highlight;
  ColourPair alert;
  ColourPair title;

  static ColourScheme forDisplay(bool monochrome);
  friend bool operator==(const ColourScheme&, const ColourScheme&) = default;
};

}  // namespace lotto49
