// Main-menu choice 8 on fakes: a ticket typed in, checked against the
// stored draws with their dates and payouts, and a damaged tickets file
// named and kept.
#include <gtest/gtest.h>

#include <string>

#include "console/keys.h"
#include "formats/tickets_file.h"
#include "session/session_runner.h"
#include "support/test_app.h"

namespace lotto49 {
namespace {

using testing::TestApp;

// Two Saturdays since May 2013 with their Superzahlen, dates and payouts.
void seedDatedHistory(TestApp& t) {
  testing::putHistoryWithBackups(t.fs, " 5  7 11 21 22 48 99 \r\n 1 13 17 20 28 44 99 \r\n",
                                 "11-05-2013\r\n");
  t.fs.put("fsa49.sz", " 8 \r\n 3 \r\n");
  t.fs.put("fsa49.zd", "04-05-2013\r\n11-05-2013\r\n");
  t.fs.put("quoten.dat", "04-05-2013;14245792,70;773476,00;7206,20;2465,00;138,20;32,90;16,20;8,70;5,00\r\n");
}

void typeLine(TestApp& t, const std::string& text) {
  t.terminal.type(text);
  t.terminal.press(keys::kEnter);
}

TEST(TicketsSession, ATypedTicketIsStoredAndCheckedWithItsMoney) {
  TestApp t;
  seedDatedHistory(t);
  t.terminal.type(" 8N");  // the start-up drops the first key
  typeLine(t, "Familie");  // name
  typeLine(t, "");         // days: Samstag, offered
  // First draw: the one after the newest stored, offered; replaced here.
  for (int i = 0; i < 10; ++i) t.terminal.press(keys::kBackspace);
  typeLine(t, "04-05-2013");
  typeLine(t, "");  // weeks: 0, Dauerschein
  for (int i = 0; i < 7; ++i) t.terminal.press(keys::kBackspace);
  typeLine(t, "0000008");  // Losnummer
  typeLine(t, "");         // kind: normal
  typeLine(t, "5 7 11 30 40 41");
  typeLine(t, "");  // no second field
  testing::runSession(t.app);
  ASSERT_TRUE(t.fs.has("scheine.dat"));
  const TicketBook book = parseTicketsFile(t.fs.get("scheine.dat"), "scheine.dat");
  ASSERT_EQ(book.tickets.size(), 1u);
  EXPECT_EQ(book.tickets[0].name, "Familie");
  EXPECT_EQ(book.tickets[0].losnummer, "0000008");
  EXPECT_NE(t.row(1).find("TIPPSCHEINE / GELD"), std::string::npos);
  // 3 + SZ on 04-05-2013 (16,20), nothing on 11-05-2013; 2 x 1,00 staked.
  // The heading stands over its columns, within the row.
  EXPECT_EQ(t.row(3), "Nr. Name                 Tage Feld. Zieh. Einsatz EUR  Gewinn EUR   Saldo EUR   ");
  EXPECT_EQ(t.row(4), std::string(80, ' '));
  EXPECT_EQ(t.text(5, 1, 77),
            "  1 Familie              Sa       1     2        2,00       16,20       14,20");
  EXPECT_NE(t.row(20).find("Gebühr je Schein 0,00 EUR"), std::string::npos);
}

TEST(TicketsSession, AWrongEntryIsNamedOnRow24AndNothingStored) {
  TestApp t;
  seedDatedHistory(t);
  t.terminal.type(" 8N");  // the start-up drops the first key
  typeLine(t, "Familie");
  for (int i = 0; i < 5; ++i) typeLine(t, "");
  typeLine(t, "5 7 11 30 40 40");
  typeLine(t, "");
  testing::runSession(t.app);
  EXPECT_NE(t.row(24).find("Feld 1: Zahl 40 doppelt !"), std::string::npos) << t.row(24);
  EXPECT_FALSE(t.fs.has("scheine.dat"));
}

TEST(TicketsSession, ADamagedTicketsFileIsNamedAndNeverWrittenOver) {
  TestApp t;
  seedDatedHistory(t);
  const std::string damaged = "LOTTO49 SCHEINE 1\r\nSCHEIN A\r\nTAGE SO\r\n";
  t.fs.put("scheine.dat", damaged);
  t.terminal.type(" 8N");  // the start-up drops the first key
  testing::runSession(t.app);
  EXPECT_NE(t.row(24).find("Datei scheine.dat, Zeile 3: Ziehungstage nicht SA, MI oder SA+MI"),
            std::string::npos)
      << t.row(24);
  EXPECT_NE(t.row(25).find("nichts darüber geschrieben"), std::string::npos) << t.row(25);
  EXPECT_EQ(t.fs.get("scheine.dat"), damaged);
}

// "U" takes the games of the last generation run over as a ticket of fields.
TEST(TicketsSession, TheGamesOfTheLastRunBecomeATicket) {
  TestApp t;
  seedDatedHistory(t);
  t.fs.put("resu.dat", "  3  8 12 17 22 31 \r\n  4  9 17 22 31 40 \r\n  0  0  0  0  0  0 \r\n");
  t.terminal.type(" 8U");
  for (int i = 0; i < 9; ++i) t.terminal.press(keys::kEnter);  // six entries, two fields, the end
  testing::runSession(t.app);
  ASSERT_TRUE(t.fs.has("scheine.dat"));
  const TicketBook book = parseTicketsFile(t.fs.get("scheine.dat"), "scheine.dat");
  ASSERT_EQ(book.tickets.size(), 1u);
  EXPECT_EQ(book.tickets[0].name, "Spiele resu.dat");
  EXPECT_EQ(book.tickets[0].kind, TicketKind::fields);
  EXPECT_EQ(book.tickets[0].fields,
            (std::vector<TicketField>{{3, 8, 12, 17, 22, 31}, {4, 9, 17, 22, 31, 40}}));
}

// Menu 4: a draw stored today is checked against every ticket that plays it.
TEST(TicketsSession, AStoredDrawSaysWhatEachPlayingTicketWon) {
  TestApp t;
  seedDatedHistory(t);
  const std::string none = "  0  0  0  0  0  0 \r\n";
  t.fs.put("resu.dat", none);
  t.fs.put("comb.dat", none);
  t.fs.put("scheine.dat",
           "LOTTO49 SCHEINE 1\r\nSCHEIN Familie\r\nTAGE SA\r\nAB 04-05-2013\r\nWOCHEN DAUER\r\n"
           "LOSNR 0000008\r\nART NORMAL\r\nFELD 5 7 11 30 40 41\r\nENDE\r\n"
           "SCHEIN Mittwoch\r\nTAGE MI\r\nAB 08-05-2013\r\nWOCHEN DAUER\r\n"
           "LOSNR 0000008\r\nART NORMAL\r\nFELD 5 7 11 30 40 41\r\nENDE\r\n");
  // Saturday 19 December 2026: 5 7 11 21 22 48, Superzahl 8, the ticket digit 8.
  t.terminal.type(" 4N5\r7\r11\r21\r22\r48\r\b\r8\r8\r19\r12\rJ\r");
  testing::runSession(t.app);
  EXPECT_NE(t.fs.get("fsa49.zd").find("19-12-2026"), std::string::npos);
  EXPECT_NE(t.row(24).find(" Tippscheine: Familie Kl. 7 x1  unbesetzt"), std::string::npos) << t.row(24);
  EXPECT_EQ(t.row(24).find("Mittwoch"), std::string::npos) << "plays no Saturday";
}

}  // namespace
}  // namespace lotto49

