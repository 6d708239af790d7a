#pragma once
// The reduction's result files: "redu.dat" (the removed numbers), "parmb.dat"
// (generation parameters and the reduced set) and "refe.dat" (the parameter
// info report, whose header and reduction blocks are built here).
#include "formats/file_names.h"
#include "formats/record_text.h"
#include "frame/app.h"

namespace lotto49 {

// After runReduction: handler on, "redu.dat", "parmb.dat", "refe.dat" (header
// and the block of menuChoice '1' or '3'). Choice 3 then clears the reduction
// state and beeps; choice 1 keeps the set for the generation.
void storeReductionResults(App& app);

// "redu.dat": every removed number, 99, reductionError, each as "## ", CR LF.
void writeReductionList(App& app);

// The header block of "refe.dat": the run's start (runStartDate/runStartTime)
// and its end, taken from app.clock now.
void writeInfoHeader(RecordWriter& out, App& app);
// The menu 1 block (ends with a blank line) or the menu 3 block (ends with
// the end line of 80 blanks). REQUIRES: menu is '1' or '3'.
void writeReductionBlock(RecordWriter& out, const App& app, char menu);

}  // namespace lotto49
