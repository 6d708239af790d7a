// Whole-program sessions on fakes for the error handler's answers that depend
// on where the program stands (start-up or a running job).
#include <gtest/gtest.h>

#include <string>

#include "app/program.h"
#include "console/fake_terminal.h"
#include "console/keys.h"
#include "session/session_runner.h"
#include "support/test_app.h"

namespace lotto49 {
namespace {

using testing::TestApp;

const std::string kDrawLine = " 1  2  3  4  5  6  7 \r\n";

void seedHistory(TestApp& t) { testing::putHistoryWithBackups(t.fs, kDrawLine); }

using Outcome = testing::SessionOutcome;
Outcome run(TestApp& t) { return testing::runSession(t.app); }

// A damaged "refa.dat" is read at start-up, before there is a menu to go back
// to: Esc must end the program in order rather than escape the start-up.
TEST(ErrorHandlerSession, DamagedTagFileIsRemadeOnEnterOrEndsOnEsc) {
  struct Case {
    const char* name;
    Key key;
    bool ends;
    const char* tagFileAfter;
  };
  const Case cases[] = {
      {"enter", keys::kEnter, false, "A,A,A,A\r\n"},
      {"escape", keys::kEscape, true, "B,C\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TestApp t;
    seedHistory(t);
    t.fs.put("refa.dat", "B,C\r\n");
    t.terminal.press(c.key);
    Outcome o;
    ASSERT_NO_THROW(o = run(t));
    EXPECT_EQ(o.ended, c.ends);
    if (c.ends) {
      EXPECT_NE(o.exitCode, 0);
    } else {
      EXPECT_EQ(t.text(23, 11, 9), "AUSWAHL >");
    }
    EXPECT_EQ(t.fs.get("refa.dat"), c.tagFileAfter);
  }
}

}  // namespace
}  // namespace lotto49
