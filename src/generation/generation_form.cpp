#include "generation/generation_form.h"

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "console/form_cycle.h"
#include "console/form_fields.h"
#include "console/screen_elements.h"
#include "frame/active_mark.h"
#include "frame/control.h"
#include "frame/parameter_files.h"
#include "generation/factor_computation.h"
#include "generation/filter_form.h"
#include "generation/number_picker.h"
#include "generation/subset_tables.h"
#include "reduction/reduction_form.h"
#include "text/cp437.h"

namespace lotto49 {

namespace {

constexpr int kMenu1FirstRow = 7;
constexpr int kMenu2FirstRow = 1;
constexpr int kMaxReducedCount = 43;

constexpr std::string_view kTitle = "       KOMBINATION        ";

// The rows of the generation block, relative to its first row.
struct Block {
  int first;
  int games() const { return first + 3; }        // SPIELE, KOMBINATION
  int control() const { return first + 5; }      // STEUERUNG, AUSWERTEBEREICH
  int computation() const { return first + 8; }  // AUSSCHLUSS-FAKTOR, BERECHNUNG?
  int factors() const { return first + 10; }     // 6-er .. 2-er
};

// Where each factor's value is shown (its digits and edits start one further right).
int factorColumn(int size) {
  constexpr std::array<int, 5> kColumns = {13, 28, 44, 59, 74};  // sizes 6..2
  return kColumns[static_cast<std::size_t>(6 - size)];
}

Bytes doubleLine(std::size_t count) { return Bytes(count, glyph::kDoubleHorizontal); }

// A value as the forms show it: free format at (row, column), then a line end.
void writeValue(Console& con, int row, int column, int value) {
  con.moveCursor(row, column, false);
  con.writeFreeInt(value);
  con.screen().lineEnd();
}

// The TitleLine, on any row: the menu-1 form puts its block below the
// reduction head.
void drawTitleLineOn(Console& con, int row, std::string_view title) {
  if (row == 1) {
    drawTitleLine(con, title);
    return;
  }
  con.moveCursor(row, 1, false);
  con.write(doubleLine(27));
  con.setTitle();
  con.write(title);
  con.setNormal();
  con.writeLine(doubleLine(80 - 27 - title.size()));
}

void drawGenerationBlock(Console& con, const Block& b) {
  const Bytes stroke(1, glyph::kSingleVertical);
  drawTitleLineOn(con, b.first, kTitle);
  con.writeAt(b.games(), 1, "   SPIELE    --->");
  con.writeAt(b.games(), 40, "KOMBINATION     --->");
  con.writeAt(b.games() + 1, 5, stroke);
  con.writeAt(b.control(), 1, "   STEUERUNG --->");
  con.writeAt(b.control(), 40, "AUSWERTEBEREICH --->");
  con.writeAt(b.computation(), 1,
              "   AUSSCHLUSS-FAKTOR    (1  - 999)     BERECHNUNG?    --->        (J  oder N)");
  con.writeAt(b.computation() + 1, 5, stroke);
  con.writeAt(b.factors(), 1, "   6-er --->");
  con.writeAt(b.factors(), 19, "5-er --->");
  con.writeAt(b.factors(), 35, "4-er --->");
  con.writeAt(b.factors(), 50, "3-er --->");
  con.writeAt(b.factors(), 65, "2-er --->");
}

void showGenerationValues(Console& con, const Block& b, const ProgramParameters& p, char answer) {
  con.writeAt(b.games(), 18, "    ");
  writeValue(con, b.games(), 18, p.gameCount);
  con.writeAt(b.games(), 25, "(1  - 999)");
  writeValue(con, b.games(), 60, p.smallestCombination);
  con.writeAt(b.games(), 52, "6-");
  con.writeMaskedInt("#", p.smallestCombination);
  con.writeAt(b.games(), 67, "(6/5/4/3/2)");

  writeValue(con, b.control(), 18, p.controlMode);
  con.writeAt(b.control(), 25, "(0 oder 1)");
  con.writeAt(b.control(), 60, "     ");
  writeValue(con, b.control(), 60, p.exclusionRange);
  con.writeAt(b.control(), 67, "(1  - 9999)");

  con.writeAt(b.computation(), 60, Bytes(1, answer));

  // Only the sizes the exclusion test uses are shown; the others stay blank.
  for (int size = 6; size >= 2; --size) con.writeAt(b.factors(), factorColumn(size), "    ");
  for (int size : testedSizes(p)) {
    writeValue(con, b.factors(), factorColumn(size), p.exclusionFactors[size]);
  }
}

std::int16_t edited(int value) { return static_cast<std::int16_t>(value); }

// SPIELE, STEUERUNG, KOMBINATION and AUSWERTEBEREICH, in this order. The
// form cycle lowers a range above drawCount before the values are shown
// again; a factor computation in between reads no further than the history.
void editGenerationFields(Console& con, ProgramParameters& p, const Block& b) {
  p.gameCount = edited(editNumberField(con, b.games(), 19, 3, p.gameCount, "1"));
  p.controlMode = edited(editNumberField(con, b.control(), 19, 1, p.controlMode, "0"));
  setSmallestCombination(p, editNumberField(con, b.games(), 61, 1, p.smallestCombination, "6"));
  p.exclusionRange = edited(editNumberField(con, b.control(), 61, 4, p.exclusionRange, "1"));
}

void editFactors(Console& con, ProgramParameters& p, const Block& b) {
  for (int size : testedSizes(p)) {
    std::int16_t& factor = p.exclusionFactors[size];
    factor = edited(editNumberFieldNonZero(con, b.factors(), factorColumn(size) + 1, 3, factor, "1"));
  }
}

// "BERECHNUNG?" answered "J": the factors come from the draw history.
void runFactorComputation(App& app, const Block& b) {
  Console& con = app.console;
  const int row = b.computation();
  if (b.first == kMenu1FirstRow) {
    showSecondActiveMark(app.console);
  } else {
    showActiveMark(app.console, app.state.outputSettings);
  }
  con.setHighlight();
  con.writeAt(row, 25, "..berechne");
  computeExclusionFactors(con, app.state.history, app.state.programParameters, row);
  con.setNormal();
  con.writeAt(row, 25, "(1  - 999)");
  con.writeAt(b.first, 1, doubleLine(27));  // removes the AKTIV mark
  showConfirmPrompt(con);
}

// "BERECHNUNG?", then either the computation or the factor fields.
void editFactorsOrCompute(App& app, const Block& b, char& answer) {
  answer = yesNoField(app.console, b.computation(), 60, answer);
  if (answer == 'J') {
    runFactorComputation(app, b);
  } else {
    editFactors(app.console, app.state.programParameters, b);
  }
}

// The edit pass of the menu-1 form; `answer` is the form's answer to
// "BERECHNUNG?", which shows "N" again once the pass has ended.
void editMenu1(App& app, const Block& b, char& answer) {
  restoreCorner(app.console);
  editReductionHead(app.console, app.state.programParameters);
  editGenerationFields(app.console, app.state.programParameters, b);
  editFactorsOrCompute(app, b, answer);
  answer = 'N';
}

// The edit pass of the menu-2 form: a "J" to "BERECHNUNG?" stays only when
// the removed numbers are then picked anew ("J" at "REDUKTIONSZAHLEN?").
void editMenu2(App& app, const Block& b, char& answer) {
  answer = 'N';
  app.console.writeAt(b.computation(), 60, "N");
  restoreCorner(app.console);
  editGenerationFields(app.console, app.state.programParameters, b);
  editFactorsOrCompute(app, b, answer);
  if (askReducedNumbers(app.console, app.state.reducedSet) != 'J') answer = 'N';
}

// The values of either form; its own part first, then the evaluation file line.
void showValues(App& app, const std::function<void()>& showOwnValues) {
  app.console.pollAbortKey();
  showOwnValues();
  showEvaluationFileLine(app.console, app.state);
}

void clearScreen(Console& con) {
  con.setNormal();
  con.clearRegion();
}

}  // namespace

void runMenu1Form(App& app) {
  Console& con = app.console;
  ProgramState& s = app.state;
  // The menu clears the screen before it enters the form (and its reduction
  // head, as for choice 3), so an abort noticed here shows its box over the
  // cleared screen.
  clearScreen(con);
  char answer = 'N';
  con.pollAbortKey();
  drawReductionHead(con, s);
  const Block block{kMenu1FirstRow};
  drawGenerationBlock(con, block);
  const FormEnd end = runFormCycle(
      con, {.show =
                [&] {
                  showValues(app, [&] {
                    showReductionValues(con, s.programParameters);
                    showGenerationValues(con, block, s.programParameters, answer);
                    showFilterLine(con, block.factors() + 2, storedLineFilters(app));
                  });
                },
            .edit = [&] { editMenu1(app, block, answer); },
            .check =
                [&] {
                  con.moveCursor(1, 1, false);
                  std::optional<Refusal> refusal = refusedReductionField(s.programParameters, s.drawCount());
                  if (!refusal) refusal = refusedGenerationField(s.programParameters, answer);
                  return refusal;
                },
            .accept =
                [&] {
                  writeCombinedParameters(app);
                  return true;
                },
            .drawRanges =
                [&] {
                  ProgramParameters& p = s.programParameters;
                  return DrawRanges{{&p.reductionRange, &p.exclusionRange}, s.drawCount()};
                }});
  if (end == FormEnd::menu) throw MenuReentry{};
}

void runMenu2Form(App& app) {
  Console& con = app.console;
  ProgramState& s = app.state;
  clearScreen(con);
  char answer = 'N';
  con.pollAbortKey();
  const Block block{kMenu2FirstRow};
  drawGenerationBlock(con, block);
  drawNumberGrid(con, s.reducedSet);
  showTodayDateLine(con, s);
  const FormEnd end = runFormCycle(
      con, {.show =
                [&] {
                  showValues(app, [&] {
                    showGenerationValues(con, block, s.programParameters, answer);
                    showFilterLine(con, block.factors() + 2, storedLineFilters(app));
                    writeValue(con, 18, 12, s.reducedCount());
                  });
                },
            .edit = [&] { editMenu2(app, block, answer); },
            .check =
                [&] {
                  con.moveCursor(1, 1, false);
                  std::optional<Refusal> refusal = refusedGenerationField(s.programParameters, answer);
                  if (!refusal && s.reducedCount() > kMaxReducedCount) {
                    refusal = Refusal{cp437(u8"REDUKTIONSZAHLEN (höchstens 43)")};
                  }
                  return refusal;
                },
            .accept =
                [&] {
                  saveGenerationParameters(app);
                  return true;
                },
            .drawRanges =
                [&] {
                  return DrawRanges{{&s.programParameters.exclusionRange}, s.drawCount()};
                }});
  if (end == FormEnd::menu) throw MenuReentry{};
}

}  // namespace lotto49
