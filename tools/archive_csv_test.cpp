/*
 * Feeds small CSV archives to the reader and compares what comes out: the draws in archive order,
 * the refused lines with their German reasons, and the lines passed over. The first three tests
 * are tables of archives that must be read, and go through parseArchive, so they also cover the
 * choice between CSV and JSON. The later ones call parseCsvArchive directly and look at problems
 * and unread lines. The German texts are compared word for word, so rewording a message in the
 * reader means changing it here too.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "archive.h"
#include "import_test_fixture.h"

namespace lotto49::importer {
namespace {

// A draw as the tests write it: date DD.MM.YYYY, six numbers, the
// supplementary column and the Superzahl column.
struct Expected {
  const char* date;
  std::array<int, 6> numbers;
  // Text, not a number, because the reader keeps this column as the archive writes it; "" stands
  // for a draw without one.
  const char* supplementary;
  const char* superzahl = "";
};

TEST(CsvArchive, ReadsEachShapeOfArchive) {
  struct Case {
    std::string label;
    std::string bytes;
    std::vector<Expected> draws;
  };
  // Numbers are expected in the archive's order, not sorted. With a header, a seventh unnamed
  // number column becomes the supplementary one (n7 gives "12"), while a column named Superzahl
  // goes to its own field and leaves the supplementary text empty. Without a header, the
  // supplementary number is the seventh field after the date, and a line that ends earlier simply
  // has none.
  const std::vector<Case> cases = {
      {"semicolon, header, German dates, drawing order, Superzahl beside",
       fixture("saturday-header.csv"),
       {{"04.05.2013", {41, 7, 18, 3, 29, 35}, "12", "5"},
        {"01.05.2013", {2, 9, 17, 22, 30, 44}, "8", "1"},
        {"27.04.2013", {16, 5, 33, 48, 21, 10}, "", "3"},
        {"20.04.2013", {1, 11, 22, 33, 44, 49}, "40", "0"}}},
      {"comma, no header, ISO dates, blank line between",
       fixture("positional-iso.csv"),
       {{"07.12.1991", {6, 16, 17, 41, 42, 49}, "45"},
        {"14.12.1991", {1, 37, 39, 43, 44, 47}, "42"},
        {"21.12.1991", {8, 12, 30, 32, 45, 49}, "9"}}},
      {"quoted, running number first, ZZ before the numbers",
       fixture("named-zz-quoted.csv"),
       {{"07.12.1991", {42, 6, 49, 16, 41, 17}, "45"}, {"14.12.1991", {1, 37, 39, 43, 44, 47}, ""}}},
      {"header without a supplementary column: the seventh number column",
       "date,n1,n2,n3,n4,n5,n6,n7\n2013-05-04,3,7,18,29,35,41,12\n",
       {{"04.05.2013", {3, 7, 18, 29, 35, 41}, "12"}}},
      {"header with only a Superzahl: no supplementary number",
       "Datum;Z1;Z2;Z3;Z4;Z5;Z6;Superzahl\n04.05.2013;3;7;18;29;35;41;5\n",
       {{"04.05.2013", {3, 7, 18, 29, 35, 41}, "", "5"}}},
      {"a column for both the supplementary number and the Superzahl",
       "Datum;Z1;Z2;Z3;Z4;Z5;Z6;ZZ / SZ;Spiel 77;Super 6\n04.05.2013;3;7;18;29;35;41;5;1234567;"
       "123456\n",
       {{"04.05.2013", {3, 7, 18, 29, 35, 41}, "5"}}},
      {"both named in words, before the numbers",
       "Datum;Zusatzzahl oder Superzahl;a;b;c;d;e;f\n27.04.2013;12;3;7;18;29;35;41\n",
       {{"27.04.2013", {3, 7, 18, 29, 35, 41}, "12"}}},
      {"lower-case zusatz column and a weekday column",
       "Wochentag,Datum,zusatz,a,b,c,d,e,f\nSa,04.05.2013,12,3,7,18,29,35,41\n",
       {{"04.05.2013", {3, 7, 18, 29, 35, 41}, "12"}}},
      {"tab separated, byte order mark, no final line end",
       "\xEF\xBB\xBF"
       "04.05.2013\t3\t7\t18\t29\t35\t41\t12",
       {{"04.05.2013", {3, 7, 18, 29, 35, 41}, "12"}}},
      {"positional, line without a supplementary field",
       "04.05.2013;3;7;18;29;35;41\n",
       {{"04.05.2013", {3, 7, 18, 29, 35, 41}, ""}}},
      {"empty archive", "", {}},
  };
  // No current year is passed, so two-digit years would be refused; the archives written out above
  // use four digits.
  for (const Case& c : cases) expectDraws(parseArchive(c.bytes), c.draws, c.label);
}

TEST(CsvArchive, ReadsTheShapesOfDownloadedArchives) {
  struct Case {
    std::string label;
    std::string bytes;
    std::vector<Expected> draws;
  };
  // A weekday split off by a comma is joined to its date only when the line has more fields than
  // the header: "Sa, 04.05.2013,3,..." gives 9 fields under 8 names and is joined, whereas a
  // header with its own weekday column matches the field count and is left alone. The header
  // "Datum;1;2;3;4;5;6;Zusatzzahl" holds six fields that look like draw numbers and is still a
  // header because it names a date.
  const std::vector<Case> cases = {
      {"weekday before the date, semicolons",
       "Sa, 04.05.2013;3;14;15;22;33;46;28\n"
       "Mi, 01.05.2013;2;9;17;22;30;44;8\n",
       {{"04.05.2013", {3, 14, 15, 22, 33, 46}, "28"}, {"01.05.2013", {2, 9, 17, 22, 30, 44}, "8"}}},
      {"long, dotted and English weekdays, with and without comma",
       "Samstag 04.05.2013;3;14;15;22;33;46;28\n"
       "Mittwoch, 01.05.2013;2;9;17;22;30;44;8\n"
       "Sa. 27.04.2013;16;5;33;48;21;10;1\n"
       "Sat, 20.04.2013;1;11;22;33;44;49;40\n"
       "Wed 17.04.2013;4;8;15;16;23;42;7\n",
       {{"04.05.2013", {3, 14, 15, 22, 33, 46}, "28"},
        {"01.05.2013", {2, 9, 17, 22, 30, 44}, "8"},
        {"27.04.2013", {16, 5, 33, 48, 21, 10}, "1"},
        {"20.04.2013", {1, 11, 22, 33, 44, 49}, "40"},
        {"17.04.2013", {4, 8, 15, 16, 23, 42}, "7"}}},
      {"comma separated: the weekday's comma splits the date, no header",
       "Sa, 04.05.2013,3,14,15,22,33,46,28\n",
       {{"04.05.2013", {3, 14, 15, 22, 33, 46}, "28"}}},
      {"comma separated: the weekday's comma splits the date under a header",
       "Datum,Z1,Z2,Z3,Z4,Z5,Z6,ZZ\nSa, 04.05.2013,3,14,15,22,33,46,28\n",
       {{"04.05.2013", {3, 14, 15, 22, 33, 46}, "28"}}},
      {"comma separated: the weekday date quoted",
       "\"Sa, 04.05.2013\",\"03\",\"14\",\"15\",\"22\",\"33\",\"46\",\"28\"\n",
       {{"04.05.2013", {3, 14, 15, 22, 33, 46}, "28"}}},
      {"title line, byte order mark, tabs, CRLF, weekday column, trailing empty cells",
       fixture("title-tab-weekday.csv"),
       {{"04.05.2013", {3, 14, 15, 22, 33, 46}, "28", "5"},
        {"01.05.2013", {2, 9, 17, 22, 30, 44}, "8", "1"}}},
      {"two title lines, one with separators, above the header",
       "Gewinnzahlen;Lotto 6 aus 49\nStand: Mai 2013\n"
       "Datum;1;2;3;4;5;6;Zusatzzahl\n04.05.2013;3;14;15;22;33;46;28\n",
       {{"04.05.2013", {3, 14, 15, 22, 33, 46}, "28"}}},
      {"day, month and year in three columns",
       "Tag;Monat;Jahr;Z1;Z2;Z3;Z4;Z5;Z6;ZZ\n4;5;2013;3;14;15;22;33;46;28\n"
       "01;05;13;2;9;17;22;30;44;8\n",
       {{"04.05.2013", {3, 14, 15, 22, 33, 46}, "28"}, {"01.05.2013", {2, 9, 17, 22, 30, 44}, "8"}}},
      {"English day, month and year, in another order, with a weekday column",
       "weekday,year,month,day,b1,b2,b3,b4,b5,b6,bonus\nSat,2013,5,4,3,14,15,22,33,46,28\n",
       {{"04.05.2013", {3, 14, 15, 22, 33, 46}, "28"}}},
      {"two-digit years and one-digit days and months",
       "04.05.13;3;14;15;22;33;46;28\n7.12.91;6;16;17;41;42;49;45\n",
       {{"04.05.2013", {3, 14, 15, 22, 33, 46}, "28"}, {"07.12.1991", {6, 16, 17, 41, 42, 49}, "45"}}},
      {"a Superzahl abbreviated SZ is never the supplementary number",
       "Datum;Z1;Z2;Z3;Z4;Z5;Z6;SZ\n04.05.2013;3;14;15;22;33;46;5\n",
       {{"04.05.2013", {3, 14, 15, 22, 33, 46}, "", "5"}}},
      {"repeated header, remark and empty cells between the draws",
       "Datum;Z1;Z2;Z3;Z4;Z5;Z6;ZZ\n04.05.2013;3;14;15;22;33;46;28\n;;;;;;;\n"
       "Datum;Z1;Z2;Z3;Z4;Z5;Z6;ZZ\nAlle Angaben ohne Gewähr\n01.05.2013;2;9;17;22;30;44;8\n",
       {{"04.05.2013", {3, 14, 15, 22, 33, 46}, "28"}, {"01.05.2013", {2, 9, 17, 22, 30, 44}, "8"}}},
  };
  // The year 2026 is needed for the two-digit years: here "13" becomes 2013 and "91" becomes 1991.
  for (const Case& c : cases) expectDraws(parseArchive(c.bytes, 2026), c.draws, c.label);
}

// What spreadsheets make of an archive when it is saved as CSV: titles
// padded to the width of the table, empty rows, a sum row at the end,
// headers in the Windows code page, merged header cells, the weekday in the
// date cell. None of it is a damaged draw, and the draws are all read.
TEST(CsvArchive, ReadsSpreadsheetExports) {
  struct Case {
    std::string label;
    std::string bytes;
  };
  const std::string header = "Datum;Z1;Z2;Z3;Z4;Z5;Z6;ZZ;SZ\r\n";
  // One draw has an empty ZZ cell and the other an empty SZ cell, so a reader that dropped empty
  // cells would put a value in the wrong field.
  const std::string draws = "04.05.2013;3;14;15;22;33;46;;5\r\n27.04.2013;1;11;22;33;44;49;40;\r\n";
  const std::string weekdayDraws =
      "Sa, 04.05.2013;3;14;15;22;33;46;;5\r\nSamstag, 27.04.2013;1;11;22;33;44;49;40;\r\n";
  // The sum row holds only five values within 1..49 (4, 25, 37, 40, 5), fewer than the six of a
  // draw line, and nothing like a date, so it is passed over. The merged header cell leaves five
  // empty names after it; they count as number columns and make up the six. Some literals are
  // split after a hex escape because the escape would otherwise take the following letters or
  // digits that are valid hex, such as the "c" of "ckszahlen".
  const Case cases[] = {
      {"a title padded to the table's width", "Lottozahlen 2013;;;;;;;;;;;;\r\n" + header + draws},
      {"a padded title shorter than six cells", "Lottozahlen 2013;;;;\r\n" + header + draws},
      {"two padded titles and empty rows above the header",
       "Lotto 6 aus 49;;;;;;;;\r\n;;;;;;;;\r\nStand: 31.12.2025;;;;;;;;\r\n\r\n;;;;;;;;\r\n" + header +
           draws},
      {"empty rows between and after the draws", header + "04.05.2013;3;14;15;22;33;46;;5\r\n;;;;;;;;\r\n27."
                                                          "04.2013;1;11;22;33;44;49;40;\r\n;;;;;;;;\r\n\r\n"},
      {"a sum row at the end", header + draws + ";;;;;;;;\r\nSumme;4;25;37;55;77;95;40;5\r\n"},
      {"a count row at the end", header + draws + "Gesamt: 2 Ziehungen;;;;;;;;\r\n"},
      {"a Windows-1252 header with umlauts, the stakes beside",
       "Ziehungen f\xFCr 2013;;;;;;;;;\r\nDatum;Zahl 1;Zahl 2;Zahl 3;Zahl 4;Zahl 5;Zahl "
       "6;Zusatzzahl;Superzahl;Eins\xE4tze\r\n"
       "04.05.2013;3;14;15;22;33;46;;5;12345\r\n27.04.2013;1;11;22;33;44;49;40;;23456\r\n"},
      {"a UTF-8 header with umlauts and a merged cell over the numbers",
       "Datum;Gl\xC3\xBC"
       "ckszahlen;;;;;;ZZ;SZ;Eins\xC3\xA4tze\r\n"
       "04.05.2013;3;14;15;22;33;46;;5;12345\r\n27.04.2013;1;11;22;33;44;49;40;;23456\r\n"},
      {"the weekday in the date cell", header + weekdayDraws},
      {"the weekday in the date cell, quoted, commas",
       "Datum,Z1,Z2,Z3,Z4,Z5,Z6,ZZ,SZ\r\n\"Sa, 04.05.2013\",3,14,15,22,33,46,,5\r\n"
       "\"Sa, 27.04.2013\",1,11,22,33,44,49,40,\r\n,,,,,,,,\r\n"},
  };
  // One expectation serves the whole table: each case wraps the same two draws in different
  // surroundings.
  const std::vector<Expected> expected = {{"04.05.2013", {3, 14, 15, 22, 33, 46}, "", "5"},
                                          {"27.04.2013", {1, 11, 22, 33, 44, 49}, "40", ""}};
  for (const Case& c : cases) {
    const ArchiveContents contents = parseArchive(c.bytes, 2026);
    expectDraws(contents, expected, c.label);
  }
}

TEST(CsvArchive, RefusesDatesThatOnlyLookRight) {
  struct Case {
    std::string label;
    std::string bytes;
    int line;
    std::string problem;
    // Cases that leave this out can read two-digit years; the one that sets 0 shows them refused.
    int currentYear = 2026;
  };
  // The reason depends on how the date column was found. Under a header the column is known, so a
  // bad date is quoted in the message. Without one, the column is searched for by its date: "Sa,
  // 32.05.2013" marks no column and gives "kein Datum in der Zeile", but a real date with the
  // wrong weekday still marks it and gets the weekday message. Three columns are joined with dots,
  // so 31, 4 and 2013 are reported as "31.4.2013".
  const Case cases[] = {
      {"weekday that is not the date's", "Mi, 04.05.2013;3;14;15;22;33;46;28\n", 1,
       "Wochentag \"Mi\" passt nicht zum 04.05.2013, einem Samstag"},
      {"weekday that is not the date's, under a header",
       "Datum;Z1;Z2;Z3;Z4;Z5;Z6;ZZ\nMi, 04.05.2013;3;14;15;22;33;46;28\n", 2,
       "Wochentag \"Mi\" passt nicht zum 04.05.2013, einem Samstag"},
      {"a long weekday that is not the date's, under a header",
       "Datum;Z1;Z2;Z3;Z4;Z5;Z6;ZZ\n04.05.2013;3;14;15;22;33;46;28\nSamstag, 01.05.2013;2;9;17;22;30;44;8\n",
       3, "Wochentag \"Samstag\" passt nicht zum 01.05.2013, einem Mittwoch"},
      {"a damaged date under a header is no sum row",
       "Datum;Z1;Z2;Z3;Z4;Z5;Z6;ZZ\n04.05.2013;3;14;15;22;33;46;28\nSa, 32.05.2013;;;;;;;\n", 3,
       "Datum \"Sa, 32.05.2013\" ungültig"},
      {"a damaged weekday date on the first line is no header",
       "Sa, 32.05.2013;3;14;15;22;33;46;28\nSa, 04.05.2013;3;14;15;22;33;46;28\n", 1,
       "kein Datum in der Zeile"},
      {"two-digit year without a current year", "04.05.13;3;14;15;22;33;46;28\n", 1,
       "kein Datum in der Zeile", 0},
      {"day and month columns that do not make a date",
       "Tag;Monat;Jahr;Z1;Z2;Z3;Z4;Z5;Z6\n31;4;2013;3;14;15;22;33;46\n", 2, "Datum \"31.4.2013\" ungültig"},
      {"a time does not belong in a day column",
       "Tag;Monat;Jahr;Z1;Z2;Z3;Z4;Z5;Z6\n4;5;2013 20:00;3;14;15;22;33;46\n", 2,
       "Datum \"4.5.2013 20:00\" ungültig"},
  };
  for (const Case& c : cases) {
    ArchiveContents contents = parseCsvArchive(c.bytes, c.currentYear);
    // Guards the access to problems[0] below; a failure here ends the test, so the remaining cases
    // do not run.
    ASSERT_FALSE(contents.problems.empty()) << c.label;
    EXPECT_EQ(contents.problems[0].line, c.line) << c.label;
    EXPECT_EQ(contents.problems[0].text, c.problem) << c.label;
  }
}

TEST(CsvArchive, KeepsTheLinesItPassedOverForTheReport) {
  // The first line has a single filled cell and names no date, so it is a title and goes to
  // unread. The second names a date but offers only two number columns, which is a problem and
  // stops the reading.
  ArchiveContents contents = parseCsvArchive("Mein Archiv\nDatum;A;B\n", 2026);
  ASSERT_TRUE(contents.draws.empty());
  ASSERT_EQ(contents.problems.size(), 1u);  // a header naming a date, without six numbers
  EXPECT_EQ(contents.problems[0].line, 2);
  ASSERT_EQ(contents.unread.size(), 1u);
  EXPECT_EQ(contents.unread[0].line, 1);
  EXPECT_EQ(contents.unread[0].text, "keine Ziehung: \"Mein Archiv\"");
}

TEST(CsvArchive, ReportsEveryMalformedLineWithItsNumber) {
  const std::string bytes =
      "Datum;Z1;Z2;Z3;Z4;Z5;Z6;ZZ\r\n"
      "04.05.2013;3;7;18;29;35;41;12\r\n"
      "31.04.2013;3;7;18;29;35;41;12\r\n"
      "27.04.2013;3;7;18;29;35;50;12\r\n"
      "20.04.2013;3;7;18;29;35\r\n"
      "13.04.2013;3;7;7;29;35;41;12\r\n"
      "06.04.2013;3;x;18;29;35;41;12\r\n"
      "30.03.2013;3;7;18;29;35;41;12\r\n";
  ArchiveContents contents = parseCsvArchive(bytes);
  // Must be an ASSERT, since the loop below reads five entries by index.
  ASSERT_EQ(contents.problems.size(), 5u);
  const std::pair<int, std::string> expected[] = {
      {3, "Datum \"31.04.2013\" ungültig"}, {4, "Gewinnzahl \"50\" ungültig"}, {5, "nur 5 Gewinnzahlen"},
      {6, "Gewinnzahl 7 doppelt"},          {7, "Gewinnzahl \"x\" ungültig"},
  };
  for (std::size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(contents.problems[i].line, expected[i].first);
    EXPECT_EQ(contents.problems[i].text, expected[i].second);
  }
  EXPECT_EQ(contents.draws.size(), 2u);
}

TEST(CsvArchive, AFirstLineWithADamagedDateIsADrawLineNotAHeader) {
  // The first line has no letter, so it cannot be a header. It fixes the semicolon as separator
  // but finds no date column; the second line then supplies the columns.
  ArchiveContents contents =
      parseCsvArchive("32.05.2013;3;7;18;29;35;41;12\n04.05.2013;3;7;18;29;35;41;12\n");
  ASSERT_EQ(contents.problems.size(), 1u);
  EXPECT_EQ(contents.problems[0].line, 1);
  ASSERT_EQ(contents.draws.size(), 1u);
  EXPECT_EQ(contents.draws[0].line, 2);
}

TEST(CsvArchive, NeverSplitsAnOverlongLine) {
  const std::string draw = "04.05.2013;3;7;18;29;35;41;5\n";
  // The line has 28 characters of valid draw plus 4096 semicolons, 4124 in all. Only its length
  // can refuse it: split into fields, it would pass as a second draw.
  ArchiveContents contents =
      parseCsvArchive(draw + "11.05.2013;3;7;18;29;35;41;5" + std::string(kMaxLineLength, ';') + "\n");
  ASSERT_EQ(contents.problems.size(), 1u);
  EXPECT_EQ(contents.problems[0].line, 2);
  EXPECT_EQ(contents.problems[0].text, "Zeile länger als 4096 Zeichen: keine Ziehung");
  EXPECT_EQ(contents.draws.size(), 1u);
}

TEST(CsvArchive, RefusesAHeaderWithoutSixNumberColumns) {
  // Superzahl is never taken as a winning number, so only three number columns remain.
  ArchiveContents contents = parseCsvArchive("Datum;Z1;Z2;Z3;Superzahl\n04.05.2013;3;7;18;5\n");
  ASSERT_EQ(contents.problems.size(), 1u);
  EXPECT_EQ(contents.problems[0].line, 1);
  EXPECT_TRUE(contents.draws.empty());
}

}  // namespace
}  // namespace lotto49::importer