namespace lotto49 {
namespace {

TEST(TicketsSession, WWritesTheMoneyPageAndNamesItsPathOnRow24) {
  testing::TestApp t;
  seedDatedHistory(t);
  TicketBook book;
  Ticket ticket;
  ticket.name = "Familie";
  ticket.firstDraw = {2013, 5, 4};
  ticket.losnummer = "0000008";
  ticket.fields = {{5, 7, 11, 30, 40, 41}};
  book.tickets = {ticket};
  t.fs.put("scheine.dat", formatTicketsFile(book));
  t.app.state.workingDirectory = "/home/spieler/lotto";
  t.terminal.type(" 8W");
  testing::runSession(t.app);
  ASSERT_TRUE(t.fs.has("geld.html"));
  EXPECT_EQ(t.row(24), " Geschrieben: /home/spieler/lotto/geld.html" + std::string(37, ' '));
  EXPECT_NE(t.row(5).find("Familie"), std::string::npos) << "the list stays on the screen";
  // 3 + SZ on 04-05-2013 (16,20), nothing on 11-05-2013; 2 x 1,00 staked.
  const std::string page = t.fs.get("geld.html");
  EXPECT_NE(page.find("<tr><td>Familie</td><td>2</td><td>2</td><td data-cents=\"200\">2,00 €</td>"
                      "<td data-cents=\"1620\">16,20 €</td><td data-count=\"0\">0</td>"
                      "<td data-cents=\"1420\">14,20 €</td>"),
            std::string::npos)
      << page;
}

}  // namespace
}  // namespace lotto49
