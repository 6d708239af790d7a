#include "console/colour.h"

namespace lotto49 {

ColourScheme ColourScheme::forDisplay(bool monochrome) {
  if (monochrome) {
    // Every emphasis is the same inverse pair: a monochrome display has no
    // other way to set text apart.
    constexpr ColourPair inverse{0, 7};
    return {.normal = {7, 0}, .highlight = inverse, .alert = inverse, .title = inverse};
  }
  // The highlight and title backgrounds are stored as 10 and shown as green
  // (the displayed background is taken modulo 8).
  return {.normal = {14, 0}, .highlight = {14, 10}, .alert = {14, 4}, .title = {14, 10}};
}

}  // namespace lotto49
