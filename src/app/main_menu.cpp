#include <optional>
#include <string>

#include "app/program.h"
#include "app/user_abort.h"
#include "console/screen_elements.h"
#include "evaluation/win_evaluation.h"
#include "frame/active_mark.h"
#include "frame/control.h"
#include "frame/error_handler.h"
#include "frame/history_files.h"
#include "frame/parameter_files.h"
#include "generation/generation_form.h"
#include "generation/generation_job.h"
#include "output/output_viewer.h"
#include "reduction/reduction_job.h"
#include "statistics/statistics_menu.h"
#include "text/cp437.h"
#include "ticket_screen/ticket_menu.h"
#include "wheels/wheel_menu.h"

namespace lotto49 {

namespace {

// The choices of the main menu.
enum class MenuChoice {
  reductionAndGeneration,
  generation,
  reduction,
  winEvaluation,
  output,
  programEnd,
  statistics,
  tickets,
  wheels
};

// The choice a key makes; every other key is none.
std::optional<MenuChoice> menuChoiceFor(const Key& key) {
  if (key.size() != 1) return std::nullopt;
  switch (key[0]) {
    case '1':
      return MenuChoice::reductionAndGeneration;
    case '2':
      return MenuChoice::generation;
    case '3':
      return MenuChoice::reduction;
    case '4':
      return MenuChoice::winEvaluation;
    case '5':
      return MenuChoice::output;
    case '6':
      return MenuChoice::programEnd;
    case '7':
      return MenuChoice::statistics;
    case '8':
      return MenuChoice::tickets;
    case '9':
      return MenuChoice::wheels;
    default:
      return std::nullopt;
  }
}

void resetForMenuEntry(App& app) {
  ProgramState& s = app.state;
  app.console.enableAbortKey();
  s.drawEntry.date = {};  // the form asks for the date anew
  s.reducedSet.clear();
}

void drawMainMenu(App& app) {
  Console& con = app.console;
  ProgramState& s = app.state;
  con.setNormal();
  con.resetScrollRegion();
  con.clearRegion();
  drawTitleLine(con, "   PROGRAMM--FUNKTIONEN   ");
  showTodayDateLine(app.console, app.state);
  con.writeAt(2, 76, s.versionText);
  showDrawName(con, s);
  con.writeAt(6, 20, "<1>  SPIEL-ZAHLEN / REDUKTION / KOMBINATION");
  con.writeAt(8, 20, "<2>  SPIEL-ZAHLEN / KOMBINATION");
  con.writeAt(10, 20, "<3>  SPIEL-ZAHLEN / REDUKTION");
  con.writeAt(12, 20, "<4>  GEWINN-ERMITTLUNG / DATEN-EINGABE");
  con.writeAt(14, 20, "<5>  DATEN-AUSGABE");
  con.writeAt(16, 20, "<6>  PROGRAMM-ENDE");
  con.writeAt(18, 20, cp437(u8"<7>  STATISTIK / RÜCKBLICK"));
  con.writeAt(20, 20, "<8>  TIPPSCHEINE / GELD");
  con.writeAt(20, 50, "<9>  RAD MIT GARANTIE");
  con.writeAt(21, 1, std::string(80, glyph::kDoubleHorizontal));
  con.writeAt(22, 53, "AUSWERTEDATEI vom " + s.evaluationFileDate);
  con.writeAt(23, 11, "AUSWAHL >");
  con.moveCursor(23, 21, true);
}

// The run starts once its form was accepted; the reduction's report and the
// generation's report both give this start.
void runChoice1(App& app) {
  ProgramState& s = app.state;
  readCombinedParameters(app);
  runMenu1Form(app);
  s.resultTags = ResultTags{"A", "A", "A", "A"};
  showActiveMark(app.console, s.outputSettings);
  const DateTime runStart = app.clock.now();
  // The reduction's files and the generation's are written as one group.
  // Should the generation end early (F4, a file given up, the menu), the
  // reduction's are written alone, as a finished reduction; an ended program
  // writes nothing more.
  std::vector<FileBytes> reduction = runReductionForChoice1(app, runStart);
  try {
    runGenerationJob(app, handOverToGeneration(app, GenerationChoice::menu1), runStart, {}, &reduction);
  } catch (const ProgramEnd&) {
    throw;
  } catch (...) {
    if (!reduction.empty()) writeFilesGuarded(app, reduction);
    throw;
  }
  if (!reduction.empty()) writeFilesGuarded(app, reduction);
}

void runChoice2(App& app) {
  ResultTags& tags = app.state.resultTags;
  readGenerationParameters(app);
  runMenu2Form(app);
  tags.gamesTag = "B";
  tags.infoTag = "B";
  tags.combinationsTag = "B";
  const GenerationPlan plan = handOverToGeneration(app, GenerationChoice::menu2);
  runGenerationJob(app, plan, app.clock.now());
}

// An operation given up where no job resumes on its own: the menu follows.
// The message of a damaged file stays a moment, so the user can read why.
void backToTheMenu(Console& con, const OperationGivenUp& failure) {
  if (failure.kind == FailureKind::malformed) con.timedWait(5);
}

// How a user without any draw history gets one: the initial pair of real
// draws shipped with the program (the Wednesday pair in its own folder, both
// have a datum.ini), or the import of a downloaded archive.
std::string historyHint(const ProgramState& s, const std::string& dataDir) {
  const bool wednesday = s.edition() == Edition::wednesday;
  const std::string dir = wednesday ? dataDir + "/mittwoch" : dataDir;
  const std::string edition = wednesday ? " --edition mi" : "";
  return std::string(
             "Eine Ziehungshistorie erhalten Sie so:\n"
             "  - die mitgelieferten Anfangsdateien kopieren und neu anlegen; sie enthalten\n") +
         (wednesday ? "    die echten Mittwochsziehungen vom 04.06.1986 bis 31.12.2025\n"
                    : "    die echten Samstagsziehungen vom 04.09.1965 bis 27.12.2025\n") +
         "    (aus einem öffentlichen Archiv der amtlichen Ergebnisse, siehe man lotto49):\n"
         "      cp " +
         dir + "/" + evaluationInitialName(s.evaluationFileName) + " " + dir + "/" + kDateInitialFile + " " +
         dir + "/" + superzahlFileName(s.evaluationFileName) + " \\\n" + "         " + dir + "/" +
         drawDatesFileName(s.evaluationFileName) + " " + dir + "/" + kPayoutsFile +
         " .\n"
         "      lotto49" +
         edition +
         " I\n"
         "  - oder aus einem heruntergeladenen Archiv der Ziehungen:\n"
         "      lotto49-import" +
         edition + " ARCHIV      (siehe man lotto49-import)\n";
}

}  // namespace

GenerationPlan handOverToGeneration(App& app, GenerationChoice choice) {
  Console& con = app.console;
  const ProgramState& s = app.state;
  const Bytes mode = s.programParameters.controlMode == 1 ? "  RELATIV " : "  ABSOLUT ";
  if (choice == GenerationChoice::menu1) {
    showSecondActiveMark(con);
    con.setHighlight();
    con.writeAt(12, 25, mode);
    con.setNormal();
    // The reduction's mark on row 1 goes; the generation follows at once.
    clearActiveMark(con, false);
  } else {
    con.setHighlight();
    con.writeAt(6, 25, mode);
    con.setNormal();
    showActiveMark(con, s.outputSettings);
  }
  con.setHighlight();
  return planGeneration(s.programParameters, s.drawCount(), choice);
}

void menuEntry(App& app) {
  Console& con = app.console;
  ProgramState& s = app.state;
  resetForMenuEntry(app);
  con.pollAbortKey();
  if (!s.evaluationFileDateRead) {
    readEvaluationFileDate(app);
    s.evaluationFileDateRead = true;
  }
  drawMainMenu(app);
  for (;;) {
    const std::optional<MenuChoice> choice = menuChoiceFor(con.waitKey());
    if (!choice) continue;  // every other key is ignored without echo
    switch (*choice) {
      case MenuChoice::reductionAndGeneration:
        runChoice1(app);
        return;
      case MenuChoice::generation:
        runChoice2(app);
        return;
      case MenuChoice::reduction:
        readReductionParameters(app);
        runReductionJob(app);
        return;
      case MenuChoice::winEvaluation:
        runWinEvaluation(app);
        return;
      case MenuChoice::output:
        runOutputViewer(app);
        return;
      case MenuChoice::programEnd:
        writeTags(app);
        endProgram(app, 0);
      case MenuChoice::statistics:
        runStatisticsMenu(app);
      case MenuChoice::tickets:
        runTicketsMenu(app);
      case MenuChoice::wheels:
        runWheelMenu(app);
    }
  }
}

int runProgram(App& app, std::string* report) {
  try {
    startUp(app);
    for (;;) {
      bool aborted = false;
      try {
        menuEntry(app);
      } catch (const MenuReentry&) {
      } catch (const UserAbort&) {
        aborted = true;
      } catch (const OperationGivenUp& failure) {
        backToTheMenu(app.console, failure);
      }
      if (!aborted) continue;
      try {
        runUserAbort(app);
      } catch (const MenuReentry&) {
      } catch (const OperationGivenUp& failure) {
        // A report file that vanished during the abort: its notice is shown,
        // the menu follows as after every abort.
        backToTheMenu(app.console, failure);
      }
    }
  } catch (const ProgramEnd& end) {
    if (report) {
      *report = end.report;
      if (end.noHistory) *report += historyHint(app.state, app.fs.installedDataDirectory());
    }
    return end.exitCode;
  }
}

}  // namespace lotto49
