#include "console/form_cycle.h"

#include "console/form_fields.h"

namespace lotto49 {

FormEnd runFormCycle(Console& console, const FormSteps& steps) {
  for (;;) {
    steps.show();
    showConfirmPrompt(console);
    switch (readConfirmAnswer(console)) {
      case 'M':
        return FormEnd::menu;
      case 'N':
        steps.edit();
        break;
      default:  // 'J'
        if (!steps.validate()) {
          if (steps.warn) {
            steps.warn();
          } else {
            showValidationWarning(console);
          }
        } else if (steps.accept()) {
          return FormEnd::accepted;
        }
        break;
    }
  }
}

}  // namespace lotto49
