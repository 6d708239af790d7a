/*
 * Lets the user edit a ticket in a text form and returns the changed copy, or nothing when the
 * form is left with Esc. Entries are kept as typed text, asked for one after another, and then
 * checked together. A fault is shown and the form starts again with the same entries, so nothing
 * has to be typed twice. Number lines can also come from the picker, which hands its choice back
 * as the same kind of text.
 */
#include "ticket_screen/ticket_form.h"

#include <algorithm>

#include "console/keys.h"
#include "console/screen_elements.h"
#include "formats/calendar_date.h"
#include "generation/number_picker.h"
#include "text/cp437.h"

namespace lotto49 {

namespace {

constexpr int kValueColumn = 24;
constexpr int kNumbersRow = 16;

// Thrown by editText and caught in editTicket, so that Esc in any field leaves the whole form
// without each step passing on a result.
struct Escaped {};

// A line editor for text of at most `width` printable characters: Enter
// takes it, Backspace deletes, Esc leaves the form.
Bytes editText(Console& con, int row, int width, Bytes text) {
  // The text must not be longer than width, because the number of filler dots is an unsigned
  // difference. Dots mark the free positions during typing and turn into blanks on Enter. One byte
  // is one CP437 character, so Backspace drops a single byte; keys of more than one byte that are
  // not handled here are ignored.
  for (;;) {
    con.writeAt(row, kValueColumn, text + Bytes(static_cast<std::size_t>(width) - text.size(), '.'));
    con.moveCursor(row, kValueColumn + static_cast<int>(text.size()), true);
    const Key key = con.waitKey();
    if (key == keys::kEnter) {
      con.writeAt(row, kValueColumn, text + Bytes(static_cast<std::size_t>(width) - text.size(), ' '));
      return text;
    }
    if (key == keys::kEscape) throw Escaped{};
    if (key == keys::kBackspace || key == keys::kCtrlBackspace) {
      if (!text.empty()) text.pop_back();
    } else if (key.size() == 1 && static_cast<unsigned char>(key[0]) >= 32 && key[0] != 127 &&
               static_cast<int>(text.size()) < width) {
      text += key;
    }
  }
}

// Writes {3, 17, 49} as "3 17 49", a form that parseNumberLine reads back.
Bytes numbersText(const std::vector<std::int8_t>& numbers) {
  Bytes text;
  for (const std::int8_t n : numbers) text += (text.empty() ? "" : " ") + std::to_string(n);
  return text;
}

Bytes fieldText(const TicketField& field) {
  return numbersText(std::vector<std::int8_t>(field.begin(), field.end()));
}

// The letters must match those that applyEntries accepts, since an untouched entry is read back
// through it.
char daysKey(PlayDays days) {
  return days == PlayDays::saturday ? 'S' : days == PlayDays::wednesday ? 'M' : 'B';
}

// Takes numbers with the 7 x 7 picker: "R" takes the number under the
// cursor, Enter passes it.
std::vector<int> pickNumbers(Console& con) {
  ReducedSet taken;
  drawNumberGrid(con, taken);
  // Blanks columns 1 to 50 after the grid is drawn, so whatever stands further right stays; the
  // pass behind the picker clears the full width.
  for (int row = 14; row <= 20; ++row) con.writeAt(row, 1, Bytes(50, ' '));
  con.writeAt(14, 3, cp437(u8"(R) = Zahl nehmen, <RETURN> = weiter"));
  pickReducedNumbers(con, taken);
  for (int row = 14; row <= 20; ++row) con.writeAt(row, 1, Bytes(80, ' '));
  return {taken.begin(), taken.end()};
}

// One line of numbers: typed, or "P" alone for the picker.
Bytes editNumbers(Console& con, int row, const char* label, Bytes text) {
  con.writeAt(row, 3, Bytes(label));
  Bytes typed = editText(con, row, 50, std::move(text));
  // The letter counts only as the whole entry. The picker starts from an empty set, and when
  // nothing is taken the line comes back empty, which ends the list of fields in editTicket.
  if (typed == "P" || typed == "p") {
    std::vector<std::int8_t> picked;
    for (const int n : pickNumbers(con)) picked.push_back(static_cast<std::int8_t>(n));
    typed = numbersText(picked);
    // The picker has blanked rows 14 to 20, so the label and value of this line must be written
    // again.
    con.writeAt(row, 3, Bytes(label));
    con.writeAt(row, kValueColumn, typed + Bytes(50 - std::min<std::size_t>(typed.size(), 50), ' '));
  }
  return typed;
}

void drawForm(Console& con) {
  for (int row = 3; row <= 20; ++row) con.writeAt(row, 1, Bytes(80, ' '));
  con.writeAt(4, 3, "Name .............:");
  con.writeAt(6, 3, "Ziehungstage .....:");
  con.writeAt(6, 50, "(S)amstag (M)ittwoch (B)eide");
  con.writeAt(8, 3, "Erste Ziehung ....:");
  con.writeAt(8, 50, "TT-MM-JJJJ");
  con.writeAt(10, 3, "Laufzeit Wochen ..:");
  con.writeAt(10, 50, "0 = Dauerschein");
  con.writeAt(12, 3, "Losnummer ........:");
  con.writeAt(12, 50, "sieben Ziffern");
  con.writeAt(14, 3, "Art ..............:");
  con.writeAt(14, 50, "(N)ormal (S)ystem");
  con.writeAt(22, 3, "Zahlen mit Leerzeichen getippt, P = Zahlenraster, leer = fertig, ESC = Abbruch");
}

// What the typed entries leave of the ticket, or the fault naming the field.
std::string applyEntries(Ticket& ticket, const Bytes& days, const Bytes& first, const Bytes& weeks,
                         const Bytes& kind, const std::vector<Bytes>& numberLines) {
  // An empty entry becomes a blank, which the next check refuses. The cast to unsigned char is
  // needed because toupper is not defined for negative values, and CP437 bytes above 127 can be
  // negative as char.
  const char d = days.empty() ? ' ' : static_cast<char>(std::toupper(static_cast<unsigned char>(days[0])));
  if (days.size() != 1 || (d != 'S' && d != 'M' && d != 'B')) return "Ziehungstage: S, M oder B";
  ticket.days = d == 'S' ? PlayDays::saturday : d == 'M' ? PlayDays::wednesday : PlayDays::both;
  // The length is tested first, so reading the third character stays within the text.
  const std::optional<CalendarDate> date =
      first.size() == 10 && first[2] == '-' ? parseCalendarDate(first) : std::nullopt;
  if (!date) return "Erste Ziehung: kein Datum TT-MM-JJJJ";
  ticket.firstDraw = *date;
  // Reuses the number parser: "52" gives one value, while "5 2" gives two and is refused. A minus
  // sign is no digit, so the value cannot be negative.
  const std::optional<std::vector<int>> run = parseNumberLine(weeks);
  if (!run || run->size() != 1 || (*run)[0] > kMaxTicketWeeks)
    return "Laufzeit: 0 (Dauerschein) bis 9999 Wochen";
  ticket.weeks = (*run)[0];
  const char k = kind.empty() ? ' ' : static_cast<char>(std::toupper(static_cast<unsigned char>(kind[0])));
  if (kind.size() != 1 || (k != 'N' && k != 'S')) return "Art: N oder S";
  // The ticket arrives as a copy with its old numbers; without clearing, the typed ones would be
  // added behind them.
  ticket.fields.clear();
  ticket.systemNumbers.clear();
  // "N" keeps the kind of a ticket that already is TicketKind::fields; any other becomes normal.
  ticket.kind = k == 'S' ? TicketKind::system
                         : (ticket.kind == TicketKind::fields ? TicketKind::fields : TicketKind::normal);
  for (std::size_t i = 0; i < numberLines.size(); ++i) {
    const std::optional<std::vector<int>> numbers = parseNumberLine(numberLines[i]);
    const std::string which = ticket.kind == TicketKind::system ? "System" : "Feld " + std::to_string(i + 1);
    if (!numbers) return which + ": nur Zahlen 1..49";
    // The range check comes before the casts to int8_t below, so no value is cut.
    for (const int n : *numbers) {
      if (n < 1 || n > 49) return which + ": Zahl " + std::to_string(n) + " nicht 1..49";
    }
    if (ticket.kind == TicketKind::system) {
      for (const int n : *numbers) ticket.systemNumbers.push_back(static_cast<std::int8_t>(n));
      continue;
    }
    if (numbers->size() != 6) return which + ": sechs Zahlen";
    TicketField field{};
    for (std::size_t j = 0; j < 6; ++j) field[j] = static_cast<std::int8_t>((*numbers)[j]);
    ticket.fields.push_back(field);
  }
  // An empty result means that the ticket is accepted.
  return ticketFault(ticket);
}

}  // namespace

// Blanks and commas separate, also several in a row: "3, 17,49" gives 3, 17 and 49. Text without a
// number gives nullopt, as does any other character. The range is left to the caller.
std::optional<std::vector<int>> parseNumberLine(std::string_view text) {
  std::vector<int> numbers;
  std::size_t pos = 0;
  while (pos < text.size()) {
    if (text[pos] == ' ' || text[pos] == ',') {
      ++pos;
      continue;
    }
    int value = 0;
    int digits = 0;
    while (pos < text.size() && text[pos] != ' ' && text[pos] != ',') {
      // At most four digits, leading zeros included, so a value ends at 9999 and cannot overflow.
      if (text[pos] < '0' || text[pos] > '9' || ++digits > 4) return std::nullopt;
      value = value * 10 + (text[pos] - '0');
      ++pos;
    }
    numbers.push_back(value);
  }
  if (numbers.empty()) return std::nullopt;
  return numbers;
}

std::optional<Ticket> editTicket(Console& con, const Ticket& ticket) {
  Bytes name = ticket.name;
  Bytes days(1, daysKey(ticket.days));
  Bytes first = formatCalendarDate(ticket.firstDraw);
  Bytes weeks = std::to_string(ticket.weeks);
  Bytes losnummer = ticket.losnummer;
  Bytes kind = ticket.kind == TicketKind::system ? "S" : "N";
  std::vector<Bytes> numberLines;
  if (ticket.kind == TicketKind::system) {
    numberLines.push_back(numbersText(ticket.systemNumbers));
  } else {
    for (const TicketField& field : ticket.fields) numberLines.push_back(fieldText(field));
  }
  try {
    for (;;) {
      // Redrawing does not touch row 24, so the message about the last fault stays readable while
      // the entries are corrected.
      drawForm(con);
      name = editText(con, 4, kMaxTicketNameLength, name);
      days = editText(con, 6, 1, days);
      first = editText(con, 8, 10, first);
      weeks = editText(con, 10, 4, weeks);
      losnummer = editText(con, 12, 7, losnummer);
      kind = editText(con, 14, 1, kind);
      const bool system = !kind.empty() && (kind[0] == 'S' || kind[0] == 's');
      std::vector<Bytes> lines;
      if (system) {
        // After a change from "N" to "S" the first field's numbers are offered as the starting
        // text.
        lines.push_back(editNumbers(
            con, kNumbersRow, "Systemzahlen .....:", numberLines.empty() ? Bytes() : numberLines.front()));
      } else if (ticket.kind == TicketKind::fields && numberLines.size() > kMaxNormalFields) {
        // The fields of a run taken over stay as they are.
        lines = numberLines;
      } else {
        for (std::size_t i = 0; i < kMaxNormalFields; ++i) {
          const Bytes label =
              "Feld " + std::string(i < 9 ? " " : "") + std::to_string(i + 1) + " ..........:";
          // Four rows are used in turn: field 5 (i = 4) is written over field 1 on row 16.
          const Bytes line = editNumbers(con, kNumbersRow + static_cast<int>(i % 4), label.c_str(),
                                         i < numberLines.size() ? numberLines[i] : Bytes());
          // An empty line ends the input, so fields that stood behind it are dropped as well.
          if (line.empty()) break;
          lines.push_back(line);
        }
      }
      numberLines = lines;
      // Each attempt starts from the ticket passed in, so a refused one leaves nothing half
      // changed.
      Ticket edited = ticket;
      edited.name = name;
      edited.losnummer = losnummer;
      const std::string fault = applyEntries(edited, days, first, weeks, kind, numberLines);
      if (fault.empty()) {
        for (int row = 22; row <= 25; ++row) con.writeAt(row, 1, Bytes(80, ' '));
        return edited;
      }
      con.beep();
      // Fault texts are UTF-8 and must be converted for the CP437 screen.
      writeStatusRow(con, 24, " " + cp437FromUtf8(fault) + " !", con.scheme().alert);
      con.setNormal();
    }
  } catch (const Escaped&) {
    for (int row = 22; row <= 25; ++row) con.writeAt(row, 1, Bytes(80, ' '));
    return std::nullopt;
  }
}

}  // namespace lotto49
