#include "frame/error_handler.h"

#include <gtest/gtest.h>

#include <string>

#include "console/fake_terminal.h"
#include "formats/io_error.h"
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
      {"device", FailureKind::driveNotReady, " <ESC> = Abbruch / <RETURN> = Weiter, wenn Fehler behoben  !", 62},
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

}  // namespace
}  // namespace lotto49
