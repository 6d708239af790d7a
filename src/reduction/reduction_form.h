#pragma once
// The reduction parameter form "ZAHLEN-REDUKTION": reductionError (0..3) and
// reductionRange (8..9999) on row 4. Choice 3 runs it whole; the menu-1 form
// of the generation uses its head, value display, edits and test.
#include <optional>

#include "console/console.h"
#include "console/form_cycle.h"
#include "frame/app.h"
#include "frame/program_state.h"
#include "reduction/reduction_fields.h"

namespace lotto49 {

// Rows 1..6: title line, date line, the two labels of row 4; leaves the
// cursor at (7, 1).
void drawReductionHead(Console& console, const ProgramState& state);
// The two values with their hints on row 4 (cursor hidden).
void showReductionValues(Console& console, const ProgramParameters& p);
// Edits reductionError at (4, 26), width 1, empty gives 0; then
// reductionRange at (4, 61), width 4, empty gives 8. The form cycle lowers a
// range above drawCount before the values are shown again.
void editReductionHead(Console& console, ProgramParameters& p);

// Choice 3: head, values, prompt; "J" with valid values writes "parma.dat"
// and returns, "N" edits, "M" throws MenuReentry.
void runReductionForm(App& app);

}  // namespace lotto49
