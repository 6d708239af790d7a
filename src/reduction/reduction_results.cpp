#include "reduction/reduction_results.h"

#include "formats/file_names.h"
#include "formats/program_parameters.h"
#include "formats/reduction_list.h"
#include "frame/error_handler.h"

namespace lotto49 {

std::vector<FileBytes> reductionResultFiles(App& app, ReductionChoice choice, const DateTime& runStart) {
  ProgramState& s = app.state;
  // The removed numbers, the set kept for a later choice 2 and the report
  // belong together: an abort at one of the check points writes none of
  // them, and the three are replaced as one group.
  app.console.pollAbortKey();
  const Bytes list = encodeReductionList(s.reducedSet, s.programParameters.reductionError);
  app.console.pollAbortKey();
  const Bytes parameters = encodeGenerationParameters(s.programParameters, s.reducedSet);
  app.console.pollAbortKey();
  RecordWriter info;
  writeInfoHeader(info, runStart, app.clock.now());
  writeReductionBlock(info, s.programParameters, s.reducedCount(), choice);
  return {{kReductionListFile, list}, {kGenerationParameterFile, parameters}, {kInfoFile, info.bytes()}};
}

void storeReductionResults(App& app, ReductionChoice choice, const DateTime& runStart) {
  writeFilesGuarded(app, reductionResultFiles(app, choice, runStart));
  ProgramState& s = app.state;
  if (choice == ReductionChoice::menu3) {
    // Choice 3 ends here; its set is kept in "parmb.dat" for a later choice 2.
    s.reducedSet.clear();
    app.console.beep();
  }
}

}  // namespace lotto49
