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
#include "text/cp437.h"

namespace lotto49 {

namespace {

void resetForMenuEntry(App& app) {
  ProgramState& s = app.state;
  app.console.enableAbortKey();
  s.combinationLimit = 15000;
  s.entryFields.values[8] = 0;
  s.entryFields.values[9] = 0;
  s.reducedSet.clear();
  s.currentFileName = s.evaluationFileName;
  s.errorHandlerEnabled = true;
}

void drawMainMenu(App& app) {
  Console& con = app.console;
  ProgramState& s = app.state;
  con.setNormal();
  con.resetScrollRegion();
  con.clearRegion();
  drawTitleLine(con, "   PROGRAMM--FUNKTIONEN   ");
  showTodayDateLine(app);
  con.writeAt(2, 76, s.versionText);
  con.writeAt(6, 20, "<1>  SPIEL-ZAHLEN / REDUKTION / KOMBINATION");
  con.writeAt(8, 20, "<2>  SPIEL-ZAHLEN / KOMBINATION");
  con.writeAt(10, 20, "<3>  SPIEL-ZAHLEN / REDUKTION");
  con.writeAt(12, 20, "<4>  GEWINN-ERMITTLUNG / DATEN-EINGABE");
  con.writeAt(14, 20, "<5>  DATEN-AUSGABE");
  con.writeAt(16, 20, "<6>  PROGRAMM-ENDE");
  con.writeAt(21, 1, std::string(80, glyph::kDoubleHorizontal));
  con.writeAt(22, 53, "AUSWERTEDATEI vom " + s.evaluationFileDate);
  con.writeAt(23, 11, "AUSWAHL >");
  con.moveCursor(23, 21, true);
}

void runChoice1(App& app) {
  ProgramState& s = app.state;
  readCombinedParameters(app);
  runMenu1Form(app);
  s.resultTags = ResultTags{"A", "A", "A", "A"};
  showActiveMark(app);
  runReductionForChoice1(app);
  handOverToGeneration(app);
  runGenerationJob(app);
}

void runChoice2(App& app) {
  ResultTags& tags = app.state.resultTags;
  readGenerationParameters(app);
  runMenu2Form(app);
  tags.gamesTag = "B";
  tags.infoTag = "B";
  tags.combinationsTag = "B";
  handOverToGeneration(app);
  runGenerationJob(app);
}

// An operation given up where no job resumes on its own: the menu follows.
// The message of a damaged file stays a moment, so the user can read why.
void backToTheMenu(Console& con, const OperationGivenUp& failure) {
  if (failure.kind == FailureKind::malformed) con.timedWait(5);
}

// How a user without any draw history gets one: the initial pair shipped
// with the program, or the import of a downloaded archive.
std::string historyHint(const ProgramState& s, const std::string& dataDir) {
  return "Eine Ziehungshistorie erhalten Sie so:\n"
         "  - die mitgelieferten Anfangsdateien kopieren und neu anlegen:\n"
         "      cp " + dataDir + "/" + evaluationInitialName(s.evaluationFileName) + " " + dataDir + "/" +
         kDateInitialFile + " .\n"
         "      lotto49 I\n"
         "  - oder aus einem heruntergeladenen Archiv der Ziehungen:\n"
         "      lotto49-import ARCHIV      (siehe man lotto49-import)\n";
}

}  // namespace

void handOverToGeneration(App& app) {
  Console& con = app.console;
  ProgramState& s = app.state;
  ProgramParameters& p = s.programParameters;
  const Bytes mode = p.controlMode == 1 ? "  RELATIV " : "  ABSOLUT ";
  if (s.menuChoice == '1') {
    showSecondActiveMark(app);
    con.setHighlight();
    con.writeAt(12, 25, mode);
    con.setNormal();
    s.progressRow = 10;
    clearActiveMark(app);
  } else {
    con.setHighlight();
    con.writeAt(6, 25, mode);
    con.setNormal();
    showActiveMark(app);
    s.progressRow = 4;
  }
  con.setHighlight();
  // A range above the history (from a file edited by hand) covers the whole history.
  if (p.exclusionRange > s.drawCount()) p.exclusionRange = static_cast<std::int16_t>(s.drawCount());
  s.exclusionHistoryOffset = s.drawCount() - p.exclusionRange;
  s.extraGameCount = p.gameCount / 284;
  if (p.gameCount > 55) p.gameCount = static_cast<std::int16_t>(p.gameCount + s.extraGameCount + 1);
  s.errorHandlerEnabled = false;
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
    const Key key = con.waitKey();
    s.menuChoice = key.size() == 1 ? key[0] : ' ';
    switch (s.menuChoice) {
      case '1':
        runChoice1(app);
        return;
      case '2':
        runChoice2(app);
        return;
      case '3':
        readReductionParameters(app);
        runReductionJob(app);
        return;
      case '4':
        runWinEvaluation(app);
        return;
      case '5':
        runOutputViewer(app);
        return;
      case '6':
        writeTags(app);
        endProgram(app, 0);
      default:
        break;  // every other key is ignored without echo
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
