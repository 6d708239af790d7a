#pragma once
// The shared pieces of every form: the digit field editor, the yes/no field,
// the confirmation prompt and the validation warning.
#include <cstdint>
#include <string_view>

#include "console/console.h"
#include "text/cp437.h"

namespace lotto49 {

// Edits `fieldText` at the cursor in a field of `width` digits; returns the
// edited text (possibly empty). No check points inside.
Bytes fieldEditor(Console& console, Bytes fieldText, int width);

int editNumberField(Console& console, int row, int column, int width, int value,
                    std::string_view defaultText);
// As editNumberField, but a result of value 0 (or empty) becomes defaultText.
int editNumberFieldNonZero(Console& console, int row, int column, int width, int value,
                           std::string_view defaultText);

// A number field of the draw entry form, two digits wide: edits `value` at
// row and column and returns the edited text ("0" when left empty).
Bytes editEntryField(Console& console, std::int16_t& value, int row, int column);

// Returns 'J' or 'N'; Enter keeps `value` and writes nothing.
char yesNoField(Console& console, int row, int column, char value);

void showConfirmPrompt(Console& console);
// Returns 'J', 'N' or 'M' after writing its echo.
char readConfirmAnswer(Console& console);
void showValidationWarning(Console& console);

}  // namespace lotto49
