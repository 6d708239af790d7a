/*
 * Checks the reduction form on a fake terminal by feeding it keys and reading back the screen and
 * the stored file. One test covers the fixed head, a table of key scripts covers answers, edits,
 * lowering and refusals, and the last covers the lines around the prompt. A script that ends while
 * the form still wants a key surfaces as SessionEnd, which the tests use to inspect a form that
 * has not finished.
 */
#include "reduction/reduction_form.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "console/keys.h"
#include "frame/control.h"
#include "support/test_app.h"

namespace lotto49 {
namespace {

// Repeats a whole string because the bar character takes several bytes, which the count-and-char
// constructor of std::string cannot repeat.
std::string repeat(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

// For a text of blanks only, find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole
// text is erased and an empty string is returned.
std::string trimmed(std::string text) {
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

TEST(ReductionHead, DrawsTitleDateAndLabelsAndLeavesTheCursorBelow) {
  testing::TestApp t;
  t.app.state.todayDay = "24";
  t.app.state.todayMonth = "12";
  t.app.state.todayYear = "2026";
  drawReductionHead(t.console, t.app.state);
  // 27 bars, the 26 characters of the title and 27 bars fill the 80 columns.
  EXPECT_EQ(t.row(1), repeat("═", 27) + "     ZAHLEN-REDUKTION     " + repeat("═", 27));
  EXPECT_EQ(t.text(2, 1, 11), "24-12-2026 ");
  // The first label takes columns 1 to 24, so 15 blanks lead to the second at column 40; it ends
  // at column 59 and 21 blanks complete the row.
  EXPECT_EQ(t.row(4), "   REDUKTIONSFEHLER --->" + std::string(15, ' ') + "AUSWERTEBEREICH --->" +
                          std::string(21, ' '));
  EXPECT_EQ(t.console.cursorRow(), 7);
  EXPECT_EQ(t.console.cursorColumn(), 1);
}

// How a script ended: the form returned, it threw MenuReentry, or it ran out of keys while waiting
// for input.
enum class Outcome { returned, menu, waiting };
// What the top right corner shows when the keys are used up.
enum class Corner { title, warning, lowered };

// One script with its starting values and the state expected after its last key. The error and
// range are plain ints here and are narrowed to 16 bits when the test stores them.
struct FormCase {
  const char* name;
  int error;
  int range;
  int drawCount;
  std::string keys;
  Outcome outcome;
  std::optional<std::string> parma;  // nullopt: "parma.dat" not written
  std::string row4Values;            // row 4 from column 25, 53 characters
  Corner corner;
  std::string refused;  // the field named on row 24; empty: none
};

// Row 4 from column 25 to 77 with error 0 and range 8, shared by the cases that end on these
// values.
const char* kValues08 = " 0   (0 - 3)   AUSWERTEBEREICH ---> 8     (8  - 9999)";
const char* kTooFewDraws = "AUSWERTEBEREICH (8  - 9999), mindestens 8 Ziehungen nötig";

// In the scripts "\b" empties a one-digit field and "\r" leaves a field, so an edit after "N"
// takes two "\r", one for each field. The cases with 5 draws end in a refusal whatever range is
// entered, because lowering to 5 comes before the check.
const FormCase kFormCases[] = {
    {"J at once keeps the defaults", 0, 8, 500, "J", Outcome::returned, " 0  8 \r\n", kValues08,
     Corner::title, ""},
    {"emptied fields give 0 and 8", 3, 50, 500, "N\b\r\b\rJ", Outcome::returned, " 0  8 \r\n", kValues08,
     Corner::title, ""},
    {"Enter alone keeps the old values", 3, 50, 500, "N\r\rJ", Outcome::returned, " 3  50 \r\n",
     " 3   (0 - 3)   AUSWERTEBEREICH ---> 50    (8  - 9999)", Corner::title, ""},
    {"a range of all draws is taken as it is", 0, 500, 500, "", Outcome::waiting, std::nullopt,
     " 0   (0 - 3)   AUSWERTEBEREICH ---> 500   (8  - 9999)", Corner::title, ""},
    {"a range typed above the history is shown lowered, with the notice", 1, 8, 500, "N\r9999\r",
     Outcome::waiting, std::nullopt, " 1   (0 - 3)   AUSWERTEBEREICH ---> 500   (8  - 9999)", Corner::lowered,
     ""},
    {"J accepts a typed range lowered to the history", 1, 8, 500, "N\r9999\rJ", Outcome::returned,
     " 1  500 \r\n", " 1   (0 - 3)   AUSWERTEBEREICH ---> 500   (8  - 9999)", Corner::title, ""},
    {"a loaded range above the history is shown lowered, with the notice", 2, 9999, 500, "", Outcome::waiting,
     std::nullopt, " 2   (0 - 3)   AUSWERTEBEREICH ---> 500   (8  - 9999)", Corner::lowered, ""},
    {"J accepts a loaded range lowered to the history and stores it", 2, 9999, 500, "J", Outcome::returned,
     " 2  500 \r\n", " 2   (0 - 3)   AUSWERTEBEREICH ---> 500   (8  - 9999)", Corner::title, ""},
    {"the notice is not repeated once the range is lowered", 2, 9999, 500, "N\r\r", Outcome::waiting,
     std::nullopt, " 2   (0 - 3)   AUSWERTEBEREICH ---> 500   (8  - 9999)", Corner::title, ""},
    {"the single error digit is replaced in place", 0, 8, 500, "N312\r\rJ", Outcome::returned, " 2  8 \r\n",
     " 2   (0 - 3)   AUSWERTEBEREICH ---> 8     (8  - 9999)", Corner::title, ""},
    {"fewer than eight draws lower any edited range below 8", 0, 8, 5, "N\r9\rJ", Outcome::waiting,
     std::nullopt, " 0   (0 - 3)   AUSWERTEBEREICH ---> 5     (8  - 9999)", Corner::warning, kTooFewDraws},
    {"fewer than eight draws lower even the unedited 8 and refuse it", 0, 8, 5, "J", Outcome::waiting,
     std::nullopt, " 0   (0 - 3)   AUSWERTEBEREICH ---> 5     (8  - 9999)", Corner::warning, kTooFewDraws},
    {"a hand-edited error 4 is shown and refused by name", 4, 8, 500, "J", Outcome::waiting, std::nullopt,
     " 4   (0 - 3)   AUSWERTEBEREICH ---> 8     (8  - 9999)", Corner::warning, "REDUKTIONSFEHLER (0 - 3)"},
    {"the error is named before the range", 9, 7, 500, "J", Outcome::waiting, std::nullopt,
     " 9   (0 - 3)   AUSWERTEBEREICH ---> 7     (8  - 9999)", Corner::warning, "REDUKTIONSFEHLER (0 - 3)"},
    {"M after a refusal leaves for the menu", 4, 8, 500, "JM", Outcome::menu, std::nullopt,
     " 4   (0 - 3)   AUSWERTEBEREICH ---> 8     (8  - 9999)", Corner::warning, "REDUKTIONSFEHLER (0 - 3)"},
    {"N after a refusal removes the warning and the name", 4, 8, 500, "JN1\r\r", Outcome::waiting,
     std::nullopt, " 1   (0 - 3)   AUSWERTEBEREICH ---> 8     (8  - 9999)", Corner::title, ""},
    {"a range of 7 is refused by name", 0, 20, 500, "N\r7\rJ", Outcome::waiting, std::nullopt,
     " 0   (0 - 3)   AUSWERTEBEREICH ---> 7     (8  - 9999)", Corner::warning, "AUSWERTEBEREICH (8  - 9999)"},
    {"other keys at the prompt are ignored", 0, 8, 500, "xq\x1bJ", Outcome::returned, " 0  8 \r\n", kValues08,
     Corner::title, ""},
};

TEST(ReductionForm, AnswersAndEdits) {
  for (const FormCase& c : kFormCases) {
    SCOPED_TRACE(c.name);
    testing::TestApp t;
    // Starts from a blank screen, so that the blanks expected in the corner and on row 24 are
    // really compared with blanks.
    t.console.clearRegion();
    t.app.state.history.reset(c.drawCount);
    t.app.state.programParameters.reductionError = static_cast<std::int16_t>(c.error);
    t.app.state.programParameters.reductionRange = static_cast<std::int16_t>(c.range);
    t.terminal.type(c.keys);
    // Stays at returned unless one of the two exceptions below replaces it.
    Outcome outcome = Outcome::returned;
    try {
      runReductionForm(t.app);
    } catch (const MenuReentry&) {
      outcome = Outcome::menu;
    } catch (const SessionEnd&) {
      // The keys are used up, so the screen now shows what the user would see while the form
      // waits.
      outcome = Outcome::waiting;
    }
    EXPECT_EQ(outcome, c.outcome);
    if (c.parma) {
      ASSERT_TRUE(t.fs.has("parma.dat"));
      EXPECT_EQ(t.fs.get("parma.dat"), *c.parma);
    } else {
      // A refused, unfinished or abandoned form must not leave a parameter file behind.
      EXPECT_FALSE(t.fs.has("parma.dat"));
    }
    EXPECT_EQ(t.text(4, 25, 53), c.row4Values);
    // The title bar covers columns 54 to 80 of row 1, and both messages are written over it from
    // column 62. The title case therefore also proves that an earlier warning or notice was
    // removed.
    switch (c.corner) {
      case Corner::title:
        EXPECT_EQ(t.text(1, 54, 27), repeat("═", 27));
        EXPECT_EQ(t.text(2, 54, 26), std::string(26, ' '));
        break;
      case Corner::warning:
        EXPECT_EQ(t.text(1, 62, 16), "bitte Eingabe(n)");
        EXPECT_EQ(t.text(2, 62, 16), "überprüfen!     ");
        break;
      case Corner::lowered:
        // The notice has 15 letters, so the bar of the title still shows in column 77.
        EXPECT_EQ(t.text(1, 62, 16), "AUSWERTEBEREICH═");
        // The number is fixed because each case that expects this notice has 500 draws.
        EXPECT_EQ(t.text(2, 62, 16), "auf 500 gesenkt ");
        break;
    }
    // Row 24 names the refused field after a fixed lead text and must be blank when nothing was
    // refused.
    EXPECT_EQ(trimmed(t.row(24)), c.refused.empty() ? "" : " Ungültige Eingabe: " + c.refused);
  }
}

// No key is typed, so the form stops at its first prompt with SessionEnd; the exception is
// swallowed because only the screen matters here.
TEST(ReductionForm, ShowsTheEvaluationFileLineAndThePrompt) {
  testing::TestApp t;
  t.app.state.history.reset(500);
  t.app.state.evaluationFileDate = "04-05-2013";
  try {
    runReductionForm(t.app);
  } catch (const SessionEnd&) {
  }
  // The date comes from the program state and the 500 is the number of draws in the history.
  EXPECT_EQ(t.text(21, 4, 36), "AUSWERTEDATEI ---> 04-05-2013 /  500");
  EXPECT_EQ(t.text(23, 1, 21), "   PARAMETER OK? --->");
  EXPECT_EQ(t.text(23, 56, 22), "J=JA / N=NEU / M=MENUE");
}

}  // namespace
}  // namespace lotto49
