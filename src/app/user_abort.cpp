#include "app/user_abort.h"

#include <optional>

#include "console/screen_elements.h"
#include "formats/file_names.h"
#include "formats/info_report.h"
#include "frame/error_handler.h"
#include "text/cp437.h"

namespace lotto49 {

namespace {

// A report the abort cut short gets its end line, so the text pager finds
// where it stops. A missing "refe.dat" is left alone.
void ensureInfoEndLine(App& app) {
  if (!existsGuarded(app, kInfoFile)) return;
  const std::optional<Bytes> ended = withInfoEndLine(readFileGuarded(app, kInfoFile));
  if (ended) writeFileGuarded(app, kInfoFile, *ended);
}

}  // namespace

void runUserAbort(App& app) {
  Console& con = app.console;
  con.beep();
  con.disableAbortKey();
  con.resetScrollRegion();
  con.setAlert();
  drawNoticeBox(con, 11, 13, 56,
                {" P r o g r a m m  wurde vom Benutzer unterbrochen...!!! ",
                 cp437(u8" Auswerteergebnisse möglicherweise unvollständig....!!! ")});
  con.setNormal();
  if (app.printer.isOpen()) app.printer.close();
  con.timedWait(5);
  ensureInfoEndLine(app);
  // The numbers a reduction removed belong to the run that was given up.
  app.state.reducedSet.clear();
}

}  // namespace lotto49
