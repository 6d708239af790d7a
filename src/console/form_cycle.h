#pragma once
// The one cycle of every form: its values and the ConfirmPrompt are shown,
// then "M" leaves for the menu, "N" edits the fields, "J" validates the
// values and either accepts them or shows the ValidationWarning. The steps
// are the form's own, given as values.
#include <functional>

#include "console/console.h"

namespace lotto49 {

struct FormSteps {
  // The values and what stands beside them, before each ConfirmPrompt (with
  // the form's check points).
  std::function<void()> show{};
  // "N": the fields in their fixed order.
  std::function<void()> edit{};
  // "J": whether the values are accepted; the form's own preparation (such
  // as moving the cursor away from the prompt) belongs here.
  std::function<bool()> validate{};
  // "J" with valid values: what the form is for. True ends the cycle, false
  // shows the values and the prompt again.
  std::function<bool()> accept{};
  // "J" with values out of range; the ValidationWarning when empty.
  std::function<void()> warn{};
};

enum class FormEnd { accepted, menu };

// Runs the cycle until an accepted "J" (accept returned true) or "M".
FormEnd runFormCycle(Console& console, const FormSteps& steps);

}  // namespace lotto49
