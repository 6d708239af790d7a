#include "import_command.h"

#include <sstream>

#include <gtest/gtest.h>

#include "edges/fake_file_system.h"

namespace lotto49::importer {
namespace {

TEST(ImportCommandLine, ReadsOptionsAndDerivesTheEdition) {
  struct Case {
    std::vector<std::string> args;
    Edition edition;
    std::string fileName;
  };
  const Case cases[] = {
      {{"a.csv"}, Edition::saturday, "fsa49.dat"},
      {{"--edition", "mi", "a.csv"}, Edition::wednesday, "fmi49.dat"},
      {{"--edition=sa", "a.csv"}, Edition::saturday, "fsa49.dat"},
      {{"--file", "fmi49.dat", "a.csv"}, Edition::wednesday, "fmi49.dat"},
      {{"a.csv", "--file=probe.dat", "--edition", "mi"}, Edition::wednesday, "probe.dat"},
  };
  for (const Case& c : cases) {
    ParsedCommandLine parsed = parseCommandLine(c.args);
    ASSERT_TRUE(parsed.commandLine) << c.args.front() << ": " << parsed.error;
    EXPECT_EQ(parsed.commandLine->plan.edition, c.edition);
    EXPECT_EQ(parsed.commandLine->plan.evaluationFileName, c.fileName);
    EXPECT_EQ(parsed.commandLine->archivePath, "a.csv");
  }

  ParsedCommandLine all = parseCommandLine({"--dir", "/tmp/x", "--from", "01.01.2000", "--to",
                                            "2001-12-31", "--after", "5.5.2000", "-n", "-"});
  ASSERT_TRUE(all.commandLine) << all.error;
  EXPECT_EQ(all.commandLine->directory, "/tmp/x");
  EXPECT_EQ(all.commandLine->plan.from, (ArchiveDate{2000, 1, 1}));
  EXPECT_EQ(all.commandLine->plan.to, (ArchiveDate{2001, 12, 31}));
  EXPECT_EQ(all.commandLine->plan.after, (ArchiveDate{2000, 5, 5}));
  EXPECT_TRUE(all.commandLine->dryRun);
  EXPECT_FALSE(all.commandLine->plan.replace);
  EXPECT_EQ(all.commandLine->archivePath, "-");

  for (const char* word : {"--help", "-h", "--version", "-V"}) {
    ParsedCommandLine info = parseCommandLine({word});
    ASSERT_TRUE(info.commandLine) << word;
    EXPECT_TRUE(info.commandLine->help || info.commandLine->version) << word;
  }
}

TEST(ImportCommandLine, RefusesWrongCalls) {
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
      {"--frobnicate", "a.csv"},
  };
  for (const auto& args : cases) {
    ParsedCommandLine parsed = parseCommandLine(args);
    std::string shown;
    for (const auto& a : args) shown += a + " ";
    EXPECT_FALSE(parsed.commandLine) << shown;
    EXPECT_FALSE(parsed.error.empty()) << shown;
  }
}

const std::string kStored = " 1 11 22 33 44 49 40 \r\n";
const std::string kArchive =
    "Datum;Z1;Z2;Z3;Z4;Z5;Z6;ZZ\n"
    "04.05.2013;41;7;18;3;29;35;12\n"
    "27.04.2013;16;5;33;48;21;10;\n"
    "20.04.2013;1;11;22;33;44;49;40\n";

struct ImportSession {
  FakeFileSystem fs;
  std::ostringstream out, err;

