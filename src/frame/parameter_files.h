#pragma once
// The parameter files and the result tag file as the program uses them: every
// operation runs under the error handler, and a parameter file that
// disappeared while the program runs is created again with the values in
// memory and read again. Their bytes are formats/program_parameters.h.
#include "frame/app.h"

namespace lotto49 {

void readTags(App& app);  // missing file: tags keep their values
void writeTags(App& app);
void readReductionParameters(App& app);
void writeReductionParameters(App& app);
void readCombinedParameters(App& app);
void writeCombinedParameters(App& app);
void readGenerationParameters(App& app);  // also reducedSet
void saveGenerationParameters(App& app);  // from programParameters and reducedSet
void ensureParameterFiles(App& app);

}  // namespace lotto49
