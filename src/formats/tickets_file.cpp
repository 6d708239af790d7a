/*
 * Turns a TicketBook into keyword lines and back, and holds the rules a ticket must meet. The
 * parser reads the header, an optional fee and then blocks from SCHEIN to ENDE; it fills one
 * ticket key by key and adds it to the book only at ENDE, once its keys are complete and
 * ticketFault finds nothing. Its methods share the current line number, which goes into each
 * refusal, and the set of keys seen in the current ticket. The writer checks nothing, so a book is
 * sure to read back only if its tickets pass ticketFault.
 */
#include "formats/tickets_file.h"

#include <algorithm>
#include <bitset>

#include "formats/io_error.h"
#include "formats/record_text.h"

namespace lotto49 {

namespace {

// Compared as a whole once outer blanks are trimmed, so a header with another final number is
// refused too.
constexpr std::string_view kHeader = "LOTTO49 SCHEINE 1";

const char* daysKeyword(PlayDays days) {
  switch (days) {
    case PlayDays::saturday:
      return "SA";
    case PlayDays::wednesday:
      return "MI";
    case PlayDays::both:
      return "SA+MI";
  }
  // Reached only with a value outside the enumeration, as each enumerator returns above.
  return "SA";
}

const char* kindKeyword(TicketKind kind) {
  switch (kind) {
    case TicketKind::normal:
      return "NORMAL";
    case TicketKind::system:
      return "SYSTEM";
    case TicketKind::fields:
      return "FELDER";
  }
  return "NORMAL";
}

// Returns the first fault in list order, or an empty string. The 50 bits let a number index its
// own bit, with bit 0 unused; the range check must come before the lookup, which has no bounds
// check of its own. For 7 14 14 the third number finds bit 14 set and gives "Zahl 14 doppelt".
std::string numbersFault(const std::int8_t* numbers, std::size_t count) {
  std::bitset<50> seen;
  for (std::size_t i = 0; i < count; ++i) {
    // A negative entry becomes 128..255 here and so fails the upper bound: -1 is reported as 255.
    const int n = static_cast<unsigned char>(numbers[i]);
    if (n < 1 || n > 49) return "Zahl " + std::to_string(n) + " nicht 1..49";
    if (seen[static_cast<std::size_t>(n)]) return "Zahl " + std::to_string(n) + " doppelt";
    seen.set(static_cast<std::size_t>(n));
  }
  return {};
}

// Strips blanks only, not tabs. The result is a view into `text` and lives no longer than its
// bytes.
std::string_view trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  const std::size_t last = text.find_last_not_of(' ');
  return text.substr(first, last - first + 1);
}

// Blank-separated numbers 0..99; false for anything else.
bool readNumbers(std::string_view text, std::vector<int>& numbers) {
  numbers.clear();
  std::size_t pos = 0;
  while (pos < text.size()) {
    if (text[pos] == ' ') {
      ++pos;
      continue;
    }
    int value = 0;
    int digits = 0;
    while (pos < text.size() && text[pos] != ' ') {
      // Four digits keep the value at 9999 or below, enough for the longest run in weeks and far
      // from overflowing an int. Leading zeros count as digits, so 00012 is refused, as is a sign.
      if (text[pos] < '0' || text[pos] > '9' || ++digits > 4) return false;
      value = value * 10 + (text[pos] - '0');
      ++pos;
    }
    numbers.push_back(value);
  }
  // A text that is empty or all blanks succeeds with no numbers, so callers must look at the
  // count.
  return true;
}

class TicketsParser {
 public:
  explicit TicketsParser(const std::string& fileName) : fileName_(fileName) {}

