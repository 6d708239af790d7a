/*
 * Drives the two generation parameter forms through scripted key presses and checks what they
 * leave on the screen, in the parameter files and in the program state. A test sets values in the
 * fixture's state, queues keys on the fake terminal and runs a form; the form then returns, goes
 * back to the menu or stops because the keys have run out. Keys must be queued before the form is
 * run, and a form that runs dry at a prompt leaves its screen standing for inspection. Tables of
 * validation cases run on a fresh application per case, so that no value carries over. The
 * expected file strings fix the order in which the parameters are stored.
 */
#include "generation/generation_form.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "console/fake_terminal.h"
#include "console/keys.h"
#include "frame/control.h"
#include "generation/subset_tables.h"
#include "support/test_app.h"
#include "text/cp437.h"

namespace lotto49 {
namespace {

using testing::TestApp;

// An 80-column CP437 row with the given texts (UTF-8) at their columns.
Bytes rowOf(std::initializer_list<std::pair<int, std::u8string_view>> parts) {
  // Columns count from 1. The conversion to CP437 comes first because it leaves one byte per
  // character, so a text's byte count is also its width on the screen. A text that ran past column
  // 80 would lengthen the row and make the comparison fail.
  Bytes row(80, ' ');
  for (const auto& [column, text] : parts) {
    const Bytes bytes = cp437(text);
    row.replace(static_cast<std::size_t>(column - 1), bytes.size(), bytes);
  }
  return row;
}

// The double line takes several bytes in UTF-8, so the string is built by appending the literal 27
// times instead of repeating a single char.
const std::u8string kDouble27 = [] {
  std::u8string line;
  for (int i = 0; i < 27; ++i) line += u8"═";
  return line;
}();

// Draws that share no two smallest numbers with each other.
std::vector<Draw> distinctDraws(int count) {
  std::vector<Draw> draws;
  for (int i = 0; i < count; ++i) {
    // The start number cycles through 1 to 43, so the seventh number, base + 6, stays at or below
    // 49. The smallest pairs differ up to 43 draws; draw 44 would start at 1 again.
    const auto base = static_cast<std::int16_t>(i % 43 + 1);
    draws.push_back(Draw{base, static_cast<std::int16_t>(base + 1), static_cast<std::int16_t>(base + 2),
                         static_cast<std::int16_t>(base + 3), static_cast<std::int16_t>(base + 4),
                         static_cast<std::int16_t>(base + 5), static_cast<std::int16_t>(base + 6)});
  }
  return draws;
}

// How a form call ended: it returned, it threw MenuReentry, or it asked for a key after the script
// was exhausted, which arrives as SessionEnd.
enum class Ended { accepted, menu, keysUsedUp };

// Gives each test an application with a fixed date and 20 draws. A test may run a form more than
// once; screen, state and files then carry on from the previous run.
class GenerationForm : public ::testing::Test {
 protected:
  GenerationForm() {
    // These values appear in the expected screens: the day as "22-12-2026" in row 2, the file date
    // and the draw count in row 21.
    state().todayDay = "22";
    state().todayMonth = "12";
    state().todayYear = "2026";
    state().evaluationFileDate = "04-05-2013";
    setHistory(distinctDraws(20));
  }

  ProgramState& state() { return t.app.state; }
  ProgramParameters& params() { return t.app.state.programParameters; }
  // The history ends with one empty draw after the real ones. It does not count as a draw: 20
  // draws give 21 rows here, yet the form shows 20 and lowers ranges to 20.
  void setHistory(std::vector<Draw> draws) {
    draws.push_back(Draw{});
    state().history.rows = std::move(draws);
  }
  // Returns the raw CP437 bytes, to be compared with rowOf(); t.text() is compared with UTF-8
  // strings instead.
  Bytes row(int r) const { return t.console.screen().rowText(r); }

  // Turns the two expected exceptions into a result. Others, such as UserAbort, pass through,
  // which is why the F4 tests call the forms directly.
  Ended run(void (*form)(App&)) {
    try {
      form(t.app);
      return Ended::accepted;
    } catch (const MenuReentry&) {
      return Ended::menu;
    } catch (const SessionEnd&) {
      return Ended::keysUsedUp;
    }
  }
  Ended runMenu1() { return run(runMenu1Form); }
  Ended runMenu2() { return run(runMenu2Form); }

