#include "console/form_cycle.h"

#include <string>

#include "console/form_fields.h"
#include "console/screen_elements.h"

namespace lotto49 {

namespace {

constexpr int kRefusalRow = 24;

// Lowers every range above the number of draws to it. Returns the number of
// draws when a range was lowered.
std::optional<int> lowerDrawRanges(const FormSteps& steps) {
  if (!steps.drawRanges) return std::nullopt;
  const DrawRanges given = steps.drawRanges();
  bool lowered = false;
  for (std::int16_t* range : given.ranges) {
    if (*range <= given.drawCount) continue;
    *range = static_cast<std::int16_t>(given.drawCount);
    lowered = true;
  }
  if (!lowered) return std::nullopt;
  return given.drawCount;
}

// Both lines fit the corner: the number of draws has at most four digits.
void showLoweredNotice(Console& console, int drawCount) {
  showCornerMessage(console, "AUSWERTEBEREICH", "auf " + std::to_string(drawCount) + " gesenkt");
}

// "J": the refused field, an unnamed refusal (a form with validate), or
// nothing when the values are accepted.
std::optional<Refusal> refusalOf(const FormSteps& steps) {
  if (steps.check) return steps.check();
  if (steps.validate()) return std::nullopt;
  return Refusal{};
}

void showRefusedField(Console& console, const Refusal& refusal) {
  writeStatusRow(console, kRefusalRow, cp437(u8" Ungültige Eingabe: ") + refusal.field,
                 console.scheme().alert);
}

void clearRefusedField(Console& console) {
  writeStatusRow(console, kRefusalRow, "", console.scheme().normal);
}

}  // namespace

FormEnd runFormCycle(Console& console, const FormSteps& steps) {
  // What the cycle itself has put on the screen and takes away again: the
  // notice of a lowered range in the corner, the refused field on row 24.
  bool noticeShown = false;
  bool refusalShown = false;
  const auto takeAway = [&] {
    if (noticeShown) restoreCorner(console);
    if (refusalShown) clearRefusedField(console);
    noticeShown = false;
    refusalShown = false;
  };
  for (;;) {
    const std::optional<int> loweredTo = lowerDrawRanges(steps);
    steps.show();
    if (loweredTo) {
      showLoweredNotice(console, *loweredTo);
      noticeShown = true;
    }
    showConfirmPrompt(console);
    switch (readConfirmAnswer(console)) {
      case 'M':
        return FormEnd::menu;
      case 'N':
        takeAway();
        steps.edit();
        break;
      default: {  // 'J'
        const std::optional<Refusal> refusal = refusalOf(steps);
        if (!refusal) {
          // The screens after the form look as they do after any acceptance.
          takeAway();
          if (steps.accept()) return FormEnd::accepted;
          break;
        }
        // The warning takes the corner; a longer notice line would show through.
        if (noticeShown) restoreCorner(console);
        noticeShown = false;
        if (steps.warn) {
          steps.warn();
        } else {
          showValidationWarning(console);
        }
        if (!refusal->field.empty()) {
          showRefusedField(console, *refusal);
          refusalShown = true;
        }
        break;
      }
    }
  }
}

}  // namespace lotto49
