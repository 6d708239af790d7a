#pragma once
// The optional filters of the generation (menus 1 and 2) and the bytes of
// their file "filter.dat". Every filter is off by default; a filter is on
// when its bounds are narrower than all lines allow. Without the file the
// generation gives exactly the games it gave before filters existed, and the
// parameter files keep their bytes.
//
// The file is one line of ten numbers in the shape of the parameter files
// (" 21  279  0  6  0  6  6  1  6  0 " and CR LF): the sum from and to, the
// odd numbers from and to, the low numbers (1..24) from and to, the longest
// run allowed, the fewest decades, the most numbers from the draw before,
// and the highest popularity score allowed in hundredths (0: off).
#include <string_view>

#include "text/cp437.h"

namespace lotto49 {

struct LineFilters {
  int sumFrom = 21;  // 1 + 2 + ... + 6
  int sumTo = 279;   // 44 + ... + 49
  int oddFrom = 0;
  int oddTo = 6;
  int lowFrom = 0;
  int lowTo = 6;
  int longestRun = 6;
  int leastDecades = 1;
  int mostRepeats = 6;
  int mostPopularity = 0;  // hundredths of the popularity score; 0: no limit

  bool sumOn() const { return sumFrom > 21 || sumTo < 279; }
  bool oddOn() const { return oddFrom > 0 || oddTo < 6; }
  bool lowOn() const { return lowFrom > 0 || lowTo < 6; }
  bool runOn() const { return longestRun < 6; }
  bool decadesOn() const { return leastDecades > 1; }
  bool repeatsOn() const { return mostRepeats < 6; }
  bool popularityOn() const { return mostPopularity > 0; }
  bool any() const {
    return sumOn() || oddOn() || lowOn() || runOn() || decadesOn() || repeatsOn() || popularityOn();
  }
  friend bool operator==(const LineFilters&, const LineFilters&) = default;
};

// The first field outside its bounds (a range from above its to), as the
// form names it (UTF-8); empty when all are within.
std::string_view refusedFilterField(const LineFilters& filters);

Bytes encodeLineFilters(const LineFilters& filters);
// Throws IoError(malformed, "filter.dat", "Zeile n") for a missing number or
// a value outside its bounds.
LineFilters decodeLineFilters(std::string_view bytes);

}  // namespace lotto49
