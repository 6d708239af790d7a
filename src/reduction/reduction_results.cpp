#include "reduction/reduction_results.h"

#include <string>

#include "formats/info_report.h"
#include "formats/reduction_list.h"
#include "frame/error_handler.h"
#include "frame/parameter_files.h"

namespace lotto49 {

namespace {

void blankLine(RecordWriter& out) {
  out.writeText(" ");
  out.endLine();
}

}  // namespace

void writeReductionList(App& app) {
  app.console.pollAbortKey();
  writeFileGuarded(app, kReductionListFile,
                   encodeReductionList(app.state.reducedSet, app.state.programParameters.reductionError));
}

void writeInfoHeader(RecordWriter& out, App& app) {
  const DateTime end = app.clock.now();
  const std::string endDate = formatDate(end);
  const std::string endTime = formatTime(end);
  out.writeText(" AUSWERTE-ZEITRAUM ");
  out.endLine();
  blankLine(out);
  out.writeText("   VOM ---> ");
  out.writeText(app.state.runStartDate);
  out.writeText(" / ");
  out.writeText(app.state.runStartTime);
  out.endLine();
  blankLine(out);
  out.writeText("   BIS ---> ");
  out.writeText(endDate);
  out.writeText(" / ");
  out.writeText(endTime);
  out.endLine();
  blankLine(out);
  blankLine(out);
}

void writeReductionBlock(RecordWriter& out, const App& app, char menu) {
  const ProgramParameters& p = app.state.programParameters;
  out.writeText(menu == '1' ? " SPIEL-ZAHLEN-REDUKTION (MENUE 1)" : " SPIEL-ZAHLEN-REDUKTION (MENUE 3)");
  out.endLine();
  blankLine(out);
  out.writeText("   REDUKTIONSFEHLER     --->");
  out.writeMaskedInt(" ####", p.reductionError);
  out.endLine();
  out.writeText("   ANZAHL               --->");
  out.writeMaskedInt(" ####", app.state.reducedCount());
  out.endLine();
  out.writeText("   AUSWERTEBEREICH      --->");
  out.writeMaskedInt(" ####", p.reductionRange);
  out.endLine();
  blankLine(out);
  if (menu == '1') {
    blankLine(out);
  } else {
    out.writeText(kInfoEndLine);
    out.endLine();
  }
}

void storeReductionResults(App& app) {
  app.state.errorHandlerEnabled = true;
  const char menu = app.state.menuChoice == '1' ? '1' : '3';
  writeReductionList(app);
  app.console.pollAbortKey();
  saveGenerationParameters(app);
  app.console.pollAbortKey();
  RecordWriter info;
  writeInfoHeader(info, app);
  writeReductionBlock(info, app, menu);
  writeFileGuarded(app, kInfoFile, info.bytes());
  if (menu == '3') {
    // Choice 3 ends here; its set is kept in "parmb.dat" for a later choice 2.
    app.state.reducedSet.clear();
    app.console.beep();
  }
}

}  // namespace lotto49
