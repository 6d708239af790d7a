#pragma once
// The reduction's result files: "redu.dat" (the removed numbers), "parmb.dat"
// (generation parameters and the reduced set) and "refe.dat" (the parameter
// info report of reduction_report.h).
#include <vector>

#include "edges/file_system.h"
#include "formats/date_time.h"
#include "frame/app.h"
#include "reduction/reduction_report.h"

namespace lotto49 {

// After runReduction, with the handler on: "redu.dat" (every removed number,
// 99, reductionError), "parmb.dat", "refe.dat" (header from `runStart` to
// now, and the block of the choice), written as one group.
// Choice 3 then clears the reduced set and beeps; choice 1 keeps the set for
// the generation.
void storeReductionResults(App& app, ReductionChoice choice, const DateTime& runStart);
// The same three files, made but not written (choice 1 writes them in one
// group with the generation's).
std::vector<FileBytes> reductionResultFiles(App& app, ReductionChoice choice, const DateTime& runStart);

}  // namespace lotto49
