#pragma once
// The two generation parameter forms. The menu-1 form sits below the head of
// the reduction form (choice 1: reduction, then generation) and writes
// "parmab.dat"; the menu-2 form (choice 2: generation alone) carries the
// number picker and writes "parmb.dat". Both follow the common form cycle:
// values, "PARAMETER OK?", then "J" validates and accepts, "N" edits the
// fields in their fixed order, "M" goes back to the main menu.
#include <optional>

#include "console/form_cycle.h"
#include "frame/app.h"
#include "generation/generation_fields.h"

namespace lotto49 {

// Choice 1, after the menu read "parmab.dat". Returns when valid values were
// accepted and "parmab.dat" was written; "M" throws MenuReentry and writes
// nothing (the edited values stay in memory).
void runMenu1Form(App& app);

// Choice 2, after the menu read "parmb.dat" (parameters and ReducedSet).
// Returns when valid values were accepted and "parmb.dat" was written; "M"
// throws MenuReentry and writes nothing.
void runMenu2Form(App& app);

}  // namespace lotto49