  TicketBook parse(std::string_view bytes) {
    const std::vector<std::string_view> lines = fileLines(bytes);
    TicketBook book;
    // An empty file is an empty book with a fee of 0, not a file whose header is missing.
    if (lines.empty()) return book;
    line_ = 1;
    if (trimmed(lines[0]) != kHeader) fail("keine Scheindatei (Kopfzeile fehlt)");
    bool inTicket = false;
    bool haveFee = false;
    Ticket ticket;
    for (std::size_t i = 1; i < lines.size(); ++i) {
      line_ = static_cast<int>(i) + 1;
      const std::string_view line = trimmed(lines[i]);
      if (line.empty()) continue;
      const std::size_t blank = line.find(' ');
      // Without a blank, `blank` is npos and the whole line becomes the key, with an empty value.
      const std::string_view key = line.substr(0, blank);
      const std::string_view value =
          blank == std::string_view::npos ? std::string_view{} : trimmed(line.substr(blank));
      if (!inTicket) {
        // The fee may stand once and only before the first ticket; anywhere else outside a ticket
        // the key ends in "SCHEIN erwartet". Without the line the fee stays 0.
        if (key == "GEBUEHR" && !haveFee && book.tickets.empty()) {
          const std::optional<Cents> fee = parseEuroAmount(value);
          if (!fee) fail("Gebühr fehlerhaft");
          book.feePerTicket = *fee;
          haveFee = true;
        } else if (key == "SCHEIN") {
          if (static_cast<int>(book.tickets.size()) >= kMaxTickets) fail("mehr als 999 Scheine");
          ticket = Ticket{};
          // The name is all that follows the key, inner blanks included: "SCHEIN System 8" gives
          // "System 8".
          ticket.name = Bytes(value);
          seen_ = 0;
          inTicket = true;
        } else {
          fail("SCHEIN erwartet");
        }
        continue;
      }
      if (key == "ENDE") {
        // Must be tested apart from ticketFault: a key left out leaves a default in the ticket,
        // such as Saturday or Losnummer 0000000, which would pass as a valid value.
        if ((seen_ & kAllKeys) != kAllKeys) fail("Schein unvollständig");
        if (const std::string fault = ticketFault(ticket); !fault.empty()) fail(fault);
        book.tickets.push_back(std::move(ticket));
        ticket = Ticket{};
        inTicket = false;
      } else {
        readKey(ticket, key, value);
      }
    }
    // `line_` still holds the last line, so a file cut off inside a ticket is reported at its end.
    if (inTicket) fail("ENDE fehlt");
    return book;
  }

 private:
  // One bit per required key; a ticket is complete when all six are set, 1+2+4+8+16+32 = 63.
  // kNumbers stands for FELD or SYSTEM, whichever the kind calls for.
  static constexpr unsigned kDays = 1, kFirst = 2, kRun = 4, kLos = 8, kKind = 16, kNumbers = 32;
  static constexpr unsigned kAllKeys = kDays | kFirst | kRun | kLos | kKind | kNumbers;

  // Without this a repeated key would silently replace the earlier value, or, for SYSTEM, add to
  // its numbers.
  void once(unsigned key) {
    if (seen_ & key) fail("Angabe doppelt");
    seen_ |= key;
  }

