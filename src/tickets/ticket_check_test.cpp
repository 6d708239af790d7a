/*
 * Tests the check of tickets against draws, from a single field up to a whole book. The helpers
 * build tickets, dated draws and payouts in memory. checkTicketDraw, inRun, datedHistory and
 * checkTickets are then compared with counts and cents written out here or, for systems, with the
 * same ticket expanded into its fields. Each test builds its own data, so the tests share no state
 * and can run in any order.
 */
#include "tickets/ticket_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>

#include "tickets/stake.h"

namespace lotto49 {
namespace {

Ticket systemOf(std::vector<std::int8_t> numbers, const char* losnummer = "1234565") {
  Ticket ticket;
  ticket.name = "System";
  ticket.kind = TicketKind::system;
  ticket.systemNumbers = std::move(numbers);
  ticket.losnummer = losnummer;
  return ticket;
}

// Every 6-number field of a system written out, as a ticket of fields.
Ticket expanded(const Ticket& system) {
  Ticket ticket = system;
  ticket.kind = TicketKind::fields;
  ticket.systemNumbers.clear();
  const int n = static_cast<int>(system.systemNumbers.size());
  std::vector<bool> take(static_cast<std::size_t>(n), false);
  // With the first six flags set, take is in its greatest arrangement, so prev_permutation visits
  // each choice of six once and stops after the smallest: 7 numbers give 7 fields, 8 give 28.
  // Fewer than six numbers would write past the end of take.
  std::fill(take.begin(), take.begin() + 6, true);
  do {
    TicketField field{};
    std::size_t k = 0;
    for (int i = 0; i < n; ++i) {
      if (take[static_cast<std::size_t>(i)]) field[k++] = system.systemNumbers[static_cast<std::size_t>(i)];
    }
    ticket.fields.push_back(field);
  } while (std::prev_permutation(take.begin(), take.end()));
  return ticket;
}

DatedDraw drawOf(std::array<std::int16_t, 7> numbers, int superzahl, CalendarDate date) {
  DatedDraw draw;
  draw.row = 1;
  draw.date = date;
  draw.draw = numbers;
  draw.superzahl = superzahl;
  return draw;
}

// All nine classes pay more than zero, since a payout of 0 counts as unknown. The list starts at
// index 0, so class 7 pays 2000 cents and class 9 pays 600.
DrawPayouts allKnown(CalendarDate date) {
  return {date, {100000000, 50000000, 1000000, 300000, 20000, 5000, 2000, 1000, 600}};
}

TEST(TicketCheck, AVollsystemCountsAsItsWrittenOutFields) {
  std::mt19937 random(2024);
  std::vector<std::int16_t> all(49);
  std::iota(all.begin(), all.end(), 1);
  for (int n = kMinSystemNumbers; n <= kMaxSystemNumbers; ++n) {
    for (int round = 0; round < 40; ++round) {
      std::shuffle(all.begin(), all.end(), random);
      // The system shares some numbers with the draw: take them from the
      // same shuffled list, shifted by a random amount.
      const int overlap = static_cast<int>(random() % 7);
      // all[0..5] become the winning numbers. The system starts at index 6 - overlap and so holds
      // that many of them: overlap 2 takes indices 4 and 5 and goes on from 6.
      std::vector<std::int8_t> numbers;
      for (int i = 0; i < n; ++i)
        numbers.push_back(static_cast<std::int8_t>(all[static_cast<std::size_t>(6 - overlap + i)]));
      Draw winning{};
      for (std::size_t i = 0; i < 6; ++i) winning[i] = all[i];
      std::sort(winning.begin(), winning.begin() + 6);
      // Old draws with the supplementary number among the system or not, and
      // new draws with the Superzahl matching or not.
      const bool oldDraw = round % 2 == 0;
      // The index runs from 6 to 25 and so misses the six winning numbers. With n = 7 and overlap
      // 2 the system covers indices 4 to 10, so 6 to 10 puts the supplementary number in the
      // system and 11 to 25 leaves it out.
      winning[6] = oldDraw ? all[static_cast<std::size_t>(6 + random() % 20)] : kGap;
      const CalendarDate date = oldDraw ? CalendarDate{2001, 6, 2} : CalendarDate{2021, 6, 5};
      // The Losnummer from systemOf ends in 5, so Superzahl 5 is the matching one.
      const DatedDraw draw = drawOf(winning, oldDraw ? -1 : static_cast<int>(random() % 10), date);
      const DrawPayouts payouts = allKnown(date);
      const Ticket system = systemOf(numbers);
      const TicketDrawCheck fast = checkTicketDraw(system, draw, &payouts);
      const TicketDrawCheck literal = checkTicketDraw(expanded(system), draw, &payouts);
      ASSERT_EQ(fast.byClass, literal.byClass) << "n " << n << " round " << round;
      ASSERT_EQ(fast.scheme, oldDraw ? TicketScheme::supplementary : TicketScheme::superzahl);
      ASSERT_EQ(fast.stake, literal.stake);
      ASSERT_EQ(fast.won, literal.won);
      ASSERT_EQ(fast.unknownPayoutHits, literal.unknownPayoutHits);
    }
  }
}

TEST(TicketCheck, ClassifiesAFieldInTheClassesOfItsDrawsTime) {
  Ticket ticket;
  ticket.name = "A";
  ticket.losnummer = "0000003";
  const CalendarDate saturday{2021, 6, 5};
  const CalendarDate oldSaturday{2001, 6, 2};
  const CalendarDate oldWednesday{2001, 6, 6};
  // winClass is the expected index in byClass: a class under the first two schemes, 0 for no win,
  // the number of hits under hitsOnly.
  struct Case {
    TicketField field;
    DatedDraw draw;
    TicketScheme scheme;
    int winClass;
  };
  const Draw superzahlDraw{1, 2, 3, 4, 5, 6, kGap};
  const Draw supplementaryDraw{1, 2, 3, 4, 5, 6, 7};
  // The Losnummer ends in 3, so Superzahl 3 matches. Two hits win only with it (class 9, else 0),
  // and three hits with the supplementary number are class 5 on the Saturday but class 6 on the
  // Wednesday.
  const Case cases[] = {
      {{1, 2, 3, 4, 5, 6}, drawOf(superzahlDraw, 3, saturday), TicketScheme::superzahl, 1},
      {{1, 2, 3, 4, 5, 6}, drawOf(superzahlDraw, 4, saturday), TicketScheme::superzahl, 2},
      {{1, 2, 3, 4, 5, 9}, drawOf(superzahlDraw, 3, saturday), TicketScheme::superzahl, 3},
      {{1, 2, 3, 4, 8, 9}, drawOf(superzahlDraw, 0, saturday), TicketScheme::superzahl, 6},
      {{1, 2, 3, 8, 9, 10}, drawOf(superzahlDraw, 3, saturday), TicketScheme::superzahl, 7},
      {{1, 2, 8, 9, 10, 11}, drawOf(superzahlDraw, 3, saturday), TicketScheme::superzahl, 9},
      {{1, 2, 8, 9, 10, 11}, drawOf(superzahlDraw, 2, saturday), TicketScheme::superzahl, 0},
      {{1, 2, 3, 4, 5, 7}, drawOf(supplementaryDraw, -1, oldSaturday), TicketScheme::supplementary, 2},
      {{1, 2, 3, 4, 5, 8}, drawOf(supplementaryDraw, -1, oldSaturday), TicketScheme::supplementary, 3},
      {{1, 2, 3, 4, 7, 8}, drawOf(supplementaryDraw, -1, oldSaturday), TicketScheme::supplementary, 4},
      {{1, 2, 3, 7, 8, 9}, drawOf(supplementaryDraw, -1, oldSaturday), TicketScheme::supplementary, 5},
      {{1, 2, 3, 7, 8, 9}, drawOf(supplementaryDraw, -1, oldWednesday), TicketScheme::supplementary, 6},
      {{1, 2, 3, 4, 5, 6}, drawOf(superzahlDraw, -1, saturday), TicketScheme::hitsOnly, 6},
  };
  for (const Case& c : cases) {
    ticket.fields = {c.field};
    const TicketDrawCheck check = checkTicketDraw(ticket, c.draw, nullptr);
    EXPECT_EQ(check.scheme, c.scheme);
    std::array<std::int32_t, 10> expected{};
    expected[static_cast<std::size_t>(c.winClass)] = 1;
    EXPECT_EQ(check.byClass, expected) << "class " << c.winClass;
    EXPECT_EQ(check.unknownPayoutHits, c.winClass == 0 ? 0 : 1) << "no payouts at hand";
  }
}

TEST(TicketCheck, AClassNobodyWonHasAnUnknownPayoutAndNoFigure) {
  Ticket ticket;
  ticket.name = "A";
  ticket.losnummer = "0000003";
  // With the matching Superzahl 3 these fields have 6, 5 and 3 hits: classes 1, 3 and 7.
  ticket.fields = {{1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 9}, {1, 2, 3, 8, 9, 10}};
  const CalendarDate date{2013, 5, 8};
  const DatedDraw draw = drawOf({1, 2, 3, 4, 5, 6, kGap}, 3, date);
  DrawPayouts payouts{date, {0, 0, 748240, 272480, 14730, 3720, 1610, 950, 500}};
  const TicketDrawCheck check = checkTicketDraw(ticket, draw, &payouts);
  EXPECT_EQ(check.unknownPayoutHits, 1) << "class 1 (6 + SZ) quoted 0,00";
  EXPECT_EQ(check.won, 748240 + 1610);
  EXPECT_EQ(check.stake, 300);
  const std::array<double, 9>& chances = superzahlClassChances();
  double expected = 0;
  // Starts at index 2 because classes 1 and 2 are quoted 0 here. The factor 3 is the number of
  // fields, each with the same chance per class.
  for (std::size_t c = 2; c < 9; ++c) expected += 3 * chances[c] * static_cast<double>(payouts.perClass[c]);
  EXPECT_DOUBLE_EQ(check.expected, expected) << "the unknown classes add nothing to the expected return";

  const TicketDrawCheck noPayouts = checkTicketDraw(ticket, draw, nullptr);
  EXPECT_EQ(noPayouts.won, 0);
  EXPECT_EQ(noPayouts.unknownPayoutHits, 3);
}

TEST(TicketCheck, PlaysTheDrawsOfItsDaysWithinItsRun) {
  Ticket ticket;
  ticket.days = PlayDays::both;
  // 19 September 2020 is a Saturday, so two weeks of both days hold the 19th, 23rd, 26th and 30th.
  // 3 October is 14 days on, the first day outside the run.
  ticket.firstDraw = {2020, 9, 19};
  ticket.weeks = 2;
  EXPECT_FALSE(inRun(ticket, {2020, 9, 16}));
  EXPECT_TRUE(inRun(ticket, {2020, 9, 19}));
  EXPECT_TRUE(inRun(ticket, {2020, 9, 23}));
  EXPECT_FALSE(inRun(ticket, {2020, 9, 24}));
  EXPECT_TRUE(inRun(ticket, {2020, 9, 30}));
  EXPECT_FALSE(inRun(ticket, {2020, 10, 3})) << "two weeks: four draws";
  // With weeks = 0 the run has no end.
  ticket.weeks = 0;
  EXPECT_TRUE(inRun(ticket, {2035, 10, 3}));
  ticket.days = PlayDays::saturday;
  EXPECT_FALSE(inRun(ticket, {2020, 9, 23}));
}

TEST(TicketCheck, ABookSumsItsTicketsAndSkipsUndatedDraws) {
  DrawHistory history;
  history.reset(4);
  // Row 0 lies before the run and row 2 has no date. Both contain 1, 2 and 3 of ticket a, so
  // counting either by mistake would change its sums.
  history.rows[0] = {1, 2, 3, 4, 5, 6, kGap};
  history.rows[1] = {1, 2, 3, 10, 11, 12, kGap};
  history.rows[2] = {1, 2, 3, 4, 5, 6, kGap};
  history.rows[3] = {20, 21, 22, 23, 24, 25, kGap};
  const SuperzahlList superzahlen{1, 1, 1, 1};
  const DrawDateList dates{CalendarDate{2020, 9, 12}, CalendarDate{2020, 9, 19}, std::nullopt,
                           CalendarDate{2020, 9, 26}};
  const DatedHistory dated = datedHistory(history, superzahlen, dates);
  EXPECT_EQ(dated.undatedDraws, 1);
  ASSERT_EQ(dated.draws.size(), 3u);
  PayoutTable payouts;
  payouts.draws = {allKnown({2020, 9, 19}), allKnown({2020, 9, 26})};
  Ticket a;
  a.name = "A";
  a.firstDraw = {2020, 9, 19};
  a.losnummer = "0000000";
  a.fields = {{1, 2, 3, 7, 8, 9}};
  Ticket b = a;
  b.firstDraw = {2021, 1, 2};
  const BookCheck check = checkTickets({50, {a, b}}, dated, payouts);
  ASSERT_EQ(check.tickets[0].draws.size(), 2u);
  // One field in each of two draws: it costs 100 cents on 19 September and 120 on the 26th, so the
  // stake has to follow the date of the draw.
  EXPECT_EQ(check.tickets[0].totals.staked, 100 + 120);
  // Three hits without the matching Superzahl (the Losnummer ends in 0, the Superzahl is 1) are
  // class 8, which pays 1000 cents in allKnown.
  EXPECT_EQ(check.tickets[0].totals.won, 1000) << "3 right on 19-09-2020";
  EXPECT_EQ(check.tickets[0].totals.fees, 50);
  EXPECT_EQ(check.tickets[0].totals.net(), 1000 - 220 - 50);
  EXPECT_EQ(check.tickets[1].totals.draws, 0);
  EXPECT_EQ(check.tickets[1].totals.fees, 0) << "no fee for a ticket that played no draw here";
  EXPECT_EQ(check.total.net(), check.tickets[0].totals.net());
  EXPECT_EQ(check.undatedDraws, 1);
}

}  // namespace
}  // namespace lotto49
