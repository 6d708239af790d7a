#include "console/form_fields.h"

#include <algorithm>
#include <string>

#include "console/screen_elements.h"
#include "text/number_format.h"

namespace lotto49 {

namespace {

// The size test keeps out extended keys, which are two characters long.
bool isDigitKey(const Key& key) { return key.size() == 1 && key[0] >= '0' && key[0] <= '9'; }

std::string blanks(std::size_t count) { return std::string(count, ' '); }

// The number that a field text spells: its digits, with a leading "-" kept
// from a negative old value; an empty text is 0. Clamped to 16 bits.
int decimalValue(std::string_view text) {
  bool negative = false;
  std::size_t pos = 0;
  if (!text.empty() && text[0] == '-') {
    negative = true;
    pos = 1;
  }
  long value = 0;
  for (; pos < text.size(); ++pos) {
    const char c = text[pos];
    if (c < '0' || c > '9') continue;
    // The cap keeps long digit strings from overflowing and still lies above 32767, so "99999999"
    // stops at 100000 and is clamped to 32767.
    value = std::min(value * 10 + (c - '0'), 100000L);
  }
  if (negative) value = -value;
  return static_cast<int>(std::clamp(value, -32768L, 32767L));
}

}  // namespace

// `fieldText` is what Enter returns, `typed` only the digits since the last fresh start; while
// `typed` is empty the old value stands and the next accepted digit replaces it.
Bytes fieldEditor(Console& console, Bytes fieldText, int width) {
  // The sign blank would count as a digit: " 60" is three characters, and a field of two would
  // refuse all digits.
  if (!fieldText.empty() && fieldText[0] == ' ') fieldText.erase(0, 1);
  const int startRow = console.cursorRow();
  const int startColumn = console.cursorColumn();
  const auto toStart = [&] { console.moveCursor(startRow, startColumn, true); };
  const auto atStart = [&] {
    return console.cursorRow() == startRow && console.cursorColumn() == startColumn;
  };
  const auto fieldSize = static_cast<std::size_t>(std::max(width, 0));
  Bytes typed;

  for (;;) {
    const Key key = console.waitKey();
    if (key == keys::kBackspace || key == keys::kCtrlBackspace) {
      if (fieldText.empty()) continue;
      typed.clear();
      toStart();
      console.writeLine(blanks(fieldSize));
      toStart();
      fieldText.clear();
    } else if (key == keys::kEnter) {
      return fieldText;
    } else if (!isDigitKey(key)) {
      continue;
    } else if (fieldText.size() < fieldSize) {
      // Blanks from the cursor erase an old value shown in the field (the
      // first digit always starts a new value).
      console.writeLine(blanks(fieldText.size()));
      typed += key;
      fieldText = typed;
      toStart();
      console.writeLine(fieldText);
      console.moveCursor(startRow, startColumn + static_cast<int>(fieldText.size()), true);
    } else if (fieldSize == 1 && fieldText.size() == 1) {
      // With one column a further digit replaces the last one, so nothing overflows and no beep is
      // needed.
      fieldText = key;
      toStart();
      console.write(fieldText);
      toStart();
    } else if (fieldSize > 1 && fieldText.size() == fieldSize) {
      typed.clear();
      // A full field is ambiguous: with the cursor past the start its digits were just typed, with
      // the cursor at the start it holds an old or overflowed value that this digit replaces.
      if (!atStart()) {
        // One digit too many: blank the field and sound; Enter still returns
        // the value typed so far, the next digit starts a new one.
        toStart();
        console.writeLine(blanks(fieldSize));
        toStart();
        console.beep();
      } else {
        toStart();
        console.writeLine(blanks(fieldSize));
        toStart();
        console.writeLine(key);
        console.moveCursor(startRow, startColumn + 1, true);
        typed = key;
        fieldText = key;
      }
    }
    // A field text wider than the field takes no digits until it is cleared.
  }
}

int editNumberField(Console& console, int row, int column, int width, int value,
                    std::string_view defaultText) {
  console.moveCursor(row, column, true);
  Bytes text = fieldEditor(console, freeIntFieldText(value), width);
  if (text.empty()) text = defaultText;
  return decimalValue(text);
}

int editNumberFieldNonZero(Console& console, int row, int column, int width, int value,
                           std::string_view defaultText) {
  console.moveCursor(row, column, true);
  Bytes text = fieldEditor(console, freeIntFieldText(value), width);
  // Testing the number, not the text, lets "00" take the default as well as an emptied field.
  if (decimalValue(text) == 0) text = defaultText;
  return decimalValue(text);
}

Bytes editEntryField(Console& console, std::int16_t& value, int row, int column) {
  console.moveCursor(row, column, true);
  Bytes text = fieldEditor(console, freeIntFieldText(value), 2);
  if (text.empty()) text = "0";
  value = static_cast<std::int16_t>(decimalValue(text));
  return text;
}

char yesNoField(Console& console, int row, int column, char value) {
  console.moveCursor(row, column, true);
  for (;;) {
    const Key key = Console::upperCase(console.waitKey());
    if (key == "J" || key == "N") {
      console.writeLine(key);
      return key[0];
    }
    if (key == keys::kEnter) return value;
  }
}

void showConfirmPrompt(Console& console) {
  console.writeLineAt(22, 1, std::string(80, glyph::kDoubleHorizontal));
  console.moveCursor(23, 1, false);
  console.write("   PARAMETER OK? --->");
  console.tabTo(56);
  console.writeLine("J=JA / N=NEU / M=MENUE");
  // Erases the echo of an earlier answer.
  console.writeLineAt(23, 23, "   ");
  // The answer's three-character echo starts here, in the columns just blanked.
  console.moveCursor(23, 23, true);
}

char readConfirmAnswer(Console& console) {
  for (;;) {
    const Key key = Console::upperCase(console.waitKey());
    if (key == "M") return 'M';
    if (key == "J") {
      console.writeLine(".. ");
      return 'J';
    }
    if (key == "N") {
      console.writeLine("NEU");
      return 'N';
    }
  }
}

void showValidationWarning(Console& console) {
  showCornerMessage(console, cp437(u8"bitte Eingabe(n)"), cp437(u8"überprüfen!"));
}

}  // namespace lotto49