  // Takes one line between SCHEIN and ENDE. The keys may come in any order, except that FELD and
  // SYSTEM need ART before them. Only the form of each value is judged here; whether the values
  // fit together, such as the first draw and the days, waits for ticketFault at ENDE.
  void readKey(Ticket& ticket, std::string_view key, std::string_view value) {
    if (key == "TAGE") {
      once(kDays);
      if (value == "SA") {
        ticket.days = PlayDays::saturday;
      } else if (value == "MI") {
        ticket.days = PlayDays::wednesday;
      } else if (value == "SA+MI") {
        ticket.days = PlayDays::both;
      } else {
        fail("Ziehungstage nicht SA, MI oder SA+MI");
      }
    } else if (key == "AB") {
      once(kFirst);
      // The length is tested first so that value[2] exists; both tests hold the text to the
      // ten-character form before it is parsed.
      const std::optional<CalendarDate> date =
          value.size() == 10 && value[2] == '-' ? parseCalendarDate(value) : std::nullopt;
      if (!date) fail("erste Ziehung kein Datum TT-MM-JJJJ");
      ticket.firstDraw = *date;
    } else if (key == "WOCHEN") {
      once(kRun);
      std::vector<int> numbers;
      // Open-ended is written only as DAUER; "WOCHEN 0" is refused although 0 is the value stored
      // for it.
      if (value == "DAUER") {
        ticket.weeks = 0;
      } else if (readNumbers(value, numbers) && numbers.size() == 1 && numbers[0] >= 1 &&
                 numbers[0] <= kMaxTicketWeeks) {
        ticket.weeks = numbers[0];
      } else {
        fail("Laufzeit nicht 1..9999 Wochen oder DAUER");
      }
    } else if (key == "LOSNR") {
      once(kLos);
      // Kept as text because leading zeros belong to the number. Its seven digits are checked at
      // ENDE.
      ticket.losnummer = std::string(value);
    } else if (key == "ART") {
      once(kKind);
      if (value == "NORMAL") {
        ticket.kind = TicketKind::normal;
      } else if (value == "SYSTEM") {
        ticket.kind = TicketKind::system;
      } else if (value == "FELDER") {
        ticket.kind = TicketKind::fields;
      } else {
        fail("Art nicht NORMAL, SYSTEM oder FELDER");
      }
    } else if (key == "FELD") {
      // The `seen_` test is needed because a fresh ticket already has the kind normal. FELD comes
      // once per field, so its bit is set without once().
      if (!(seen_ & kKind) || ticket.kind == TicketKind::system) fail("FELD ohne ART NORMAL oder FELDER");
      seen_ |= kNumbers;
      std::vector<int> numbers;
      if (!readNumbers(value, numbers) || numbers.size() != 6) fail("Feld nicht sechs Zahlen");
      if (static_cast<int>(ticket.fields.size()) >= kMaxTicketFields) fail("zu viele Felder");
      TicketField field{};
      // readNumbers lets values up to 9999 through, and 257 would wrap to 1 in an int8_t and pass
      // as valid. Capped at 99 it stays outside 1..49, so ticketFault refuses it, naming 99.
      for (std::size_t i = 0; i < 6; ++i) field[i] = static_cast<std::int8_t>(std::min(numbers[i], 99));
      ticket.fields.push_back(field);
    } else if (key == "SYSTEM") {
      if (!(seen_ & kKind) || ticket.kind != TicketKind::system) fail("SYSTEM ohne ART SYSTEM");
      once(kNumbers);
      std::vector<int> numbers;
      // Only the upper limit is tested here; a system of too few numbers is found by ticketFault
      // and reported at the ENDE line.
      if (!readNumbers(value, numbers) || numbers.size() > kMaxSystemNumbers)
        fail("System nicht 7..14 Zahlen");
      for (const int n : numbers) ticket.systemNumbers.push_back(static_cast<std::int8_t>(std::min(n, 99)));
    } else {
      fail("unbekannte Angabe");
    }
  }

  // Never returns, so callers may use a value straight after its check, as with `*fee`.
  [[noreturn]] void fail(const std::string& what) const {
    throw IoError(FailureKind::malformed, fileName_, "Zeile " + std::to_string(line_) + ": " + what);
  }

  // A reference: the caller's string must outlive the parser.
  const std::string& fileName_;
  int line_ = 1;
  unsigned seen_ = 0;
};

}  // namespace

bool playsOn(PlayDays days, const CalendarDate& date) {
  const int day = weekday(date);
  switch (days) {
    case PlayDays::saturday:
      return day == kSaturday;
    case PlayDays::wednesday:
      return day == kWednesday;
    case PlayDays::both:
      return day == kSaturday || day == kWednesday;
  }
  return false;
}

// Relies on the last character being a digit, which ticketFault ensures: "0123456" gives 6. An
// empty Losnummer gives 0.
int superzahlDigit(const Ticket& ticket) {
  return ticket.losnummer.empty() ? 0 : ticket.losnummer.back() - '0';
}

