#pragma once
// The one cycle of every form: its values and the ConfirmPrompt are shown,
// then "M" leaves for the menu, "N" edits the fields, "J" validates the
// values and either accepts them or shows the ValidationWarning. The steps
// are the form's own, given as values.
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "console/console.h"
#include "text/cp437.h"
#include "text/refusal.h"

namespace lotto49 {

// The ranges of draws among a form's values ("AUSWERTEBEREICH") and the
// number of draws in the history. A range cannot reach further back than
// the history, so every form lowers a value above the number of draws to it
// (a parameter file edited by hand or written before the history became
// shorter, or a value just typed) and tells the user once.
struct DrawRanges {
  std::vector<std::int16_t*> ranges;
  int drawCount = 0;
};

struct FormSteps {
  // The values and what stands beside them, before each ConfirmPrompt (with
  // the form's check points).
  std::function<void()> show{};
  // "N": the fields in their fixed order.
  std::function<void()> edit{};
  // "J": whether the values are accepted; the form's own preparation (such
  // as moving the cursor away from the prompt) belongs here.
  std::function<bool()> validate{};
  // "J", for a form that names what it refuses (given instead of validate):
  // the first refused field, or nothing when every value is accepted. The
  // field's name stands on row 24 until the next "N".
  std::function<std::optional<Refusal>()> check{};
  // "J" with valid values: what the form is for. True ends the cycle, false
  // shows the values and the prompt again.
  std::function<bool()> accept{};
  // "J" with values out of range; the ValidationWarning when empty.
  std::function<void()> warn{};
  // Asked before each value display: the ranges to lower to the number of
  // draws. Forms without ranges of draws leave it empty.
  std::function<DrawRanges()> drawRanges{};
};

enum class FormEnd { accepted, menu };

// Runs the cycle until an accepted "J" (accept returned true) or "M".
FormEnd runFormCycle(Console& console, const FormSteps& steps);

}  // namespace lotto49
