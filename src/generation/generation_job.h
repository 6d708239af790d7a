#pragma once
// The generation job of menu choices 1 and 2 on the screen, after the form
// and the hand-over: the run of generation_run.h with its progress and F4
// check points, then the finish (sorts with their progress, the result
// files, the reduced set dropped, the beep). Returns to the caller, which
// re-enters the main menu.
#include <vector>

#include "edges/file_system.h"
#include "formats/date_time.h"
#include "frame/app.h"
#include "generation/generation_plan.h"
#include "generation/generation_run.h"

namespace lotto49 {

// Runs with the error handler switched off until the games are sorted. An F4
// press at a check point throws UserAbort out of here, with no result file
// written. `runStart` heads the report. The files in `earlier` (choice 1:
// the reduction's) are written in the one group of the result files, where
// the generation writes no file of their name; `earlier` is emptied once
// that group is handed to the file system, and left as it was otherwise.
void runGenerationJob(App& app, const GenerationPlan& plan, const DateTime& runStart,
                      GenerationLimits limits = {}, std::vector<FileBytes>* earlier = nullptr);

// The run's counters on its progress row (games at column 25, combinations
// at column 67), and the F4 check point.
GenerationProgress generationScreenProgress(Console& console, int progressRow);

}  // namespace lotto49
