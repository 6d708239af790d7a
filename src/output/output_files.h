#pragma once
// The files the output viewer shows and prints, and pure readers for them:
// bytes in, rows out. A reader never reads past the end of its bytes; a file
// that ends before its end marker throws IoError(malformed, fileName, "Zeile n").
#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "text/cp437.h"
#include "frame/program_state.h"

namespace lotto49 {

// The five outputs of the output menu.
enum class OutputKind { games, reduction, info, history, combinations };

inline constexpr const char* kGamesFile = "resu.dat";
inline constexpr const char* kReductionFile = "redu.dat";
inline constexpr const char* kInfoFileName = "refe.dat";
inline constexpr const char* kCombinationsFile = "comb.dat";

// The file of an output: a fixed name, or the evaluation file for `history`.
std::string outputFileName(OutputKind kind, const std::string& evaluationFileName);
// The 26-character title of the output, with the file's result tag.
Bytes outputTitle(OutputKind kind, const ResultTags& tags);

// "redu.dat": the removed numbers, the end marker 99, then the reduction error.
struct ReductionList {
  std::vector<std::int16_t> numbers;  // the numbers before the 99
  std::int16_t reductionError = 0;
  friend bool operator==(const ReductionList&, const ReductionList&) = default;
};
// At most 49 numbers may stand before the 99 (the pool has 49).
ReductionList parseReductionList(std::string_view bytes, const std::string& fileName);

// "resu.dat" / "comb.dat": records of six integers, ended by a record whose
// first number is 0 (not part of the result). Reading also stops, without an
// end record, once `maxRows` rows have been read.
using OutputRow = std::array<std::int16_t, 6>;
inline constexpr std::size_t kRowBufferCapacity = 15000;
std::vector<OutputRow> parseRecordRows(std::string_view bytes, const std::string& fileName,
                                       std::size_t maxRows = std::numeric_limits<std::size_t>::max());

// "refe.dat": its lines, without their line ends (a last line without CR LF
// counts too). An empty file has no lines.
std::vector<Bytes> parseInfoLines(std::string_view bytes, const std::string& fileName);

}  // namespace lotto49
