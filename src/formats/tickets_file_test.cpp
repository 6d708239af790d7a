/*
 * Checks the ticket rules and the file form against each other. Two builders supply tickets that
 * are valid as they stand; the tests write them out and read them back, or spoil a copy in one
 * respect and compare the exact German message. The damaged files are put together from shared
 * pieces of text, so that each expected line number can be counted from them.
 */
#include "formats/tickets_file.h"

#include <gtest/gtest.h>

#include "formats/io_error.h"

namespace lotto49 {
namespace {

// 23-09-2020 is a Wednesday, which suits a ticket for both days. The Losnummer starts with 0 to
// show that a leading zero survives the file.
Ticket normalTicket() {
  Ticket ticket;
  ticket.name = "Familie";
  ticket.days = PlayDays::both;
  ticket.firstDraw = {2020, 9, 23};
  ticket.weeks = 0;
  ticket.losnummer = "0123456";
  ticket.kind = TicketKind::normal;
  ticket.fields = {{1, 2, 3, 4, 5, 6}, {7, 14, 21, 28, 35, 49}};
  return ticket;
}

// Eight numbers lie within 7..14, and 04-05-2013 is a Saturday, as the days ask.
Ticket systemTicket() {
  Ticket ticket;
  ticket.name = "System 8";
  ticket.days = PlayDays::saturday;
  ticket.firstDraw = {2013, 5, 4};
  ticket.weeks = 52;
  ticket.losnummer = "9999990";
  ticket.kind = TicketKind::system;
  ticket.systemNumbers = {3, 9, 17, 22, 30, 41, 44, 48};
  return ticket;
}

TEST(TicketsFile, RoundTripsEveryKindOfTicket) {
  Ticket wheel = normalTicket();
  wheel.name = "Rad";
  wheel.kind = TicketKind::fields;
  wheel.days = PlayDays::wednesday;
  wheel.firstDraw = {2013, 5, 8};
  wheel.weeks = 9999;
  // Twenty fields exceed the 12 of a normal ticket but suit this kind. They are all alike, which
  // is allowed: numbers may not repeat within a field, but fields may.
  wheel.fields.assign(20, TicketField{1, 2, 3, 4, 5, 6});
  const TicketBook book{150, {normalTicket(), systemTicket(), wheel}};
  const Bytes bytes = formatTicketsFile(book);
  // The first 174 bytes reach from the header through the whole first ticket into the name of the
  // second, and so also show that no line stands between ENDE and the next SCHEIN.
  EXPECT_EQ(
      bytes.substr(0, 174),
      "LOTTO49 SCHEINE 1\r\nGEBUEHR 1,50\r\nSCHEIN Familie\r\nTAGE SA+MI\r\nAB 23-09-2020\r\n"
      "WOCHEN DAUER\r\nLOSNR 0123456\r\nART NORMAL\r\nFELD 1 2 3 4 5 6\r\nFELD 7 14 21 28 35 49\r\nENDE\r\n"
      "SCHEIN Sys");
  EXPECT_EQ(parseTicketsFile(bytes, "scheine.dat"), book);
  EXPECT_EQ(parseTicketsFile("", "scheine.dat"), TicketBook{});
}

TEST(TicketsFile, NamesTheFieldThatIsWrong) {
  struct Case {
    const char* what;
    void (*change)(Ticket&);
    const char* fault;
  };
  // The messages count fields from 1: fields[1] begins 7 14 21, and setting its index 2 to 14
  // gives "Feld 2: Zahl 14 doppelt".
  const Case cases[] = {
      {"number twice", [](Ticket& t) { t.fields[1][2] = 14; }, "Feld 2: Zahl 14 doppelt"},
      {"number 50", [](Ticket& t) { t.fields[0][5] = 50; }, "Feld 1: Zahl 50 nicht 1..49"},
      {"13 fields", [](Ticket& t) { t.fields.assign(13, t.fields[0]); }, "Felder: 1 bis 12 Felder"},
      {"no field", [](Ticket& t) { t.fields.clear(); }, "Felder: 1 bis 12 Felder"},
      {"six digits", [](Ticket& t) { t.losnummer = "012345"; }, "Losnummer: sieben Ziffern"},
      {"letter", [](Ticket& t) { t.losnummer = "012345x"; }, "Losnummer: sieben Ziffern"},
      {"Tuesday",
       [](Ticket& t) {
         t.firstDraw = {2020, 9, 22};
       },
       "Erste Ziehung: kein Mittwoch oder Samstag"},
      {"Wednesday for Saturday",
       [](Ticket& t) {
         t.days = PlayDays::saturday;
         t.firstDraw = {2020, 9, 23};
       },
       "Erste Ziehung: kein Samstag"},
      {"no name", [](Ticket& t) { t.name.clear(); }, "Name: 1 bis 20 Zeichen"},
      {"system of 6",
       [](Ticket& t) {
         t = systemTicket();
         t.systemNumbers.resize(6);
       },
       "System: 7 bis 14 Zahlen"},
      {"system of 15",
       [](Ticket& t) {
         t = systemTicket();
         t.systemNumbers = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
       },
       "System: 7 bis 14 Zahlen"},
      {"system twice",
       [](Ticket& t) {
         t = systemTicket();
         // Index 7 is the last of the eight numbers and 3 is the first, so the repeat shows only
         // at the end of the list.
         t.systemNumbers[7] = 3;
       },
       "System: Zahl 3 doppelt"},
  };
  // Both starting tickets must be without fault, or a case below could report one that its change
  // did not cause.
  EXPECT_EQ(ticketFault(normalTicket()), "");
  EXPECT_EQ(ticketFault(systemTicket()), "");
  for (const Case& c : cases) {
    Ticket ticket = normalTicket();
    c.change(ticket);
    EXPECT_EQ(ticketFault(ticket), c.fault) << c.what;
  }
}

TEST(TicketsFile, RefusesADamagedFileNamingTheLineAndTheFault) {
  const std::string head = "LOTTO49 SCHEINE 1\r\nGEBUEHR 0,00\r\nSCHEIN A\r\nTAGE SA\r\nAB 04-05-2013\r\n";
  const std::string rest = "LOSNR 1234567\r\nART NORMAL\r\nFELD 1 2 3 4 5 6\r\nENDE\r\n";
  struct Case {
    std::string bytes;
    const char* detail;
  };
  const Case cases[] = {
      {"SCHEINE\r\n", "Zeile 1: keine Scheindatei (Kopfzeile fehlt)"},
      {head + "WOCHEN 0\r\n" + rest, "Zeile 6: Laufzeit nicht 1..9999 Wochen oder DAUER"},
      {head + "WOCHEN 5\r\nLOSNR 1234567\r\nART NORMAL\r\nFELD 1 2 3 4 5\r\nENDE\r\n",
       "Zeile 9: Feld nicht sechs Zahlen"},
      {head + "WOCHEN 5\r\nLOSNR 1234567\r\nART NORMAL\r\nFELD 1 2 3 4 5 5\r\nENDE\r\n",
       "Zeile 10: Feld 1: Zahl 5 doppelt"},
      {head + "WOCHEN 5\r\n" + rest.substr(0, rest.size() - 6), "Zeile 9: ENDE fehlt"},
      {head + "ENDE\r\n", "Zeile 6: Schein unvollständig"},
      {head + "TAGE MI\r\n", "Zeile 6: Angabe doppelt"},
      {head + "WOCHEN 5\r\n" + rest + "FELD 1 2 3 4 5 6\r\n", "Zeile 11: SCHEIN erwartet"},
      {head + "FARBE rot\r\n", "Zeile 6: unbekannte Angabe"},
  };
  for (const Case& c : cases) {
    try {
      parseTicketsFile(c.bytes, "scheine.dat");
      // Without this an accepted text would pass the test, as the checks in the handler would not
      // run.
      ADD_FAILURE() << "accepted: " << c.bytes;
    } catch (const IoError& error) {
      EXPECT_EQ(error.kind, FailureKind::malformed);
      EXPECT_EQ(error.fileName, "scheine.dat");
      EXPECT_EQ(error.detail, c.detail) << c.bytes;
    }
  }
}

}  // namespace
}  // namespace lotto49
