// A ticket's euros over the real draws of 2013..2025 and their official
// payouts: the tickets core against the literal computation of the oracle.
#include "oracle/ticket_money_oracle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "formats/payouts_file.h"
#include "formats/tickets_file.h"
#include "support/test_app.h"
#include "tickets/ticket_check.h"

namespace lotto49 {
namespace {

CalendarDate dateOfIso(const std::string& iso) {
  return {std::stoi(iso.substr(0, 4)), std::stoi(iso.substr(5, 2)), std::stoi(iso.substr(8, 2))};
}

// One edition's history as the import leaves it: the draws, their
// Superzahlen and their dates.
DatedHistory editionHistory(const std::vector<oracle::ArchiveDraw>& draws, const std::string& day) {
  DrawHistory history;
  SuperzahlList superzahlen;
  DrawDateList dates;
  history.rows.clear();
  for (const oracle::ArchiveDraw& draw : draws) {
    if (draw.day != day) continue;
    Draw row{};
    for (std::size_t i = 0; i < 6; ++i) row[i] = static_cast<std::int16_t>(draw.numbers[i]);
    // These draws have no supplementary number, so the seventh place holds the gap and the
    // Superzahl goes into its own list.
    row[6] = kGap;
    history.rows.push_back(row);
    superzahlen.push_back(static_cast<std::int16_t>(draw.superzahl));
    dates.emplace_back(dateOfIso(draw.isoDate));
  }
  // The rows end with a zeroed one that has no Superzahl and no date, so they are one longer than
  // the other two lists.
  history.rows.push_back(Draw{});
  return datedHistory(history, superzahlen, dates);
}

// Built from the oracle's own reading of the archive, so both sides work on the same amounts and
// the test compares the computation, not the CSV parsing. Both arrays hold class 1 at index 0, and
// a zero payout is passed on as zero.
PayoutTable payoutTable(const std::vector<oracle::ArchivePayouts>& payouts) {
  PayoutTable table;
  for (const oracle::ArchivePayouts& entry : payouts) {
    DrawPayouts draw;
    draw.date = dateOfIso(entry.isoDate);
    for (std::size_t c = 0; c < 9; ++c) draw.perClass[c] = entry.cents[c];
    table.draws.push_back(draw);
  }
  return table;
}

// One of the two number lists is filled and the other left empty; an empty system selects the
// normal ticket. The Losnummer needs seven digits, as its seventh is read as the Superzahl digit.
struct Case {
  const char* name;
  const char* day;
  const char* first;
  int weeks;
  const char* losnummer;
  std::vector<std::array<int, 6>> fields;  // a normal ticket when not empty
  std::vector<int> system;                 // else a Vollsystem
};

// Each case is described twice, as a Ticket for the core and as a LiteralTicket for the oracle,
// and the two totals must agree to the cent. Without the shared archives the test is skipped.
TEST(TicketMoneyOracle, EurosOverTheRealDrawsAreTheLiteralOnes) {
  const auto drawText = testing::readSharedData("lotto-6aus49-2013-2025.csv");
  const auto payoutText = testing::readSharedData("lotto-6aus49-quoten-2013-2025.csv");
  if (!drawText || !payoutText) GTEST_SKIP() << testing::kNoSharedData;
  const std::vector<oracle::ArchiveDraw> draws = oracle::readDrawArchive(*drawText);
  const std::vector<oracle::ArchivePayouts> payouts = oracle::readPayoutArchive(*payoutText);
  // A shortened or extended archive stops the test here, before both sides could agree on the
  // wrong set of draws.
  ASSERT_EQ(draws.size(), 1322u);
  const PayoutTable table = payoutTable(payouts);

  // The cases cover an open-ended ticket, a 52-week system of 210 fields that runs across the
  // price change of September 2020, and a Wednesday ticket whose 400 weeks end before 2023-03-01,
  // inside the archive's years. Their Superzahl digits are 8, 7 and 0.
  const Case cases[] = {
      {"Dauerschein over every Saturday",
       "Sa",
       "2013-05-04",
       0,
       "1234568",
       {{3, 10, 11, 28, 32, 43}, {1, 2, 3, 4, 5, 6}, {7, 14, 21, 28, 35, 42}, {5, 7, 11, 21, 22, 48}},
       {}},
      {"Vollsystem 10 for a year across the price change",
       "Sa",
       "2020-01-04",
       52,
       "0000007",
       {},
       {2, 9, 13, 17, 22, 26, 31, 38, 41, 47}},
      {"Wednesday ticket of 400 weeks",
       "Mi",
       "2015-07-01",
       400,
       "7777770",
       {{4, 6, 11, 22, 30, 42}, {12, 19, 24, 33, 40, 49}},
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Ticket ticket;
    ticket.name = "Schein";
    ticket.days = std::string(c.day) == "Sa" ? PlayDays::saturday : PlayDays::wednesday;
    ticket.firstDraw = dateOfIso(c.first);
    ticket.weeks = c.weeks;
    ticket.losnummer = c.losnummer;
    // The digit is the last one of the Losnummer: "1234568" gives 8. For a system the fields are
    // still empty here and are filled in below.
    oracle::LiteralTicket literal{c.fields, c.losnummer[6] - '0', c.first, c.weeks, c.day};
    if (c.system.empty()) {
      ticket.kind = TicketKind::normal;
      for (const auto& field : c.fields) {
        TicketField f{};
        for (std::size_t i = 0; i < 6; ++i) f[i] = static_cast<std::int8_t>(field[i]);
        ticket.fields.push_back(f);
      }
    } else {
      ticket.kind = TicketKind::system;
      for (const int n : c.system) ticket.systemNumbers.push_back(static_cast<std::int8_t>(n));
      // The core gets only the chosen numbers, while the oracle gets every field written out, so
      // the core's handling of systems is checked against plain fields.
      literal.fields = oracle::literalSystemFields(c.system);
    }
    // An empty fault text means the ticket is accepted; a mistyped case fails here and not as a
    // puzzling difference in money.
    ASSERT_EQ(ticketFault(ticket), "");
    const TicketBook book{0, {ticket}};
    const BookCheck check = checkTickets(book, editionHistory(draws, c.day), table);
    const oracle::LiteralMoney expected = oracle::literalTicketMoney(literal, draws, payouts);
    const MoneyTotals& got = check.tickets.at(0).totals;
    // Keeps the case from passing with two empty results, as when no draw matches the day or the
    // dates.
    EXPECT_GT(expected.draws, 0);
    EXPECT_EQ(got.draws, expected.draws);
    EXPECT_EQ(got.staked, expected.staked);
    EXPECT_EQ(got.won, expected.won);
    EXPECT_EQ(got.unknownPayoutHits, expected.unknownPayoutHits);
    // Classes count from 1 in both arrays, so index 0 is left out.
    for (std::size_t k = 1; k <= 9; ++k)
      EXPECT_EQ(got.superzahlClasses[k], expected.byClass[k]) << "class " << k;
  }
}

}  // namespace
}  // namespace lotto49
