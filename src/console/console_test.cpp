/*
 * Drives a Console through a FakeTerminal: keys are scripted on the terminal, and the tests read
 * back what the console returned, presented, waited for or beeped. The F4 tests follow a press
 * from the terminal through the queue to the pending flag, which a later check point turns into
 * UserAbort. Order matters in them, because a press counts only once some console call has fetched
 * it from the terminal.
 */
#include "console/console.h"

#include <gtest/gtest.h>

#include "console/fake_terminal.h"

namespace lotto49 {
namespace {

// The terminal is declared first because the console holds a reference to it: members are built in
// this order and destroyed in reverse.
struct ConsoleTest : ::testing::Test {
  FakeTerminal terminal;
  Console console{terminal};
};

TEST_F(ConsoleTest, KeysComeInArrivalOrderAndReadKeyNeverWaits) {
  EXPECT_EQ(console.readKey(), "");
  terminal.type("1J");
  terminal.press(keys::kDown);
  terminal.type("n");
  EXPECT_EQ(console.readKey(), "1");
  EXPECT_EQ(console.waitKey(), "J");
  EXPECT_EQ(console.readKey(), keys::kDown);
  EXPECT_EQ(console.readKey(), "n");
  EXPECT_EQ(console.readKey(), "");
  // With no key queued or scripted, a wait on the fake terminal ends in SessionEnd instead of
  // hanging the test.
  EXPECT_THROW(console.waitKey(), SessionEnd);
}

TEST_F(ConsoleTest, KeysTypedDuringAComputationStayQueued) {
  terminal.pressAfterPolls(Key("a"), 3);
  terminal.pressAfterPolls(Key("b"), 3);
  // Even if only one check point in 64 asked the terminal, these 640 would make ten polls, more
  // than the scripted delay of three.
  for (int i = 0; i < 64 * 10; ++i) console.pollAbortKey();
  EXPECT_EQ(console.readKey(), "a");
  EXPECT_EQ(console.readKey(), "b");
}

TEST_F(ConsoleTest, WaitKeyShowsTheScreenBeforeBlocking) {
  console.writeAt(5, 1, "hallo");
  terminal.pressAfterPolls(Key("x"), 100);
  EXPECT_EQ(console.waitKey(), "x");
  EXPECT_GE(terminal.presentCount(), 1);
  EXPECT_EQ(terminal.lastPresented().rowText(5).substr(0, 5), "hallo");
}

TEST_F(ConsoleTest, EnabledTrapCapturesF4AndTheNextCheckPointThrows) {
  console.enableAbortKey();
  terminal.press(keys::kF4);
  terminal.type("J");
  terminal.press(keys::kF4);  // a second press before the check point changes nothing
  // The wait skips the captured F4 and returns the J behind it; waitKey is no check point, so it
  // must not throw.
  EXPECT_EQ(console.waitKey(), "J");
  EXPECT_EQ(console.readKey(), "");
  EXPECT_TRUE(console.abortKeyPending());
  EXPECT_THROW(console.pollAbortKey(), UserAbort);
  // Throwing clears the pending flag, and both presses had merged into that one flag, so nothing
  // is left to throw.
  EXPECT_NO_THROW(console.pollAbortKey());
}

TEST_F(ConsoleTest, DisabledTrapPassesF4AndCheckPointsDoNothing) {
  terminal.press(keys::kF4);
  for (int i = 0; i < 200; ++i) EXPECT_NO_THROW(console.pollAbortKey());
  const Key key = console.readKey();
  // The explicit length is needed because the key starts with a zero byte, where a plain literal
  // would end.
  EXPECT_EQ(key, std::string("\0\x3e", 2));
  EXPECT_EQ(Console::upperCase(key), key);
}

TEST_F(ConsoleTest, DisablingDropsAPendingPress) {
  console.enableAbortKey();
  terminal.press(keys::kF4);
  // This read fetches the F4 and sets the flag. Without it the press would still sit in the
  // terminal when the trap is switched on again.
  EXPECT_EQ(console.readKey(), "");
  console.disableAbortKey();
  console.enableAbortKey();
  EXPECT_NO_THROW(console.pollAbortKey());
}

TEST_F(ConsoleTest, F4QueuedBeforeTheTrapIsCapturedOnceEnabled) {
  terminal.press(keys::kF4);
  terminal.type("x");
  EXPECT_NO_THROW(console.pollAbortKey());  // pulls both keys into the queue, trap off
  console.enableAbortKey();
  EXPECT_EQ(console.readKey(), "x");
  EXPECT_THROW(console.pollAbortKey(), UserAbort);
}

TEST_F(ConsoleTest, F4DuringAComputationAbortsWithinAFewCheckPoints) {
  console.enableAbortKey();
  terminal.pressAfterPolls(keys::kF4, 5);
  int checkPoints = 0;
  EXPECT_THROW(
      for (;;) {
        ++checkPoints;
        console.pollAbortKey();
      },
      UserAbort);
  // The lower bound below shows that the scripted delay counts: the very first check point must
  // not abort.
  EXPECT_LE(checkPoints, 64 * 8);
  EXPECT_GT(checkPoints, 1);
}

TEST_F(ConsoleTest, WaitKeyWithCheckPointsAbortsOnF4) {
  console.enableAbortKey();
  terminal.type("5");
  terminal.pressAfterPolls(keys::kF4, 10);
  EXPECT_EQ(console.waitKeyWithCheckPoints(), "5");
  // No further key is scripted, so only the F4 arriving later can end this wait.
  EXPECT_THROW(console.waitKeyWithCheckPoints(), UserAbort);
}

TEST_F(ConsoleTest, TimedWaitDoesNotConsumeTheKey) {
  console.timedWait(3);
  ASSERT_EQ(terminal.waits().size(), 1u);
  EXPECT_EQ(terminal.waits()[0], 3000);
  terminal.type("k");
  console.timedWait(3);
  EXPECT_EQ(terminal.waits().size(), 1u) << "a waiting key ends the wait at once";
  EXPECT_EQ(console.readKey(), "k");
}

TEST_F(ConsoleTest, BeepPassesItsTicks) {
  console.beep();
  console.beep(2);
  EXPECT_EQ(terminal.beeps(), (std::vector<int>{1, 2}));
}

TEST(ConsoleUpperCase, TurnsOnlyAsciiLettersIntoCapitals) {
  struct Case {
    Key in;
    Key out;
  };
  const Case cases[] = {
      {"j", "J"},
      {"J", "J"},
      {"m", "M"},
      {"z", "Z"},
      {"1", "1"},
      {"\x84", "\x84"},                            // ä stays
      {keys::extended('h'), keys::extended('h')},  // an extended key keeps its scan code
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(Console::upperCase(c.in), c.out) << c.in;
}

TEST(ConsoleScheme, FollowsTheDisplayKind) {
  for (const bool mono : {false, true}) {
    FakeTerminal terminal(mono);
    Console console(terminal);
    console.chooseColourScheme();
    EXPECT_EQ(console.scheme(), ColourScheme::forDisplay(mono));
    // The normal pair must be in effect on the screen, not merely stored in the scheme.
    EXPECT_EQ(console.screen().colours(), console.scheme().normal);
  }
}

TEST_F(ConsoleTest, WriteAtHidesTheCursor) {
  console.writeLineAt(4, 10, "abc");
  EXPECT_FALSE(console.screen().cursorVisible());
  EXPECT_EQ(console.cursorRow(), 5);
  // Columns count from 1 and string offsets from 0, so column 10 is offset 9.
  EXPECT_EQ(console.screen().rowText(4).substr(9, 3), "abc");
}

}  // namespace
}  // namespace lotto49
