/*
 * Renders a small book with ticketsHtml and reads the figures back out of the page text. fixture()
 * runs checkTickets first, so most expected values come from the same BookCheck the page was made
 * from, with a few written out in cents. valuesOf collects data attributes in page order, which
 * makes the order of columns, rows and charts part of what is tested.
 */
#include "tickets/ticket_html.h"

#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include <string>
#include <vector>

#include "text/cp437.h"
#include "tickets/money_balance.h"

namespace lotto49 {
namespace {

DatedDraw drawOf(int row, CalendarDate date, std::array<std::int16_t, 7> numbers, int superzahl) {
  DatedDraw draw;
  draw.row = row;
  draw.date = date;
  draw.draw = numbers;
  draw.superzahl = superzahl;
  return draw;
}

Ticket ticketOf(const Bytes& name, TicketField field, const char* losnummer) {
  Ticket ticket;
  ticket.name = name;
  ticket.firstDraw = {2021, 1, 2};
  ticket.losnummer = losnummer;
  ticket.fields = {field};
  return ticket;
}

// The numbers of `attribute` in `text`, in order.
std::vector<Cents> valuesOf(const std::string& text, const std::string& attribute) {
  std::vector<Cents> values;
  // attribute goes into the pattern as it is, so it can hold more than a name: with the class in
  // front of data-cents it picks the net paths alone.
  const std::regex pattern(attribute + "=\"(-?[0-9]+)\"");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), pattern); it != std::sregex_iterator();
       ++it) {
    values.push_back(static_cast<Cents>(std::stoll((*it)[1])));
  }
  return values;
}

struct Fixture {
  TicketBook book;
  DatedHistory history;
  PayoutTable payouts;
  BookCheck check;
  std::string page;
};

// Three Saturdays: 6 + SZ in a class nobody else won, 3 + SZ with a known
// payout, 3 right on a draw without payouts; a fee per ticket.
Fixture fixture() {
  Fixture f;
  // Losnummer 1234567 matches Superzahl 7 of the first draw, and its ticket has 3 hits in the
  // third. 7654320 matches Superzahl 0 of the second draw, where its ticket has 3 hits: class 7.
  f.history.draws = {drawOf(1, {2021, 1, 2}, {1, 2, 3, 4, 5, 6, kGap}, 7),
                     drawOf(2, {2021, 1, 9}, {10, 11, 12, 13, 14, 15, kGap}, 0),
                     drawOf(3, {2021, 1, 16}, {1, 2, 3, 20, 21, 22, kGap}, 3)};
  f.history.undatedDraws = 1;
  // Class 1 is quoted 0 on 2 January and 16 January has no entry, which gives the first ticket two
  // hits of unknown payout.
  f.payouts.draws = {{{2021, 1, 2}, {0, 50000000, 1000000, 300000, 20000, 5000, 2000, 1000, 600}},
                     {{2021, 1, 9}, {100000000, 50000000, 1000000, 300000, 20000, 5000, 2130, 1000, 600}}};
  f.book.feePerTicket = 50;
  f.book.tickets = {ticketOf(cp437(u8"Müller & <Co>"), {1, 2, 3, 4, 5, 6}, "1234567"),
                    ticketOf("Zweiter", {10, 11, 12, 40, 41, 42}, "7654320")};
  f.check = checkTickets(f.book, f.history, f.payouts);
  // The pointers to f are needed only during this call. The page is finished text, so f can be
  // returned by value afterwards.
  f.page = ticketsHtml({.created = {2027, 1, 1, 4, 30, 0},
                        .evaluationFileName = "fsa49.dat",
                        .book = &f.book,
                        .check = &f.check,
                        .history = &f.history});
  return f;
}

TEST(TicketsHtml, TheTableCarriesTheFiguresOfEachTicketAndTheTotal) {
  const Fixture f = fixture();
  // The fixture does what it says: an unknown class 1, a known class 7.
  ASSERT_EQ(f.check.tickets[0].totals.unknownPayoutHits, 2);
  ASSERT_EQ(f.check.tickets[0].totals.won, 0);
  ASSERT_EQ(f.check.tickets[1].totals.won, 2130);
  // Only the table is searched, since the charts carry data-cents as well.
  const std::size_t begin = f.page.find("<table id=\"summen\">");
  const std::size_t end = f.page.find("</table>", begin);
  ASSERT_NE(begin, std::string::npos);
  const std::string table = f.page.substr(begin, end - begin);
  std::vector<MoneyTotals> rows{f.check.tickets[0].totals, f.check.tickets[1].totals, f.check.total};
  std::vector<Cents> cents;
  std::vector<Cents> counts;
  for (const MoneyTotals& t : rows) {
    // The same order as the cells of a row: stake with fee, won, net, expected. The expected
    // return is rounded with llround, as on the page.
    cents.insert(cents.end(), {t.staked + t.fees, t.won, t.net(), std::llround(t.expected)});
    counts.push_back(t.unknownPayoutHits);
  }
  EXPECT_EQ(valuesOf(table, "data-cents"), cents);
  EXPECT_EQ(valuesOf(table, "data-count"), counts);
  EXPECT_NE(table.find("<td>Müller &amp; &lt;Co&gt;</td>"), std::string::npos) << "UTF-8 and escaped";
  // Three draws at 1,20 and the fee of 0,50, nothing won.
  EXPECT_NE(table.find("<td data-cents=\"-410\">-4,10 €</td>"), std::string::npos) << table;
  EXPECT_NE(f.page.find("1 Ziehung ohne Datum wurde nicht geprüft."), std::string::npos);
}

TEST(TicketsHtml, TheChartsEndOnTheNetOfEachTicketAndTheTotal) {
  const Fixture f = fixture();
  // The net lines: the total's chart first, then one per ticket.
  const std::vector<Cents> nets = valuesOf(f.page, "class=\"net\" data-cents");
  // 1310, -410 and 1720 cents: each ticket pays 360 for three draws and a fee of 50, and the
  // second wins 2130.
  const std::vector<Cents> expected{f.check.total.net(), f.check.tickets[0].totals.net(),
                                    f.check.tickets[1].totals.net()};
  EXPECT_EQ(nets, expected);
  // Both tickets play all three draws, yet the chart of the total has 3 points and not 6: draws on
  // one date share a point.
  EXPECT_EQ(valuesOf(f.page, "data-points"), (std::vector<Cents>{3, 3, 3}));
  EXPECT_EQ(cumulativeBalance(f.check, f.history).back().net(), f.check.total.net());
  for (const char* part : {"<svg id=\"verlauf-gesamt\"", "<svg id=\"verlauf-2\"", ">Datum der Ziehung</text>",
                           ">Summe bis zum Datum in Euro</text>", "Saldo: Gewinn minus Einsatz",
                           "@media print", "<meta charset=\"utf-8\">"}) {
    EXPECT_NE(f.page.find(part), std::string::npos) << part;
  }
  EXPECT_EQ(f.page.find("<script"), std::string::npos);
}

TEST(TicketsHtml, AnEmptyBookSaysSo) {
  const TicketBook book;
  const DatedHistory history;
  const BookCheck check = checkTickets(book, history, PayoutTable{});
  const std::string page = ticketsHtml({.book = &book, .check = &check, .history = &history});
  EXPECT_NE(page.find("Noch kein Tippschein gespeichert."), std::string::npos);
  EXPECT_NE(page.find("kein Verlauf"), std::string::npos);
  // Without points balanceSvg returns its sentence before it opens an svg element.
  EXPECT_EQ(page.find("<svg"), std::string::npos);
}

}  // namespace
}  // namespace lotto49
