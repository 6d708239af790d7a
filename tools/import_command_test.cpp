/*
 * Exercises the importer from argument list to file contents: parseCommandLine turns strings into
 * a CommandLine, and runImport applies it to a FakeFileSystem with the archive passed as bytes and
 * two string streams for the output. The checks look at the exit status, the files left behind,
 * the logged order of writes and the German messages. ImportSession bundles this state for the run
 * tests; its files and streams keep what a run leaves, so table tests build a fresh one per case.
 * Two tests call runImport directly, one to set currentYear and one to start without files.
 */
#include "import_command.h"

#include <gtest/gtest.h>

#include <sstream>

#include "edges/fake_file_system.h"

namespace lotto49::importer {
namespace {

// Edition and file name complete each other: with neither option the result is Saturday and
// fsa49.dat, "mi" alone gives fmi49.dat, and fmi49.dat alone gives Wednesday. A name that implies
// no edition, such as probe.dat, is accepted once --edition is there too.
TEST(ImportCommandLine, ReadsOptionsAndDerivesTheEdition) {
  struct Case {
    std::vector<std::string> args;
    Edition edition;
    std::string fileName;
  };
  // The rows also cover both spellings of an option with a value, "--edition mi" and
  // "--edition=sa", and options placed after the archive path.
  const Case cases[] = {
      {{"a.csv"}, Edition::saturday, "fsa49.dat"},
      {{"--edition", "mi", "a.csv"}, Edition::wednesday, "fmi49.dat"},
      {{"--edition=sa", "a.csv"}, Edition::saturday, "fsa49.dat"},
      {{"--file", "fmi49.dat", "a.csv"}, Edition::wednesday, "fmi49.dat"},
      {{"a.csv", "--file=probe.dat", "--edition", "mi"}, Edition::wednesday, "probe.dat"},
  };
  for (const Case& c : cases) {
    ParsedCommandLine parsed = parseCommandLine(c.args);
    // ASSERT rather than EXPECT, because the lines below dereference the optional and must not run
    // when it is empty.
    ASSERT_TRUE(parsed.commandLine) << c.args.front() << ": " << parsed.error;
    EXPECT_EQ(parsed.commandLine->plan.edition, c.edition);
    EXPECT_EQ(parsed.commandLine->plan.evaluationFileName, c.fileName);
    EXPECT_EQ(parsed.commandLine->archivePath, "a.csv");
  }

  // Dates are accepted as day.month.year, with or without leading zeros, and as ISO
  // year-month-day. The lone "-" at the end must be taken as the archive path for standard input,
  // not as an unknown option.
  ParsedCommandLine all = parseCommandLine(
      {"--dir", "/tmp/x", "--from", "01.01.2000", "--to", "2001-12-31", "--after", "5.5.2000", "-n", "-"});
  ASSERT_TRUE(all.commandLine) << all.error;
  EXPECT_EQ(all.commandLine->directory, "/tmp/x");
  EXPECT_EQ(all.commandLine->plan.from, (ArchiveDate{2000, 1, 1}));
  EXPECT_EQ(all.commandLine->plan.to, (ArchiveDate{2001, 12, 31}));
  EXPECT_EQ(all.commandLine->plan.after, (ArchiveDate{2000, 5, 5}));
  EXPECT_TRUE(all.commandLine->dryRun);
  // Options that were not given have to stay off; these two change which draws end up in the
  // history, so a wrong default would alter files unasked.
  EXPECT_FALSE(all.commandLine->plan.replace);
  EXPECT_FALSE(all.commandLine->plan.onlyZusatzzahl);
  ParsedCommandLine only = parseCommandLine({"--only-zusatzzahl", "a.csv"});
  ASSERT_TRUE(only.commandLine) << only.error;
  EXPECT_TRUE(only.commandLine->plan.onlyZusatzzahl);
  EXPECT_EQ(all.commandLine->archivePath, "-");

  // The information options are valid without an archive path, although an empty argument list is
  // an error in the next test.
  for (const char* word : {"--help", "-h", "--version", "-V"}) {
    ParsedCommandLine info = parseCommandLine({word});
    ASSERT_TRUE(info.commandLine) << word;
    EXPECT_TRUE(info.commandLine->help || info.commandLine->version) << word;
  }
}

TEST(ImportCommandLine, RefusesWrongCalls) {
  // The rows cover a missing or second archive, an unknown edition, a missing value, month 13, a
  // range that ends before it starts, and --replace combined with --after. For --file they cover
  // paths instead of bare names, a suffix other than .dat, the name of the date file itself, a
  // name that leaves the edition open, and one that contradicts --edition. Flags refuse a value
  // even if it says yes.
  const std::vector<std::vector<std::string>> cases = {
      {},
      {"a.csv", "b.csv"},
      {"--edition", "so", "a.csv"},
      {"--edition"},
      {"--from", "2000-13-01", "a.csv"},
      {"--from", "2001-01-01", "--to", "2000-01-01", "a.csv"},
      {"--replace", "--after", "01.01.2000", "a.csv"},
      {"--file", "../fsa49.dat", "a.csv"},
      {"--file", "sub/fsa49.dat", "--edition", "sa", "a.csv"},
      {"--file", "fsa49.txt", "a.csv"},
      {"--file", "datum.dat", "--edition", "sa", "a.csv"},
      {"--file", "probe.dat", "a.csv"},  // edition unknown
      {"--file", "fsa49.dat", "--edition", "mi", "a.csv"},
      {"--dry-run=yes", "a.csv"},
      {"--only-zusatzzahl=ja", "a.csv"},
      {"--frobnicate", "a.csv"},
  };
  // A refusal has two halves: no CommandLine, and an error text that is not empty. The arguments
  // are joined only to identify the row when a check fails.
  for (const auto& args : cases) {
    ParsedCommandLine parsed = parseCommandLine(args);
    std::string shown;
    for (const auto& a : args) shown += a + " ";
    EXPECT_FALSE(parsed.commandLine) << shown;
    EXPECT_FALSE(parsed.error.empty()) << shown;
  }
}

// One draw per line: seven numbers, each right-aligned to two characters and followed by a space,
// then CR LF. The first six are the winning numbers in ascending order, the seventh is the
// Zusatzzahl. Expected contents are compared byte for byte, so the padding and the trailing space
// matter.
const std::string kStored = " 1 11 22 33 44 49 40 \r\n";
// Newest draw first and numbers unsorted, so a correct import must both reverse the draws and sort
// the numbers. The oldest row equals kStored and must be recognised as present; the 28.04.2012 row
// has an empty ZZ field.
const std::string kArchive =
    "Datum;Z1;Z2;Z3;Z4;Z5;Z6;ZZ\n"
    "05.05.2012;41;7;18;3;29;35;12\n"
    "28.04.2012;16;5;33;48;21;10;\n"
    "21.04.2012;1;11;22;33;44;49;40\n";
// What kStored must become after importing kArchive, oldest draw first. For example
// 16;5;33;48;21;10 with no ZZ turns into 5 10 16 21 33 48 and 99, the mark for a missing
// Zusatzzahl, and 41;7;18;3;29;35;12 follows as the newest line.
const std::string kExtended = kStored + " 5 10 16 21 33 48 99 \r\n 3  7 18 29 35 41 12 \r\n";

// A directory that already holds a Saturday history of one draw, plus the streams a run writes to.
// Calling the object performs one import; the streams are not cleared between calls, so a second
// call would add to the text of the first.
struct ImportSession {
  FakeFileSystem fs;
  std::ostringstream out, err;

