#pragma once
// The result files "resu.dat" (games) and "comb.dat" (exclusion
// combinations): one record of six numbers per row, closed by an end row
// whose first number is 0. A file that ends before its end row (a run that
// stopped while writing, a file cut short) is damaged; it is reported and
// never read past its end.
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "text/cp437.h"

namespace lotto49 {

// Six ascending numbers of a generated game.
using Game = std::array<std::int16_t, 6>;
// A combination of two to six numbers, padded with zeros.
using Combination = std::array<std::int16_t, 6>;
// One row of a result file: a game, or a combination padded with zeros.
using ResultRow = std::array<std::int16_t, 6>;

inline constexpr int kGameListCapacity = 999;
inline constexpr int kCombinationListCapacity = 15000;

// Each row as six " ##" fields, a blank and CR LF, then the end row.
Bytes encodeResultRows(const std::vector<ResultRow>& rows);

// Reads rows up to the end row and calls `onRow` for every row before it;
// `beforeRow` (if set) runs before each row is read, the end row included.
// Throws IoError(malformed, fileName, "Zeile n") when the file ends before
// its end row or holds something that is not a number.
void readResultRows(std::string_view bytes, const std::string& fileName,
                    const std::function<void(const ResultRow&)>& onRow,
                    const std::function<void()>& beforeRow = {});
// The rows before the end row; only the first `maxRows` are kept (the file
// is read and checked to its end row all the same).
std::vector<ResultRow> parseResultRows(std::string_view bytes, const std::string& fileName,
                                       std::size_t maxRows = std::numeric_limits<std::size_t>::max());

}  // namespace lotto49
