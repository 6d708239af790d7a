/*
 * Drives runFormCycle with scripted keys and checks which steps it calls, in which order, and what
 * it leaves on the screen. The first test records the calls of stub steps; the second runs a small
 * form with one range of draws and reads the corner, row 24 and the beeps. A script that neither
 * accepts nor leaves ends in SessionEnd at the next prompt, and the tests then inspect the console
 * as it stood there.
 */
#include "console/form_cycle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/fake_terminal.h"
#include "console/screen_elements.h"
#include "text/cp437.h"

namespace lotto49 {
namespace {

// Runs the cycle on `keys` with steps that record their calls; `valid` and
// `done` answer the validations and acceptances in turn.
struct Recorded {
  std::vector<std::string> calls;
  // Stays false when SessionEnd cut the run short; `end` then still holds its default and says
  // nothing.
  bool ended = false;
  FormEnd end = FormEnd::menu;
};

// Takes the two answer lists by value because the steps use them up, while the caller's cases are
// const.
Recorded runOn(const std::string& keys, std::vector<bool> valid, std::vector<bool> done, bool ownWarning) {
  FakeTerminal terminal;
  Console console(terminal);
  terminal.type(keys);
  Recorded r;
  FormSteps steps{.show = [&] { r.calls.push_back("show"); },
                  .edit = [&] { r.calls.push_back("edit"); },
                  .validate =
                      [&] {
                        r.calls.push_back("validate");
                        // Copied into a bool before the erase, since front() of a vector<bool> is
                        // a proxy into the vector. A case must list an answer for every validation
                        // its keys cause: front() on an empty vector is undefined.
                        const bool ok = valid.front();
                        valid.erase(valid.begin());
                        return ok;
                      },
                  .accept =
                      [&] {
                        r.calls.push_back("accept");
                        const bool ok = done.front();
                        done.erase(done.begin());
                        return ok;
                      }};
  if (ownWarning) steps.warn = [&] { r.calls.push_back("warn"); };
  try {
    r.end = runFormCycle(console, steps);
    r.ended = true;
  } catch (const SessionEnd&) {
  }
  // The default warning is the ValidationWarning in the corner.
  if (!ownWarning && toUtf8(console.screen().rowText(2).substr(61, 11)) == "überprüfen!")
    r.calls.push_back("corner");
  return r;
}

TEST(FormCycle, EachAnswerTakesItsStepAndOnlyAnAcceptedJOrMEnds) {
  using Calls = std::vector<std::string>;
  struct Case {
    const char* name;
    std::string keys;
    std::vector<bool> valid;
    std::vector<bool> done;
    bool ownWarning;
    bool ended;
    FormEnd end;
    Calls calls;
  };
  // Each pass through the cycle begins with "show", so the number of "show" entries is the number
  // of prompts reached. Keys that are no answer are swallowed inside readConfirmAnswer and add
  // none: "xq\rM" gives a single "show".
  const Case cases[] = {
      {"M leaves at once", "M", {}, {}, true, true, FormEnd::menu, {"show"}},
      {"N edits, then the values come again",
       "NM",
       {},
       {},
       true,
       true,
       FormEnd::menu,
       {"show", "edit", "show"}},
      {"J with valid values accepts",
       "J",
       {true},
       {true},
       true,
       true,
       FormEnd::accepted,
       {"show", "validate", "accept"}},
      {"J with invalid values warns and asks again",
       "JJ",
       {false, true},
       {true},
       true,
       true,
       FormEnd::accepted,
       {"show", "validate", "warn", "show", "validate", "accept"}},
      {"an acceptance that keeps the form shows it again",
       "JM",
       {true},
       {false},
       true,
       true,
       FormEnd::menu,
       {"show", "validate", "accept", "show"}},
      {"other keys are no answer", "xq\rM", {}, {}, true, true, FormEnd::menu, {"show"}},
      {"without a warning of its own the form gets the corner's",
       "J",
       {false},
       {},
       false,
       false,
       FormEnd::menu,
       {"show", "validate", "show", "corner"}},
  };
  for (const Case& c : cases) {
    const Recorded r = runOn(c.keys, c.valid, c.done, c.ownWarning);
    EXPECT_EQ(r.calls, c.calls) << c.name;
    EXPECT_EQ(r.ended, c.ended) << c.name;
    if (c.ended) {
      EXPECT_EQ(r.end, c.end) << c.name;
    }
  }
}

// A form of one range of draws, shown at (4, 60); "N" types `typed` into it.
// With `named`, "J" refuses a range below 8 by name; else it refuses it
// unnamed, as a form with validate does.
struct RangeCase {
  const char* name;
  int range;
  int drawCount;
  // When empty, the script ends at the first prompt, after the first lowering and display.
  std::string keys;
  // Read only when the keys contain an "N".
  int typed;
  bool named;
  // Expected:
  bool accepted;
  int rangeAfter;       // also the value accept saw, when accepted
  std::string corner1;  // row 1, columns 62..77
  std::string corner2;  // row 2, columns 62..77
  std::string row24;    // trimmed; empty: blank in the normal pair
  // One for each corner message: the notice of a lowered range, the warning, or both.
  std::size_t beeps;
};

// Built by appending because "═" is several bytes in UTF-8, so the count-and-char constructor of
// std::string cannot repeat it.
const std::string kTitle16 = [] {
  std::string line;
  for (int i = 0; i < 16; ++i) line += "═";
  return line;
}();
const std::string kBlank16(16, ' ');

TEST(FormCycle, LowersRangesOfDrawsVisiblyAndNamesTheRefusedField) {
  const std::string refused = " Ungültige Eingabe: AUSWERTEBEREICH (8  - 9999)";
  // A corner message overwrites only its own length. "AUSWERTEBEREICH" has 15 letters, so column
  // 77 keeps the title line's "═". With 5 draws the notice "auf 5 gesenkt" has 13 characters and
  // "überprüfen!" 11, so "kt" would remain after the warning if the cycle did not restore the
  // corner first.
  const RangeCase cases[] = {
      {"a range within the draws adds nothing", 20, 20, "", 20, true, false, 20, kTitle16, kBlank16, "", 0},
      {"a loaded range above the draws is shown lowered, with the notice", 9999, 500, "", 0, true, false, 500,
       "AUSWERTEBEREICH═", "auf 500 gesenkt ", "", 1},
      {"the notice comes once: N keeps the lowered value without a second one", 9999, 500, "N", 500, true,
       false, 500, kTitle16, kBlank16, "", 1},
      {"a range typed above the draws is lowered and noticed", 20, 500, "N", 9999, true, false, 500,
       "AUSWERTEBEREICH═", "auf 500 gesenkt ", "", 1},
      {"J accepts the lowered range and takes the notice away", 9999, 500, "J", 0, true, true, 500, kTitle16,
       kBlank16, "", 1},
      {"four digits of draws fill the corner", 9999, 1234, "", 0, true, false, 1234, "AUSWERTEBEREICH═",
       "auf 1234 gesenkt", "", 1},
      {"a refusal names its field on row 24", 7, 500, "J", 0, true, false, 7, "bitte Eingabe(n)",
       "überprüfen!     ", refused, 1},
      {"N takes the named field away with the warning", 7, 500, "JN", 7, true, false, 7, kTitle16, kBlank16,
       "", 1},
      {"the warning replaces a notice whole", 9999, 5, "J", 0, true, false, 5, "bitte Eingabe(n)",
       "überprüfen!     ", refused, 2},
      {"a refusal without a name leaves row 24 alone", 7, 500, "J", 0, false, false, 7, "bitte Eingabe(n)",
       "überprüfen!     ", "", 1},
  };
  for (const RangeCase& c : cases) {
    SCOPED_TRACE(c.name);
    FakeTerminal terminal;
    Console console(terminal);
    // The scheme and the title line have to be in place before the cycle runs: the corner is
    // compared with the title's "═", and row 24 with the scheme's colours.
    console.chooseColourScheme();
    console.clearRegion();
    drawTitleLine(console, "         FORMULAR         ");
    terminal.type(c.keys);
    // An int16_t, as DrawRanges points to such values. The cycle lowers this variable in place
    // through the pointer, which is how show, check and accept all come to see the lowered value.
    auto range = static_cast<std::int16_t>(c.range);
    int rangeAccepted = -1;
    FormSteps steps{.show =
                        [&] {
                          console.moveCursor(4, 60, false);
                          console.writeFreeInt(range);
                        },
                    .edit =
                        [&] {
                          // The cycle takes away its own notice and the field on row 24, but not
                          // the ValidationWarning. That is left to the form's edit step; without
                          // this line the "JN" case would still find the warning in the corner.
                          restoreCorner(console);
                          range = static_cast<std::int16_t>(c.typed);
                        },
                    .accept =
                        [&] {
                          rangeAccepted = range;
                          return true;
                        },
                    .drawRanges =
                        [&] {
                          return DrawRanges{{&range}, c.drawCount};
                        }};
    // The cycle asks check when it is set and calls validate otherwise, so one of the two must be
    // given; calling an empty std::function would throw.
    if (c.named) {
      steps.check = [&]() -> std::optional<Refusal> {
        if (range >= 8) return std::nullopt;
        return Refusal{"AUSWERTEBEREICH (8  - 9999)"};
      };
    } else {
      steps.validate = [&] { return range >= 8; };
    }
    bool accepted = false;
    try {
      accepted = runFormCycle(console, steps) == FormEnd::accepted;
    } catch (const SessionEnd&) {
    }
    EXPECT_EQ(accepted, c.accepted);
    EXPECT_EQ(range, c.rangeAfter);
    if (c.accepted) {
      EXPECT_EQ(rangeAccepted, c.rangeAfter);
    }
    const Screen& screen = console.screen();
    EXPECT_EQ(toUtf8(screen.rowText(1).substr(61, 16)), c.corner1);
    EXPECT_EQ(toUtf8(screen.rowText(2).substr(61, 16)), c.corner2);
    std::string row24 = toUtf8(screen.rowText(24));
    // For a blank row find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole text is
    // erased and matches the empty expectation.
    row24.erase(row24.find_last_not_of(' ') + 1);
    EXPECT_EQ(row24, c.row24);
    // The two ends of the row are sampled, column 1 for the foreground and column 80 for the
    // background, to show that the colours span the full width. The background is expected reduced
    // to 0..7: a pair with 12 would be looked for as 4.
    const ColourPair& pair = c.row24.empty() ? console.scheme().normal : console.scheme().alert;
    EXPECT_EQ(screen.cell(24, 1).fg, pair.foreground);
    EXPECT_EQ(screen.cell(24, 80).bg, pair.background % 8);
    EXPECT_EQ(terminal.beeps().size(), c.beeps);
  }
}

}  // namespace
}  // namespace lotto49
