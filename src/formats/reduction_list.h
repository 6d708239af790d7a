#pragma once
// "redu.dat": the numbers the reduction removed, the end marker 99, then the
// reduction error, each as a "## " field, on one line.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "text/cp437.h"

namespace lotto49 {

// Stands behind the last removed number (no number of the pool is 99).
inline constexpr std::int16_t kReductionListEnd = 99;

struct ReductionList {
  std::vector<std::int16_t> numbers;  // the numbers before the end marker
  std::int16_t reductionError = 0;
  friend bool operator==(const ReductionList&, const ReductionList&) = default;
};

Bytes encodeReductionList(const std::vector<std::int16_t>& numbers, int reductionError);
// Items, not lines, are read; anything behind the error is not. At most 49
// numbers may stand before the end marker (the pool has 49). Throws
// IoError(malformed, fileName, "Zeile n").
ReductionList parseReductionList(std::string_view bytes, const std::string& fileName);

}  // namespace lotto49
