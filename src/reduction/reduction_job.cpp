/*
 * Runs the reduction for menu choices 3 and 1. Both reduce with the error handler off and build
 * their files after it is on again; choice 3 also runs the form and stores the files.
 */
#include "reduction/reduction_job.h"

#include "frame/active_mark.h"
#include "frame/error_handler.h"
#include "reduction/reduction_form.h"
#include "reduction/reduction_results.h"
#include "reduction/reduction_run.h"

namespace lotto49 {

namespace {

void reduceWithHandlerOff(App& app) {
  // The guard ends with this function, also when F4 throws out of the run.
  HandlerSwitchedOff off(app);
  runReduction(app.console, app.state);
}

}  // namespace

void runReductionJob(App& app) {
  app.console.setNormal();
  app.console.clearRegion();
  runReductionForm(app);
  // Set only after the form returned, so "M" leaves the tags unchanged.
  app.state.resultTags.reductionTag = "C";
  app.state.resultTags.infoTag = "C";
  showActiveMark(app.console, app.state.outputSettings);
  const DateTime runStart = app.clock.now();
  reduceWithHandlerOff(app);
  storeReductionResults(app, ReductionChoice::menu3, runStart);
}

std::vector<FileBytes> runReductionForChoice1(App& app, const DateTime& runStart) {
  reduceWithHandlerOff(app);
  return reductionResultFiles(app, ReductionChoice::menu1, runStart);
}

}  // namespace lotto49
