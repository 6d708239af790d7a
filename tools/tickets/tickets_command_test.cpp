/*
 * Runs the command from its arguments to its output on a small directory held in memory. Each
 * Directory starts with a complete, valid set of files and collects what the run writes to both
 * streams. Two tests compare the whole text or the rows exactly; the third leaves out or damages
 * one file at a time and looks for the message, then tries arguments the parser must refuse.
 */
#include "tickets_command.h"

#include <gtest/gtest.h>

#include <sstream>

#include "edges/fake_file_system.h"

namespace lotto49::tickets {
namespace {

// Three Saturdays of May 2013 (the second without payouts) and one ticket
// of two fields with the Losnummer's last digit 8.
class Directory {
 public:
  // Public so that a test can replace a file after construction and compare the contents after the
  // run.
  FakeFileSystem fs;
  std::ostringstream out, err;
  // `without` names the one file to leave out.
  explicit Directory(const std::string& without = {}) : without_(without) {
    // The lines of the .dat, .sz and .zd files belong together by position: the second draw has
    // Superzahl 3 and, with 00-00-0000, no known date.
    put("fsa49.dat",
        " 5  7 11 21 22 48 99 \r\n"
        " 1 13 17 20 28 44 99 \r\n"
        " 2  8 24 29 33 34 99 \r\n");
    put("fsa49.sz", " 8 \r\n 3 \r\n 8 \r\n");
    put("fsa49.zd", "04-05-2013\r\n00-00-0000\r\n18-05-2013\r\n");
    put("quoten.dat", "04-05-2013;14245792,70;773476,00;7206,20;2465,00;138,20;32,90;16,20;8,70;5,00\r\n");
    put("scheine.dat",
        "LOTTO49 SCHEINE 1\r\nGEBUEHR 0,25\r\nSCHEIN Mein Schein\r\nTAGE SA\r\nAB 04-05-2013\r\n"
        "WOCHEN DAUER\r\nLOSNR 1234568\r\nART NORMAL\r\nFELD 5 7 11 30 40 41\r\nFELD 2 8 9 10 12 "
        "14\r\nENDE\r\n");
  }
  // Goes straight from the parser to runTickets, without the directory check, lock and recovery
  // that main does.
  int operator()(std::vector<std::string> args) {
    const ParsedCommandLine parsed = parseCommandLine(args);
    EXPECT_TRUE(parsed.commandLine) << parsed.error;
    return runTickets(*parsed.commandLine, fs, out, err);
  }

