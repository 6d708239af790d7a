/*
 * Checks the digit editor, the fields built on it, the yes/no field and the confirmation prompt by
 * queueing all keys ahead and then looking at the result, the screen and the beeps. Most table
 * cases get a terminal and console of their own, so no text or key carries over. An input loop
 * that misses its final key runs into the empty queue and throws SessionEnd; one that returns too
 * early leaves keys behind, which queueEmpty reveals where it is checked.
 */
#include "console/form_fields.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/fake_terminal.h"

namespace lotto49 {
namespace {

constexpr int kRow = 10;
constexpr int kColumn = 20;

struct FormTest : ::testing::Test {
  FormTest() { console.chooseColourScheme(); }
  void press(const std::vector<Key>& keys) {
    for (const Key& k : keys) terminal.press(k);
  }
  // Takes columns counted from 1, as the console does, and cuts the row while it still has one
  // byte per column.
  std::string text(int r, int c, int n) const {
    return glyphsToUtf8(
        console.screen().rowText(r).substr(static_cast<std::size_t>(c - 1), static_cast<std::size_t>(n)));
  }
  FakeTerminal terminal;
  // Must stay below `terminal`: members are built in the order of declaration, and the console is
  // constructed on the terminal.
  Console console{terminal};
};

const Key kEnter = keys::kEnter;
const Key kBack = keys::kBackspace;

TEST_F(FormTest, FieldEditorRules) {
  struct Case {
    const char* name;
    int width;
    Bytes fieldText;  // as the form passes it (free-format, leading blank)
    std::vector<Key> keys;
    Bytes result;
    std::size_t beeps;
    std::string shown;  // the field's columns afterwards
  };
  // With width 2 and "60" shown, "1" arrives at the field start and replaces the old value, and
  // "2" makes "12". "3" finds the field full with the cursor away from the start, so the field is
  // blanked and sounds, yet "12" is kept for Enter. A "4" instead finds the cursor back at the
  // start and begins a new value.
  const Case cases[] = {
      {"first digit starts a new value", 2, " 60", {"5", kEnter}, "5", 0, "5 "},
      {"one digit too many blanks and beeps", 2, " 60", {"1", "2", "3", kEnter}, "12", 1, "  "},
      {"the digit after the overflow starts anew", 2, " 60", {"1", "2", "3", "4", kEnter}, "4", 1, "4 "},
      {"digits append up to the width", 4, " 8", {"1", "2", "3", "4", kEnter}, "1234", 0, "1234"},
      {"Backspace clears the whole field", 4, " 8", {kBack, kEnter}, "", 0, "    "},
      {"Ctrl+Backspace clears too", 2, " 60", {"7", keys::kCtrlBackspace, kEnter}, "", 0, "  "},
      {"Backspace on an empty field does nothing", 2, " 60", {kBack, kBack, "3", kEnter}, "3", 0, "3 "},
      {"width 1 replaces in place", 1, " 3", {"1", "2", kEnter}, "2", 0, "2"},
      {"Enter alone keeps the old value", 2, " 60", {kEnter}, "60", 0, "60"},
      {"other keys are ignored",
       2,
       " 60",
       {"a", keys::kEscape, keys::kUp, keys::kF4, "-", " ", kEnter},
       "60",
       0,
       "60"},
      {"a text wider than the field takes no digits", 2, "100", {"1", "2", kEnter}, "100", 0, "100"},
      {"until it is cleared", 2, "100", {"1", kBack, "4", "2", kEnter}, "42", 0, "42"},
      {"a leading minus stays", 2, "-5", {kEnter}, "-5", 0, "-5"},
      {"an empty field starts at the first digit", 3, "", {"9", "9", kEnter}, "99", 0, "99 "},
  };
  for (const Case& c : cases) {
    FakeTerminal term;
    Console con(term);
    // The form shows the value (without its sign blank) at the field start.
    Bytes shownBefore = c.fieldText;
    if (!shownBefore.empty() && shownBefore[0] == ' ') shownBefore.erase(0, 1);
    con.writeAt(kRow, kColumn, shownBefore);
    con.moveCursor(kRow, kColumn, true);
    for (const Key& k : c.keys) term.press(k);
    EXPECT_EQ(fieldEditor(con, c.fieldText, c.width), c.result) << c.name;
    EXPECT_EQ(term.beeps().size(), c.beeps) << c.name;
    EXPECT_EQ(con.screen().rowText(kRow).substr(kColumn - 1, c.shown.size()), c.shown) << c.name;
    EXPECT_TRUE(con.screen().cursorVisible()) << c.name;
    EXPECT_TRUE(term.queueEmpty()) << c.name << ": Enter ends the editor";
  }
}

// Both digits go through the branch that overwrites in place and moves back to the start, so the
// column to the right stays blank.
TEST_F(FormTest, WidthOneNeverLeavesTheFieldStart) {
  console.moveCursor(kRow, kColumn, true);
  terminal.type("12");
  // The editor blocks on the empty queue after the two digits; SessionEnd
  // lets the test look at the cursor in the middle of editing.
  EXPECT_THROW(fieldEditor(console, " 3", 1), SessionEnd);
  EXPECT_EQ(console.cursorRow(), kRow);
  EXPECT_EQ(console.cursorColumn(), kColumn);
  EXPECT_EQ(text(kRow, kColumn, 2), "2 ");
}

// Before each digit the editor writes as many blanks from the cursor as the text has characters.
// At the fourth digit that is 3 blanks from column 23, which reach columns 24 and 25, two past the
// field; the "Z" in column 26 survives.
TEST_F(FormTest, AppendsAtMostWidthMinusTwoBlanksRightOfTheField) {
  console.writeAt(kRow, kColumn + 4, "ZZZ");  // columns 24..26, right of a 4-wide field
  console.moveCursor(kRow, kColumn, true);
  terminal.type("1234\r");
  EXPECT_EQ(fieldEditor(console, " 8", 4), "1234");
  EXPECT_EQ(text(kRow, kColumn, 7), "1234  Z");
}

TEST_F(FormTest, NumberFieldsApplyTheirDefaults) {
  struct Case {
    bool nonZero;
    int width;
    int value;
    std::vector<Key> keys;
    const char* defaultText;
    int expected;
  };
  // The same keys tell the two functions apart: "00" is a text, not an empty field, so
  // editNumberField returns 0, while the non-zero form tests the value and falls back to its
  // default "1".
  const Case cases[] = {
      {false, 4, 8, {kBack, kEnter}, "8", 8},    {false, 2, 60, {"5", kEnter}, "60", 5},
      {false, 2, 5, {"0", "0", kEnter}, "1", 0}, {false, 4, 1234, {kEnter}, "8", 1234},
      {true, 2, 5, {"0", "0", kEnter}, "1", 1},  {true, 2, 60, {"0", kEnter}, "60", 60},
      {true, 2, 60, {kBack, kEnter}, "60", 60},  {true, 2, 3, {"7", kEnter}, "1", 7},
  };
  for (const Case& c : cases) {
    FakeTerminal term;
    Console con(term);
    for (const Key& k : c.keys) term.press(k);
    const int got = c.nonZero ? editNumberFieldNonZero(con, kRow, kColumn, c.width, c.value, c.defaultText)
                              : editNumberField(con, kRow, kColumn, c.width, c.value, c.defaultText);
    EXPECT_EQ(got, c.expected) << (c.nonZero ? "non-zero " : "") << c.value << " default " << c.defaultText;
  }
}

TEST_F(FormTest, EntryFieldKeepsTextAndValueInStep) {
  struct Case {
    std::vector<Key> keys;
    Bytes text;
    std::int16_t value;
  };
  // Clearing the field must give "0" as the text as well as the value 0, not an empty text.
  const Case cases[] = {
      {{kEnter}, "17", 17},
      {{"8", kEnter}, "8", 8},
      {{kBack, kEnter}, "0", 0},
      {{"4", "9", kEnter}, "49", 49},
  };
  for (const Case& c : cases) {
    FakeTerminal term;
    Console con(term);
    std::int16_t value = 17;
    for (const Key& k : c.keys) term.press(k);
    EXPECT_EQ(editEntryField(con, value, 8, 30), c.text);
    EXPECT_EQ(value, c.value);
  }
}

TEST_F(FormTest, YesNoField) {
  struct Case {
    char value;
    std::vector<Key> keys;
    char expected;
    std::string shown;
  };
  // The field never draws the old value itself, so after a bare Enter the column is still blank
  // although 'N' is returned.
  const Case cases[] = {
      {'N', {"j"}, 'J', "J"},
      {'J', {"n"}, 'N', "N"},
      {'N', {kEnter}, 'N', " "},
      {'J', {"X", keys::kDown, "1", "N"}, 'N', "N"},
  };
  for (const Case& c : cases) {
    FakeTerminal term;
    Console con(term);
    for (const Key& k : c.keys) term.press(k);
    EXPECT_EQ(yesNoField(con, 5, 40, c.value), c.expected);
    EXPECT_EQ(con.screen().rowText(5).substr(39, 1), c.shown);
    EXPECT_TRUE(term.queueEmpty());
  }
}

TEST_F(FormTest, ConfirmPromptLayout) {
  // Filling the row with "x" first shows which columns the prompt writes.
  console.writeAt(23, 1, std::string(80, 'x'));
  showConfirmPrompt(console);
  EXPECT_EQ(text(22, 1, 80), [] {
    std::string s;
    for (int i = 0; i < 80; ++i) s += "═";
    return s;
  }());
  // 21 characters of question, 34 blanks up to column 55 and 22 characters of choices from column
  // 56 end at column 77.
  EXPECT_EQ(text(23, 1, 80), "   PARAMETER OK? --->" + std::string(34, ' ') + "J=JA / N=NEU / M=MENUExxx")
      << "columns 78..80 are not the prompt's";
  EXPECT_EQ(console.cursorRow(), 23);
  EXPECT_EQ(console.cursorColumn(), 23);
  EXPECT_TRUE(console.screen().cursorVisible());
}

TEST_F(FormTest, ConfirmAnswerEchoes) {
  struct Case {
    std::vector<Key> keys;
    char answer;
    std::string echo;
  };
  // "M" returns without an echo, so the three columns keep the blanks that the prompt put there.
  const Case cases[] = {
      {{"j"}, 'J', ".. "},
      {{"N"}, 'N', "NEU"},
      {{"m"}, 'M', "   "},
      {{"x", keys::kUp, "1", kEnter, "M"}, 'M', "   "},
  };
  for (const Case& c : cases) {
    FakeTerminal term;
    Console con(term);
    showConfirmPrompt(con);
    for (const Key& k : c.keys) term.press(k);
    EXPECT_EQ(readConfirmAnswer(con), c.answer);
    EXPECT_EQ(con.screen().rowText(23).substr(22, 3), c.echo);
    showConfirmPrompt(con);
    EXPECT_EQ(con.screen().rowText(23).substr(22, 3), "   ") << "the next prompt erases the echo";
  }
}

// F4 neither answers the prompt nor aborts inside readConfirmAnswer: the "J" behind it is still
// read and echoed. The request is kept, and the next pollAbortKey throws.
TEST_F(FormTest, F4AtThePromptWaitsForTheNextCheckPoint) {
  console.enableAbortKey();
  showConfirmPrompt(console);
  terminal.press(keys::kF4);
  terminal.type("J");
  EXPECT_EQ(readConfirmAnswer(console), 'J');
  EXPECT_EQ(text(23, 23, 3), ".. ");
  EXPECT_THROW(console.pollAbortKey(), UserAbort);
}

// The queue is empty from the start, so a warning that waited for a key would end in SessionEnd.
TEST_F(FormTest, ValidationWarningBeepsAndShowsTheCorner) {
  showValidationWarning(console);
  EXPECT_EQ(terminal.beeps().size(), 1u);
  EXPECT_EQ(text(1, 62, 16), "bitte Eingabe(n)");
  EXPECT_EQ(text(2, 62, 11), "überprüfen!");
  EXPECT_TRUE(terminal.queueEmpty());
}

}  // namespace
}  // namespace lotto49
