/*
 * Checks tickets against dated draws and adds up stakes, winnings and fees. Tickets and draws are
 * first reduced to bit masks and a few numbers, so that comparing a field with a draw is an AND
 * and a bit count. Hits then lead through a table of classes, chosen by the kind of draw, to
 * counts per class and, where payouts are known, to money. Systems are not expanded into fields
 * but counted with binomials. The dated history must be in date order, since the start of a
 * ticket's run is found by binary search.
 */
#include "tickets/ticket_check.h"

#include <algorithm>
#include <bit>
#include <limits>

#include "tickets/stake.h"

namespace lotto49 {

namespace {

using Mask = std::uint64_t;

// Number n is bit n, so 49 fits into the 64 bits; a negative number or one above 63 would be an
// undefined shift.
Mask bit(int number) { return Mask{1} << number; }

// The fields by hits and by whether they hold the supplementary number.
using HitTable = std::array<std::array<std::int64_t, 2>, 7>;  // [hits][holds it]

// n over k for n up to the largest system, k up to 6: a table, as the
// checking of a system reads it for every draw.
constexpr int kMaxChoose = kMaxSystemNumbers;
// Pascal's triangle, filled at compile time: 7 over 6 is (6 over 5) + (6 over 6) = 6 + 1 = 7.
constexpr std::array<std::array<std::int64_t, 7>, kMaxChoose + 1> kChoose = [] {
  std::array<std::array<std::int64_t, 7>, kMaxChoose + 1> table{};
  for (int n = 0; n <= kMaxChoose; ++n) {
    table[static_cast<std::size_t>(n)][0] = 1;
    for (int k = 1; k <= 6 && k <= n; ++k) {
      table[static_cast<std::size_t>(n)][static_cast<std::size_t>(k)] =
          table[static_cast<std::size_t>(n - 1)][static_cast<std::size_t>(k - 1)] +
          (k <= n - 1 ? table[static_cast<std::size_t>(n - 1)][static_cast<std::size_t>(k)] : 0);
    }
  }
  return table;
}();

// Arguments outside the table give 0, not an error. systemHitTable relies on this, for instance
// when it asks for 5 - h with h = 6.
std::int64_t binomial(int n, int k) {
  if (k < 0 || n < 0 || k > 6 || k > n) return 0;
  return kChoose[static_cast<std::size_t>(n)][static_cast<std::size_t>(k)];
}

// A ticket reduced to what the checking reads: the field masks, or the
// system's mask.
struct PreparedTicket {
  std::vector<Mask> fields;
  Mask system = 0;
  // Above 0 for a system only; checkPrepared chooses its way of counting by it.
  int systemSize = 0;
  int digit = 0;
  std::int64_t fieldCount = 0;
};

PreparedTicket prepare(const Ticket& ticket) {
  PreparedTicket prepared;
  prepared.digit = superzahlDigit(ticket);
  if (ticket.kind == TicketKind::system) {
    // The numbers must differ from one another: a repeated one would set a single bit but count
    // twice in systemSize.
    for (const std::int8_t n : ticket.systemNumbers) prepared.system |= bit(n);
    prepared.systemSize = static_cast<int>(ticket.systemNumbers.size());
    prepared.fieldCount = binomial(prepared.systemSize, 6);
  } else {
    prepared.fields.reserve(ticket.fields.size());
    for (const TicketField& field : ticket.fields) {
      Mask mask = 0;
      for (const std::int8_t n : field) mask |= bit(n);
      prepared.fields.push_back(mask);
    }
    prepared.fieldCount = static_cast<std::int64_t>(ticket.fields.size());
  }
  return prepared;
}

// The fields of a system by hits: of its n numbers k are winning ones, and a
// field takes h of them and 6 - h of the others. With the supplementary
// number among the others, split by whether the field takes it.
HitTable systemHitTable(const PreparedTicket& ticket, Mask winning, Mask supplementary) {
  HitTable table{};
  const int n = ticket.systemSize;
  // Example without supplementary number: 8 numbers with 4 winning give 6 fields with 4 hits, 16
  // with 3 and 6 with 2, together the 28 fields of the system.
  const int k = std::popcount(ticket.system & winning);
  const bool holdsSupplementary = (ticket.system & supplementary) != 0;
  for (int h = 0; h <= 6; ++h) {
    if (holdsSupplementary) {
      // The supplementary number takes one of the places, leaving 5 - h for the n - k - 1 others.
      // In a system of 8 with 4 winning, the 6 fields with 4 hits split into 3 with it and 3
      // without.
      table[static_cast<std::size_t>(h)][1] = binomial(k, h) * binomial(n - k - 1, 5 - h);
      table[static_cast<std::size_t>(h)][0] = binomial(k, h) * binomial(n - k - 1, 6 - h);
    } else {
      table[static_cast<std::size_t>(h)][0] = binomial(k, h) * binomial(n - k, 6 - h);
    }
  }
  return table;
}

// Two classes per number of hits, the matching Superzahl first: 6 hits give 1 or 2, 3 hits give 7
// or 8. Two hits win with the Superzahl alone, as class 9; 0 means no win.
constexpr int superzahlClassOf(int hits, bool superzahlMatches) {
  if (hits >= 3) return (6 - hits) * 2 + (superzahlMatches ? 1 : 2);
  return hits == 2 && superzahlMatches ? 9 : 0;
}

constexpr int oldClassOf(int hits, bool withSupplementary, bool threeSupplementaryClass) {
  switch (hits) {
    case 6:
      return 1;
    case 5:
      return withSupplementary ? 2 : 3;
    case 4:
      return 4;
    case 3:
      // Three hits with the supplementary number are a class of their own on Saturdays; on
      // Wednesdays they count as plain threes.
      return withSupplementary && threeSupplementaryClass ? 5 : 6;
    default:
      return 0;
  }
}

// The class of a field by its hits and whether it holds the supplementary
// number, for each way a draw counts: Superzahl matching or not, the old
// classes on a Saturday or a Wednesday, and by hits alone.
using ClassTable = std::array<std::array<std::uint8_t, 2>, 7>;
// The values index kClassTables, and kRuleCount, which must stay last, gives its size.
enum ClassRule { kSuperzahlMatch, kSuperzahlOther, kOldSaturday, kOldWednesday, kHitsOnly, kRuleCount };

constexpr std::array<ClassTable, kRuleCount> kClassTables = [] {
  std::array<ClassTable, kRuleCount> tables{};
  for (int h = 0; h <= 6; ++h) {
    for (int z = 0; z < 2; ++z) {
      const auto hs = static_cast<std::size_t>(h);
      const auto zs = static_cast<std::size_t>(z);
      tables[kSuperzahlMatch][hs][zs] = static_cast<std::uint8_t>(superzahlClassOf(h, true));
      tables[kSuperzahlOther][hs][zs] = static_cast<std::uint8_t>(superzahlClassOf(h, false));
      tables[kOldSaturday][hs][zs] = static_cast<std::uint8_t>(oldClassOf(h, z == 1, true));
      tables[kOldWednesday][hs][zs] = static_cast<std::uint8_t>(oldClassOf(h, z == 1, false));
      // Here the class is the number of hits itself, 3 to 6, so class 3 of such a draw has nothing
      // to do with class 3 of the other rules.
      tables[kHitsOnly][hs][zs] = static_cast<std::uint8_t>(h >= 3 ? h : 0);
    }
  }
  return tables;
}();

// A draw reduced to what the checking reads, computed once for all tickets.
struct PreparedDraw {
  Mask winning = 0;
  Mask supplementary = 0;
  int day = 0;  // dayNumber of the date
  int weekday = 0;
  int superzahl = -1;
  TicketScheme scheme = TicketScheme::superzahl;
  Cents stakePerField = 0;
  // Not owned; it points to the payouts passed to prepare, which must outlive this draw.
  const DrawPayouts* payouts = nullptr;  // only for the scheme superzahl
  double expectedPerField = 0;
};

PreparedDraw prepare(const DatedDraw& draw, const DrawPayouts* payouts) {
  PreparedDraw prepared;
  for (int i = 0; i < 6; ++i) prepared.winning |= bit(draw.draw[static_cast<std::size_t>(i)]);
  const bool supplementaryDraw = hasSupplementaryNumber(draw.draw);
  prepared.supplementary = supplementaryDraw ? bit(draw.draw[6]) : 0;
  prepared.day = dayNumber(draw.date);
  prepared.weekday = weekday(draw.date);
  prepared.superzahl = draw.superzahl;
  // The supplementary number decides first; a Superzahl is looked at only without one, and a draw
  // with neither is judged by hits alone.
  prepared.scheme = supplementaryDraw     ? TicketScheme::supplementary
                    : draw.superzahl >= 0 ? TicketScheme::superzahl
                                          : TicketScheme::hitsOnly;
  prepared.stakePerField = stakePerField(draw.date);
  if (prepared.scheme == TicketScheme::superzahl && payouts != nullptr) {
    prepared.payouts = payouts;
    const std::array<double, 9>& chances = superzahlClassChances();
    for (std::size_t c = 0; c < chances.size(); ++c) {
      // Chance times payout, summed over the classes: what one random field wins on average in
      // this draw, in cents.
      prepared.expectedPerField += chances[c] * static_cast<double>(payouts->perClass[c]);
    }
  }
  return prepared;
}

// Counts the fields per class first, then values them. It does not ask whether the ticket plays on
// this draw, and leaves drawIndex to the caller.
TicketDrawCheck checkPrepared(const PreparedTicket& ticket, const PreparedDraw& draw) {
  TicketDrawCheck check;
  check.scheme = draw.scheme;
  const ClassRule rule = draw.scheme == TicketScheme::superzahl
                             ? (draw.superzahl == ticket.digit ? kSuperzahlMatch : kSuperzahlOther)
                         : draw.scheme == TicketScheme::supplementary
                             ? (draw.weekday == kSaturday ? kOldSaturday : kOldWednesday)
                             : kHitsOnly;
  const ClassTable& classes = kClassTables[rule];
  if (ticket.systemSize > 0) {
    const HitTable table = systemHitTable(ticket, draw.winning, draw.supplementary);
    for (std::size_t h = 0; h <= 6; ++h) {
      // Several table entries can lead to the same class, hence the adding; byClass[0] gathers the
      // fields that won nothing.
      check.byClass[classes[h][0]] += static_cast<std::int32_t>(table[h][0]);
      check.byClass[classes[h][1]] += static_cast<std::int32_t>(table[h][1]);
    }
  } else {
    for (const Mask field : ticket.fields) {
      ++check.byClass[classes[static_cast<std::size_t>(std::popcount(field & draw.winning))]
                             [(field & draw.supplementary) != 0 ? 1 : 0]];
    }
  }
  check.stake = ticket.fieldCount * draw.stakePerField;
  if (draw.payouts != nullptr) {
    for (std::size_t c = 1; c <= kPayoutClassCount; ++c) {
      const Cents payout = draw.payouts->perClass[c - 1];
      const std::int32_t count = check.byClass[c];
      // Hits in a class without a payout above 0 are counted apart, so a sum of winnings can be
      // recognised as incomplete.
      if (payout > 0) {
        check.won += count * payout;
      } else {
        check.unknownPayoutHits += count;
      }
    }
    check.expected = static_cast<double>(ticket.fieldCount) * draw.expectedPerField;
  } else {
    // With no payouts for the draw, all winning fields go into that count and won stays as it was.
    for (std::size_t c = 1; c < check.byClass.size(); ++c) check.unknownPayoutHits += check.byClass[c];
  }
  return check;
}

void addToTotals(MoneyTotals& totals, const TicketDrawCheck& check, std::int64_t fields) {
  ++totals.draws;
  totals.fields += fields;
  totals.staked += check.stake;
  totals.won += check.won;
  totals.unknownPayoutHits += check.unknownPayoutHits;
  totals.expected += check.expected;
  // Starts at 1 to leave out the fields without a win. Draws judged by hits alone enter neither
  // table, as their class numbers mean something else. Fees are not added here but once per ticket
  // in checkTickets.
  for (std::size_t c = 1; c < check.byClass.size(); ++c) {
    if (check.scheme == TicketScheme::superzahl) totals.superzahlClasses[c] += check.byClass[c];
    if (check.scheme == TicketScheme::supplementary && c <= kOldClassCount)
      totals.oldClasses[c] += check.byClass[c];
  }
}

}  // namespace

DatedHistory datedHistory(const DrawHistory& history, const SuperzahlList& superzahlen,
                          const DrawDateList& dates) {
  DatedHistory dated;
  for (int row = 1; row <= history.drawCount(); ++row) {
    const auto index = static_cast<std::size_t>(row - 1);
    // A draw without a date is counted and left out; row keeps its number in the full history, so
    // rows may have gaps.
    if (index >= dates.size() || !dates[index]) {
      ++dated.undatedDraws;
      continue;
    }
    DatedDraw draw;
    draw.row = row;
    draw.date = *dates[index];
    draw.draw = history.rows[index];
    const int superzahl = index < superzahlen.size() ? superzahlen[index] : kGap;
    // Anything outside 0 to 9, such as a missing entry, becomes -1, which prepare takes as no
    // Superzahl.
    draw.superzahl = superzahl >= 0 && superzahl <= 9 ? superzahl : -1;
    dated.draws.push_back(draw);
  }
  // checkTickets needs this order for its search; the stable sort keeps draws of one date in the
  // order of their rows.
  std::stable_sort(dated.draws.begin(), dated.draws.end(),
                   [](const DatedDraw& a, const DatedDraw& b) { return a.date < b.date; });
  return dated;
}

void MoneyTotals::add(const MoneyTotals& other) {
  draws += other.draws;
  fields += other.fields;
  staked += other.staked;
  fees += other.fees;
  won += other.won;
  unknownPayoutHits += other.unknownPayoutHits;
  expected += other.expected;
  for (std::size_t c = 0; c < superzahlClasses.size(); ++c) superzahlClasses[c] += other.superzahlClasses[c];
  for (std::size_t c = 0; c < oldClasses.size(); ++c) oldClasses[c] += other.oldClasses[c];
}

std::int64_t fieldCount(const Ticket& ticket) {
  return ticket.kind == TicketKind::system ? binomial(static_cast<int>(ticket.systemNumbers.size()), 6)
                                           : static_cast<std::int64_t>(ticket.fields.size());
}

bool inRun(const Ticket& ticket, const CalendarDate& date) {
  if (date < ticket.firstDraw || !playsOn(ticket.days, date)) return false;
  // 0 weeks means no end. Otherwise the end day is excluded: one week from a Saturday does not
  // reach the next Saturday. checkTickets computes the same bounds itself, so change both
  // together.
  return ticket.weeks == 0 || dayNumber(date) < dayNumber(ticket.firstDraw) + 7 * ticket.weeks;
}

TicketDrawCheck checkTicketDraw(const Ticket& ticket, const DatedDraw& draw, const DrawPayouts* payouts) {
  return checkPrepared(prepare(ticket), prepare(draw, payouts));
}

// The result holds one check per ticket in the order of the book, even for a ticket that has not
// played, so both can be read with the same index.
BookCheck checkTickets(const TicketBook& book, const DatedHistory& history, const PayoutTable& payouts) {
  BookCheck result;
  result.undatedDraws = history.undatedDraws;
  std::vector<PreparedDraw> draws;
  draws.reserve(history.draws.size());
  // Done once before the ticket loop. No draw may be skipped here, because a position in this list
  // also serves as index into history.draws.
  for (const DatedDraw& draw : history.draws) draws.push_back(prepare(draw, payouts.find(draw.date)));
  result.tickets.reserve(book.tickets.size());
  for (const Ticket& ticket : book.tickets) {
    const PreparedTicket prepared = prepare(ticket);
    const int firstDay = dayNumber(ticket.firstDraw);
    const int endDay = ticket.weeks == 0 ? std::numeric_limits<int>::max() : firstDay + 7 * ticket.weeks;
    const bool saturdays = ticket.days != PlayDays::wednesday;
    const bool wednesdays = ticket.days != PlayDays::saturday;
    TicketCheck ticketCheck;
    // Finds the first draw on or after the first day; from there the loop runs until the end day.
    const auto first = std::lower_bound(draws.begin(), draws.end(), firstDay,
                                        [](const PreparedDraw& draw, int day) { return draw.day < day; });
    ticketCheck.draws.reserve(static_cast<std::size_t>(draws.end() - first));
    for (auto it = first; it != draws.end() && it->day < endDay; ++it) {
      // Draws on days other than Wednesday and Saturday are passed over for every ticket.
      if (!(it->weekday == kSaturday ? saturdays : it->weekday == kWednesday && wednesdays)) continue;
      TicketDrawCheck check = checkPrepared(prepared, *it);
      check.drawIndex = static_cast<int>(it - draws.begin());
      addToTotals(ticketCheck.totals, check, prepared.fieldCount);
      ticketCheck.draws.push_back(check);
    }
    // Charged once per ticket, however many draws it played, and not before its first one. It must
    // be set before the totals go into the sum of the book.
    if (ticketCheck.totals.draws > 0) ticketCheck.totals.fees = book.feePerTicket;
    result.total.add(ticketCheck.totals);
    result.tickets.push_back(std::move(ticketCheck));
  }
  return result;
}

}  // namespace lotto49
