/*
 * Draws, edits and checks the two reduction fields and runs their question loop. runFormCycle
 * decides the order of the steps; the callbacks share the parameters in app.state, so an edit is
 * what the check judges and accept stores. The head is drawn once before the loop, the values by
 * its show step.
 */
#include "reduction/reduction_form.h"

#include "console/form_cycle.h"
#include "console/form_fields.h"
#include "console/screen_elements.h"
#include "frame/active_mark.h"
#include "frame/control.h"
#include "frame/parameter_files.h"
#include "text/cp437.h"

namespace lotto49 {

void drawReductionHead(Console& console, const ProgramState& state) {
  console.setNormal();
  drawTitleLine(console, "     ZAHLEN-REDUKTION     ");
  showTodayDateLine(console, state);
  console.writeAt(4, 1, "   REDUKTIONSFEHLER --->");
  console.writeLineAt(4, 40, "AUSWERTEBEREICH --->");
  console.moveCursor(7, 1, false);
}

void showReductionValues(Console& console, const ProgramParameters& p) {
  console.moveCursor(4, 25, false);
  console.writeFreeInt(p.reductionError);
  console.writeAt(4, 30, "(0 - 3)");
  // Blanks columns 60 to 64, the room of a leading blank and four digits; without it, 50 written
  // over 9999 would keep two old digits.
  console.writeAt(4, 60, "     ");
  console.moveCursor(4, 60, false);
  console.writeFreeInt(p.reductionRange);
  console.writeAt(4, 67, "(8  - 9999)");
}

void editReductionHead(Console& console, ProgramParameters& p) {
  // The edit starts at column 26, not 25, because writeFreeInt puts a blank before the digit.
  p.reductionError = static_cast<std::int16_t>(editNumberField(console, 4, 26, 1, p.reductionError, "0"));
  p.reductionRange = static_cast<std::int16_t>(editNumberField(console, 4, 61, 4, p.reductionRange, "8"));
}

void runReductionForm(App& app) {
  Console& console = app.console;
  console.pollAbortKey();
  drawReductionHead(console, app.state);
  ProgramParameters& p = app.state.programParameters;
  const FormEnd end =
      runFormCycle(console, {.show =
                                 [&] {
                                   console.pollAbortKey();
                                   showReductionValues(console, p);
                                   showEvaluationFileLine(console, app.state);
                                 },
                             .edit =
                                 [&] {
                                   restoreCorner(console);
                                   editReductionHead(console, p);
                                 },
                             .check =
                                 [&] {
                                   console.moveCursor(1, 1, false);
                                   return refusedReductionField(p, app.state.drawCount());
                                 },
                             .accept =
                                 [&] {
                                   writeReductionParameters(app);
                                   return true;
                                 },
                             .drawRanges =
                                 [&] {
                                   // The range goes in by address so that the cycle can lower it
                                   // in place: with 5 draws a typed 9 becomes 5, which the check
                                   // then refuses.
                                   return DrawRanges{{&p.reductionRange}, app.state.drawCount()};
                                 }});
  // The exception skips the caller's next steps, so runReductionJob neither tags nor reduces.
  if (end == FormEnd::menu) throw MenuReentry{};
}

}  // namespace lotto49
