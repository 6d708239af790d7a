#pragma once
// The result files of a generation run: "resu.dat" (the games), "comb.dat"
// (the exclusion combinations) and the generation sections of "refe.dat".
#include <vector>

#include "formats/date_time.h"
#include "formats/program_parameters.h"
#include "formats/record_text.h"
#include "formats/result_rows.h"
#include "generation/game_list.h"
#include "generation/generation_plan.h"
#include "text/cp437.h"

namespace lotto49 {

// The bytes of "resu.dat" or "comb.dat" (formats/result_rows.h) for the
// rows, those marked removed left out.
Bytes recordFileBytes(const std::vector<ResultRow>& rows);

// "RELATIV" for controlMode 1, else "ABSOLUT".
Bytes runModeText(const ProgramParameters& parameters);

void writeMenu2Block(RecordWriter& out, int reducedCount);
void writeGenerationBlock(RecordWriter& out, const ProgramParameters& parameters, int gameListCount);
void writeFactorBlock(RecordWriter& out, const ProgramParameters& parameters, int combinationCount,
                      int uniqueCombinationCount);
// "SPIELZAHLEN-VERTEILUNG": which numbers occur how often in the games.
void writeDistributionTable(RecordWriter& out, const NumberDistribution& distribution, int gameListCount);

// What the complete "refe.dat" of a generation run reports.
struct GenerationReport {
  GenerationChoice choice = GenerationChoice::menu2;
  DateTime start;
  DateTime end;
  ProgramParameters parameters;  // as the run used them
  int reducedCount = 0;
  int gameCount = 0;
  int combinationCount = 0;
  int uniqueCombinationCount = 0;
  NumberDistribution distribution{};
};
// The header, the reduction block of choice 1 or the count of choice 2, the
// generation and factor blocks, the distribution table and the end line.
Bytes generationReportBytes(const GenerationReport& report);

}  // namespace lotto49
