#include "reduction/reduction_form.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "console/keys.h"
#include "frame/control.h"
#include "support/test_app.h"

namespace lotto49 {
namespace {

std::string repeat(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

TEST(ReductionHead, DrawsTitleDateAndLabelsAndLeavesTheCursorBelow) {
  testing::TestApp t;
  t.app.state.todayDay = "24";
  t.app.state.todayMonth = "12";
  t.app.state.todayYear = "2026";
  drawReductionHead(t.console, t.app.state);
  EXPECT_EQ(t.row(1), repeat("═", 27) + "     ZAHLEN-REDUKTION     " + repeat("═", 27));
  EXPECT_EQ(t.text(2, 1, 11), "24-12-2026 ");
  EXPECT_EQ(t.row(4), "   REDUKTIONSFEHLER --->" + std::string(15, ' ') + "AUSWERTEBEREICH --->" +
                          std::string(21, ' '));
  EXPECT_EQ(t.console.cursorRow(), 7);
  EXPECT_EQ(t.console.cursorColumn(), 1);
}

enum class Outcome { returned, menu, waiting };

struct FormCase {
  const char* name;
  int error;
  int range;
  int drawCount;
  std::string keys;
  Outcome outcome;
  std::optional<std::string> parma;  // nullopt: "parma.dat" not written
  std::string row4Values;            // row 4 from column 25, 53 characters
  bool warning;                      // the corner shows the validation warning
};

const char* kValues08 = " 0   (0 - 3)   AUSWERTEBEREICH ---> 8     (8  - 9999)";

const FormCase kFormCases[] = {
    {"J at once keeps the defaults", 0, 8, 500, "J", Outcome::returned, " 0  8 \r\n", kValues08, false},
    {"emptied fields give 0 and 8", 3, 50, 500, "N\b\r\b\rJ", Outcome::returned, " 0  8 \r\n", kValues08,
     false},
    {"Enter alone keeps the old values", 3, 50, 500, "N\r\rJ", Outcome::returned, " 3  50 \r\n",
     " 3   (0 - 3)   AUSWERTEBEREICH ---> 50    (8  - 9999)", false},
    {"a range above the history is lowered after editing", 1, 8, 500, "N\r9999\rJ", Outcome::returned,
     " 1  500 \r\n", " 1   (0 - 3)   AUSWERTEBEREICH ---> 500   (8  - 9999)", false},
    {"the single error digit is replaced in place", 0, 8, 500, "N312\r\rJ", Outcome::returned, " 2  8 \r\n",
     " 2   (0 - 3)   AUSWERTEBEREICH ---> 8     (8  - 9999)", false},
    {"fewer than eight draws cap any edited range below 8", 0, 8, 5, "N\r9\rJ", Outcome::waiting, std::nullopt,
     " 0   (0 - 3)   AUSWERTEBEREICH ---> 5     (8  - 9999)", true},
    {"fewer than eight draws refuse even the unedited 8", 0, 8, 5, "J", Outcome::waiting, std::nullopt,
     kValues08, true},
    {"a hand-edited error 4 is shown and refused", 4, 8, 500, "J", Outcome::waiting, std::nullopt,
     " 4   (0 - 3)   AUSWERTEBEREICH ---> 8     (8  - 9999)", true},
    {"M after a refusal leaves for the menu", 4, 8, 500, "JM", Outcome::menu, std::nullopt,
     " 4   (0 - 3)   AUSWERTEBEREICH ---> 8     (8  - 9999)", true},
    {"N after a refusal removes the warning", 4, 8, 500, "JN1\r\rJ", Outcome::returned, " 1  8 \r\n",
     " 1   (0 - 3)   AUSWERTEBEREICH ---> 8     (8  - 9999)", false},
    {"a range of 7 is refused", 0, 20, 500, "N\r7\rJ", Outcome::waiting, std::nullopt,
     " 0   (0 - 3)   AUSWERTEBEREICH ---> 7     (8  - 9999)", true},
    {"other keys at the prompt are ignored", 0, 8, 500, "xq\x1bJ", Outcome::returned, " 0  8 \r\n", kValues08,
     false},
};

TEST(ReductionForm, AnswersAndEdits) {
  for (const FormCase& c : kFormCases) {
    SCOPED_TRACE(c.name);
    testing::TestApp t;
    t.app.state.history.reset(c.drawCount);
    t.app.state.programParameters.reductionError = static_cast<std::int16_t>(c.error);
    t.app.state.programParameters.reductionRange = static_cast<std::int16_t>(c.range);
    t.terminal.type(c.keys);
    Outcome outcome = Outcome::returned;
    try {
      runReductionForm(t.app);
    } catch (const MenuReentry&) {
      outcome = Outcome::menu;
    } catch (const SessionEnd&) {
      outcome = Outcome::waiting;
    }
    EXPECT_EQ(outcome, c.outcome);
    if (c.parma) {
      ASSERT_TRUE(t.fs.has("parma.dat"));
      EXPECT_EQ(t.fs.get("parma.dat"), *c.parma);
    } else {
      EXPECT_FALSE(t.fs.has("parma.dat"));
    }
    EXPECT_EQ(t.text(4, 25, 53), c.row4Values);
    EXPECT_EQ(t.text(1, 62, 16), c.warning ? "bitte Eingabe(n)" : repeat("═", 16));
    EXPECT_EQ(t.text(2, 62, 11), c.warning ? "überprüfen!" : std::string(11, ' '));
  }
}

TEST(ReductionForm, ShowsTheEvaluationFileLineAndThePrompt) {
  testing::TestApp t;
  t.app.state.history.reset(500);
  t.app.state.evaluationFileDate = "04-05-2013";
  try {
    runReductionForm(t.app);
  } catch (const SessionEnd&) {
  }
  EXPECT_EQ(t.text(21, 4, 36), "AUSWERTEDATEI ---> 04-05-2013 /  500");
  EXPECT_EQ(t.text(23, 1, 21), "   PARAMETER OK? --->");
  EXPECT_EQ(t.text(23, 56, 22), "J=JA / N=NEU / M=MENUE");
}

}  // namespace
}  // namespace lotto49
