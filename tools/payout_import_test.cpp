/*
 * Tests the import on two levels. The archive tests call the parser directly and compare dates,
 * cents and problem lines. The import tests run the whole command over a fake file system and
 * check the exit code, the messages and the stored file. A small archive of three draws and the
 * expected cents of its first two serve both levels. The last test takes a full archive from the
 * shared data and is skipped when that is not there.
 */
#include "payout_import.h"

#include <gtest/gtest.h>

#include <sstream>

#include "edges/fake_file_system.h"
#include "formats/payouts_file.h"
#include "support/test_app.h"

namespace lotto49::importer {
namespace {

// Two Saturdays and a Wednesday of May 2013 as the shared archive gives them.
const std::string kArchive =
    "Datum;Klasse 1 (6 + SZ);Klasse 2 (6);Klasse 3 (5 + SZ);Klasse 4 (5);Klasse 5 (4 + SZ);Klasse 6 (4);"
    "Klasse 7 (3 + SZ);Klasse 8 (3);Klasse 9 (2 + SZ)\r\n"
    "04.05.2013;14245792,70;773476,00;7206,20;2465,00;138,20;32,90;16,20;8,70;5,00\r\n"
    "08.05.2013;0,00;0,00;7482,40;2724,80;147,30;37,20;16,10;9,50;5,00\r\n"
    "11.05.2013;2654920,00;500609,20;12122,70;3203,40;181,20;36,70;18,80;8,80;5,00\r\n";

// Cents in the order of classes 1 to 9: "14245792,70" becomes 1424579270.
const std::array<Cents, 9> kFirst{1424579270, 77347600, 720620, 246500, 13820, 3290, 1620, 870, 500};
// The zeros of classes 1 and 2 are written as "0,00", "0", "unbesetzt" and "-" in the shapes
// below, and all must come out alike.
const std::array<Cents, 9> kWednesday{0, 0, 748240, 272480, 14730, 3720, 1610, 950, 500};

// Every shape describes the same first two draws, so one pair of expected arrays serves all.
// Between them they cover reversed columns, quoted cells with commas inside, figures with one
// decimal or none, and a title line without a header.
TEST(PayoutArchive, ReadsTheCommonShapes) {
  struct Case {
    const char* shape;
    std::string text;
  };
  const Case cases[] = {
      {"the shared shape", kArchive},
      {"columns in another order, a weekday column, LF",
       "Tag;Datum;Kl. 9;Kl. 8;Kl. 7;Kl. 6;Kl. 5;Kl. 4;Kl. 3;Kl. 2;Kl. 1\n"
       "Sa;04.05.2013;5,00;8,70;16,20;32,90;138,20;2465,00;7206,20;773476,00;14245792,70\n"
       "Mi;08.05.2013;5,00;9,50;16,10;37,20;147,30;2724,80;7482,40;unbesetzt;-\n"},
      {"comma separated, decimal point, thousands, euro signs, ISO dates",
       "date,class 1,class 2,class 3,class 4,class 5,class 6,class 7,class 8,class 9\n"
       "2013-05-04,\"14,245,792.70 EUR\",\"773,476.00\",7206.2,2465,138.20,32.90,16.20,8.70,5.00\n"
       "2013-05-08,0,0,7482.40,2724.80,147.30,37.20,16.10,9.50,5\n"},
      {"tabs, thousands dots, a title line, no header",
       "Gewinnquoten Lotto 6aus49\n"
       "04.05.2013\tSa\t14.245.792,70\t773.476,00\t7.206,20\t2.465,00\t138,20\t32,90\t16,20\t8,70\t5,00\n"
       "08.05.2013\tMi\t0,00\t0,00\t7.482,40\t2.724,80\t147,30\t37,20\t16,10\t9,50\t5,00\n"},
  };
  for (const Case& c : cases) {
    const PayoutArchive archive = parsePayoutArchive(c.text);
    // ASSERT and not EXPECT, since the lines below index the payouts. The message is evaluated
    // only on failure, so `front()` is not called on an empty list.
    ASSERT_TRUE(archive.problems.empty()) << c.shape << ": " << archive.problems.front().text;
    // At least two, because the first shape is the whole sample archive with its third draw.
    ASSERT_GE(archive.payouts.size(), 2u) << c.shape;
    EXPECT_EQ(archive.payouts[0].date, (ArchiveDate{2013, 5, 4})) << c.shape;
    EXPECT_EQ(archive.payouts[0].perClass, kFirst) << c.shape;
    EXPECT_EQ(archive.payouts[1].perClass, kWednesday) << c.shape;
  }
}

TEST(PayoutArchive, NamesTheLineOfAnUnreadablePayout) {
  const PayoutArchive archive =
      parsePayoutArchive(kArchive +
                         "15.05.2013;0,00;467584,10;16123,50;4921,90;245,40;53,30;24,80;11,9x;5,00\r\n"
                         "18.05.2013;1;2;3\r\n");
  ASSERT_EQ(archive.problems.size(), 2u);
  EXPECT_EQ(archive.problems[0].line, 6);
  EXPECT_EQ(archive.problems[0].text, "nicht neun Quoten");
  EXPECT_EQ(archive.problems[1].line, 5);
  EXPECT_EQ(archive.problems[1].text, "Quote der Klasse 8 unlesbar (\"11,9x\")");
}

// One user's session: the files and both output streams last from call to call, so a second import
// sees what the first one stored, and `out` and `err` keep growing.
struct PayoutSession {
  FakeFileSystem fs;
  std::ostringstream out, err;
  // The history starts with an entry without a date and one draw, 4 May 2013.
  PayoutSession() { fs.put("fsa49.zd", "00-00-0000\r\n04-05-2013\r\n"); }
  int operator()(const std::string& archive, std::vector<std::string> args = {}) {
    // "--quoten" goes first and the archive name last, with a test's own options between them. The
    // name is only an argument: the contents are handed to runImport directly and no such file is
    // put into `fs`.
    args.insert(args.begin(), "--quoten");
    args.push_back("quoten.csv");
    ParsedCommandLine parsed = parseCommandLine(args);
    EXPECT_TRUE(parsed.commandLine) << parsed.error;
    return runImport(*parsed.commandLine, fs, archive, out, err);
  }
};

// Without an edition option the Saturday draws are wanted. Of the three draws read, 4 May is
// stored, 8 May is a Wednesday and 11 May is missing from the history, which gives the 1, 1 and 1
// of the closing line.
TEST(PayoutImport, StoresTheHistorysDrawsAndNamesTheOthers) {
  PayoutSession run;
  EXPECT_EQ(run(kArchive), kExitOk) << run.err.str();
  const PayoutTable stored = parsePayoutsFile(run.fs.get("quoten.dat"), "quoten.dat");
  ASSERT_EQ(stored.draws.size(), 1u);
  EXPECT_EQ(stored.draws[0].date, (CalendarDate{2013, 5, 4}));
  EXPECT_EQ(stored.draws[0].perClass, kFirst);
  // The whole output is compared before the second run, which would add its own lines to it.
  EXPECT_EQ(run.out.str(),
            "Nicht in fsa49.dat (übergangen): 11.05.2013\n"
            "Quoten: 1 Ziehung vom 04.05.2013 bis 04.05.2013; 0 Klassen unbesetzt (Quote unbekannt)\n"
            "Geschrieben: quoten.dat\n"
            "Ergebnis: 3 Ziehungen mit Quoten gelesen, 1 übernommen, 1 ohne Ziehung in der Historie, "
            "1 anderer Wochentag.\n");

  // A later import keeps what is stored and adds its own dates.
  run.fs.put("fsa49.zd", "04-05-2013\r\n11-05-2013\r\n");
  // "--from" leaves 4 May out of this run, so two stored draws prove that the earlier one was kept
  // and 11 May was added.
  EXPECT_EQ(run(kArchive, {"--from", "10.05.2013"}), kExitOk) << run.err.str();
  EXPECT_EQ(parsePayoutsFile(run.fs.get("quoten.dat"), "quoten.dat").draws.size(), 2u);
}

TEST(PayoutImport, WritesNothingOverADamagedFileOrWithoutDates) {
  PayoutSession run;
  // A date with one amount where nine are needed makes the file damaged. It must be byte for byte
  // the same after the refused import.
  run.fs.put("quoten.dat", "04-05-2013;1,00\r\n");
  EXPECT_EQ(run(kArchive), kExitRefused);
  EXPECT_EQ(run.fs.get("quoten.dat"), "04-05-2013;1,00\r\n");
  EXPECT_NE(run.err.str().find("quoten.dat ist beschädigt (Zeile 1: nicht Datum und neun Quoten)"),
            std::string::npos)
      << run.err.str();

  PayoutSession undated;
  // Replacing the file system removes the dates file that the constructor put there.
  undated.fs = FakeFileSystem();
  EXPECT_EQ(undated(kArchive), kExitRefused);
  EXPECT_FALSE(undated.fs.has("quoten.dat"));
  EXPECT_NE(undated.err.str().find("fsa49.zd fehlt"), std::string::npos) << undated.err.str();
}

TEST(PayoutImport, TakesTheWholeSharedArchive) {
  const auto archive = testing::readSharedData("lotto-6aus49-quoten-2013-2025.csv");
  const auto draws = testing::readSharedData("lotto-6aus49-2013-2025.csv");
  if (!archive || !draws) GTEST_SKIP() << testing::kNoSharedData;
  const PayoutArchive payouts = parsePayoutArchive(*archive);
  ASSERT_TRUE(payouts.problems.empty()) << payouts.problems.front().text;
  ASSERT_EQ(payouts.payouts.size(), 1322u);
  // The Wednesday dates of the draw archive, as the import writes them.
  std::string dates;
  std::istringstream lines(*draws);
  for (std::string line; std::getline(lines, line);) {
    // The weekday stands at positions 11 and 12, after a ten-character date and a separator. The
    // length test comes first because substr throws when it starts past the end of a short line.
    if (line.size() > 13 && line.substr(11, 2) == "Mi") {
      // Takes day, month and year by position: "08.05.2013" becomes "08-05-2013", the form of the
      // dates file.
      dates += line.substr(0, 2) + "-" + line.substr(3, 2) + "-" + line.substr(6, 4) + "\r\n";
    }
  }
  PayoutSession run;
  // The Wednesday edition has its own dates file, so the Saturday one from the constructor plays
  // no part in this run.
  run.fs.put("fmi49.zd", dates);
  EXPECT_EQ(run(*archive, {"--edition", "mi"}), kExitOk) << run.err.str();
  const PayoutTable stored = parsePayoutsFile(run.fs.get("quoten.dat"), "quoten.dat");
  // Exactly half of the 1322 payouts read, so every Wednesday draw expected from the archive has
  // found its date in the history.
  EXPECT_EQ(stored.draws.size(), 661u);
  // `find` gives a null pointer for an unknown date, so this has to stop the test before the next
  // line uses the result.
  ASSERT_NE(stored.find({2013, 5, 8}), nullptr);
  EXPECT_EQ(stored.find({2013, 5, 8})->perClass, kWednesday);
}

}  // namespace
}  // namespace lotto49::importer
