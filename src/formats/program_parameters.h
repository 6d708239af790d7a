#pragma once
// The program's parameters and the byte layouts of their files: "parma.dat"
// (reduction), "parmab.dat" (reduction and generation, choice 1), "parmb.dat"
// (generation and the removed numbers, choice 2) and the result tags of
// "refa.dat". Every field is a free-format integer; ranges are tested only by
// the forms, never when a file is read.
#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "text/cp437.h"

namespace lotto49 {

// The exclusion factors, one for each combination size 2..6, indexed by the
// size.
class ExclusionFactors {
 public:
  static constexpr int kSmallestSize = 2;
  static constexpr int kLargestSize = 6;

  // REQUIRES: 2 <= size <= 6.
  std::int16_t& operator[](int size) { return values_[index(size)]; }
  std::int16_t operator[](int size) const { return values_[index(size)]; }
  friend bool operator==(const ExclusionFactors&, const ExclusionFactors&) = default;

 private:
  static std::size_t index(int size) {
    assert(size >= kSmallestSize && size <= kLargestSize);
    return static_cast<std::size_t>(size - kSmallestSize);
  }
  std::array<std::int16_t, kLargestSize - kSmallestSize + 1> values_{1, 1, 1, 1, 1};
};

struct ProgramParameters {
  std::int16_t reductionError = 0;
  std::int16_t reductionRange = 8;
  std::int16_t gameCount = 1;
  std::int16_t subsetRowCount = 7;
  std::int16_t smallestCombination = 6;
  std::int16_t controlMode = 0;
  std::int16_t exclusionRange = 1;
  ExclusionFactors exclusionFactors{};
  friend bool operator==(const ProgramParameters&, const ProgramParameters&) = default;
};

// One-letter tags: which menu choice last wrote each result file.
struct ResultTags {
  std::string gamesTag = "A";         // resu.dat
  std::string infoTag = "A";          // refe.dat
  std::string combinationsTag = "A";  // comb.dat
  std::string reductionTag = "A";     // redu.dat
  friend bool operator==(const ResultTags&, const ResultTags&) = default;
};

// Numbers removed from the generation pool, ascending, at most 49.
using ReducedSet = std::vector<std::int16_t>;

Bytes encodeReductionParameters(const ProgramParameters& p);
Bytes encodeCombinedParameters(const ProgramParameters& p);
Bytes encodeGenerationParameters(const ProgramParameters& p, const ReducedSet& reduced);
Bytes encodeTags(const ResultTags& tags);
// The decoders throw IoError(malformed) naming the file on bad input and
// then change nothing; fields a file does not hold keep their values.
void decodeReductionParameters(std::string_view bytes, ProgramParameters& p);
void decodeCombinedParameters(std::string_view bytes, ProgramParameters& p);
void decodeGenerationParameters(std::string_view bytes, ProgramParameters& p, ReducedSet& reduced);
void decodeTags(std::string_view bytes, ResultTags& tags);

}  // namespace lotto49
