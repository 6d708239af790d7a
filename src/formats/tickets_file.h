#pragma once
// The player's own tickets and the file that keeps them, "scheine.dat". Its
// format is in doc/tickets-file.md.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "formats/calendar_date.h"
#include "formats/euro_amount.h"
#include "text/cp437.h"

namespace lotto49 {

enum class PlayDays { saturday, wednesday, both };

enum class TicketKind {
  normal,  // 1 to 12 fields of six numbers
  system,  // one Vollsystem of 7 to 14 numbers: all its 6-number fields
  fields,  // any set of 6-number fields (a wheel, the games of a run)
};

using TicketField = std::array<std::int8_t, 6>;

inline constexpr int kMaxNormalFields = 12;
inline constexpr int kMinSystemNumbers = 7;
inline constexpr int kMaxSystemNumbers = 14;
// The most fields of a ticket of any fields (a generation run writes fewer).
inline constexpr int kMaxTicketFields = 100000;
inline constexpr int kMaxTicketNameLength = 20;
inline constexpr int kMaxTicketWeeks = 9999;
inline constexpr int kMaxTickets = 999;

struct Ticket {
  // 1..20 printable code page 437 bytes, no ';'.
  Bytes name;
  PlayDays days = PlayDays::saturday;
  // On a day the ticket plays.
  CalendarDate firstDraw{2013, 5, 4};
  // The run in weeks from the first draw; 0 for open-ended (Dauerschein).
  int weeks = 0;
  // Seven digits; the last one wins with the Superzahl.
  std::string losnummer = "0000000";
  TicketKind kind = TicketKind::normal;
  // The fields of a normal ticket or a ticket of any fields.
  std::vector<TicketField> fields;
  // The numbers of a Vollsystem.
  std::vector<std::int8_t> systemNumbers;
  friend bool operator==(const Ticket&, const Ticket&) = default;
};

struct TicketBook {
  // Charged once for each ticket; 0 unless the user sets it.
  Cents feePerTicket = 0;
  std::vector<Ticket> tickets;
  friend bool operator==(const TicketBook&, const TicketBook&) = default;
};

// Whether `date` is a draw day of the ticket's days.
bool playsOn(PlayDays days, const CalendarDate& date);
// The last digit of the Losnummer.
int superzahlDigit(const Ticket& ticket);

// What is wrong with a ticket, in German, naming the field
// ("Feld 3: Zahl 12 doppelt"); empty when nothing is.
std::string ticketFault(const Ticket& ticket);

Bytes formatTicketsFile(const TicketBook& book);
// Strict: every ticket complete and valid as ticketFault says. Byte 26 ends
// the file. Throws IoError(malformed, fileName, "Zeile n: ...").
TicketBook parseTicketsFile(std::string_view bytes, const std::string& fileName);

}  // namespace lotto49
