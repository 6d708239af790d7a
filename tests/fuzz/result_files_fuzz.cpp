// The readers of "resu.dat" and "comb.dat" on arbitrary bytes: they either
// count (never more hits than rows) or report the file as damaged.
#include <cstddef>
#include <cstdint>
#include <numeric>
#include <string_view>

#include "evaluation/win_counting.h"
#include "formats/io_error.h"

using namespace lotto49;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 7) return 0;
  // The first seven bytes choose the draw, the rest is the file.
  Draw draw{};
  for (std::size_t i = 0; i < 7; ++i) draw[i] = static_cast<std::int16_t>(data[i] % 50);
  const std::string_view bytes(reinterpret_cast<const char*>(data) + 7, size - 7);
  int rows = 0;
  try {
    readResultRows(bytes, "resu.dat", [&](const ResultRow&) { ++rows; });
  } catch (const IoError& error) {
    if (error.kind != FailureKind::malformed || error.fileName != "resu.dat") __builtin_trap();
    return 0;
  }
  const GameCounts games = parseGameFile(bytes, "resu.dat", draw, true);
  const int counted = games.total();
  if (counted < 0 || counted > rows) __builtin_trap();
  const CombinationCounts combinations = parseCombinationFile(bytes, "comb.dat", draw);
  const int hits = std::accumulate(combinations.hits.begin(), combinations.hits.end(), 0);
  if (hits < 0 || hits > rows) __builtin_trap();
  return 0;
}
