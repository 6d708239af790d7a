#pragma once
// Generation parameters, the walk over all lines and the timing of the
// straightforward methods, shared by the benchmarks.
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "formats/draw_history.h"
#include "formats/program_parameters.h"
#include "formats/result_rows.h"
#include "generation/exclusion_check.h"
#include "generation/line_space.h"
#include "generation/subset_tables.h"

namespace lotto49::bench {

// A file of the shared data directory (LOTTO49_SHARED_DATA, else
// ../shared/data), whole; nothing when it is absent.
inline std::optional<std::string> sharedData(const std::string& name) {
  const char* dir = std::getenv("LOTTO49_SHARED_DATA");
  std::ifstream in(std::string(dir ? dir : "../shared/data") + "/" + name, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

inline double seconds(std::chrono::steady_clock::duration d) {
  return std::chrono::duration<double>(d).count();
}

// KOMBINATION, AUSWERTEBEREICH 9999 and the factors by number: 1 and 2 all
// alike, 3 the set 2, 2, 5, 28, 180 (sizes 6 to 2), under which some lines
// pass.
inline ProgramParameters generationParameters(int smallest, int factors) {
  ProgramParameters p;
  setSmallestCombination(p, smallest);
  p.exclusionRange = 9999;
  if (factors == 3) {
    p.exclusionFactors[6] = 2;
    p.exclusionFactors[5] = 2;
    p.exclusionFactors[4] = 5;
    p.exclusionFactors[3] = 28;
    p.exclusionFactors[2] = 180;
  } else {
    const auto f = static_cast<std::int16_t>(factors);
    p.exclusionFactors[6] = p.exclusionFactors[5] = p.exclusionFactors[4] = p.exclusionFactors[3] =
        p.exclusionFactors[2] = f;
  }
  return p;
}

// Calls visit(line) for every line of 6 out of 49 in enumeration order
// (largest number slowest), as neighbouring ranks of the tables follow.
template <class Visit>
void forEachLine(Visit visit) {
  for (int f = 6; f <= 49; ++f)
    for (int e = 5; e < f; ++e)
      for (int d = 4; d < e; ++d)
        for (int c = 3; c < d; ++c)
          for (int b = 2; b < c; ++b)
            for (int a = 1; a < b; ++a)
              visit(Game{static_cast<std::int16_t>(a), static_cast<std::int16_t>(b),
                         static_cast<std::int16_t>(c), static_cast<std::int16_t>(d),
                         static_cast<std::int16_t>(e), static_cast<std::int16_t>(f)});
}

// The straightforward count of all lines: those with a removed number, then
// those `passes` refuses (counted in `refused`), then every other line
// through ExclusionTest::rejection.
template <class Passes>
LineSpaceCounts literalLineSpace(const ExclusionTest& test, const ReducedSet& removed, const Passes& passes,
                                 std::int64_t& refused) {
  std::array<bool, 50> isRemoved{};
  for (const std::int16_t n : removed) isRemoved[static_cast<std::size_t>(n)] = true;
  LineSpaceCounts counts;
  forEachLine([&](const Game& line) {
    for (const std::int16_t n : line) {
      if (isRemoved[static_cast<std::size_t>(n)]) {
        ++counts.removed;
        return;
      }
    }
    if (!passes(line)) {
      ++refused;
      return;
    }
    const auto rejection = test.rejection(line);
    if (!rejection) {
      ++counts.passed;
      return;
    }
    int size = 0;
    for (const std::int16_t n : *rejection) size += n != 0 ? 1 : 0;
    ++counts.rejectedAtSize[static_cast<std::size_t>(size)];
    ++counts.rejected;
  });
  return counts;
}

}  // namespace lotto49::bench
