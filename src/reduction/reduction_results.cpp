#include "reduction/reduction_results.h"

#include "formats/file_names.h"
#include "formats/reduction_list.h"
#include "frame/error_handler.h"
#include "frame/parameter_files.h"

namespace lotto49 {

void writeReductionList(App& app) {
  app.console.pollAbortKey();
  writeFileGuarded(app, kReductionListFile,
                   encodeReductionList(app.state.reducedSet, app.state.programParameters.reductionError));
}

void storeReductionResults(App& app, ReductionChoice choice, const DateTime& runStart) {
  writeReductionList(app);
  app.console.pollAbortKey();
  saveGenerationParameters(app);
  app.console.pollAbortKey();
  RecordWriter info;
  writeInfoHeader(info, runStart, app.clock.now());
  writeReductionBlock(info, app.state.programParameters, app.state.reducedCount(), choice);
  writeFileGuarded(app, kInfoFile, info.bytes());
  if (choice == ReductionChoice::menu3) {
    // Choice 3 ends here; its set is kept in "parmb.dat" for a later choice 2.
    app.state.reducedSet.clear();
    app.console.beep();
  }
}

}  // namespace lotto49
