/*
 * Turns checked tickets into text for people and for scripts. The German reports share one builder
 * for the money and class lines, so a single ticket and the whole book show their sums alike.
 * Per-draw output finds each date through the draw's index into the history, so the history passed
 * in has to be the one the check refers to. The short texts for a new draw reuse those lines with
 * the date cut off. Headers and rows for scripts come from separate functions whose column order
 * must stay in step.
 */
#include "tickets/ticket_report.h"

#include <cmath>

#include "formats/calendar_date.h"

namespace lotto49 {

namespace {

// Halves go away from zero: 12.5 cents becomes 13 and -12.5 becomes -13.
Cents rounded(double cents) { return static_cast<Cents>(std::llround(cents)); }

// "12.50": a decimal point, for machines.
std::string machineAmount(Cents cents) {
  std::string text = formatEuroAmount(cents);
  const std::size_t comma = text.find(',');
  if (comma != std::string::npos) text[comma] = '.';
  return text;
}

// Indexed by the old class number itself; the empty entry at 0 fills the unused slot, so loops
// start at 1.
const char* const kOldClassNames[kOldClassCount + 1] = {"", "6", "5+ZZ", "5", "4", "3+ZZ", "3"};

Bytes fieldsText(std::int64_t fields) { return std::to_string(fields) + (fields == 1 ? " Feld" : " Felder"); }

Bytes drawsText(std::int64_t draws) {
  return std::to_string(draws) + (draws == 1 ? " Ziehung" : " Ziehungen");
}

// Gives at least three lines: stakes, balance, classes. The lines for old classes and unknown
// payouts follow only when there is something to count.
std::vector<Bytes> moneyLines(const MoneyTotals& totals) {
  std::vector<Bytes> lines;
  lines.push_back("  Einsatz " + euroText(totals.staked) + cp437(u8"   Gebühr ") + euroText(totals.fees) +
                  "   Gewinn " + euroText(totals.won));
  lines.push_back("  Saldo " + euroText(totals.net()) + "   Erwartung bei Zufallsfeldern " +
                  euroText(rounded(totals.expected)));
  Bytes classes = "  Klassen";
  for (std::size_t c = 1; c <= 9; ++c)
    classes += " " + std::to_string(c) + ":" + std::to_string(totals.superzahlClasses[c]);
  lines.push_back(classes);
  std::int64_t oldHits = 0;
  // The sum only decides whether the line appears; once it does, classes with 0 hits are printed
  // too.
  for (std::size_t c = 1; c <= kOldClassCount; ++c) oldHits += totals.oldClasses[c];
  if (oldHits > 0) {
    Bytes old = "  alte Klassen";
    for (std::size_t c = 1; c <= kOldClassCount; ++c) {
      old += " " + std::string(kOldClassNames[c]) + ":" + std::to_string(totals.oldClasses[c]);
    }
    lines.push_back(old);
  }
  if (totals.unknownPayoutHits > 0) {
    lines.push_back("  unbesetzt (Quote unbekannt): " + std::to_string(totals.unknownPayoutHits) +
                    (totals.unknownPayoutHits == 1 ? " Gewinn" : " Gewinne"));
  }
  return lines;
}

}  // namespace

Bytes euroText(Cents cents) { return formatEuroDisplay(cents) + " EUR"; }

Bytes daysText(PlayDays days) {
  switch (days) {
    case PlayDays::saturday:
      return "Sa";
    case PlayDays::wednesday:
      return "Mi";
    case PlayDays::both:
      return "Sa+Mi";
  }
  // Reached only by a value outside the enumerators above.
  return "Sa";
}

Bytes runText(const Ticket& ticket) {
  return "ab " + formatCalendarDate(ticket.firstDraw) + ", " +
         (ticket.weeks == 0 ? std::string("Dauerschein") : std::to_string(ticket.weeks) + " Wochen");
}

std::vector<Bytes> ticketReport(const Ticket& ticket, const TicketCheck& check) {
  const char* kind = ticket.kind == TicketKind::system ? "Vollsystem " : "";
  Bytes head = "Schein " + ticket.name + ": " + daysText(ticket.days) + " " + runText(ticket) + ", Los " +
               ticket.losnummer;
  // For a system of 8 numbers the line starts "  Vollsystem 8, "; other tickets go straight to the
  // field count.
  Bytes what = "  " + std::string(kind) +
               (ticket.kind == TicketKind::system ? std::to_string(ticket.systemNumbers.size()) + ", " : "") +
               fieldsText(fieldCount(ticket)) + ", " + drawsText(check.totals.draws) + cp437(u8" geprüft");
  std::vector<Bytes> lines{head, what};
  // The temporary vector lives until the loop ends, so its lines can be moved out instead of
  // copied.
  for (Bytes& line : moneyLines(check.totals)) lines.push_back(std::move(line));
  return lines;
}

std::vector<Bytes> ticketDrawLines(const TicketCheck& check, const DatedHistory& history) {
  std::vector<Bytes> lines;
  for (const TicketDrawCheck& draw : check.draws) {
    Bytes line =
        "  " + formatCalendarDate(history.draws[static_cast<std::size_t>(draw.drawIndex)].date) + "  ";
    Bytes classes;
    // The scheme sets how far byClass is read and, below, what its index means.
    const std::size_t last = draw.scheme == TicketScheme::supplementary ? kOldClassCount : 9;
    for (std::size_t c = 1; c <= last; ++c) {
      if (draw.byClass[c] == 0) continue;
      if (!classes.empty()) classes += ", ";
      if (draw.scheme == TicketScheme::supplementary) {
        classes += std::string(kOldClassNames[c]) + " Richtige x" + std::to_string(draw.byClass[c]);
      } else if (draw.scheme == TicketScheme::hitsOnly) {
        // Here the index is the number of hits itself: byClass[3] == 2 gives "3 Richtige x2".
        classes += std::to_string(c) + " Richtige x" + std::to_string(draw.byClass[c]);
      } else {
        classes += "Kl. " + std::to_string(c) + " x" + std::to_string(draw.byClass[c]);
      }
    }
    if (classes.empty()) classes = "kein Gewinn";
    line += classes;
    if (draw.won > 0) line += "  " + euroText(draw.won);
    if (draw.unknownPayoutHits > 0) line += "  unbesetzt";
    lines.push_back(line);
  }
  return lines;
}

std::vector<Bytes> totalReport(const TicketBook& book, const BookCheck& check) {
  std::vector<Bytes> lines;
  lines.push_back("Gesamt: " + std::to_string(book.tickets.size()) + " Scheine, " +
                  drawsText(check.total.draws) + cp437(u8", Gebühr je Schein ") +
                  euroText(book.feePerTicket));
  for (Bytes& line : moneyLines(check.total)) lines.push_back(std::move(line));
  if (check.undatedDraws > 0) {
    lines.push_back("  " + drawsText(check.undatedDraws) + cp437(u8" ohne bekanntes Datum: nicht geprüft"));
  }
  return lines;
}

std::vector<Bytes> newDrawWins(const TicketBook& book, const DatedDraw& draw, const PayoutTable& payouts) {
  std::vector<Bytes> wins;
  DatedHistory history;
  // A history of just this draw lets ticketDrawLines be reused; the check's drawIndex must
  // therefore be 0.
  history.draws = {draw};
  for (const Ticket& ticket : book.tickets) {
    // Tickets not running on this date are left out, so the results keep the book's order but
    // can't be matched to it by position.
    if (!inRun(ticket, draw.date)) continue;
    TicketCheck check;
    check.draws = {checkTicketDraw(ticket, draw, payouts.find(draw.date))};
    // One check gives exactly one line, so front() exists. The line opens with two blanks, a
    // ten-character date such as 04-05-2013 and two more blanks: 2 + 10 + 2 = 14, the offset cut
    // below. A change to that layout must change the offset too.
    Bytes line = ticketDrawLines(check, history).front();
    // Without the date: the draw is the one just stored.
    wins.push_back(ticket.name + " " + line.substr(14));
  }
  return wins;
}

Bytes csvHeader() {
  Bytes header = "schein;ziehungen;felder;einsatz;gebuehr;gewinn;saldo;erwartung;unbesetzt";
  for (int c = 1; c <= 9; ++c) header += ";k" + std::to_string(c);
  // The std::string is needed because two char pointers can't be added.
  for (std::size_t c = 1; c <= kOldClassCount; ++c) header += std::string(";alt_") + kOldClassNames[c];
  return header;
}

// Values follow the order of csvHeader. Zero counts are written too, so each row has as many
// columns as the header.
Bytes csvRow(const Bytes& name, const MoneyTotals& totals) {
  Bytes row = name + ";" + std::to_string(totals.draws) + ";" + std::to_string(totals.fields) + ";" +
              machineAmount(totals.staked) + ";" + machineAmount(totals.fees) + ";" +
              machineAmount(totals.won) + ";" + machineAmount(totals.net()) + ";" +
              machineAmount(rounded(totals.expected)) + ";" + std::to_string(totals.unknownPayoutHits);
  for (std::size_t c = 1; c <= 9; ++c) row += ";" + std::to_string(totals.superzahlClasses[c]);
  for (std::size_t c = 1; c <= kOldClassCount; ++c) row += ";" + std::to_string(totals.oldClasses[c]);
  return row;
}

// There are no alt_ columns here: k1 to k9 serve all schemes.
Bytes csvDrawHeader() {
  Bytes header = "schein;datum;zeile;klassen;einsatz;gewinn;erwartung;unbesetzt";
  for (int c = 1; c <= 9; ++c) header += ";k" + std::to_string(c);
  return header;
}

Bytes csvDrawRow(const Bytes& name, const TicketDrawCheck& draw, const DatedHistory& history) {
  const DatedDraw& dated = history.draws[static_cast<std::size_t>(draw.drawIndex)];
  // Tells a reader what k1 to k9 count in this row. With "alt" they follow kOldClassNames, so k2
  // means 5+ZZ; with "treffer" k2 means two hits.
  const char* scheme = draw.scheme == TicketScheme::superzahl       ? "neu"
                       : draw.scheme == TicketScheme::supplementary ? "alt"
                                                                    : "treffer";
  Bytes row = name + ";" + formatCalendarDate(dated.date) + ";" + std::to_string(dated.row) + ";" + scheme +
              ";" + machineAmount(draw.stake) + ";" + machineAmount(draw.won) + ";" +
              machineAmount(rounded(draw.expected)) + ";" + std::to_string(draw.unknownPayoutHits);
  for (std::size_t c = 1; c <= 9; ++c) row += ";" + std::to_string(draw.byClass[c]);
  return row;
}

}  // namespace lotto49
