#include "frame/error_handler.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "console/fake_terminal.h"
#include "formats/io_error.h"
#include "frame/control.h"
#include "support/test_app.h"

namespace lotto49 {
namespace {

using testing::TestApp;

// The prompt waits with the cursor shown just behind its key line, never on
// top of the text.
TEST(ErrorPrompt, WaitsWithTheCursorBehindItsKeyLine) {
  struct Case {
    const char* name;
    FailureKind kind;
    const char* keyLine;
    int cursorColumn;
  };
  const Case cases[] = {
      {"device", FailureKind::driveNotReady, " <ESC> = Abbruch / <RETURN> = Weiter, wenn Fehler behoben  !",
       62},
      {"damaged parameter file", FailureKind::malformed,
       " <ESC> = Abbruch / <RETURN> = Datei mit aktuellen Werten neu anlegen", 70},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TestApp t;
    // No key is queued: the session ends while the prompt waits.
    EXPECT_THROW(handleIoError(t.app, IoError(c.kind, "parma.dat", "Zeile 1")), SessionEnd);
    const std::string keyLine = c.keyLine;
    EXPECT_EQ(t.row(25), keyLine + std::string(80 - keyLine.size(), ' '));
    EXPECT_EQ(t.console.cursorRow(), 25);
    EXPECT_EQ(t.console.cursorColumn(), c.cursorColumn);
    EXPECT_TRUE(t.console.screen().cursorVisible());
  }
}

// A failure while the handler is off ends the program; the user reads it in
// German, the system's own text only in brackets.
TEST(HandlerSwitchedOff, ReportsInGermanWithSystemTextInBrackets) {
  TestApp t;
  t.app.state.errorHandlerEnabled = false;
  try {
    handleIoError(t.app, IoError(FailureKind::diskFull, "resu.dat", {}, ENOSPC));
    ADD_FAILURE() << "the program went on";
  } catch (const ProgramEnd& end) {
    EXPECT_EQ(end.exitCode, 1);
    EXPECT_EQ(end.report, "lotto49: Fehler während der Berechnung, resu.dat: Datenträger voll [" +
                              std::string(std::strerror(ENOSPC)) + "]\n");
  }
  EXPECT_EQ(t.row(24).rfind(" Fehler bei resu.dat: Datenträger voll  ", 0), 0u) << t.row(24);
}

}  // namespace
}  // namespace lotto49
