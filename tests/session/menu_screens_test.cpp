// The screens of the start-up and the main menu's hand-over to the
// generation, cell by cell, with the cursor at each wait.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/program.h"
#include "console/console.h"
#include "console/fake_terminal.h"
#include "frame/app.h"
#include "frame/clock.h"
#include "frame/fake_file_system.h"
#include "frame/fake_printer.h"
#include "frame/memory_probe.h"
#include "support/test_app.h"

namespace lotto49 {
namespace {

using testing::TestApp;

// Keeps the screen as it is shown at every timed wait, so that a notice
// that is cleared right after its wait can still be looked at.
class WaitRecordingTerminal : public FakeTerminal {
 public:
  bool waitForKey(std::optional<std::chrono::milliseconds> timeout) override {
    if (timeout) screensAtTimedWaits.push_back(lastPresented());
    return FakeTerminal::waitForKey(timeout);
  }
  std::vector<Screen> screensAtTimedWaits;
};

TEST(MemoryTooSmall, TheMessageStandsFromRowOneWithTheCursorAfterIt) {
  WaitRecordingTerminal terminal;
  Console console(terminal);
  FakeFileSystem fs;
  FixedClock clock({2026, 12, 22, 14, 30, 5});
  FakePrinter printer;
  FixedMemoryProbe memory(249999);
  App app{console, fs, clock, printer, memory, {}, {}};

  try {
    runProgram(app);
  } catch (const SessionEnd&) {
    FAIL() << "the program waited for a key";
  }
  ASSERT_EQ(terminal.screensAtTimedWaits.size(), 1U);
  const Screen& shown = terminal.screensAtTimedWaits.front();
  const auto padded = [](std::string text) {
    text.resize(80, ' ');
    return text;
  };
  EXPECT_EQ(shown.rowText(1),
            padded("***Arbeitsspeicher zu klein - evtl. residente Programme entfernen!"));
  EXPECT_EQ(shown.rowText(2), std::string(80, ' '));
  EXPECT_EQ(shown.rowText(3), padded("***Programm kann nicht gestartet werden !!!"));
  // Nothing hides the cursor here: it stands after the last line.
  EXPECT_EQ(shown.cursorRow(), 4);
  EXPECT_EQ(shown.cursorColumn(), 1);
  EXPECT_TRUE(shown.cursorVisible());
  EXPECT_EQ(terminal.waits(), std::vector<long long>{10000});
}

}  // namespace
}  // namespace lotto49