  // The history and its date file belong together: one stored draw, dated 21-04-2012. The old
  // datum.bak is there so that a test can see it replaced. There is no Superzahl file; tests that
  // need one add it themselves.
  ImportSession() {
    fs.put("fsa49.dat", kStored);
    fs.put("datum.dat", "21-04-2012\r\n");
    fs.put("datum.bak", "old\r\n");
  }
  // Takes `args` by value because it appends the archive name. That name only serves the command
  // line and the messages; the content comes from `archive`, not from `fs`. currentYear stays 0,
  // so archives given here need four-digit years.
  int operator()(std::vector<std::string> args, const std::string& archive = kArchive) {
    args.push_back("archive.csv");
    ParsedCommandLine parsed = parseCommandLine(args);
    EXPECT_TRUE(parsed.commandLine) << parsed.error;
    return runImport(*parsed.commandLine, fs, archive, out, err);
  }
  // Keeps the log's order, which lets a test check the sequence of writes and not just the set of
  // files.
  std::vector<std::string> writes() const {
    std::vector<std::string> names;
    for (const std::string& entry : fs.log()) {
      // The prefix "write:" is six characters long, so substr(6) leaves the bare file name.
      if (entry.starts_with("write:")) names.push_back(entry.substr(6));
    }
    return names;
  }
  // Returns the last line without its line end. Output that is empty or does not end in a newline
  // comes back marked, so that comparing it with an expected summary fails visibly.
  std::string lastLine() const {
    std::string text = out.str();
    if (text.empty() || text.back() != '\n') return "(no line end) " + text;
    text.pop_back();
    // With the final newline removed, rfind finds the one before the last line. If there is just
    // one line it returns npos, and npos + 1 wraps to 0, which yields the whole text.
    return text.substr(text.rfind('\n') + 1);
  }
};

TEST(ImportRun, WritesBackupsFirstAndSuperzahlenBesideTheHistory) {
  ImportSession run;
  // One record for the one stored draw. The Superzahl file runs parallel to the history, line for
  // line, so the two new draws must each add a record, 99 where no Superzahl is known.
  run.fs.put("fsa49.sz", " 7 \r\n");
  EXPECT_EQ(run({}), kExitOk) << run.err.str();
  // Both backups come before any file they protect, and datum.dat comes last, after the draws it
  // dates.
  EXPECT_EQ(run.writes(), (std::vector<std::string>{"datum.bak", "fsa49.bak", "fsa49.dat", "fsa49.sz",
                                                    "fsa49.zd", "datum.dat"}));
  EXPECT_EQ(run.fs.get("fsa49.dat"), kExtended);
  // Two groups, three flushes each, for all five files.
  EXPECT_LE(run.fs.flushCount(), 6);
  EXPECT_EQ(run.fs.get("fsa49.sz"), " 7 \r\n99 \r\n99 \r\n");
  // The date file moves to the newest imported draw, while its backup receives the date it held
  // before the run and loses the older content.
  EXPECT_EQ(run.fs.get("datum.dat"), "05-05-2012\r\n");
  EXPECT_EQ(run.fs.get("datum.bak"), "21-04-2012\r\n");
  EXPECT_EQ(run.out.str(),
            "Neu: 2 Ziehungen vom 28.04.2012 bis 05.05.2012; 1 ohne Zusatzzahl (99), 0 mit "
            "Superzahl\n"
            "fsa49.dat: jetzt 3 Ziehungen (1 vorhanden, 2 neu)\n"
            "Geschrieben: datum.bak fsa49.bak fsa49.dat fsa49.sz fsa49.zd datum.dat\n"
            "Ergebnis: 3 Ziehungen gelesen, 2 neu, 1 schon vorhanden, 0 übergangen.\n");
  EXPECT_EQ(run.err.str(), "");
}

// The planned lines still appear, oldest first and with sorted numbers, in a form for reading: a
// missing Zusatzzahl is spelled out instead of shown as 99.
TEST(ImportRun, ADryRunShowsTheNewLinesAndWritesNothing) {
  ImportSession run;
  EXPECT_EQ(run({"--dry-run"}), kExitOk);
  EXPECT_TRUE(run.writes().empty());
  EXPECT_EQ(run.fs.get("fsa49.dat"), kStored);
  const std::string out = run.out.str();
  EXPECT_NE(out.find("+ 28.04.2012   5 10 16 21 33 48  ohne Zusatzzahl\n"), std::string::npos) << out;
  EXPECT_NE(out.find("+ 05.05.2012   3  7 18 29 35 41  Zusatzzahl 12\n"), std::string::npos);
  EXPECT_NE(out.find("Probelauf: nichts geschrieben."), std::string::npos);
}

TEST(ImportRun, ARefusedImportChangesNothingAndNamesTheLine) {
  ImportSession run;
  EXPECT_EQ(run({}, kArchive + "12.05.2012;1;2;3;4;5\n"), kExitRefused);
  EXPECT_NE(run.err.str().find("Zeile 5: nur 5 Gewinnzahlen"), std::string::npos) << run.err.str();
  EXPECT_TRUE(run.writes().empty());
}

// The run ends with one line that sums it up; the exit status is 0 when the
// history is complete or up to date, 1 when the archive gave nothing usable
// or was refused.
TEST(ImportRun, EndsWithOneSummaryLineAndTheExitStatus) {
  struct Case {
    std::string label;
    std::vector<std::string> args;
    std::string archive;
    int exit;
    std::string summary;
    std::string err = "";        // a part of the error output
    bool withHistory = true;     // else the directory is empty
    std::string otherFile = "";  // another edition's file beside it
  };
  const std::string header = "Datum;Z1;Z2;Z3;Z4;Z5;Z6;ZZ\n";
  // A complete archive with its own header. Where a case needs only the draw,
  // substr(header.size()) cuts the header off so that the row can be appended to another archive.
  const std::string wednesday = header + "02.05.2012;2;9;17;22;30;44;8\n";
  // In these rows the summary adds up: draws read equal new, already present and skipped, as in 4
  // = 2 + 1 + 1 for the first. The case with four reasons has one draw for each: ZZ 50 is out of
  // range, 16 is repeated as ZZ, the 2013 row has its last column read as a Superzahl, where 12 is
  // invalid, and the last is a Wednesday. A refused import gives the number read and no breakdown.
  const Case cases[] = {
      {"new draws",
       {},
       kArchive + wednesday.substr(header.size()),
       kExitOk,
       "Ergebnis: 4 Ziehungen gelesen, 2 neu, 1 schon vorhanden, 1 übergangen (1 anderer "
       "Wochentag)."},
      {"one new draw",
       {},
       header + "05.05.2012;41;7;18;3;29;35;12\n",
       kExitOk,
       "Ergebnis: 1 Ziehung gelesen, 1 neu, 0 schon vorhanden, 0 übergangen."},
      {"up to date",
       {},
       header + "21.04.2012;1;11;22;33;44;49;40\n",
       kExitOk,
       "Ergebnis: 1 Ziehung gelesen, 0 neu, 1 schon vorhanden, 0 übergangen."},
      // Only the draws the file has are "schon vorhanden".
      {"draws up to the cut that the file lacks",
       {"--after", "05.05.2012"},
       kArchive,
       kExitOk,
       "Ergebnis: 3 Ziehungen gelesen, 0 neu, 1 schon vorhanden, 2 übergangen (2 bis 05.05.2012, "
       "aber nicht in der Auswertedatei)."},
      {"a dry run",
       {"-n"},
       kArchive,
       kExitOk,
       "Ergebnis: 3 Ziehungen gelesen, 2 neu, 1 schon vorhanden, 0 übergangen."},
      {"skipped for their reasons",
       {},
       header +
           "05.05.2012;41;7;18;3;29;35;50\n28.04.2012;16;5;33;48;21;10;16\n"
           "04.05.2013;1;2;3;4;5;6;12\n" +
           wednesday.substr(header.size()),
       kExitRefused,
       "Ergebnis: 4 Ziehungen gelesen, 0 neu, 0 schon vorhanden, 4 übergangen (1 anderer "
       "Wochentag, 1 Zusatzzahl ungültig, 1 Zusatzzahl zugleich Gewinnzahl, 1 Superzahl "
       "ungültig).",
       "keine verwendbare Ziehung der Samstagsausgabe"},
      {"only the other weekday",
       {},
       wednesday,
       kExitRefused,
       "Ergebnis: 1 Ziehung gelesen, 0 neu, 0 schon vorhanden, 1 übergangen (1 anderer "
       "Wochentag).",
       "Das Archiv enthält keine verwendbare Ziehung der Samstagsausgabe; nichts geändert."},
      {"nothing usable and no history",
       {},
       wednesday,
       kExitRefused,
       "Ergebnis: 1 Ziehung gelesen, 0 neu, 0 schon vorhanden, 1 übergangen (1 anderer "
       "Wochentag).",
       "keine verwendbare Ziehung",
       false},
      {"only with a supplementary number, and none has one",
       {"--only-zusatzzahl"},
       header + "04.05.2013;1;2;3;4;5;6;7\n",
       kExitRefused,
       "Ergebnis: 1 Ziehung gelesen, 0 neu, 0 schon vorhanden, 1 übergangen (1 ohne "
       "Zusatzzahl).",
       "keine verwendbare Ziehung"},
      {"refused",
       {},
       kArchive + "12.05.2012;1;2;3;4;5\n",
       kExitRefused,
       "Ergebnis: 3 Ziehungen gelesen, Import abgelehnt, nichts geändert.",
       "Zeile 5:"},
      {"another edition's history",
       {"--edition", "mi"},
       wednesday,
       kExitRefused,
       "Ergebnis: 1 Ziehung gelesen, Import abgelehnt, nichts geändert.",
       "hier liegt schon die Samstagsausgabe (fsa49.dat)",
       true},
      {"another edition's initial copy",
       {},
       kArchive,
       kExitRefused,
       "Ergebnis: 3 Ziehungen gelesen, Import abgelehnt, nichts geändert.",
       "hier liegt schon die Mittwochsausgabe (fmi49.ini)",
       false,
       "fmi49.ini"},
  };
  for (const Case& c : cases) {
    ImportSession run;
    if (!c.withHistory) run.fs.files().clear();
    if (!c.otherFile.empty()) run.fs.put(c.otherFile, "");
    // `auto` makes this a copy, so it still shows the state before the run when it is compared
    // afterwards.
    const auto before = run.fs.files();
    EXPECT_EQ(run(c.args, c.archive), c.exit) << c.label << "\n" << run.err.str();
    EXPECT_EQ(run.lastLine(), c.summary) << c.label;
    EXPECT_NE(run.err.str().find(c.err), std::string::npos) << c.label << "\n" << run.err.str();
    // A refusal and a dry run must both leave the complete set of files as it was, backups
    // included, not just the history.
    if (c.exit != kExitOk || c.args == std::vector<std::string>{"-n"}) {
      EXPECT_EQ(run.fs.files(), before) << c.label;
    }
    // No message speaks of a file that is not there.
    const std::string all = run.out.str() + run.err.str();
    if (!c.withHistory) {
      EXPECT_EQ(all.find("fsa49.dat"), std::string::npos) << c.label << all;
    }
  }
}

// A history the import did not write: an invented one dated after the
// archive's newest draw, or one whose draws up to the cut are not the
// archive's. Neither is called up to date or extended; --replace is named.
TEST(ImportRun, AHistoryThatIsNotTheArchivesIsNamedSoAndLeftAlone) {
  struct Case {
    std::string label;
    std::string date;     // datum.dat
    std::string history;  // fsa49.dat
    std::vector<std::string> told;
    std::string summary;
  };
  // Neither line matches a draw of the archive, whichever cut date is used. Only the date in
  // datum.dat differs between the two cases.
  const std::string invented = " 4  8 15 16 23 42 17 \r\n 6 12 19 27 38 47  3 \r\n";
  // In the second case the counts do not add up to 4, and that is intended: the Wednesday draw and
  // the two up to 28.04.2012 are skipped, while the draw of 05.05.2012 lies after the cut but is
  // not taken as new, since the history is refused.
  const Case cases[] = {
      {"invented, dated after the archive",
       "19-12-2026\r\n",
       invented,
       {"fsa49.dat ist nicht die Historie dieses Archivs", "bis zum 19.12.2026",
        "nach der neuesten Ziehung des Archivs (05.05.2012)", "keine der 3 Ziehungen",
        "lotto49-import --replace ARCHIV"},
       "Ergebnis: 4 Ziehungen gelesen, 0 neu, 0 schon vorhanden, 4 übergangen (1 anderer Wochentag, "
       "3 bis 19.12.2026, aber nicht in der Auswertedatei)."},
      // New draws after the cut are not appended to a history that is not
      // the archive's.
      {"another history up to a cut inside the archive",
       "28-04-2012\r\n",
       invented,
       {"fsa49.dat ist nicht die Historie dieses Archivs",
        "keine der 2 Ziehungen des Archivs bis zum 28.04.2012"},
       "Ergebnis: 4 Ziehungen gelesen, 0 neu, 0 schon vorhanden, 3 übergangen (1 anderer Wochentag, "
       "2 bis 28.04.2012, aber nicht in der Auswertedatei)."},
  };
  const std::string archive = kArchive + "02.05.2012;2;9;17;22;30;44;8\n";
  for (const Case& c : cases) {
    ImportSession run;
    run.fs.put("datum.dat", c.date);
    run.fs.put("fsa49.dat", c.history);
    const auto before = run.fs.files();
    EXPECT_EQ(run({}, archive), kExitRefused) << c.label;
    for (const std::string& text : c.told)
      EXPECT_NE(run.err.str().find(text), std::string::npos) << c.label << ": " << text << "\n"
                                                             << run.err.str();
    EXPECT_EQ(run.lastLine(), c.summary) << c.label;
    // "neuesten Stand" is the wording for an up-to-date history and must not appear for one that
    // does not belong to the archive.
    EXPECT_EQ(run.out.str().find("neuesten Stand"), std::string::npos) << c.label;
    EXPECT_EQ(run.fs.files(), before) << c.label;
  }
  // A history that lacks some of the archive's older draws is not up to
  // date either; it is told which are missing.
  ImportSession partial;
  // Here the stored draw does match the archive, so the run succeeds although 2 of the 3 draws up
  // to the cut are missing. One match is enough to set it apart from the foreign histories above,
  // where none matched.
  EXPECT_EQ(partial({"--after", "05.05.2012"}), kExitOk);
  EXPECT_NE(partial.out.str().find("Keine neuen Ziehungen nach dem 05.05.2012; 2 Ziehungen des Archivs bis "
                                   "dahin fehlen in fsa49.dat (vollständig aus dem Archiv: --replace)."),
            std::string::npos)
      << partial.out.str();
}

TEST(ImportRun, AFailedWriteLeavesTheProgramsFilesConsistent) {
  struct Case {
    std::string failing;
    std::string told;  // what the error output says about the other files
  };
  // The backup pair is one group, the evaluation file with its Superzahl
  // file and its date file another: the draws never stay without their date
  // or their Superzahlen.
  const std::string backupsOnly = "Geschrieben: datum.bak fsa49.bak; die übrigen Dateien sind unverändert.";
  // The failing file decides what may have changed: a fault in the first group leaves everything
  // alone, one in the second leaves just the backups written. datum.dat is the last file of its
  // group, so its row shows that the files ahead of it keep their old content too.
  const Case cases[] = {
      {"datum.bak", "Keine Datei wurde geändert."},
      {"fsa49.dat", backupsOnly},
      {"fsa49.sz", backupsOnly},
      {"datum.dat", backupsOnly},
  };
  for (const Case& c : cases) {
    ImportSession run;
    // Gives the run an existing Superzahl file, so that its old content can be checked after the
    // failure.
    run.fs.put("fsa49.sz", "99 \r\n");
    run.fs.addFault({FakeFileSystem::Op::write, c.failing, FailureKind::diskFull});
    EXPECT_EQ(run({}), kExitRefused) << c.failing;
    EXPECT_EQ(run.fs.get("fsa49.dat"), kStored) << c.failing;
    EXPECT_EQ(run.fs.get("fsa49.sz"), "99 \r\n") << c.failing;
    EXPECT_EQ(run.fs.get("datum.dat"), "21-04-2012\r\n") << c.failing;
    EXPECT_NE(run.err.str().find("Fehler beim Schreiben von " + c.failing + ": Datenträger voll"),
              std::string::npos)
        << run.err.str();
    EXPECT_NE(run.err.str().find(c.told), std::string::npos) << c.failing << "\n" << run.err.str();
    EXPECT_EQ(run.lastLine(),
              "Ergebnis: 3 Ziehungen gelesen, Import wegen eines Schreibfehlers abgebrochen.");
  }
}

// Archives and files from outside may hold anything; the terminal gets it
// only as printable text.
TEST(ImportRun, NoControlByteOfAnArchiveOrAFileReachesTheTerminal) {
  struct Case {
    std::string label;
    std::string archive;
    std::string shown;  // how the hostile part appears, escaped
    std::string dateFile = "21-04-2012\r\n";
  };
  const Case cases[] = {
      {"a title line", "\x1b]0;x\x07\x1b[2J Archiv\nkeine Zahlen\n",
       "keine Ziehung: \"\\x1B]0;x\\x07\\x1B[2J Archiv\""},
      {"a field", "05.05.2012;1;2;3;4;5;\x1b[31m\n", "Gewinnzahl \"\\x1B[31m\" ungültig"},
      {"a JSON key escaped as \\u001b",
       R"({"\u001b[2J": {"numbers": [1,2,3,4,5,6]}, "2012-05-05": [1,2,3,4,5,6]})",
       "Schlüssel \"\\x1B[2J\" ist kein Datum"},
      {"a C1 control in UTF-8 and a stray byte",
       "Datum;Z1;Z2;Z3;Z4;Z5;Z6;ZZ\n05.05.2012;41;7;18;3;29;35;\xc2\x9b\xff\n",
       "Zusatzzahl \"\\xC2\\x9B\\xFF\" ungültig"},
      {"the date file", kArchive, "(\"\\x1B[2J\\x07\")", "\x1b[2J\x07\r\n"},
      {"a binary archive", "PK\x03\x04\x1b[2J\x07\x9b" + std::string("\0\0", 2),
       "archive.csv ist ein ZIP-Archiv"},
      {"NUL bytes", std::string("\x1b[2J\0\x07", 6), "archive.csv enthält Nullbytes"},
  };
  for (const Case& c : cases) {
    ImportSession run;
    run.fs.put("datum.dat", c.dateFile);
    EXPECT_EQ(run({}, c.archive), kExitRefused) << c.label;
    const std::string all = run.out.str() + run.err.str();
    EXPECT_NE(all.find(c.shown), std::string::npos) << c.label << "\n" << all;
    for (std::size_t i = 0; i < all.size(); ++i) {
      // Where char is signed, the bytes of an umlaut would be negative and count as below 0x20;
      // the cast prevents that.
      auto byte = static_cast<unsigned char>(all[i]);
      // Newline is allowed because it ends the output's own lines. C1 controls are looked for as
      // C2 followed by 80 to 9F, since the second byte alone also occurs in ordinary letters: Ü is
      // C3 9C.
      bool control = (byte < 0x20 && byte != '\n') || byte == 0x7F ||
                     (byte == 0xC2 && i + 1 < all.size() && static_cast<unsigned char>(all[i + 1]) >= 0x80 &&
                      static_cast<unsigned char>(all[i + 1]) <= 0x9F);
      EXPECT_FALSE(control) << c.label << ": byte " << int(byte) << " at " << i;
    }
    // The summary line is owed even when the archive is refused before a single draw is read.
    EXPECT_NE(all.find("Ergebnis:"), std::string::npos) << c.label;
  }
}

TEST(ImportRun, AnArchiveWithoutAnyDrawIsRefusedNotNothingNew) {
  struct Case {
    std::string label;
    std::string archive;
    std::vector<std::string> shown;  // in this order in the error output
  };
  const std::vector<Case> cases = {
      {"a shape the reader does not know",
       "Lotto-Archiv\nZiehung vom vierten Mai\ndrei vierzehn fünfzehn\n",
       {"keine Ziehung erkannt", "Zeile 1: keine Ziehung: \"Lotto-Archiv\"",
        "Zeile 2: keine Ziehung: \"Ziehung vom vierten Mai\"", "Zeile 3: "}},
      {"only a header",
       "Datum;Z1;Z2;Z3;Z4;Z5;Z6;ZZ\n",
       {"keine Ziehung erkannt; unter der Kopfzeile (Zeile 1) steht keine"}},
      // The header is no unreadable line; the draw under it says what is wrong.
      {"a weekday that is not the date's",
       "Datum;Z1;Z2;Z3;Z4;Z5;Z6;ZZ\nMi, 04.05.2013;3;14;15;22;33;46;28\n",
       {"keine Ziehung erkannt (Kopfzeile in Zeile 1)",
        "Zeile 2: Wochentag \"Mi\" passt nicht zum 04.05.2013, einem Samstag"}},
      {"an empty file", "", {"keine Ziehung erkannt; es ist leer"}},
      {"an empty JSON list", "[]", {"keine Ziehung erkannt; es ist leer"}},
      {"only broken lines: the first five and how many more",
       "1.1.2013;1\n2.1.2013;1\n3.1.2013;1\n4.1.2013;1\n5.1.2013;1\n6.1.2013;1\n7.1.2013;1\n",
       {"keine Ziehung erkannt", "Zeile 1: nur 1 Gewinnzahl\n", "Zeile 5: nur 1 Gewinnzahl\n",
        "und 2 weitere Zeilen"}},
  };
  for (const Case& c : cases) {
    ImportSession run;
    EXPECT_EQ(run({}, c.archive), kExitRefused) << c.label;
    const std::string err = run.err.str();
    std::size_t at = 0;
    for (const std::string& text : c.shown) {
      // Each search starts where the previous text was found, which enforces the order of the
      // list.
      at = err.find(text, at);
      ASSERT_NE(at, std::string::npos) << c.label << ": " << text << " in\n" << err;
    }
    EXPECT_EQ(err.find("Zeile 6:"), std::string::npos) << c.label;
    EXPECT_EQ(err.find(": Kopfzeile"), std::string::npos) << c.label;
    EXPECT_EQ(run.out.str().find("Keine neuen Ziehungen"), std::string::npos) << c.label;
    EXPECT_EQ(run.fs.get("fsa49.dat"), kStored) << c.label;
  }
}

TEST(ImportRun, ReadsTwoDigitYearsInTheCurrentCentury) {
  ImportSession run;
  ParsedCommandLine parsed = parseCommandLine({"a.csv"});
  ASSERT_TRUE(parsed.commandLine);
  // parseCommandLine leaves this at 0, which refuses two-digit years, so the test sets it as the
  // program would. With 2026 the year 12 is read as 2012, and the weekday "Sa" agrees with that
  // date.
  parsed.commandLine->currentYear = 2026;
  EXPECT_EQ(runImport(*parsed.commandLine, run.fs, "Sa, 05.05.12;3;14;15;22;33;46;28\n", run.out, run.err),
            kExitOk)
      << run.err.str();
  EXPECT_EQ(run.fs.get("datum.dat"), "05-05-2012\r\n");
  EXPECT_EQ(run.fs.get("fsa49.dat"), kStored + " 3 14 15 22 33 46 28 \r\n");
}

TEST(ImportRun, StartsANewFileWhenThereIsNone) {
  FakeFileSystem fs;
  std::ostringstream out, err;
  ParsedCommandLine parsed = parseCommandLine({"a.json"});
  // The JSON form names the two extra numbers separately. "bonus" becomes the Zusatzzahl 12 in
  // fsa49.dat with 99 in fsa49.sz; "superzahl" does the reverse, 99 in the history and 8 in the
  // Superzahl file.
  const std::string json = R"([{"date": "2012-05-05", "numbers": [41,7,18,3,29,35], "bonus": [12]},)"
                           R"( {"date": "2013-05-04", "numbers": [5,7,11,21,22,48], "superzahl": 8}])";
  EXPECT_EQ(runImport(*parsed.commandLine, fs, json, out, err), kExitOk) << err.str();
  EXPECT_EQ(fs.get("fsa49.dat"), " 3  7 18 29 35 41 12 \r\n 5  7 11 21 22 48 99 \r\n");
  EXPECT_EQ(fs.get("fsa49.sz"), "99 \r\n 8 \r\n");
  EXPECT_EQ(fs.get("datum.dat"), "04-05-2013\r\n");
  // There was no earlier history to save, so no backup may appear.
  EXPECT_FALSE(fs.has("fsa49.bak"));
}

}  // namespace
}  // namespace lotto49::importer
