#pragma once
// The parameter files "parma.dat", "parmab.dat", "parmb.dat" and the result
// tag file "refa.dat". Every operation runs under the error handler; a
// parameter file that disappeared while the program runs is created again
// with the values in memory and read again.
#include <string_view>

#include "text/cp437.h"
#include "frame/app.h"

namespace lotto49 {

inline constexpr const char* kReductionParameterFile = "parma.dat";
inline constexpr const char* kCombinedParameterFile = "parmab.dat";
inline constexpr const char* kGenerationParameterFile = "parmb.dat";
inline constexpr const char* kResultTagFile = "refa.dat";

// Byte layouts (pure; used by the operations below, tests and fuzzing).
Bytes encodeReductionParameters(const ProgramParameters& p);
Bytes encodeCombinedParameters(const ProgramParameters& p);
Bytes encodeGenerationParameters(const ProgramParameters& p, const ReducedSet& reduced);
Bytes encodeTags(const ResultTags& tags);
// Parsers throw IoError(malformed) naming the file on bad input.
void decodeReductionParameters(std::string_view bytes, ProgramParameters& p);
void decodeCombinedParameters(std::string_view bytes, ProgramParameters& p);
void decodeGenerationParameters(std::string_view bytes, ProgramParameters& p, ReducedSet& reduced);
void decodeTags(std::string_view bytes, ResultTags& tags);

void readTags(App& app);   // missing file: tags keep their values
void writeTags(App& app);
void readReductionParameters(App& app);
void writeReductionParameters(App& app);
void readCombinedParameters(App& app);
void writeCombinedParameters(App& app);
void readGenerationParameters(App& app);   // also reducedSet
void saveGenerationParameters(App& app);   // from programParameters and reducedSet
void ensureParameterFiles(App& app);

}  // namespace lotto49
