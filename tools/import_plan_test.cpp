/*
 * Checks planImport from archive text to planned file bytes: each test parses a small CSV through
 * parseArchive, hands over the current files as strings and compares the counters, errors and
 * writes of the returned plan. Planning touches no file, so these tests need no directory; the
 * round trip at the end reads shared data and is skipped without it. Most tests share one archive
 * and one stored history, whose dates, line numbers and byte layout the expected values rely on. A
 * refused plan must carry errors and no writes, which is why many tests check both.
 */
#include "import_plan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>

#include "formats/superzahl_file.h"
#include "support/test_app.h"

namespace lotto49::importer {
namespace {

using lotto49::testing::readWhole;

// Keeps the order of plan.writes, so a comparison with this list also checks that the backups come
// first and the date file last.
std::vector<std::string> names(const ImportPlan& plan) {
  std::vector<std::string> out;
  for (const FileWrite& write : plan.writes) out.push_back(write.name);
  return out;
}

// Returns a pointer into the plan, valid only while that plan lives and is not reassigned. Null
// means the plan does not write the file; tests that expect the file dereference the result
// directly.
const std::string* written(const ImportPlan& plan, const std::string& name) {
  for (const FileWrite& write : plan.writes) {
    if (write.name == name) return &write.bytes;
  }
  return nullptr;
}

// Follows the order of plan.added, which is oldest first because selectDraws sorts by date, so a
// comparison also checks the sorting.
std::vector<std::string> addedDates(const ImportPlan& plan) {
  std::vector<std::string> out;
  for (const AddedDraw& added : plan.added) out.push_back(germanDate(added.date));
  return out;
}

// Default options mean the Saturday edition, "fsa49.dat" and extending. Extending takes effect
// only when existing.evaluation is set; otherwise planImport builds anew and needs no date file.
ImportPlan plan(const std::string& archive, const ExistingFiles& existing, const PlanOptions& options) {
  return planImport(parseArchive(archive), existing, options);
}

// With replace set, readCurrentFiles is not called: there is no cut, no stored line counts, and
// each draw of the right weekday and range is a candidate.
PlanOptions replacing() {
  PlanOptions options;
  options.replace = true;
  return options;
}

// Two Saturdays already stored, 14.04. and 21.04.2012.
const std::string kStored =
    " 2  9 17 22 30 44  8 \r\n"
    " 1 11 22 33 44 49 40 \r\n";
const std::string kArchive =
    "Datum;Z1;Z2;Z3;Z4;Z5;Z6;ZZ\n"
    "05.05.2012;41;7;18;3;29;35;12\n"  // Saturday
    "02.05.2012;2;9;17;22;30;44;8\n"   // Wednesday
    "28.04.2012;16;5;33;48;21;10;\n"   // Saturday, no supplementary number
    "21.04.2012;1;11;22;33;44;49;40\n"
    "14.04.2012;9;2;17;22;30;44;8\n";
// The two Saturdays after 21.04.2012, as stored.
const std::string kNewLines =
    " 5 10 16 21 33 48 99 \r\n"
    " 3  7 18 29 35 41 12 \r\n";

TEST(ImportPlan, BuildsSortedLinesWithTheSeventhLastAndTheDate) {
  // No current files are given, so there is nothing to back up and the plan holds no ".bak" write.
  ImportPlan p = plan(kArchive, {}, replacing());
  // The streamed message is evaluated only when the assertion fails, so errors.front() is not
  // called on an empty vector. The same holds for the assertions below.
  ASSERT_FALSE(p.refused()) << p.errors.front();
  // No draw brings a Superzahl: there is no Superzahl file to write.
  EXPECT_EQ(names(p), (std::vector<std::string>{"fsa49.dat", "fsa49.zd", "datum.dat"}));
  // The winning numbers are sorted but the seventh stays last: 41;7;18;3;29;35;12 becomes " 3  7
  // 18 29 35 41 12 ". The empty field of 28.04.2012 becomes 99.
  EXPECT_EQ(*written(p, "fsa49.dat"), kStored + kNewLines);
  EXPECT_EQ(*written(p, "datum.dat"), "05-05-2012\r\n");
  // The count of draws read includes the Wednesday draw, which is then left out by its weekday;
  // four of the five are stored.
  EXPECT_EQ(p.read, 5);
  EXPECT_EQ(p.otherWeekday, 1);
  EXPECT_TRUE(p.skipped.empty());
}

// What one draw of the archive becomes: its stored line and Superzahl, a
// skip with its reason, or the refusal of the whole import.
TEST(ImportPlan, TheSeventhFieldDependsOnTheDateAndTheColumn) {
  // The stored line up to its seventh field: each number is right-aligned to two places and
  // followed by a space.
  const std::string kNumbers = " 3  7 18 29 35 41 ";
  // At most one outcome is set per case: refused is tested first, then skipped, and otherwise the
  // draw must have been added. Fields left at their defaults mean that this outcome is not
  // expected.
  struct Case {
    std::string label;
    std::string archive;
    bool onlyZusatzzahl = false;
    std::string seventh = "";  // the stored seventh field when added
    int superzahl = kGap;      // its entry in the Superzahl file
    std::string skipped = "";  // the reason when skipped
    std::string refused = "";  // the error when refused
  };
  const std::string zz = "Datum;Z1;Z2;Z3;Z4;Z5;Z6;ZZ\n";
  const std::string zzSz = "Datum;Z1;Z2;Z3;Z4;Z5;Z6;Zusatzzahl;Superzahl\n";
  // 27.04.2013 and 04.05.2013 are neighbouring Saturdays on the two sides of kFirstSuperzahlDraw.
  // The second is the limit itself, which already counts as the new game because judge() compares
  // with "<".
  const Case cases[] = {
      {"before May 2013: the supplementary number", zz + "27.04.2013;3;7;18;29;35;41;12\n", false, "12 "},
      {"before May 2013: none in the archive", zz + "27.04.2013;3;7;18;29;35;41;\n", false, "99 "},
      {"before May 2013: a Superzahl beside it is not kept", zzSz + "27.04.2013;3;7;18;29;35;41;12;5\n",
       false, "12 "},
      {"before May 2013: 0 refuses the import", zz + "27.04.2013;3;7;18;29;35;41;0\n", false, "", kGap, "",
       "Zeile 2: Zusatzzahl 0 am 27.04.2013; vor dem 04.05.2013 ist sie 1 bis 49"},
      {"before May 2013: out of range", zz + "27.04.2013;3;7;18;29;35;41;50\n", false, "", kGap,
       "Zusatzzahl \"50\" ungültig"},
      {"before May 2013: not a number", zz + "27.04.2013;3;7;18;29;35;41;x\n", false, "", kGap,
       "Zusatzzahl \"x\" ungültig"},
      {"before May 2013: a winning number", zz + "27.04.2013;3;7;18;29;35;41;18\n", false, "", kGap,
       "Zusatzzahl 18 ist zugleich Gewinnzahl"},
      {"since May 2013: the supplementary column holds the Superzahl", zz + "04.05.2013;3;7;18;29;35;41;5\n",
       false, "99 ", 5},
      {"since May 2013: 0 is a Superzahl", zz + "04.05.2013;3;7;18;29;35;41;0\n", false, "99 ", 0},
      {"since May 2013: no Superzahl above 9", zz + "04.05.2013;3;7;18;29;35;41;12\n", false, "", kGap,
       "\"12\" ist keine Superzahl (seit dem 04.05.2013 gibt es keine Zusatzzahl)"},
      {"since May 2013: the Superzahl column wins", zzSz + "04.05.2013;3;7;18;29;35;41;12;5\n", false, "99 ",
       5},
      {"since May 2013: an invalid Superzahl column", zzSz + "04.05.2013;3;7;18;29;35;41;;x\n", false, "",
       kGap, "Superzahl \"x\" ungültig"},
      {"since May 2013: nothing known", zzSz + "04.05.2013;3;7;18;29;35;41;;\n", false, "99 "},
      {"a combined column before May 2013", "Datum;1;2;3;4;5;6;ZZ/SZ\n27.04.2013;3;7;18;29;35;41;9\n", false,
       "9 "},
      {"a combined column since May 2013", "Datum;1;2;3;4;5;6;ZZ/SZ\n04.05.2013;3;7;18;29;35;41;9\n", false,
       "99 ", 9},
      {"headerless before May 2013", "27.04.2013;3;7;18;29;35;41;9\n", false, "9 "},
      {"headerless since May 2013", "04.05.2013;3;7;18;29;35;41;9\n", false, "99 ", 9},
      {"only with a supplementary number: kept", zz + "27.04.2013;3;7;18;29;35;41;12\n", true, "12 "},
      {"only with a supplementary number: none before May 2013", zz + "27.04.2013;3;7;18;29;35;41;\n", true,
       "", kGap, "keine Zusatzzahl"},
      {"only with a supplementary number: none since", zz + "04.05.2013;3;7;18;29;35;41;5\n", true, "", kGap,
       "keine Zusatzzahl seit dem 04.05.2013"},
  };
  for (const Case& c : cases) {
    PlanOptions options = replacing();
    options.onlyZusatzzahl = c.onlyZusatzzahl;
    ImportPlan p = plan(c.archive, {}, options);
    if (!c.refused.empty()) {
      ASSERT_TRUE(p.refused()) << c.label;
      // Only the start is compared, because the message goes on with a hint about the column.
      EXPECT_TRUE(p.errors.front().starts_with(c.refused)) << c.label << ": " << p.errors.front();
      continue;
    }
    ASSERT_FALSE(p.refused()) << c.label << ": " << p.errors.front();
    if (!c.skipped.empty()) {
      ASSERT_EQ(p.skipped.size(), 1u) << c.label;
      EXPECT_EQ(p.skipped[0].reason, c.skipped) << c.label;
      // The only draw was skipped, so plan.added is empty and planImport returns before
      // planWrites.
      EXPECT_TRUE(p.writes.empty()) << c.label;
      continue;
    }
    ASSERT_TRUE(p.skipped.empty()) << c.label << ": " << p.skipped[0].reason;
    // Pads a one-digit field to its stored width: "9 " becomes " 9 ", while "12 " and "99 " stay
    // as they are.
    std::string seventh = c.seventh.size() < 3 ? " " + c.seventh : c.seventh;
    EXPECT_EQ(*written(p, "fsa49.dat"), kNumbers + seventh + "\r\n") << c.label;
    // A gap alone does not create a Superzahl file when none exists. A Superzahl of 0 is a known
    // value and must create one, so 0 must not be treated as missing.
    if (c.superzahl == kGap) {
      EXPECT_EQ(written(p, "fsa49.sz"), nullptr) << c.label;
    } else {
      // One added draw gives a file with one entry.
      EXPECT_EQ(*written(p, "fsa49.sz"), formatSuperzahlFile({static_cast<std::int16_t>(c.superzahl)}))
          << c.label;
    }
  }
}

TEST(ImportPlan, ExtendsAfterTheCutAndWritesTheBackupPairFirst) {
  // The Superzahl file has one entry for two stored lines, so it is shorter than the history it
  // belongs to.
  ExistingFiles existing{kStored, "21-04-2012\r\n", " 4 \r\n"};
  ImportPlan p = plan(kArchive, existing, {});
  ASSERT_FALSE(p.refused()) << p.errors.front();
  EXPECT_EQ(names(p), (std::vector<std::string>{"datum.bak", "fsa49.bak", "fsa49.dat", "fsa49.sz", "fsa49.zd",
                                                "datum.dat"}));
  EXPECT_EQ(*written(p, "datum.bak"), "21-04-2012\r\n");
  EXPECT_EQ(*written(p, "fsa49.bak"), kStored);
  EXPECT_EQ(*written(p, "fsa49.dat"), kStored + kNewLines);
  EXPECT_EQ(*written(p, "fsa49.sz"), " 4 \r\n99 \r\n99 \r\n99 \r\n");
  EXPECT_EQ(*written(p, "datum.dat"), "05-05-2012\r\n");
  EXPECT_EQ(p.existingDraws, 2);
  // The draws of 14.04. and 21.04. both lie up to the cut and have their six numbers in the file.
  // The archive lists the first as 9;2;17..., which matches because both sides are sorted before
  // they are compared.
  EXPECT_EQ(p.notNewer, 2);  // 21.04. itself is not newer than the cut
  // The backup pair is written as one group, the rest as another.
  for (const FileWrite& write : p.writes) {
    EXPECT_EQ(write.backup, write.name.ends_with(".bak")) << write.name;
  }
}

// Entry i of the dates file is the date of line i: the dates of the new
// draws follow those kept, and lines stored without a date stay unknown.
TEST(ImportPlan, WritesTheDatesOfTheNewDrawsBehindTheKnownOnes) {
  ExistingFiles undated{kStored, "21-04-2012\r\n", std::nullopt};
  ImportPlan p = plan(kArchive, undated, {});
  ASSERT_FALSE(p.refused()) << p.errors.front();
  // Two stored lines without a known date get 00-00-0000 each, so the new dates land at entries 3
  // and 4, the positions of their lines.
  EXPECT_EQ(*written(p, "fsa49.zd"), "00-00-0000\r\n00-00-0000\r\n28-04-2012\r\n05-05-2012\r\n");

  ExistingFiles dated{kStored, "21-04-2012\r\n", std::nullopt, "14-04-2012\r\n21-04-2012\r\n31-12-2099\r\n"};
  p = plan(kArchive, dated, {});
  ASSERT_FALSE(p.refused()) << p.errors.front();
  EXPECT_EQ(*written(p, "fsa49.zd"), "14-04-2012\r\n21-04-2012\r\n28-04-2012\r\n05-05-2012\r\n")
      << "an entry beyond the history is dropped";

  // The second date uses dots where the file format has hyphens, which is enough to refuse the
  // extension.
  ExistingFiles damaged{kStored, "21-04-2012\r\n", std::nullopt, "14-04-2012\r\n21.04.2012\r\n"};
  p = plan(kArchive, damaged, {});
  ASSERT_TRUE(p.refused());
  // This is the first error because the history is read before the dates file and is sound here.
  EXPECT_EQ(p.errors.front(),
            "fsa49.zd ist beschädigt (Zeile 2: kein Datum TT-MM-JJJJ); mit --replace neu aufbauen oder "
            "zuerst reparieren");
  EXPECT_TRUE(p.writes.empty());
}

// Entry i of the Superzahl file belongs to line i of the history: the
// current file is cut or filled to the stored draws, then the new draws'
// Superzahlen follow.
TEST(ImportPlan, WritesTheSuperzahlFileAlignedToTheHistory) {
  // The 12 of 27.04.2013 is a supplementary number and gives the entry 99; the 8 of 04.05.2013,
  // from the same combined column, is a Superzahl and gives the entry 8.
  const std::string archive =
      "Datum;Z1;Z2;Z3;Z4;Z5;Z6;ZZ/SZ\n"
      "04.05.2013;3;7;18;29;35;41;8\n"
      "27.04.2013;3;7;18;29;35;41;12\n";
  struct Case {
    std::string label;
    std::optional<std::string> current;
    std::string written;
    std::string error = "";
  };
  const Case cases[] = {
      {"no Superzahl file yet: made for the new draw's", std::nullopt, "99 \r\n99 \r\n99 \r\n 8 \r\n"},
      {"a shorter one: the later stored draws are unknown", "99 \r\n", "99 \r\n99 \r\n99 \r\n 8 \r\n"},
      {"one as long as the history", " 1 \r\n 2 \r\n", " 1 \r\n 2 \r\n99 \r\n 8 \r\n"},
      {"a longer one: its extra entries belong to no draw", " 1 \r\n 2 \r\n 3 \r\n 4 \r\n",
       " 1 \r\n 2 \r\n99 \r\n 8 \r\n"},
      {"a damaged one refuses", " 1 \r\n42 \r\n", "", "fsa49.sz ist beschädigt (Zeile 2)"},
  };
  for (const Case& c : cases) {
    // The cut of 20.04.2013 lies before both archive draws, so each plan keeps two lines and adds
    // two: four entries, however long the current Superzahl file is.
    ExistingFiles existing{kStored, "20-04-2013\r\n", c.current};
    ImportPlan p = plan(archive, existing, {});
    if (!c.error.empty()) {
      ASSERT_TRUE(p.refused()) << c.label;
      EXPECT_TRUE(p.errors.front().starts_with(c.error)) << c.label << ": " << p.errors.front();
      continue;
    }
    ASSERT_FALSE(p.refused()) << c.label << ": " << p.errors.front();
    EXPECT_EQ(*written(p, "fsa49.sz"), c.written) << c.label;
  }
}

TEST(ImportPlan, OneDirectoryHoldsOneEdition) {
  EXPECT_EQ(otherHistoryNames("fsa49.dat"),
            (std::vector<std::string>{"fmi49.dat", "fmi49.bak", "fmi49.ini", "fmi49.sz"}));
  EXPECT_EQ(otherHistoryNames("fmi49.dat"),
            (std::vector<std::string>{"fsa49.dat", "fsa49.bak", "fsa49.ini", "fsa49.sz"}));
  // A name that belongs to no edition excludes neither of them, so the four names of both are
  // returned.
  EXPECT_EQ(otherHistoryNames("probe.dat").size(), 8u);

  ExistingFiles existing;
  // A single file of the other edition is enough to refuse, even without its evaluation file.
  existing.otherHistoryFiles = {"fsa49.ini"};
  // Replacing does not lift the refusal: checkOneEdition runs before planImport looks at the
  // archive or at the replace option.
  PlanOptions wednesday = replacing();
  wednesday.edition = Edition::wednesday;
  wednesday.evaluationFileName = "fmi49.dat";
  ImportPlan p = plan(kArchive, existing, wednesday);
  ASSERT_TRUE(p.refused());
  EXPECT_TRUE(p.errors.front().starts_with("hier liegt schon die Samstagsausgabe (fsa49.ini)"))
      << p.errors.front();
  EXPECT_TRUE(p.writes.empty());
}

TEST(ImportPlan, ChoosesTheCutFromAfterOrTheDateFile) {
  struct Case {
    std::string label;
    std::optional<std::string> dateFile;
    std::optional<ArchiveDate> after;
    std::vector<std::string> added;
    std::string error;  // start of the first error, if refused
  };
  const Case cases[] = {
      {"date file", "14-04-2012\r\n", std::nullopt, {"21.04.2012", "28.04.2012", "05.05.2012"}, ""},
      {"--after wins over the date file",
       "14-04-2012\r\n",
       ArchiveDate{2012, 4, 21},
       {"28.04.2012", "05.05.2012"},
       ""},
      {"--after without a date file",
       std::nullopt,
       ArchiveDate{2012, 4, 13},
       {"14.04.2012", "21.04.2012", "28.04.2012", "05.05.2012"},
       ""},
      {"nothing newer", "05-05-2012\r\n", std::nullopt, {}, ""},
      {"no date file", std::nullopt, std::nullopt, {}, "datum.dat fehlt"},
      {"unreadable date file", "heute\r\n", std::nullopt, {}, "datum.dat enthält kein Datum"},
  };
  // Past the cut the date alone decides. With a date file of 14.04.2012 the draw of 21.04.2012 is
  // added although kStored has its numbers; the stored lines only tell notNewer from notInFile for
  // draws up to the cut.
  for (const Case& c : cases) {
    PlanOptions options;
    options.after = c.after;
    ImportPlan p = plan(kArchive, {kStored, c.dateFile}, options);
    if (c.error.empty()) {
      ASSERT_FALSE(p.refused()) << c.label << ": " << p.errors.front();
      EXPECT_EQ(addedDates(p), c.added) << c.label;
      EXPECT_EQ(p.writes.empty(), c.added.empty()) << c.label;
      // Holds for "nothing newer" too: with the cut at 05.05.2012, two draws count as notNewer and
      // two as notInFile, so the archive did contain draws of this history.
      EXPECT_TRUE(p.usable()) << c.label;
    } else {
      ASSERT_TRUE(p.refused()) << c.label;
      EXPECT_TRUE(p.errors.front().starts_with(c.error)) << c.label << ": " << p.errors.front();
      EXPECT_TRUE(p.writes.empty()) << c.label;
    }
  }
}

// Without "datum.dat" there is no old date to back up, so the date given with --after takes its
// place in "datum.bak", beside the backup of the evaluation file.
TEST(ImportPlan, AfterWithoutADateFileStillWritesAWholeBackupPair) {
  PlanOptions options;
  options.after = ArchiveDate{2012, 4, 21};
  ImportPlan p = plan(kArchive, {kStored, std::nullopt}, options);
  ASSERT_FALSE(p.refused());
  ASSERT_NE(written(p, "datum.bak"), nullptr);
  EXPECT_EQ(*written(p, "datum.bak"), "21-04-2012\r\n");
}

TEST(ImportPlan, SelectsTheEditionsWeekdayAndTheDateRange) {
  struct Case {
    std::string label;
    Edition edition;
    std::optional<ArchiveDate> from, to;
    std::vector<std::string> added;
  };
  const Case cases[] = {
      {"Saturday", Edition::saturday, {}, {}, {"14.04.2012", "21.04.2012", "28.04.2012", "05.05.2012"}},
      {"Wednesday", Edition::wednesday, {}, {}, {"02.05.2012"}},
      {"from is inclusive", Edition::saturday, ArchiveDate{2012, 4, 28}, {}, {"28.04.2012", "05.05.2012"}},
      {"to is inclusive", Edition::saturday, {}, ArchiveDate{2012, 4, 21}, {"14.04.2012", "21.04.2012"}},
      {"both", Edition::saturday, ArchiveDate{2012, 4, 15}, ArchiveDate{2012, 4, 27}, {"21.04.2012"}},
  };
  for (const Case& c : cases) {
    // Only the edition is changed, not the file name, since the weekday alone selects the draws.
    PlanOptions options = replacing();
    options.edition = c.edition;
    options.from = c.from;
    options.to = c.to;
    ImportPlan p = plan(kArchive, {}, options);
    ASSERT_FALSE(p.refused()) << c.label;
    EXPECT_EQ(addedDates(p), c.added) << c.label;
  }
}

TEST(ImportPlan, KeepsTheStoredBytesAndEndsTheirLastLine) {
  // stored is the current evaluation file byte for byte; kept is the part of the new file that
  // must stand before the added lines.
  struct Case {
    std::string label;
    std::string stored;
    std::string kept;
  };
  const Case cases[] = {
      {"last line without CR LF", " 1 11 22 33 44 49 40 ", " 1 11 22 33 44 49 40 \r\n"},
      {"Ctrl-Z after the last line", " 1 11 22 33 44 49 40 \r\n\x1a", " 1 11 22 33 44 49 40 \r\n"},
      {"empty file", "", ""},
      // A lone CR ends the line for every reader; CR LF behind it would make
      // an empty line that the program refuses at its next start.
      {"last line ended by a lone CR", " 1 11 22 33 44 49 40 \r", " 1 11 22 33 44 49 40 \r\n"},
  };
  for (const Case& c : cases) {
    ImportPlan p = plan(kArchive, {c.stored, "21-04-2012\r\n"}, {});
    ASSERT_FALSE(p.refused()) << c.label << ": " << p.errors.front();
    EXPECT_EQ(*written(p, "fsa49.dat"), c.kept + kNewLines) << c.label;
    // The backup takes the bytes unchanged, Ctrl-Z or missing line end included; only the extended
    // file has its end put in order. An empty file exists all the same, so it is extended and
    // backed up too.
    EXPECT_EQ(*written(p, "fsa49.bak"), c.stored) << c.label;
    EXPECT_NO_THROW(parseHistory(*written(p, "fsa49.dat"), "fsa49.dat")) << c.label;
  }
}

TEST(ImportPlan, ADamagedFileIsNeverExtendedButCanBeReplaced) {
  // The first line has only six numbers, so parseHistory rejects the file although its second line
  // is sound.
  const std::string damaged = " 1 11 22 33 44 49 \r\n 2  9 17 22 30 44  8 \r\n";
  ImportPlan extend = plan(kArchive, {damaged, "21-04-2012\r\n"}, {});
  ASSERT_TRUE(extend.refused());
  EXPECT_TRUE(extend.errors.front().starts_with("fsa49.dat ist beschädigt")) << extend.errors.front();
  EXPECT_TRUE(extend.writes.empty());

  // The Superzahl file "x" is unreadable as well, yet nothing is refused: a new build does not
  // parse the current files, it only copies the evaluation file to its backup.
  ImportPlan replace = plan(kArchive, {damaged, "21-04-2012\r\n", "x\r\n"}, replacing());
  ASSERT_FALSE(replace.refused()) << replace.errors.front();
  EXPECT_EQ(*written(replace, "fsa49.bak"), damaged);
  EXPECT_EQ(addedDates(replace),
            (std::vector<std::string>{"14.04.2012", "21.04.2012", "28.04.2012", "05.05.2012"}));
}

TEST(ImportPlan, RefusesTheWholeImportForAnyMalformedLine) {
  ImportPlan p = plan(kArchive + "12.05.2012;1;2;3;4;5;99;6\n", {}, replacing());
  ASSERT_TRUE(p.refused());
  // The whole vector is compared, so the four good Saturday draws must not lead to further errors.
  EXPECT_EQ(p.errors, (std::vector<std::string>{"Zeile 7: Gewinnzahl \"99\" ungültig"}));
  EXPECT_TRUE(p.writes.empty());

  // A large damaged archive lists its first lines and counts the others.
  std::string damaged = kArchive;
  // The parser keeps the first kKeptLines problems and counts the rest. The 30 bad lines therefore
  // give kKeptLines messages and one summary line for the 10 left over.
  for (int i = 0; i < 30; ++i) damaged += "12.05.2012;1;2;3;4;5;99;6\n";
  ImportPlan many = plan(damaged, {}, replacing());
  ASSERT_EQ(many.errors.size(), kKeptLines + 1);
  EXPECT_EQ(many.errors.back(), "und 10 weitere fehlerhafte Zeilen");
  std::string oneMore = kArchive;
  // The "<=" appends kKeptLines + 1 bad lines, so exactly one is left out and the summary must use
  // the singular.
  for (std::size_t i = 0; i <= kKeptLines; ++i) oneMore += "12.05.2012;1;2;3;4;5;99;6\n";
  EXPECT_EQ(plan(oneMore, {}, replacing()).errors.back(), "und 1 weitere fehlerhafte Zeile");
}

TEST(ImportPlan, CountsRepeatsOnceAndRefusesContradictingOnes) {
  ImportPlan same = plan(kArchive + "05.05.2012;3;7;18;29;35;41;12\n", {}, replacing());
  ASSERT_FALSE(same.refused());
  EXPECT_EQ(same.duplicates, 1);
  EXPECT_EQ(same.added.size(), 4u);

  // The first line differs in one winning number, the second only in its missing supplementary
  // number; either is a contradiction.
  for (const char* other : {"05.05.2012;3;7;18;29;35;42;12\n", "05.05.2012;3;7;18;29;35;41;\n"}) {
    ImportPlan p = plan(kArchive + other, {}, replacing());
    ASSERT_TRUE(p.refused()) << other;
    EXPECT_EQ(p.errors.front(), "Zeile 7: Ziehung vom 05.05.2012 widerspricht Zeile 2");
  }
}

TEST(ImportPlan, RefusesMoreLinesThanTheProgramReads) {
  std::string full;
  // Two archive draws are newer than the cut: 9997 + 2 = 9999 lines just fit, and one more stored
  // line makes 10000. The filler lines may be identical, since existingDraws counts lines and not
  // distinct draws.
  for (int i = 0; i < 9997; ++i) full += " 1  2  3  4  5  6  7 \r\n";
  ImportPlan fits = plan(kArchive, {full, "21-04-2012\r\n"}, {});
  EXPECT_FALSE(fits.refused());
  full += " 1  2  3  4  5  6  7 \r\n";
  ImportPlan over = plan(kArchive, {full, "21-04-2012\r\n"}, {});
  ASSERT_TRUE(over.refused());
  EXPECT_EQ(over.errors.front(), "fsa49.dat hätte 10000 Zeilen; erlaubt sind 9999");
}

TEST(ImportPlan, AnArchiveWithoutADrawOfTheHistoryIsNotUsable) {
  PlanOptions options = replacing();
  // The range is checked before a draw is compared with the file, so the four Saturdays count only
  // as outsideRange. Nothing is added and notNewer and notInFile stay 0, which makes the plan
  // unusable without making it refused.
  options.from = ArchiveDate{2020, 1, 1};
  ImportPlan p = plan(kArchive, {kStored, "21-04-2012\r\n"}, options);
  EXPECT_FALSE(p.refused());
  EXPECT_FALSE(p.usable());
  EXPECT_TRUE(p.writes.empty());
}

// The real histories: an archive made from them, newest draw first and each
// draw's numbers shuffled into some drawing order, must give back the very
// same evaluation file and date file.
class RealHistory : public ::testing::TestWithParam<const char*> {};

TEST_P(RealHistory, RoundTripsThroughACsvArchive) {
  const std::string dir = lotto49::testing::sharedDataDir();
  std::string base = dir.empty() ? "" : dir + "/" + GetParam();
  std::string dat = base.empty() ? "" : readWhole(base + "-real.dat");
  if (dat.empty()) GTEST_SKIP() << lotto49::testing::kNoSharedData;
  std::string dates = readWhole(base + "-real.dates");
  std::string datum = readWhole(base + "-real.datum");

  std::istringstream lines(dat), dateLines(dates);
  std::vector<std::string> rows;
  // A fixed seed makes a failure repeatable with the same build.
  std::mt19937 random(49);
  std::string line, date;
  // Line i of the dates file belongs to line i of the history, so both are read in step.
  while (std::getline(lines, line) && std::getline(dateLines, date)) {
    std::istringstream numbers(line);
    std::vector<int> n(7);
    for (int& v : n) numbers >> v;
    // Only the first six are shuffled; the seventh field must stay in its own column.
    std::shuffle(n.begin(), n.begin() + 6, random);
    // Turns a date such as 2012-04-21 into 21.04.2012.
    std::string row = date.substr(8, 2) + "." + date.substr(5, 2) + "." + date.substr(0, 4);
    for (int v : n) row += ";" + std::to_string(v);
    // The random digit must not show up in the evaluation file: before 4 May 2013 this column is
    // not used, and from then on it goes to the Superzahl file. There it also takes precedence
    // over the seventh field, so a stored 99 is not judged as a Superzahl.
    rows.push_back(row + ";" + std::to_string(random() % 10));  // a Superzahl column
  }
  std::string archive = "Datum;Zahl 1;Zahl 2;Zahl 3;Zahl 4;Zahl 5;Zahl 6;Zusatzzahl;Superzahl\n";
  for (auto it = rows.rbegin(); it != rows.rend(); ++it) archive += *it + "\n";

  PlanOptions options = replacing();
  options.edition = std::string(GetParam()) == "fmi49" ? Edition::wednesday : Edition::saturday;
  options.evaluationFileName = std::string(GetParam()) + ".dat";
  ImportPlan p = plan(archive, {}, options);
  ASSERT_FALSE(p.refused()) << p.errors.front();
  EXPECT_EQ(p.otherWeekday, 0);
  EXPECT_TRUE(p.skipped.empty());
  EXPECT_EQ(*written(p, options.evaluationFileName), dat);
  EXPECT_EQ(*written(p, "datum.dat"), datum);

  // Extending the first half with the whole archive gives the same file.
  std::size_t half = 0;
  // Each step moves to the start of the next line, so half ends as the length of the first 500
  // lines. The history must have at least that many, as rows[499] below also requires.
  for (int i = 0; i < 500; ++i) half = dat.find('\n', half) + 1;
  // Each row begins with its date as TT.MM.JJJJ; row 499 is the last of the 500 lines kept, so its
  // date is the cut.
  std::string halfDate = rows[499].substr(0, 10);
  std::string cut =
      halfDate.substr(0, 2) + "-" + halfDate.substr(3, 2) + "-" + halfDate.substr(6, 4) + "\r\n";
  options.replace = false;
  // Up to the cut the archive repeats what the file has; only the draws after it may be added, or
  // the result would differ from the full history.
  ImportPlan extended = plan(archive, {dat.substr(0, half), cut}, options);
  ASSERT_FALSE(extended.refused()) << extended.errors.front();
  EXPECT_EQ(extended.existingDraws, 500);
  EXPECT_EQ(*written(extended, options.evaluationFileName), dat);
}

// The parameter serves as the base name of both the shared data files and the evaluation file, and
// it selects the edition.
INSTANTIATE_TEST_SUITE_P(BothEditions, RealHistory, ::testing::Values("fsa49", "fmi49"));

}  // namespace
}  // namespace lotto49::importer