 private:
  void put(const std::string& name, const std::string& bytes) {
    if (name != without_) fs.put(name, bytes);
  }
  std::string without_;
};

// On 04-05 the first field hits 5, 7 and 11 with Superzahl 8: class 7, the seventh amount in
// quoten.dat, 16,20. On 18-05 the second field hits 2 and 8 with the Superzahl: class 9, counted
// as "unbesetzt" because that draw has no payouts. Two fields in two draws cost 4,00, so the
// balance is 16,20 - 4,00 - 0,25 = 11,95.
TEST(TicketsCommand, PrintsTheFiguresInGerman) {
  Directory d;
  EXPECT_EQ(d({"--ziehungen"}), kExitOk) << d.err.str();
  EXPECT_EQ(d.out.str(),
            "fsa49.dat: 3 Ziehungen, 2 mit Datum, Quoten zu 1 Ziehungen\n"
            "Schein Mein Schein: Sa ab 04-05-2013, Dauerschein, Los 1234568\n"
            "  2 Felder, 2 Ziehungen geprüft\n"
            "  Einsatz 4,00 EUR   Gebühr 0,25 EUR   Gewinn 16,20 EUR\n"
            "  Saldo 11,95 EUR   Erwartung bei Zufallsfeldern 0,96 EUR\n"
            "  Klassen 1:0 2:0 3:0 4:0 5:0 6:0 7:1 8:0 9:1\n"
            "  unbesetzt (Quote unbekannt): 1 Gewinn\n"
            "  04-05-2013  Kl. 7 x1  16,20 EUR\n"
            "  18-05-2013  Kl. 9 x1  unbesetzt\n"
            "Gesamt: 1 Scheine, 2 Ziehungen, Gebühr je Schein 0,25 EUR\n"
            "  Einsatz 4,00 EUR   Gebühr 0,25 EUR   Gewinn 16,20 EUR\n"
            "  Saldo 11,95 EUR   Erwartung bei Zufallsfeldern 0,96 EUR\n"
            "  Klassen 1:0 2:0 3:0 4:0 5:0 6:0 7:1 8:0 9:1\n"
            "  unbesetzt (Quote unbekannt): 1 Gewinn\n"
            "  1 Ziehung ohne bekanntes Datum: nicht geprüft\n");
}

// The same figures as in the text report, but with a decimal point and no unit.
TEST(TicketsCommand, PrintsRowsForScripts) {
  Directory d;
  EXPECT_EQ(d({"--csv"}), kExitOk) << d.err.str();
  EXPECT_EQ(
      d.out.str(),
      "schein;ziehungen;felder;einsatz;gebuehr;gewinn;saldo;erwartung;unbesetzt;k1;k2;k3;k4;k5;k6;k7;k8;k9;"
      "alt_6;alt_5+ZZ;alt_5;alt_4;alt_3+ZZ;alt_3\n"
      "Mein Schein;2;4;4.00;0.25;16.20;11.95;0.96;1;0;0;0;0;0;0;1;0;1;0;0;0;0;0;0\n"
      "Gesamt;2;4;4.00;0.25;16.20;11.95;0.96;1;0;0;0;0;0;0;1;0;1;0;0;0;0;0;0\n");
  // A fresh Directory, because `out` keeps the text of earlier runs. The column "zeile" goes from
  // 1 to 3: it is the draw's place in the history, and the undated second draw has no row.
  Directory perDraw;
  EXPECT_EQ(perDraw({"--csv", "--ziehungen"}), kExitOk);
  EXPECT_EQ(perDraw.out.str(),
            "schein;datum;zeile;klassen;einsatz;gewinn;erwartung;unbesetzt;k1;k2;k3;k4;k5;k6;k7;k8;k9\n"
            "Mein Schein;04-05-2013;1;neu;2.00;16.20;0.96;0;0;0;0;0;0;0;1;0;0\n"
            "Mein Schein;18-05-2013;3;neu;2.00;0.00;0.00;1;0;0;0;0;0;0;0;0;1\n");
}

TEST(TicketsCommand, NamesTheFileAndLineOfWhatIsWrong) {
  struct Case {
    const char* name;
    const char* file;
    // Without a value the file is missing from the directory; otherwise these bytes take the place
    // of its valid contents.
    std::optional<std::string> bytes;
    const char* message;
  };
  const Case cases[] = {
      {"no tickets", "scheine.dat", std::nullopt, "scheine.dat: keine Tippscheine gespeichert"},
      {"damaged tickets", "scheine.dat", std::string("LOTTO49 SCHEINE 1\r\nSCHEIN\r\n"),
       "scheine.dat: Inhalt fehlerhaft"},
      {"damaged dates", "fsa49.zd", std::string("04-05-2013\r\n31-02-2013\r\n"),
       "fsa49.zd: Inhalt fehlerhaft"},
      {"damaged payouts", "quoten.dat", std::string("04-05-2013;1,00\r\n"), "quoten.dat: Inhalt fehlerhaft"},
      {"no history", "fsa49.dat", std::nullopt, "fsa49.dat: Datei nicht vorhanden"},
  };
  for (const Case& c : cases) {
    Directory d(c.bytes ? std::string() : c.file);
    if (c.bytes) d.fs.put(c.file, *c.bytes);
    // Taken after the damage is in place, so that the comparison below shows the failed run
    // changed no file.
    const auto before = d.fs.files();
    EXPECT_EQ(d({}), kExitError) << c.name;
    // Searches for a part of the message, so the program name before it and any detail after it
    // are left open.
    EXPECT_NE(d.err.str().find(c.message), std::string::npos) << c.name << ": " << d.err.str();
    EXPECT_EQ(d.fs.files(), before) << c.name;
  }
  // These are refused by the parser alone: an unknown edition, a value for a switch and an unknown
  // option.
  EXPECT_FALSE(parseCommandLine({"--edition", "so"}).commandLine);
  EXPECT_FALSE(parseCommandLine({"--csv=ja"}).commandLine);
  EXPECT_FALSE(parseCommandLine({"--frobnicate"}).commandLine);
}

}  // namespace
}  // namespace lotto49::tickets
