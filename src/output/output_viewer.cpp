#include "output/output_viewer.h"

#include <optional>
#include <string>
#include <vector>

#include "console/form_cycle.h"
#include "console/form_fields.h"
#include "console/keys.h"
#include "console/screen_elements.h"
#include "edges/printer.h"
#include "frame/active_mark.h"
#include "frame/control.h"
#include "frame/error_handler.h"
#include "output/output_files.h"
#include "output/pagers.h"
#include "output/print_output.h"
#include "output/viewer_support.h"
#include "text/cp437.h"

namespace lotto49 {

namespace {

struct OutputTarget {
  OutputKind kind;
  Bytes title;
};

// --- Output menu ----------------------------------------------------------

void drawOutputMenu(Console& con) {
  con.pollAbortKey();
  con.setNormal();
  con.resetScrollRegion();
  con.clearRegion();
  drawTitleLine(con, "     DATEN - AUSGABE     ");
  con.writeLineAt(5, 20, "(S) P I E L  -  Z A H L E N");
  con.writeLineAt(8, 20, "(R) E D U K T I O N S  -  Z A H L E N");
  con.writeLineAt(11, 20, "(P) A R A M E T E R  -  I N F O");
  con.writeLineAt(14, 20, "(A) U S W E R T E  -  D A T E I");
  con.writeLineAt(17, 20, "(K) O M B I N A T I O N E N");
  con.writeLineAt(20, 20, cp437(u8"(B) I L A N Z  -  R Ü C K B L I C K"));
  con.writeLineAt(22, 71, "M=MENUE");
  con.writeLineAt(21, 1, Bytes(80, glyph::kDoubleHorizontal));
  con.writeLineAt(23, 11, "AUSWAHL >");
  con.moveCursor(23, 21, true);
}

// The cells of a screen area, to put the error handler's messages back after
// the output menu has been drawn again underneath them.
struct SavedArea {
  int row;
  int column;
  std::vector<Cell> cells;
};

SavedArea saveArea(const Console& con, int row, int column, int length) {
  SavedArea area{row, column, {}};
  for (int c = column; c < column + length; ++c) area.cells.push_back(con.screen().cell(row, c));
  return area;
}

void restoreArea(Console& con, const SavedArea& area) {
  int column = area.column;
  for (const Cell& cell : area.cells) {
    con.setColours(ColourPair{cell.fg, cell.bg});
    con.writeAt(area.row, column++, std::string(1, static_cast<char>(cell.ch)));
  }
  con.setNormal();
}

// The error handler sent the user back to the output menu from a settings
// form or a display (a file went missing or is damaged): the menu is drawn
// again, keeping the corner message and the status rows the handler wrote.
void redrawMenuKeepingMessages(Console& con) {
  const std::vector<SavedArea> kept{saveArea(con, 1, 54, 27), saveArea(con, 2, 54, 27),
                                    saveArea(con, 24, 1, 80), saveArea(con, 25, 1, 80)};
  drawOutputMenu(con);
  for (const SavedArea& area : kept) restoreArea(con, area);
  con.moveCursor(23, 21, true);
}

// The output menu's key wait, the one key wait with a check point in each
// pass. Returns the chosen output once its file exists; "M" leaves the viewer.
OutputTarget waitForOutputChoice(App& app) {
  Console& con = app.console;
  ProgramState& s = app.state;
  for (;;) {
    const Key key = Console::upperCase(con.waitKeyWithCheckPoints());
    OutputKind kind;
    if (key == "S") {
      kind = OutputKind::games;
    } else if (key == "R") {
      kind = OutputKind::reduction;
    } else if (key == "P") {
      kind = OutputKind::info;
    } else if (key == "K") {
      kind = OutputKind::combinations;
    } else if (key == "A") {
      kind = OutputKind::history;
    } else if (key == "B") {
      kind = OutputKind::backtest;
    } else if (key == "M") {
      throw MenuReentry{};
    } else {
      con.pollAbortKey();
      continue;
    }
    const std::string fileName = outputFileName(kind, s.evaluationFileName);
    if (kind != OutputKind::history) {
      try {
        requireFileGuarded(app, fileName);
      } catch (const OperationGivenUp&) {
        // The corner message is shown; wait for the next key.
        con.moveCursor(23, 21, true);
        continue;
      }
    }
    return OutputTarget{kind, outputTitle(kind, s.resultTags)};
  }
}

// --- Settings form --------------------------------------------------------

constexpr char kStroke = glyph::kSingleVertical;

bool isYesNo(char value) { return value == 'J' || value == 'N'; }

// The first refused setting in the order of the form, named with its label
// and the hint beside it. The yes/no fields only take "J" and "N"; the page
// length can be typed up to 99.
std::optional<Refusal> refusedSetting(const OutputSettings& o) {
  if (!isYesNo(o.toScreen)) return Refusal{"BILDSCHIRM (J/N)"};
  if (!isYesNo(o.toPrinter)) return Refusal{"DRUCKER (J/N)"};
  if (o.linesPerPage < 1 || o.linesPerPage > 60) return Refusal{"ZEILEN/SEITE (1-60)"};
  if (!isYesNo(o.formFeedAtStart)) return Refusal{"VORSCHUB ANFANG (J/N)"};
  if (!isYesNo(o.formFeedAtEnd)) return Refusal{"VORSCHUB ENDE (J/N)"};
  return std::nullopt;
}

void drawSettingsForm(Console& con, const ProgramState& state, const OutputTarget& target) {
  con.pollAbortKey();
  con.setNormal();
  con.resetScrollRegion();
  con.clearRegion();
  drawTitleLine(con, target.title);
  if (target.kind == OutputKind::history) showTodayDateLine(con, state);
  con.writeAt(4, 1, "   BILDSCHIRM      --->      (J/N)");
  con.writeAt(6, 1, "   DRUCKER         --->      (J/N)");
  con.writeAt(7, 5, std::string(1, kStroke));
  con.writeAt(8, 1, "   ZEILEN/SEITE    --->      (1-60)");
  con.writeAt(9, 5, std::string(1, kStroke));
  con.writeAt(10, 1, "   VORSCHUB ANFANG --->      (J/N)");
  con.writeAt(11, 5, std::string(1, kStroke));
  con.writeAt(12, 1, "   VORSCHUB ENDE   --->      (J/N)");
}

void showSettingsValues(Console& con, const OutputSettings& o) {
  con.pollAbortKey();
  con.writeAt(4, 25, std::string(1, o.toScreen));
  con.writeAt(6, 25, std::string(1, o.toPrinter));
  con.moveCursor(8, 24, false);
  con.writeFreeInt(o.linesPerPage);
  con.writeAt(10, 25, std::string(1, o.formFeedAtStart));
  con.writeAt(12, 25, std::string(1, o.formFeedAtEnd));
}

void editSettings(Console& con, OutputSettings& o) {
  // Removes a number block shown beside the form.
  for (int row = 4; row <= 19; ++row) con.writeAt(row, 40, Bytes(40, ' '));
  restoreCorner(con);
  o.toScreen = yesNoField(con, 4, 25, o.toScreen);
  o.toPrinter = yesNoField(con, 6, 25, o.toPrinter);
  o.linesPerPage = static_cast<std::int16_t>(editNumberFieldNonZero(con, 8, 25, 2, o.linesPerPage, "60"));
  o.formFeedAtStart = yesNoField(con, 10, 25, o.formFeedAtStart);
  o.formFeedAtEnd = yesNoField(con, 12, 25, o.formFeedAtEnd);
}

enum class AfterOutput { showValues, redrawForm, outputMenu };

AfterOutput dispatchOutput(App& app, const OutputTarget& target) {
  OutputSettings& o = app.state.outputSettings;
  if (o.toScreen == 'N' && o.toPrinter == 'N') {
    o.toScreen = 'J';
    return AfterOutput::outputMenu;
  }
  showActiveMark(app.console, app.state.outputSettings);
  if (o.toScreen == 'J') {
    switch (target.kind) {
      case OutputKind::reduction:
        showNumberBlock(app);
        break;
      case OutputKind::info:
      case OutputKind::backtest:
        runTextPager(app, target.title, target.kind);  // prints at its end when asked to
        return AfterOutput::redrawForm;
      case OutputKind::games:
      case OutputKind::combinations:
        runRowPager(app, target.kind);
        break;
      case OutputKind::history:
        runDrawPager(app);
        break;
    }
  }
  if (o.toPrinter == 'J') printOutput(app, target.kind, target.title);
  return AfterOutput::showValues;
}

// Returns when the output menu is to be shown again. "M" is the way back
// to it, and puts the settings back to their start-up values.
void runSettingsForm(App& app, const OutputTarget& target) {
  Console& con = app.console;
  ProgramState& s = app.state;
  for (;;) {
    drawSettingsForm(con, s, target);
    AfterOutput next = AfterOutput::showValues;
    const FormEnd end = runFormCycle(con, {.show =
                                               [&] {
                                                 showSettingsValues(con, s.outputSettings);
                                                 con.pollAbortKey();
                                                 if (target.kind == OutputKind::history) {
                                                   showEvaluationFileLine(con, s);
                                                 }
                                               },
                                           .edit = [&] { editSettings(con, s.outputSettings); },
                                           .check = [&] { return refusedSetting(s.outputSettings); },
                                           .accept =
                                               [&] {
                                                 restoreCorner(con);
                                                 next = dispatchOutput(app, target);
                                                 return next != AfterOutput::showValues;
                                               },
                                           .warn =
                                               [&] {
                                                 con.pollAbortKey();
                                                 showValidationWarning(con);
                                               }});
    if (end == FormEnd::menu) {
      s.outputSettings = OutputSettings{};
      return;
    }
    if (next == AfterOutput::outputMenu) return;
  }
}

}  // namespace

void runOutputViewer(App& app) {
  enum class Step { outputMenu, menuKeyWait, settingsForm };
  Step step = Step::outputMenu;
  OutputTarget target{OutputKind::games, {}};
  for (;;) {
    try {
      switch (step) {
        case Step::outputMenu:
          drawOutputMenu(app.console);
          [[fallthrough]];
        case Step::menuKeyWait:
          target = waitForOutputChoice(app);
          [[fallthrough]];
        case Step::settingsForm:
          runSettingsForm(app, target);
          step = Step::outputMenu;
          break;
      }
    } catch (const OperationGivenUp& failure) {
      if (failure.fileName == kPrinterDevice) {
        // The user gave the printer up: the printer is released, the message
        // rows cleared and the settings form drawn anew.
        Console& con = app.console;
        con.setNormal();
        con.writeAt(24, 1, Bytes(80, ' '));
        con.writeAt(25, 1, Bytes(80, ' '));
        guarded(app, [&] {
          if (app.printer.isOpen()) app.printer.close();
        });
        step = Step::settingsForm;
      } else {
        // A file to output is missing or damaged: the output menu waits for
        // the next choice, keeping the handler's message.
        redrawMenuKeepingMessages(app.console);
        step = Step::menuKeyWait;
      }
    }
  }
}

}  // namespace lotto49
