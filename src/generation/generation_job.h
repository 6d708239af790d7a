#pragma once
// The generation job of menu choices 1 and 2, after the form and the
// hand-over: runs the games, then finishes the run (distribution, relative
// mode, sorts, result files, reset, beep) and returns to the caller, which
// re-enters the main menu.
#include "frame/app.h"

namespace lotto49 {

// REQUIRES: the hand-over has set extraGameCount, exclusionHistoryOffset,
// progressRow and the raised gameCount, and switched the error handler off.
// An F4 press at a check point throws UserAbort out of here.
void runGenerationJob(App& app);

}  // namespace lotto49
