#pragma once
// The figures of checked tickets as text, the same for the screen, the
// printer and the command line: German lines in code page 437 (at most 78
// characters), or rows of semicolon-separated values for scripts.
#include <vector>

#include "formats/tickets_file.h"
#include "text/cp437.h"
#include "tickets/ticket_check.h"

namespace lotto49 {

// "1.234,50 EUR" (code page 437 has no euro sign).
Bytes euroText(Cents cents);
// "Sa", "Mi" or "Sa+Mi"; "ab 04-05-2013, 52 Wochen" or "ab ..., Dauerschein".
Bytes daysText(PlayDays days);
Bytes runText(const Ticket& ticket);

// The lines of one ticket: what it is, its money, its classes.
std::vector<Bytes> ticketReport(const Ticket& ticket, const TicketCheck& check);
// One line per draw the ticket played: the date, the winning classes (or
// none) and what they won; a class of unknown payout says "unbesetzt".
std::vector<Bytes> ticketDrawLines(const TicketCheck& check, const DatedHistory& history);
// The lines of the whole book, with the fee said even when it is 0.
std::vector<Bytes> totalReport(const TicketBook& book, const BookCheck& check);

// What each ticket that plays `draw` wins in it, one short text per ticket
// ("Familie Kl. 7 x1 16,20 EUR", "System kein Gewinn", a class of unknown
// payout "unbesetzt"); empty when no ticket plays the draw.
std::vector<Bytes> newDrawWins(const TicketBook& book, const DatedDraw& draw, const PayoutTable& payouts);

// Machine-readable rows: a header, then one row per ticket and "Gesamt".
// Sums in euro with a decimal point, no thousands separator.
Bytes csvHeader();
Bytes csvRow(const Bytes& name, const MoneyTotals& totals);
// Per draw: "schein;datum;felder;einsatz;gewinn;unbesetzt;erwartung;k1..k9".
Bytes csvDrawHeader();
Bytes csvDrawRow(const Bytes& name, const TicketDrawCheck& draw, const DatedHistory& history);

}  // namespace lotto49