// Stops at the first fault, so the order of the checks decides which one is named when a ticket
// has several.
std::string ticketFault(const Ticket& ticket) {
  if (ticket.name.empty() || static_cast<int>(ticket.name.size()) > kMaxTicketNameLength) {
    return "Name: 1 bis 20 Zeichen";
  }
  // The parser trims the name, so one with outer blanks would not read back equal. The check above
  // has ruled out an empty name, on which front() and back() are undefined.
  if (ticket.name.front() == ' ' || ticket.name.back() == ' ') return "Name: ohne Leerzeichen am Rand";
  for (const char c : ticket.name) {
    // Where char is signed, bytes from 128 up are negative and would count as control characters
    // without this cast.
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 32 || byte == 127 || c == ';') return "Name: unzulässiges Zeichen";
  }
  if (ticket.losnummer.size() != 7 || !std::all_of(ticket.losnummer.begin(), ticket.losnummer.end(),
                                                   [](char c) { return c >= '0' && c <= '9'; })) {
    return "Losnummer: sieben Ziffern";
  }
  // The date must be real before playsOn derives a weekday from it.
  if (!isRealDate(ticket.firstDraw)) return "Erste Ziehung: kein gültiges Datum";
  if (!playsOn(ticket.days, ticket.firstDraw)) {
    return ticket.days == PlayDays::saturday    ? "Erste Ziehung: kein Samstag"
           : ticket.days == PlayDays::wednesday ? "Erste Ziehung: kein Mittwoch"
                                                : "Erste Ziehung: kein Mittwoch oder Samstag";
  }
  if (ticket.weeks < 0 || ticket.weeks > kMaxTicketWeeks) return "Laufzeit: 0 (Dauerschein) bis 9999 Wochen";
  switch (ticket.kind) {
    case TicketKind::normal:
    case TicketKind::fields: {
      if (!ticket.systemNumbers.empty()) return "System: nur bei einem Systemschein";
      const int limit = ticket.kind == TicketKind::normal ? kMaxNormalFields : kMaxTicketFields;
      if (ticket.fields.empty() || static_cast<int>(ticket.fields.size()) > limit) {
        return ticket.kind == TicketKind::normal ? "Felder: 1 bis 12 Felder" : "Felder: 1 bis 100000 Felder";
      }
      for (std::size_t i = 0; i < ticket.fields.size(); ++i) {
        if (const std::string fault = numbersFault(ticket.fields[i].data(), 6); !fault.empty()) {
          return "Feld " + std::to_string(i + 1) + ": " + fault;
        }
      }
      return {};
    }
    case TicketKind::system: {
      // The writer puts out a FELD line for each entry whatever the kind, and the parser refuses
      // FELD in a system ticket, so leftover fields would make the file unreadable.
      if (!ticket.fields.empty()) return "Felder: ein Systemschein hat nur seine Systemzahlen";
      const int count = static_cast<int>(ticket.systemNumbers.size());
      if (count < kMinSystemNumbers || count > kMaxSystemNumbers) return "System: 7 bis 14 Zahlen";
      if (const std::string fault = numbersFault(ticket.systemNumbers.data(), ticket.systemNumbers.size());
          !fault.empty()) {
        return "System: " + fault;
      }
      return {};
    }
  }
  return {};
}

// ART goes out before the numbers because the parser needs the kind to accept them.
Bytes formatTicketsFile(const TicketBook& book) {
  RecordWriter w;
  w.writeText(kHeader);
  w.endLine();
  w.writeText("GEBUEHR " + formatEuroAmount(book.feePerTicket));
  w.endLine();
  for (const Ticket& ticket : book.tickets) {
    w.writeText("SCHEIN " + ticket.name);
    w.endLine();
    w.writeText(std::string("TAGE ") + daysKeyword(ticket.days));
    w.endLine();
    w.writeText("AB " + formatCalendarDate(ticket.firstDraw));
    w.endLine();
    w.writeText(ticket.weeks == 0 ? std::string("WOCHEN DAUER") : "WOCHEN " + std::to_string(ticket.weeks));
    w.endLine();
    w.writeText("LOSNR " + ticket.losnummer);
    w.endLine();
    w.writeText(std::string("ART ") + kindKeyword(ticket.kind));
    w.endLine();
    if (ticket.kind == TicketKind::system) {
      w.writeText("SYSTEM");
      for (const std::int8_t n : ticket.systemNumbers) w.writeText(" " + std::to_string(n));
      w.endLine();
    }
    for (const TicketField& field : ticket.fields) {
      w.writeText("FELD");
      for (const std::int8_t n : field) w.writeText(" " + std::to_string(n));
      w.endLine();
    }
    w.writeText("ENDE");
    w.endLine();
  }
  return w.take();
}

TicketBook parseTicketsFile(std::string_view bytes, const std::string& fileName) {
  return TicketsParser(fileName).parse(bytes);
}

}  // namespace lotto49
