#pragma once
// The reduction jobs of the main menu.
#include <vector>

#include "edges/file_system.h"
#include "formats/date_time.h"
#include "frame/app.h"

namespace lotto49 {

// Menu choice 3 after the menu has read "parma.dat": clear screen, the form
// (which writes "parma.dat" on "J"; "M" throws MenuReentry), reduction and
// info tags "C", the AKTIV mark, where the run starts, the reduction with
// the error handler switched off, then the result files and the beep.
// Returns for the menu's re-entry; an F4 press throws UserAbort and leaves
// the result files alone.
void runReductionJob(App& app);

// Menu choice 1 after its form, tags and AKTIV mark: the reduction with the
// handler off; returns its result files, for the caller to write (with the
// generation's, as one group); the set stays in memory for the generation.
std::vector<FileBytes> runReductionForChoice1(App& app, const DateTime& runStart);

}  // namespace lotto49
