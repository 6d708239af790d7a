#include "console/form_cycle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/fake_terminal.h"
#include "text/cp437.h"

namespace lotto49 {
namespace {

// Runs the cycle on `keys` with steps that record their calls; `valid` and
// `done` answer the validations and acceptances in turn.
struct Recorded {
  std::vector<std::string> calls;
  bool ended = false;
  FormEnd end = FormEnd::menu;
};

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
  if (!ownWarning && toUtf8(console.screen().rowText(2).substr(61, 11)) == "überprüfen!") r.calls.push_back("corner");
  return r;
}

TEST(FormCycle, EachAnswerTakesItsStepAndOnlyAnAcceptedJOrMEndsTheCycle) {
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
  const Case cases[] = {
      {"M leaves at once", "M", {}, {}, true, true, FormEnd::menu, {"show"}},
      {"N edits, then the values come again", "NM", {}, {}, true, true, FormEnd::menu, {"show", "edit", "show"}},
      {"J with valid values accepts", "J", {true}, {true}, true, true, FormEnd::accepted,
       {"show", "validate", "accept"}},
      {"J with invalid values warns and asks again", "JJ", {false, true}, {true}, true, true, FormEnd::accepted,
       {"show", "validate", "warn", "show", "validate", "accept"}},
      {"an acceptance that keeps the form shows it again", "JM", {true}, {false}, true, true, FormEnd::menu,
       {"show", "validate", "accept", "show"}},
      {"other keys are no answer", "xq\rM", {}, {}, true, true, FormEnd::menu, {"show"}},
      {"without a warning of its own the form gets the corner's", "J", {false}, {}, false, false, FormEnd::menu,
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

}  // namespace
}  // namespace lotto49