  TestApp t;
};

// With no key queued the form draws itself and stops at its first prompt, so this is the untouched
// opening screen.
TEST_F(GenerationForm, Menu2ShowsTheBlockTheGridAndTheDefaults) {
  // Number n stands in row 14 + (n - 1) / 7 and column 52 + 4 * ((n - 1) % 7). The removed 3 and
  // 17 therefore show as "--" in row 14 and row 16, both at column 60, and ANZAHL reads 2.
  state().reducedSet = {3, 17};
  EXPECT_EQ(runMenu2(), Ended::keysUsedUp);

  const std::u8string d27 = kDouble27;
  EXPECT_EQ(row(1), rowOf({{1, d27}, {28, u8"       KOMBINATION        "}, {54, d27}}));
  EXPECT_EQ(row(2), rowOf({{1, u8"22-12-2026"}}));
  EXPECT_EQ(row(3), rowOf({}));
  EXPECT_EQ(row(4), rowOf({{1, u8"   SPIELE    ---> 1"},
                           {25, u8"(1  - 999)"},
                           {40, u8"KOMBINATION 6-6 ---> 6"},
                           {67, u8"(6/5/4/3/2)"}}));
  EXPECT_EQ(row(5), rowOf({{5, u8"│"}}));
  EXPECT_EQ(row(6), rowOf({{1, u8"   STEUERUNG ---> 0"},
                           {25, u8"(0 oder 1)"},
                           {40, u8"AUSWERTEBEREICH ---> 1"},
                           {67, u8"(1  - 9999)"}}));
  EXPECT_EQ(row(9),
            rowOf({{1, u8"   AUSSCHLUSS-FAKTOR    (1  - 999)     BERECHNUNG?    ---> N      (J  oder N)"}}));
  EXPECT_EQ(row(10), rowOf({{5, u8"│"}}));
  // KOMBINATION 6: only the 6-er factor is shown.
  EXPECT_EQ(row(11), rowOf({{1, u8"   6-er ---> 1"},
                            {19, u8"5-er --->"},
                            {35, u8"4-er --->"},
                            {50, u8"3-er --->"},
                            {65, u8"2-er --->"}}));
  EXPECT_EQ(row(14),
            rowOf({{1, u8"   REDUKTIONSZAHLEN?  --->       (R)EDUZIERE --->  01  02  --  04  05  06  07"}}));
  EXPECT_EQ(row(15), rowOf({{5, u8"│"}, {52, u8"08  09  10  11  12  13  14"}}));
  EXPECT_EQ(row(17), rowOf({{52, u8"22  23  24  25  26  27  28"}}));
  EXPECT_EQ(t.text(16, 60, 2), "--");
  EXPECT_EQ(row(18), rowOf({{1, u8"   ANZAHL = 2     (1 - 43)"}, {52, u8"29  30  31  32  33  34  35"}}));
  EXPECT_EQ(row(21), rowOf({{4, u8"AUSWERTEDATEI ---> 04-05-2013"}, {33, u8" /   20"}}));
  EXPECT_EQ(t.text(23, 1, 21), "   PARAMETER OK? --->");
  EXPECT_EQ(t.console.cursorRow(), 23);
  // The prompt text fills columns 1 to 21 and column 22 stays blank, so the answer is typed and
  // echoed at column 23.
  EXPECT_EQ(t.console.cursorColumn(), 23);
  // Column 30 lies inside the title text that starts at column 28. The scheme's background number
  // is reduced to 0 to 7 before the comparison with the cell.
  EXPECT_EQ(t.console.screen().cell(1, 30).bg, t.console.scheme().title.background % 8);
}

TEST_F(GenerationForm, Menu2ShowsTheFactorsFromSixDownToKombination) {
  params().smallestCombination = 3;
  // The factor's index is its hit count, so index 6 is the 6-er. The 2-er gets a value too, but
  // KOMBINATION 3 ends the display at the 3-er and its field must stay blank.
  params().exclusionFactors[6] = 1;
  params().exclusionFactors[5] = 22;
  params().exclusionFactors[4] = 333;
  params().exclusionFactors[3] = 4;
  params().exclusionFactors[2] = 5;
  EXPECT_EQ(runMenu2(), Ended::keysUsedUp);
  EXPECT_EQ(row(11), rowOf({{1, u8"   6-er ---> 1"},
                            {19, u8"5-er ---> 22"},
                            {35, u8"4-er ---> 333"},
                            {50, u8"3-er ---> 4"},
                            {65, u8"2-er --->"}}));
  EXPECT_EQ(t.text(4, 52, 3), "6-3");
}

// Walks through the whole edit sequence once. Fields without a typed value are passed with Enter,
// which keeps what was loaded.
TEST_F(GenerationForm, Menu2EditTakesTheFieldsInOrderAndWritesParmb) {
  // The 4-er is asked and kept with Enter, while the 3-er lies below KOMBINATION 4 and is not
  // asked. Both values must still reach the file.
  params().exclusionFactors[4] = 5;
  params().exclusionFactors[3] = 7;
  state().reducedSet = {3, 17};
  t.terminal.type("N");
  t.terminal.type("12\r");    // SPIELE
  t.terminal.type("1\r");     // STEUERUNG
  t.terminal.type("4\r");     // KOMBINATION: 4 -> 63 subset rows
  t.terminal.type("9999\r");  // AUSWERTEBEREICH, lowered to the 20 draws
  t.terminal.type("\r");      // BERECHNUNG? keeps N
  t.terminal.type("3\r");     // 6-er
  t.terminal.type("0\r");     // 5-er: 0 becomes 1
  t.terminal.type("\r");      // 4-er kept; 3-er and 2-er are not asked
  t.terminal.type("B");       // the reduced numbers stay
  t.terminal.type("J");

  EXPECT_EQ(runMenu2(), Ended::accepted);

  // The order is SPIELE, subset rows, KOMBINATION, STEUERUNG, AUSWERTEBEREICH, the factors from
  // 6-er down to 2-er, then the count of removed numbers and the numbers themselves. The 63 is 7 +
  // 21 + 35, the ways to choose 6, 5 and 4 out of 7.
  EXPECT_EQ(t.fs.get("parmb.dat"), " 12  63  4  1  20  3  1  5  7  1  2  3  17 ");
  EXPECT_EQ(t.text(4, 52, 3), "6-4");
  EXPECT_EQ(t.text(6, 60, 4), " 20 ");
  EXPECT_EQ(t.text(11, 59, 4), "    ");  // the 3-er is not shown below KOMBINATION 4
  // The accepted "J" is echoed as dots at the prompt.
  EXPECT_EQ(t.text(23, 23, 3), ".. ");
  EXPECT_FALSE(t.fs.has("parmab.dat"));
}

TEST_F(GenerationForm, Menu2EmptiedFieldsTakeTheirDefaults) {
  // The start values differ from the defaults so that a field that merely kept its value would
  // show up in the file.
  params().gameCount = 50;
  params().controlMode = 1;
  params().smallestCombination = 3;
  params().subsetRowCount = 98;
  params().exclusionRange = 10;
  params().exclusionFactors[6] = 9;
  params().exclusionFactors[2] = 2;
  state().reducedSet = {3, 17};
  t.terminal.type("N");
  // One backspace as the first key empties the whole field: 50 games become the default 1, not 5.
  // KOMBINATION falls back to 6, which also brings the subset rows from 98 to 7.
  for (int field = 0; field < 4; ++field) t.terminal.type("\b\r");
  t.terminal.type("n");     // BERECHNUNG?
  t.terminal.type("\b\r");  // 6-er, the only factor asked for KOMBINATION 6
  t.terminal.type("N");     // the reduced numbers are cleared
  t.terminal.type("j");

  EXPECT_EQ(runMenu2(), Ended::accepted);

  // The 2-er factor is still 2 because KOMBINATION 6 does not ask for it; emptying the other
  // fields does not reset hidden factors. The final 0 is the count of removed numbers.
  EXPECT_EQ(t.fs.get("parmb.dat"), " 1  7  6  0  1  1  1  1  1  2  0 ");
  EXPECT_EQ(t.text(14, 60, 2), "03");
}

// A change to the loaded values and the field "J" then refuses (empty: the
// values are accepted).
struct ValidationCase {
  // The name labels a failure. The change runs on the state of a fresh application before the form
  // starts, and the refused text is what follows "Ungültige Eingabe: " in row 24.
  const char* name;
  std::function<void(ProgramState&)> change;
  std::string refused;
};

const std::string kGames = "SPIELE (1  - 999)";
const std::string kFactor = "AUSSCHLUSS-FAKTOR (1  - 999)";

// The cases sit on both sides of the limits. Out-of-range values are written straight into the
// fields, as if loaded from a file, because the edit fields are not involved. Factors are checked
// even when hidden: a 2-er factor of 0 is refused although KOMBINATION 6 does not show it.
const ValidationCase kMenu2Cases[] = {
    {"defaults", [](ProgramState&) {}, ""},
    {"999 games", [](ProgramState& s) { s.programParameters.gameCount = 999; }, ""},
    {"no game", [](ProgramState& s) { s.programParameters.gameCount = 0; }, kGames},
    {"1000 games", [](ProgramState& s) { s.programParameters.gameCount = 1000; }, kGames},
    {"STEUERUNG 2", [](ProgramState& s) { s.programParameters.controlMode = 2; }, "STEUERUNG (0 oder 1)"},
    {"KOMBINATION 2", [](ProgramState& s) { setSmallestCombination(s.programParameters, 2); }, ""},
    {"KOMBINATION 1", [](ProgramState& s) { s.programParameters.smallestCombination = 1; },
     "KOMBINATION (6/5/4/3/2)"},
    {"KOMBINATION 7", [](ProgramState& s) { s.programParameters.smallestCombination = 7; },
     "KOMBINATION (6/5/4/3/2)"},
    {"range 0", [](ProgramState& s) { s.programParameters.exclusionRange = 0; },
     "AUSWERTEBEREICH (1  - 9999)"},
    {"range of all draws", [](ProgramState& s) { s.programParameters.exclusionRange = 20; }, ""},
    {"hidden 2-er factor 0", [](ProgramState& s) { s.programParameters.exclusionFactors[2] = 0; },
     "2-er " + kFactor},
    {"6-er factor 1000", [](ProgramState& s) { s.programParameters.exclusionFactors[6] = 1000; },
     "6-er " + kFactor},
    {"5-er factor 999", [](ProgramState& s) { s.programParameters.exclusionFactors[5] = 999; }, ""},
    {"the first field in edit order is named",
     [](ProgramState& s) {
       // The assignments run against the edit order on purpose: the factor is set first and
       // STEUERUNG last, yet STEUERUNG is named because it is edited before the other two.
       s.programParameters.exclusionFactors[6] = 0;
       s.programParameters.smallestCombination = 9;
       s.programParameters.controlMode = 5;
     },
     "STEUERUNG (0 oder 1)"},
    {"43 reduced numbers",
     [](ProgramState& s) {
       // Removing 43 of the 49 numbers leaves exactly the six that a game needs; 44 would leave
       // five, which the next case expects to be refused.
       for (std::int16_t n = 1; n <= 43; ++n) s.reducedSet.push_back(n);
     },
     ""},
    {"44 reduced numbers",
     [](ProgramState& s) {
       for (std::int16_t n = 1; n <= 44; ++n) s.reducedSet.push_back(n);
     },
     "REDUKTIONSZAHLEN (höchstens 43)"},
};

std::string trimmed(std::string text) {
  // For a text of blanks alone the search returns npos, and npos + 1 wraps to 0, so the whole text
  // is erased. An empty row 24 therefore compares equal to "".
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

// Runs `form` on fresh fakes with the values `c` changes and a single "J".
void expectVerdict(const ValidationCase& c, const DrawHistory& history, void (*form)(App&),
                   const char* file) {
  SCOPED_TRACE(c.name);
  TestApp fresh;
  fresh.console.clearRegion();
  // The draws must be in place before the form starts, since ranges above the number of draws are
  // lowered to it.
  fresh.app.state.history = history;
  c.change(fresh.app.state);
  fresh.terminal.type("J");
  bool accepted = false;
  // A refused form does not return but prompts again and ends with SessionEnd once the "J" is used
  // up. That is caught here; another exception fails this case and lets the rest of the table run.
  EXPECT_NO_THROW({
    try {
      form(fresh.app);
      accepted = true;
    } catch (const SessionEnd&) {
    }
  });
  const bool valid = c.refused.empty();
  EXPECT_EQ(accepted, valid);
  // The file must exist exactly when the values were accepted, so a refusal has to come before the
  // write.
  EXPECT_EQ(fresh.fs.has(file), valid);
  EXPECT_EQ(trimmed(fresh.row(24)), valid ? "" : " Ungültige Eingabe: " + c.refused);
  if (!valid) {
    EXPECT_EQ(fresh.text(1, 62, 16), "bitte Eingabe(n)");
    EXPECT_EQ(fresh.text(2, 62, 11), "überprüfen!");
    EXPECT_EQ(fresh.terminal.beeps().size(), 1U);
    // The values are shown again and the prompt waits with its echo erased.
    EXPECT_EQ(fresh.text(23, 23, 3), "   ");
  }
}

TEST_F(GenerationForm, Menu2RefusesOutOfRangeValuesNamingTheFirst) {
  for (const ValidationCase& c : kMenu2Cases) expectVerdict(c, state().history, runMenu2Form, "parmb.dat");
}

// The "J" is refused because of the 0 games, and the "N" then starts editing. The corner of rows 1
// and 2 must be restored at that point, not only after a later acceptance.
TEST_F(GenerationForm, NewEntryAfterTheWarningRemovesIt) {
  params().gameCount = 0;
  t.terminal.type("J");
  t.terminal.type("N");
  EXPECT_EQ(runMenu2(), Ended::keysUsedUp);  // stops in the SPIELE field
  // The byte 0xCD is the double line in CP437, so this is the plain right part of the title line.
  EXPECT_EQ(t.text(1, 54, 27), toUtf8(Bytes(27, '\xCD')));
  EXPECT_EQ(t.text(2, 54, 26), std::string(26, ' '));
  EXPECT_EQ(t.text(23, 23, 3), "NEU");
  EXPECT_EQ(t.console.cursorRow(), 4);
  EXPECT_EQ(t.console.cursorColumn(), 19);
}

TEST_F(GenerationForm, MenuKeyWritesNothingButKeepsTheEditedValues) {
  // Enter closes six fields: SPIELE with 7, STEUERUNG, KOMBINATION, AUSWERTEBEREICH, BERECHNUNG?
  // and the 6-er. "B" then passes the number picker and leaves the form at its prompt.
  t.terminal.type("N7\r\r\r\r\r\rB");
  t.terminal.type("m");
  EXPECT_EQ(runMenu2(), Ended::menu);
  EXPECT_EQ(params().gameCount, 7);
  EXPECT_TRUE(t.fs.files().empty());
  EXPECT_EQ(t.text(23, 23, 3), "   ");

  // Eight Enters reach the prompt here, since the two head fields come first and this form has no
  // number picker to answer.
  t.terminal.type("N\r\r\r\r\r\r\r\rM");  // two head fields more than menu 2
  EXPECT_EQ(runMenu1(), Ended::menu);
  EXPECT_TRUE(t.fs.files().empty());
}

// The picker starts from an empty selection: the 5 removed earlier is not kept, because Enter
// passes over it and its number returns to the grid.
TEST_F(GenerationForm, Menu2PickerRemovesNumbersIntoParmb) {
  state().reducedSet = {5};
  t.terminal.type("N\r\r\r\r\r\r");
  t.terminal.type("J");  // REDUKTIONSZAHLEN?
  t.terminal.type("R");  // 01
  // Enter leaves a number in play and moves on, so 47 presses lead from 02 to 48.
  for (int n = 2; n <= 48; ++n) t.terminal.press(keys::kEnter);
  t.terminal.type("R");  // 49
  t.terminal.type("J");

  EXPECT_EQ(runMenu2(), Ended::accepted);

  EXPECT_EQ(state().reducedSet, (ReducedSet{1, 49}));
  EXPECT_EQ(t.fs.get("parmb.dat"), " 1  7  6  0  1  1  1  1  1  1  2  1  49 ");
  EXPECT_EQ(t.text(14, 52, 2), "--");
  EXPECT_EQ(t.text(14, 68, 2), "05");
  EXPECT_EQ(t.text(20, 76, 2), "--");
  EXPECT_EQ(t.text(18, 12, 3), " 2 ");
}

// "R" for 01 to 44 is one number too many, and the picker itself lets it pass; the check comes
// with the "J" at the prompt. After the refusal the form can be edited again, and "N" at the
// picker empties the set.
TEST_F(GenerationForm, Menu2RefusesOver43NumbersUntilTheSetIsCleared) {
  t.terminal.type("N\r\r\r\r\r\rJ");
  for (int n = 1; n <= 49; ++n) t.terminal.type(n <= 44 ? "R" : "\r");
  t.terminal.type("J");               // refused: 44 numbers
  t.terminal.type("N\r\r\r\r\r\rN");  // cleared
  t.terminal.type("J");

  EXPECT_EQ(runMenu2(), Ended::accepted);

  EXPECT_EQ(t.terminal.beeps().size(), 1U);
  EXPECT_EQ(t.fs.get("parmb.dat"), " 1  7  6  0  1  1  1  1  1  1  0 ");
}

// Three of the draws share their two smallest numbers (the supplementary
// number counts): M_2 = 3 gives a 2-er factor of 2.
std::vector<Draw> historyWithSharedPairs() {
  std::vector<Draw> draws = distinctDraws(8);
  // Without its last number this draw would begin with 4 and 10. Counting the supplementary 1
  // gives the pair 1 and 4, which the next two draws also have.
  draws.push_back({4, 10, 20, 30, 40, 45, 1});
  draws.push_back({1, 4, 11, 21, 31, 41, 46});
  draws.push_back({1, 4, 12, 22, 32, 42, 47});
  return draws;
}

// The computed factors replace the factor fields, so the key after BERECHNUNG? already answers the
// number picker.
TEST_F(GenerationForm, Menu2ComputesTheFactorsFromTheHistory) {
  setHistory(historyWithSharedPairs());
  // The copy shows that the computation leaves the order and the numbers of the stored draws
  // unchanged.
  const DrawHistory before = state().history;
  params().exclusionFactors[6] = 9;
  t.terminal.type("N\r\r");
  t.terminal.type("2\r");  // KOMBINATION 2
  t.terminal.type("3\r");  // the newest three draws
  t.terminal.type("J");    // BERECHNUNG?
  t.terminal.type("J");    // REDUKTIONSZAHLEN?: pick none
  for (int n = 1; n <= 49; ++n) t.terminal.press(keys::kEnter);

  EXPECT_EQ(runMenu2(), Ended::keysUsedUp);

  EXPECT_EQ(params().exclusionFactors[6], 1);
  EXPECT_EQ(params().exclusionFactors[2], 2);
  EXPECT_EQ(state().history.rows, before.rows);
  EXPECT_EQ(t.text(9, 25, 10), "(1  - 999)");
  // The AKTIV mark of the computation is gone from the title line again.
  EXPECT_EQ(t.text(1, 1, 27), toUtf8(Bytes(27, '\xCD')));
  // After the picker's "J" the computation answer stays "J".
  EXPECT_EQ(t.text(9, 60, 1), "J");
  EXPECT_EQ(row(11), rowOf({{1, u8"   6-er ---> 1"},
                            {19, u8"5-er ---> 1"},
                            {35, u8"4-er ---> 1"},
                            {50, u8"3-er ---> 1"},
                            {65, u8"2-er ---> 2"}}));
  EXPECT_EQ(t.terminal.beeps().size(), 1U);  // the AKTIV mark's beep

  // The second run starts from the values left in memory by the first, so a single "J" is enough
  // to write them. KOMBINATION 2 gives 7 + 21 + 35 + 35 + 21 = 119 subset rows.
  t.terminal.type("J");
  EXPECT_EQ(runMenu2(), Ended::accepted);
  EXPECT_EQ(t.fs.get("parmb.dat"), " 1  119  2  0  3  1  1  1  1  2  0 ");
}

// The same draws would give a 2-er factor of 2, but with KOMBINATION 6 the computation stops at
// the 6-er and the stored 8 must survive.
TEST_F(GenerationForm, Menu2KeepsFactorsTheComputationDoesNotReach) {
  setHistory(historyWithSharedPairs());
  params().exclusionFactors[2] = 8;
  t.terminal.type("N\r\r\r3\rJB");  // KOMBINATION 6: only the 6-er is computed
  EXPECT_EQ(runMenu2(), Ended::keysUsedUp);
  EXPECT_EQ(params().exclusionFactors[2], 8);
  EXPECT_EQ(t.text(9, 60, 1), "N");  // "B" at the picker resets the answer
}

TEST_F(GenerationForm, F4IsNoticedAtEntryAndAtTheNextValueDisplay) {
  // Without this call the abort key is not armed. The F4 is already waiting when the form starts,
  // so the check at the entry has to find it.
  t.console.enableAbortKey();
  t.terminal.press(keys::kF4);
  EXPECT_THROW(runMenu2Form(t.app), UserAbort);

  TestApp later;
  later.app.state.history = state().history;
  later.console.enableAbortKey();
  // Ten keys: one edit round with SPIELE 1, "B" at the picker and a "J" for the prompt. The abort
  // is due after that round, when the values are shown again, so the "J" must stay unread and no
  // file may be written.
  const std::string keys = "N1\r\r\r\r\r\rBJ";
  later.terminal.type(keys);
  // F4 arrives once the typed-ahead keys were taken, after the check points
  // of the form entry and its first value display.
  later.terminal.pressAfterPolls(keys::kF4, static_cast<int>(keys.size()) + 1);
  EXPECT_THROW(runMenu2Form(later.app), UserAbort);
  EXPECT_FALSE(later.fs.has("parmb.dat"));
  EXPECT_EQ(later.console.readKey(), "J");  // never read by the form
}

// The menu clears the screen before the form is entered, so an abort noticed
// at the entry shows its box over the cleared screen, not over the main menu.
TEST_F(GenerationForm, F4AtTheFormEntryFindsTheScreenCleared) {
  struct Case {
    const char* name;
    void (*form)(App&);
  };
  const Case cases[] = {{"menu 1", runMenu1Form}, {"menu 2", runMenu2Form}};
  for (const Case& c : cases) {
    TestApp fresh;
    fresh.app.state.history = state().history;
    // Puts a menu line on the screen. No menu code runs in this test, so the text has to be gone
    // by the time the form call throws.
    fresh.console.writeAt(20, 1, "<6>  PROGRAMM-ENDE");
    fresh.console.enableAbortKey();
    fresh.terminal.press(keys::kF4);
    EXPECT_THROW(c.form(fresh.app), UserAbort) << c.name;
    EXPECT_EQ(fresh.text(20, 1, 18), std::string(18, ' ')) << c.name;
  }
}

// ---- the menu-1 form -------------------------------------------------------

TEST_F(GenerationForm, Menu1ShowsTheReductionHeadAboveTheBlock) {
  // The generation block stands six rows lower than in the menu-2 form: the title moves from row 1
  // to 7, SPIELE from 4 to 10 and the factors from 11 to 17. AUSWERTEDATEI stays in row 21, and
  // there is no number grid.
  EXPECT_EQ(runMenu1(), Ended::keysUsedUp);
  const std::u8string d27 = kDouble27;
  EXPECT_EQ(t.text(1, 28, 26), "     ZAHLEN-REDUKTION     ");
  EXPECT_EQ(row(4), rowOf({{1, u8"   REDUKTIONSFEHLER ---> 0"},
                           {30, u8"(0 - 3)"},
                           {40, u8"AUSWERTEBEREICH ---> 8"},
                           {67, u8"(8  - 9999)"}}));
  EXPECT_EQ(row(7), rowOf({{1, d27}, {28, u8"       KOMBINATION        "}, {54, d27}}));
  EXPECT_EQ(row(8), rowOf({}));
  EXPECT_EQ(row(10), rowOf({{1, u8"   SPIELE    ---> 1"},
                            {25, u8"(1  - 999)"},
                            {40, u8"KOMBINATION 6-6 ---> 6"},
                            {67, u8"(6/5/4/3/2)"}}));
  EXPECT_EQ(row(12), rowOf({{1, u8"   STEUERUNG ---> 0"},
                            {25, u8"(0 oder 1)"},
                            {40, u8"AUSWERTEBEREICH ---> 1"},
                            {67, u8"(1  - 9999)"}}));
  EXPECT_EQ(row(15),
            rowOf({{1, u8"   AUSSCHLUSS-FAKTOR    (1  - 999)     BERECHNUNG?    ---> N      (J  oder N)"}}));
  EXPECT_EQ(row(16), rowOf({{5, u8"│"}}));
  EXPECT_EQ(row(17), rowOf({{1, u8"   6-er ---> 1"},
                            {19, u8"5-er --->"},
                            {35, u8"4-er --->"},
                            {50, u8"3-er --->"},
                            {65, u8"2-er --->"}}));
  EXPECT_EQ(row(18), rowOf({}));
  EXPECT_EQ(row(21), rowOf({{4, u8"AUSWERTEDATEI ---> 04-05-2013"}, {33, u8" /   20"}}));
  EXPECT_EQ(t.console.screen().cell(7, 30).bg, t.console.scheme().title.background % 8);
}

// Both AUSWERTEBEREICH fields are edited with different values, 9999 and 15, so that a mix-up of
// the two would show in the file.
TEST_F(GenerationForm, Menu1EditsTheHeadFieldsFirstAndWritesParmab) {
  params().exclusionFactors[5] = 4;
  t.terminal.type("N");
  t.terminal.type("2\r");     // REDUKTIONSFEHLER
  t.terminal.type("9999\r");  // AUSWERTEBEREICH of the reduction: lowered to 20
  t.terminal.type("250\r");   // SPIELE
  t.terminal.type("\r");      // STEUERUNG kept
  t.terminal.type("5\r");     // KOMBINATION 5 -> 28 subset rows
  t.terminal.type("15\r");    // AUSWERTEBEREICH
  t.terminal.type("\r");      // BERECHNUNG? N
  t.terminal.type("\r");      // 6-er kept
  t.terminal.type("17\r");    // 5-er
  t.terminal.type("J");

  EXPECT_EQ(runMenu1(), Ended::accepted);

  // REDUKTIONSFEHLER and the reduction range come first, then the same order as in "parmb.dat" up
  // to the 2-er. There is no list of removed numbers, and the line ends with CR LF. The 28 is 7 +
  // 21.
  EXPECT_EQ(t.fs.get("parmab.dat"), " 2  20  250  28  5  0  15  1  17  1  1  1 \r\n");
  EXPECT_EQ(t.text(4, 60, 4), " 20 ");
  EXPECT_FALSE(t.fs.has("parmb.dat"));
}

TEST_F(GenerationForm, Menu1DefaultsWriteTheDefaultParmab) {
  t.terminal.type("J");
  EXPECT_EQ(runMenu1(), Ended::accepted);
  EXPECT_EQ(t.fs.get("parmab.dat"), " 0  8  1  7  6  0  1  1  1  1  1  1 \r\n");
}

// Two fields share the name AUSWERTEBEREICH; the printed lower limit tells them apart, 8 for the
// reduction and 1 for the exclusion.
TEST_F(GenerationForm, Menu1NamesTheFirstRefusedFieldFromTheHeadOn) {
  const ValidationCase cases[] = {
      {"REDUKTIONSFEHLER 4", [](ProgramState& s) { s.programParameters.reductionError = 4; },
       "REDUKTIONSFEHLER (0 - 3)"},
      {"reduction range 7", [](ProgramState& s) { s.programParameters.reductionRange = 7; },
       "AUSWERTEBEREICH (8  - 9999)"},
      {"reduction range of all draws", [](ProgramState& s) { s.programParameters.reductionRange = 20; }, ""},
      {"the head comes before the generation block",
       [](ProgramState& s) {
         s.programParameters.gameCount = 0;
         s.programParameters.reductionRange = 7;
       },
       "AUSWERTEBEREICH (8  - 9999)"},
      {"exclusion range 0", [](ProgramState& s) { s.programParameters.exclusionRange = 0; },
       "AUSWERTEBEREICH (1  - 9999)"},
      {"hidden 3-er factor 1000", [](ProgramState& s) { s.programParameters.exclusionFactors[3] = 1000; },
       "3-er AUSSCHLUSS-FAKTOR (1  - 999)"},
      // The menu-2 limit on removed numbers does not apply before a reduction.
      {"44 reduced numbers in memory",
       [](ProgramState& s) {
         for (std::int16_t n = 1; n <= 44; ++n) s.reducedSet.push_back(n);
       },
       ""},
  };
  for (const ValidationCase& c : cases) expectVerdict(c, state().history, runMenu1Form, "parmab.dat");
}

// A range above the 20 draws, loaded from the parameter file, is shown
// lowered with the notice in the corner; "J" accepts it and the file stores
// the lowered value. Within the draws the screen shows nothing more.
TEST_F(GenerationForm, BothFormsLowerARangeAboveTheDrawsAndStoreIt) {
  struct Case {
    const char* name;
    void (*form)(App&);
    int reductionRange;
    int exclusionRange;
    // Seven columns are compared so that leftover digits of the longer loaded value, such as 9999
    // or 32000, would be noticed behind the 20.
    std::vector<std::pair<int, std::string>> shown;  // (row, columns 60..66) at the prompt
    bool notice;
    const char* file;
    std::string stored;
  };
  // A range equal to the 20 draws counts as within them and brings no notice. In the menu-2 cases
  // the reduction range keeps its default 8, as that form neither shows nor stores it.
  const Case cases[] = {
      {"menu 2, exclusion range above",
       runMenu2Form,
       8,
       9999,
       {{6, " 20    "}},
       true,
       "parmb.dat",
       " 1  7  6  0  20  1  1  1  1  1  0 "},
      {"menu 2, exclusion range of all draws",
       runMenu2Form,
       8,
       20,
       {{6, " 20    "}},
       false,
       "parmb.dat",
       " 1  7  6  0  20  1  1  1  1  1  0 "},
      {"menu 1, reduction range above",
       runMenu1Form,
       21,
       5,
       {{4, " 20    "}, {12, " 5     "}},
       true,
       "parmab.dat",
       " 0  20  1  7  6  0  5  1  1  1  1  1 \r\n"},
      {"menu 1, both ranges above",
       runMenu1Form,
       500,
       32000,
       {{4, " 20    "}, {12, " 20    "}},
       true,
       "parmab.dat",
       " 0  20  1  7  6  0  20  1  1  1  1  1 \r\n"},
      {"menu 1, both ranges within",
       runMenu1Form,
       20,
       20,
       {{4, " 20    "}, {12, " 20    "}},
       false,
       "parmab.dat",
       " 0  20  1  7  6  0  20  1  1  1  1  1 \r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto loaded = [&](TestApp& fresh) {
      fresh.app.state.history = state().history;
      fresh.app.state.programParameters.reductionRange = static_cast<std::int16_t>(c.reductionRange);
      fresh.app.state.programParameters.exclusionRange = static_cast<std::int16_t>(c.exclusionRange);
    };
    // Two applications are needed per case: one without keys stops at the prompt while the notice
    // is visible, the other accepts with "J", which removes the notice.
    TestApp atPrompt;
    loaded(atPrompt);
    EXPECT_THROW(c.form(atPrompt.app), SessionEnd);
    for (const auto& [row, text] : c.shown) EXPECT_EQ(atPrompt.text(row, 60, 7), text) << row;
    const std::string title27 = toUtf8(Bytes(27, '\xCD'));
    // The notice fits the corner exactly: 8 + 15 + 4 characters in row 1 and 8 + 14 + 4 in row 2,
    // both texts starting at column 62.
    EXPECT_EQ(atPrompt.text(1, 54, 27),
              c.notice ? toUtf8(Bytes(8, '\xCD')) + "AUSWERTEBEREICH" + toUtf8(Bytes(4, '\xCD')) : title27);
    EXPECT_EQ(atPrompt.text(2, 54, 26),
              c.notice ? std::string(8, ' ') + "auf 20 gesenkt" + std::string(4, ' ') : std::string(26, ' '));
    // One beep is expected even when both ranges are lowered.
    EXPECT_EQ(atPrompt.terminal.beeps().size(), c.notice ? 1U : 0U);

    TestApp accepted;
    loaded(accepted);
    accepted.terminal.type("J");
    EXPECT_NO_THROW(c.form(accepted.app));
    EXPECT_EQ(accepted.fs.get(c.file), c.stored);
    // Once accepted, the corner is the title line's again.
    EXPECT_EQ(accepted.text(1, 54, 27), title27);
    EXPECT_EQ(accepted.text(2, 54, 26), std::string(26, ' '));
  }
}

TEST_F(GenerationForm, Menu1ComputesFactorsOnRow15AndResetsTheAnswer) {
  setHistory(historyWithSharedPairs());
  params().exclusionFactors[6] = 9;
  // The four Enters pass REDUKTIONSFEHLER, the reduction range, SPIELE and STEUERUNG, so the next
  // key belongs to KOMBINATION.
  t.terminal.type("N\r\r\r\r");
  t.terminal.type("2\r");  // KOMBINATION 2
  t.terminal.type("3\r");  // the newest three draws
  t.terminal.type("j");    // BERECHNUNG?

  EXPECT_EQ(runMenu1(), Ended::keysUsedUp);

  EXPECT_EQ(params().exclusionFactors[6], 1);
  EXPECT_EQ(params().exclusionFactors[2], 2);
  EXPECT_EQ(t.text(15, 25, 10), "(1  - 999)");
  // Unlike the menu-2 form after its picker's "J", this form puts the answer back to "N" after
  // computing.
  EXPECT_EQ(t.text(15, 60, 1), "N");
  EXPECT_EQ(t.text(7, 1, 27), toUtf8(Bytes(27, '\xCD')));  // AKTIV removed
  // The title of the reduction head in row 1 must be untouched, since the block's own title line
  // is in row 7.
  EXPECT_EQ(t.text(1, 28, 26), "     ZAHLEN-REDUKTION     ");
  EXPECT_EQ(t.text(17, 74, 3), " 2 ");
}

}  // namespace
}  // namespace lotto49
