#pragma once
// The player's tickets checked against the draws of a history whose dates
// are known, each draw in the classes of its own time, with the money staked
// and won. The history at hand is one edition: a ticket that plays Wednesday
// and Saturday is checked here against the draws of this edition in its run,
// and against the other edition's draws in that edition's directory.
#include <array>
#include <cstdint>
#include <vector>

#include "formats/calendar_date.h"
#include "formats/draw_dates_file.h"
#include "formats/draw_history.h"
#include "formats/euro_amount.h"
#include "formats/payouts_file.h"
#include "formats/superzahl_file.h"
#include "formats/tickets_file.h"

namespace lotto49 {

// One draw of the history with a known date.
struct DatedDraw {
  int row = 0;  // the 1-based line of the evaluation file
  CalendarDate date;
  Draw draw{};
  int superzahl = -1;  // 0..9, -1 when the draw has none or it is unknown
};

struct DatedHistory {
  // Ascending by date (the history's own order for equal dates).
  std::vector<DatedDraw> draws;
  // History lines whose date is unknown: no ticket can be checked on them.
  int undatedDraws = 0;
};

DatedHistory datedHistory(const DrawHistory& history, const SuperzahlList& superzahlen,
                          const DrawDateList& dates);

// Which classes a draw is counted in.
enum class TicketScheme {
  superzahl,      // since 4 May 2013: classes 1..9
  supplementary,  // with a supplementary number: the old classes 1..6
  hitsOnly,       // without a supplementary number and the Superzahl unknown
};

// The old classes of a draw with a supplementary number, as the win
// determination counts them: 1: 6, 2: 5 + Zusatzzahl, 3: 5, 4: 4,
// 5: 3 + Zusatzzahl (Saturday draws only; on Wednesday it counts as 6), 6: 3.
inline constexpr int kOldClassCount = 6;

struct TicketDrawCheck {
  std::int32_t drawIndex = 0;  // into DatedHistory::draws
  TicketScheme scheme = TicketScheme::superzahl;
  // Scheme superzahl or supplementary: byClass[c] the fields in class c
  // (1..9 or 1..6), byClass[0] the fields that won nothing. Scheme hitsOnly:
  // byClass[h] the fields with h = 3..6 winning numbers, byClass[0] the rest.
  std::array<std::int32_t, 10> byClass{};
  // Fields in a winning class whose payout is not known (no payouts for the
  // draw, a class nobody else won, or an old class).
  std::int32_t unknownPayoutHits = 0;
  Cents stake = 0;
  // The fields in classes with a known payout, times that payout.
  Cents won = 0;
  // What as many random fields would have won on average, in cents.
  double expected = 0;
};

struct MoneyTotals {
  int draws = 0;
  std::int64_t fields = 0;
  Cents staked = 0;
  Cents fees = 0;
  Cents won = 0;
  std::int64_t unknownPayoutHits = 0;
  double expected = 0;
  // Fields in classes 1..9 and in the old classes 1..6 (index 0 unused).
  std::array<std::int64_t, 10> superzahlClasses{};
  std::array<std::int64_t, kOldClassCount + 1> oldClasses{};
  Cents net() const { return won - staked - fees; }
  void add(const MoneyTotals& other);
};

struct TicketCheck {
  std::vector<TicketDrawCheck> draws;  // ascending by date
  MoneyTotals totals;
};

struct BookCheck {
  std::vector<TicketCheck> tickets;  // in the order of the book
  MoneyTotals total;
  int undatedDraws = 0;
};

// The number of 6-number fields a ticket plays in each draw.
std::int64_t fieldCount(const Ticket& ticket);
// Whether the ticket plays a draw on `date`: a day of its days within its run.
bool inRun(const Ticket& ticket, const CalendarDate& date);

// One ticket against one draw.
TicketDrawCheck checkTicketDraw(const Ticket& ticket, const DatedDraw& draw, const DrawPayouts* payouts);
// Every ticket of the book against every draw in its run. The fee is charged
// once per ticket that plays at least one of the draws.
BookCheck checkTickets(const TicketBook& book, const DatedHistory& history, const PayoutTable& payouts);

}  // namespace lotto49
