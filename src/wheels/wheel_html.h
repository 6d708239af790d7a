#pragma once
// The coverage report of a set of games as one self-contained HTML page
// (UTF-8, styles in the page, no script): the draws by the hits of their
// best game, the guarantees on the games' own numbers, the first holes and
// the word on what a guarantee is worth.
#include <string>
#include <vector>

#include "formats/date_time.h"
#include "wheels/wheel_coverage.h"

namespace lotto49 {

struct WheelPage {
  DateTime created{};
  int games = 0;
  CoverageCounts draws{};           // over all draws, holes below its guarantee + 1
  std::vector<int> guaranteeByM{};  // [m - 2]: what holds when m of the games' numbers are drawn
  int numbers = 0;                  // how many numbers the games use
};

std::string wheelHtml(const WheelPage& page);

}  // namespace lotto49
