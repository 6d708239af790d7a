#pragma once
// The generation job of menu choices 1 and 2 on the screen, after the form
// and the hand-over: the run of generation_run.h with its progress and F4
// check points, then the finish (sorts with their progress, the result
// files, the reduced set dropped, the beep). Returns to the caller, which
// re-enters the main menu.
#include "formats/date_time.h"
#include "frame/app.h"
#include "generation/generation_plan.h"
#include "generation/generation_run.h"

namespace lotto49 {

// Runs with the error handler switched off until the games are sorted. An F4
// press at a check point throws UserAbort out of here, with no result file
// written. `runStart` heads the report.
void runGenerationJob(App& app, const GenerationPlan& plan, const DateTime& runStart,
                      GenerationLimits limits = {});

// The run's counters on its progress row (games at column 25, combinations
// at column 67), and the F4 check point.
GenerationProgress generationScreenProgress(Console& console, int progressRow);

}  // namespace lotto49
