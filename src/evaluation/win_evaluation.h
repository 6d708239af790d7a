#pragma once
// Main-menu choice 4: the draw entry form, the append of a stored draw to the
// history and the win determination of the last generated games against it.
#include "formats/draw_entry.h"
#include "frame/app.h"

namespace lotto49 {

// Runs the form until the user leaves it. It never returns normally: "M"
// throws MenuReentry, F4 at a check point throws UserAbort, and the error
// handler may throw its control types. A result file the handler gives up
// on during the determination (missing or damaged) brings the form back to
// its prompt.
void runWinEvaluation(App& app);

// The win determination for the entry's draw (six ascending winning numbers
// and the supplementary number, or none, when the classes depend on its
// Superzahl and the ticket digit): reads "resu.dat" and "comb.dat" and shows
// both result boxes. Writes no file.
void determineWins(App& app, const DrawEntry& entry);

}  // namespace lotto49
