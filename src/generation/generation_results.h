#pragma once
// The result files of a generation run: "resu.dat" (the games), "comb.dat"
// (the exclusion combinations) and the generation sections of "refe.dat".
#include <vector>

#include "text/cp437.h"
#include "frame/program_state.h"
#include "frame/record_text.h"
#include "generation/game_list.h"

namespace lotto49 {

inline constexpr const char* kGamesFile = "resu.dat";
inline constexpr const char* kCombinationsFile = "comb.dat";

// One record per row (each number through " ##", a blank, CR LF), rows
// marked removed left out, then the end record of six zeros.
Bytes recordFileBytes(const std::vector<std::array<std::int16_t, 6>>& rows);

// "RELATIV" for controlMode 1, else "ABSOLUT".
Bytes runModeText(const ProgramParameters& parameters);

void writeMenu2Block(RecordWriter& out, int reducedCount);
void writeGenerationBlock(RecordWriter& out, const ProgramParameters& parameters,
                          int gameListCount);
void writeFactorBlock(RecordWriter& out, const ProgramParameters& parameters,
                      int combinationCount, int uniqueCombinationCount);
// "SPIELZAHLEN-VERTEILUNG": which numbers occur how often in the games.
void writeDistributionTable(RecordWriter& out, const NumberDistribution& distribution,
                            int gameListCount);

}  // namespace lotto49