  ImportSession() {
    fs.put("fsa49.dat", kStored);
    fs.put("datum.dat", "20-04-2013\r\n");
    fs.put("datum.bak", "old\r\n");
  }
  int operator()(std::vector<std::string> args, const std::string& archive = kArchive) {
    args.push_back("archive.csv");
    ParsedCommandLine parsed = parseCommandLine(args);
    EXPECT_TRUE(parsed.commandLine) << parsed.error;
    return runImport(*parsed.commandLine, fs, archive, out, err);
  }
};

TEST(ImportRun, WritesBackupsBeforeTheFilesAndReportsSkippedDraws) {
  ImportSession run;
  EXPECT_EQ(run({}), kExitOk) << run.err.str();
  std::vector<std::string> writes;
  for (const std::string& entry : run.fs.log()) {
    if (entry.starts_with("write:")) writes.push_back(entry.substr(6));
  }
  EXPECT_EQ(writes,
            (std::vector<std::string>{"datum.bak", "fsa49.bak", "fsa49.dat", "datum.dat"}));
  EXPECT_EQ(run.fs.get("fsa49.dat"), kStored + " 3  7 18 29 35 41 12 \r\n");
  EXPECT_EQ(run.fs.get("datum.dat"), "04-05-2013\r\n");
  EXPECT_EQ(run.fs.get("datum.bak"), "20-04-2013\r\n");
  EXPECT_NE(run.out.str().find("Übergangen: Ziehung vom 27.04.2013 (Zeile 3): keine Zusatzzahl"),
            std::string::npos)
      << run.out.str();
}

TEST(ImportRun, ADryRunShowsTheNewLinesAndWritesNothing) {
  ImportSession run;
  EXPECT_EQ(run({"--dry-run"}), kExitOk);
  for (const std::string& entry : run.fs.log()) EXPECT_FALSE(entry.starts_with("write:")) << entry;
  EXPECT_EQ(run.fs.get("fsa49.dat"), kStored);
  EXPECT_NE(run.out.str().find("+ 04.05.2013   3  7 18 29 35 41  Zusatzzahl 12"),
            std::string::npos)
      << run.out.str();
  EXPECT_NE(run.out.str().find("Probelauf"), std::string::npos);
}

TEST(ImportRun, ARefusedImportChangesNothingAndNamesTheLine) {
  ImportSession run;
  EXPECT_EQ(run({}, kArchive + "11.05.2013;1;2;3;4;5\n"), kExitRefused);
  EXPECT_NE(run.err.str().find("Zeile 5: nur 5 Gewinnzahlen"), std::string::npos)
      << run.err.str();
  EXPECT_EQ(run.fs.get("fsa49.dat"), kStored);
  EXPECT_EQ(run.fs.get("datum.bak"), "old\r\n");
}

TEST(ImportRun, AFailedWriteLeavesTheProgramsFilesConsistent) {
  struct Case {
    std::string failing;
    std::string expectedDat;
    std::string expectedDatum;
  };
  const std::string extended = kStored + " 3  7 18 29 35 41 12 \r\n";
  // The evaluation file and its date file are one group: the draws never
  // stay without their date.
  const Case cases[] = {
      {"datum.bak", kStored, "20-04-2013\r\n"},
      {"fsa49.dat", kStored, "20-04-2013\r\n"},
      {"datum.dat", kStored, "20-04-2013\r\n"},
  };
  for (const Case& c : cases) {
    ImportSession run;
    run.fs.addFault({FakeFileSystem::Op::write, c.failing, FailureKind::diskFull});
    EXPECT_EQ(run({}), kExitRefused) << c.failing;
    EXPECT_EQ(run.fs.get("fsa49.dat"), c.expectedDat) << c.failing;
    EXPECT_EQ(run.fs.get("datum.dat"), c.expectedDatum) << c.failing;
    EXPECT_NE(run.err.str().find("Datenträger voll"), std::string::npos) << run.err.str();
  }
}

TEST(ImportRun, NothingNewIsNoError) {
  ImportSession run;
  run.fs.put("datum.dat", "04-05-2013\r\n");
  EXPECT_EQ(run({}), kExitOk);
  EXPECT_NE(run.out.str().find("Keine neuen Ziehungen"), std::string::npos);
  EXPECT_EQ(run.fs.get("datum.bak"), "old\r\n");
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
      {"only a header", "Datum;Z1;Z2;Z3;Z4;Z5;Z6;ZZ\n",
       {"keine Ziehung erkannt", "Zeile 1: Kopfzeile"}},
      {"an empty file", "", {"keine Ziehung erkannt; es ist leer"}},
      {"an empty JSON list", "[]", {"keine Ziehung erkannt; es ist leer"}},
      {"only broken lines: the first five and how many more",
       "1.1.2013;1\n2.1.2013;1\n3.1.2013;1\n4.1.2013;1\n5.1.2013;1\n6.1.2013;1\n7.1.2013;1\n",
       {"keine Ziehung erkannt", "Zeile 1: nur 1 Gewinnzahlen", "Zeile 5: nur 1 Gewinnzahlen",
        "und 2 weitere Zeilen"}},
  };
  for (const Case& c : cases) {
    ImportSession run;
    EXPECT_EQ(run({}, c.archive), kExitRefused) << c.label;
    const std::string err = run.err.str();
    std::size_t at = 0;
    for (const std::string& text : c.shown) {
      at = err.find(text, at);
      ASSERT_NE(at, std::string::npos) << c.label << ": " << text << " in\n" << err;
    }
    EXPECT_EQ(err.find("Zeile 6:"), std::string::npos) << c.label;
    EXPECT_EQ(run.out.str().find("Keine neuen Ziehungen"), std::string::npos) << c.label;
    EXPECT_EQ(run.fs.get("fsa49.dat"), kStored) << c.label;
  }
}

TEST(ImportRun, ReadsTwoDigitYearsInTheCurrentCentury) {
  ImportSession run;
  ParsedCommandLine parsed = parseCommandLine({"a.csv"});
  ASSERT_TRUE(parsed.commandLine);
  parsed.commandLine->currentYear = 2026;
  EXPECT_EQ(runImport(*parsed.commandLine, run.fs, "Sa, 04.05.13;3;14;15;22;33;46;28\n", run.out,
                      run.err),
            kExitOk)
      << run.err.str();
  EXPECT_EQ(run.fs.get("datum.dat"), "04-05-2013\r\n");
  EXPECT_EQ(run.fs.get("fsa49.dat"), kStored + " 3 14 15 22 33 46 28 \r\n");
}

TEST(ImportRun, StartsANewFileWhenThereIsNone) {
  FakeFileSystem fs;
  std::ostringstream out, err;
  ParsedCommandLine parsed = parseCommandLine({"a.json"});
  const std::string json =
      R"([{"date": "2013-05-04", "numbers": [41,7,18,3,29,35], "bonus": [12]}])";
  EXPECT_EQ(runImport(*parsed.commandLine, fs, json, out, err), kExitOk) << err.str();
  EXPECT_EQ(fs.get("fsa49.dat"), " 3  7 18 29 35 41 12 \r\n");
  EXPECT_EQ(fs.get("datum.dat"), "04-05-2013\r\n");
  EXPECT_FALSE(fs.has("fsa49.bak"));
}

}  // namespace
}  // namespace lotto49::importer
