#include "import_plan.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>

#include <gtest/gtest.h>


namespace lotto49::importer {
namespace {

std::vector<std::string> names(const ImportPlan& plan) {
  std::vector<std::string> out;
  for (const FileWrite& write : plan.writes) out.push_back(write.name);
  return out;
}

const std::string* written(const ImportPlan& plan, const std::string& name) {
  for (const FileWrite& write : plan.writes) {
    if (write.name == name) return &write.bytes;
  }
  return nullptr;
}

std::vector<std::string> addedDates(const ImportPlan& plan) {
  std::vector<std::string> out;
  for (const AddedDraw& added : plan.added) out.push_back(germanDate(added.date));
  return out;
}

ImportPlan plan(const std::string& archive, const ExistingFiles& existing,
                const PlanOptions& options) {
  return planImport(parseArchive(archive), existing, options);
}

PlanOptions replacing() {
  PlanOptions options;
  options.replace = true;
  return options;
}

// Two Saturdays already stored, 13.04. and 20.04.2013.
const std::string kStored =
    " 2  9 17 22 30 44  8 \r\n"
    " 1 11 22 33 44 49 40 \r\n";
const std::string kArchive =
    "Datum;Z1;Z2;Z3;Z4;Z5;Z6;ZZ\n"
    "04.05.2013;41;7;18;3;29;35;12\n"  // Saturday
    "01.05.2013;2;9;17;22;30;44;8\n"   // Wednesday
    "27.04.2013;16;5;33;48;21;10;\n"   // Saturday, no supplementary number
    "20.04.2013;1;11;22;33;44;49;40\n"
    "13.04.2013;9;2;17;22;30;44;8\n";

TEST(ImportPlan, BuildsSortedLinesWithTheSupplementaryNumberLastAndTheNewestDate) {
  ImportPlan p = plan(kArchive, {}, replacing());
  ASSERT_FALSE(p.refused()) << p.errors.front();
  EXPECT_EQ(names(p), (std::vector<std::string>{"fsa49.dat", "datum.dat"}));
  EXPECT_EQ(*written(p, "fsa49.dat"),
            " 2  9 17 22 30 44  8 \r\n"
            " 1 11 22 33 44 49 40 \r\n"
            " 3  7 18 29 35 41 12 \r\n");
  EXPECT_EQ(*written(p, "datum.dat"), "04-05-2013\r\n");
  EXPECT_EQ(p.otherWeekday, 1);
  ASSERT_EQ(p.skipped.size(), 1u);
  EXPECT_EQ(germanDate(p.skipped[0].date), "27.04.2013");
  EXPECT_EQ(p.skipped[0].line, 4);
  EXPECT_EQ(p.skipped[0].reason, "keine Zusatzzahl");
}

TEST(ImportPlan, SkipsEveryKindOfInvalidSupplementaryNumberWithItsReason) {
  const std::string archive =
      "04.05.2013,3,7,18,29,35,41,\n"
      "27.04.2013,3,7,18,29,35,41,50\n"
      "20.04.2013,3,7,18,29,35,41,0\n"
      "13.04.2013,3,7,18,29,35,41,18\n"
      "06.04.2013,3,7,18,29,35,41,x\n"
      "30.03.2013,3,7,18,29,35,41,1\n";
  ImportPlan p = plan(archive, {}, replacing());
  ASSERT_FALSE(p.refused());
  std::vector<std::string> reasons;
  for (const SkippedDraw& s : p.skipped) reasons.push_back(germanDate(s.date) + " " + s.reason);
  EXPECT_EQ(reasons, (std::vector<std::string>{
                         "06.04.2013 Zusatzzahl \"x\" ungültig",
                         "13.04.2013 Zusatzzahl 18 ist zugleich Gewinnzahl",
                         "20.04.2013 Zusatzzahl \"0\" ungültig",
                         "27.04.2013 Zusatzzahl \"50\" ungültig",
                         "04.05.2013 keine Zusatzzahl",
                     }));
  EXPECT_EQ(addedDates(p), (std::vector<std::string>{"30.03.2013"}));
}

TEST(ImportPlan, ExtendsAfterTheCutAndWritesTheBackupPairFirst) {
  ExistingFiles existing{kStored, "20-04-2013\r\n"};
  ImportPlan p = plan(kArchive, existing, {});
  ASSERT_FALSE(p.refused()) << p.errors.front();
  EXPECT_EQ(names(p),
            (std::vector<std::string>{"datum.bak", "fsa49.bak", "fsa49.dat", "datum.dat"}));
  EXPECT_EQ(*written(p, "datum.bak"), "20-04-2013\r\n");
  EXPECT_EQ(*written(p, "fsa49.bak"), kStored);
  EXPECT_EQ(*written(p, "fsa49.dat"), kStored + " 3  7 18 29 35 41 12 \r\n");
  EXPECT_EQ(*written(p, "datum.dat"), "04-05-2013\r\n");
  EXPECT_EQ(p.existingDraws, 2);
  EXPECT_EQ(p.notNewer, 2);  // 20.04. itself is not newer than the cut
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
      {"date file", "13-04-2013\r\n", std::nullopt, {"20.04.2013", "04.05.2013"}, ""},
      {"--after wins over the date file", "13-04-2013\r\n", ArchiveDate{2013, 4, 20},
       {"04.05.2013"}, ""},
      {"--after without a date file", std::nullopt, ArchiveDate{2013, 4, 12},
       {"13.04.2013", "20.04.2013", "04.05.2013"}, ""},
      {"nothing newer", "04-05-2013\r\n", std::nullopt, {}, ""},
      {"no date file", std::nullopt, std::nullopt, {}, "datum.dat fehlt"},
      {"unreadable date file", "heute\r\n", std::nullopt, {}, "datum.dat enthält kein Datum"},
  };
  for (const Case& c : cases) {
    PlanOptions options;
    options.after = c.after;
    ImportPlan p = plan(kArchive, {kStored, c.dateFile}, options);
    if (c.error.empty()) {
      ASSERT_FALSE(p.refused()) << c.label << ": " << p.errors.front();
      EXPECT_EQ(addedDates(p), c.added) << c.label;
      EXPECT_EQ(p.writes.empty(), c.added.empty()) << c.label;
    } else {
      ASSERT_TRUE(p.refused()) << c.label;
      EXPECT_TRUE(p.errors.front().starts_with(c.error)) << c.label << ": " << p.errors.front();
      EXPECT_TRUE(p.writes.empty()) << c.label;
    }
  }
}

TEST(ImportPlan, AfterWithoutADateFileStillWritesAWholeBackupPair) {
  PlanOptions options;
  options.after = ArchiveDate{2013, 4, 20};
  ImportPlan p = plan(kArchive, {kStored, std::nullopt}, options);
  ASSERT_FALSE(p.refused());
  ASSERT_NE(written(p, "datum.bak"), nullptr);
  EXPECT_EQ(*written(p, "datum.bak"), "20-04-2013\r\n");
}

TEST(ImportPlan, SelectsTheEditionsWeekdayAndTheDateRange) {
  struct Case {
    std::string label;
    Edition edition;
    std::optional<ArchiveDate> from, to;
    std::vector<std::string> added;
  };
  const Case cases[] = {
      {"Saturday", Edition::saturday, {}, {}, {"13.04.2013", "20.04.2013", "04.05.2013"}},
      {"Wednesday", Edition::wednesday, {}, {}, {"01.05.2013"}},
      {"from is inclusive", Edition::saturday, ArchiveDate{2013, 4, 20}, {},
       {"20.04.2013", "04.05.2013"}},
      {"to is inclusive", Edition::saturday, {}, ArchiveDate{2013, 4, 20},
       {"13.04.2013", "20.04.2013"}},
      {"both", Edition::saturday, ArchiveDate{2013, 4, 14}, ArchiveDate{2013, 5, 3},
       {"20.04.2013"}},
  };
  for (const Case& c : cases) {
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
  struct Case {
    std::string label;
    std::string stored;
    std::string kept;
  };
  const Case cases[] = {
      {"last line without CR LF", " 1 11 22 33 44 49 40 ", " 1 11 22 33 44 49 40 \r\n"},
      {"Ctrl-Z after the last line", " 1 11 22 33 44 49 40 \r\n\x1a",
       " 1 11 22 33 44 49 40 \r\n"},
      {"empty file", "", ""},
      // A lone CR ends the line for every reader; CR LF behind it would make
      // an empty line that the program refuses at its next start.
      {"last line ended by a lone CR", " 1 11 22 33 44 49 40 \r", " 1 11 22 33 44 49 40 \r\n"},
  };
  for (const Case& c : cases) {
    ImportPlan p = plan(kArchive, {c.stored, "20-04-2013\r\n"}, {});
    ASSERT_FALSE(p.refused()) << c.label << ": " << p.errors.front();
    EXPECT_EQ(*written(p, "fsa49.dat"), c.kept + " 3  7 18 29 35 41 12 \r\n") << c.label;
    EXPECT_EQ(*written(p, "fsa49.bak"), c.stored) << c.label;
    EXPECT_NO_THROW(parseHistory(*written(p, "fsa49.dat"), "fsa49.dat")) << c.label;
  }
}

TEST(ImportPlan, ADamagedFileIsNeverExtendedButCanBeReplaced) {
  const std::string damaged = " 1 11 22 33 44 49 \r\n 2  9 17 22 30 44  8 \r\n";
  ImportPlan extend = plan(kArchive, {damaged, "20-04-2013\r\n"}, {});
  ASSERT_TRUE(extend.refused());
  EXPECT_TRUE(extend.errors.front().starts_with("fsa49.dat ist beschädigt"))
      << extend.errors.front();
  EXPECT_TRUE(extend.writes.empty());

  ImportPlan replace = plan(kArchive, {damaged, "20-04-2013\r\n"}, replacing());
  ASSERT_FALSE(replace.refused()) << replace.errors.front();
  EXPECT_EQ(*written(replace, "fsa49.bak"), damaged);
  EXPECT_EQ(addedDates(replace), (std::vector<std::string>{"13.04.2013", "20.04.2013",
                                                           "04.05.2013"}));
}

TEST(ImportPlan, RefusesTheWholeImportForAnyMalformedLine) {
  ImportPlan p = plan(kArchive + "11.05.2013;1;2;3;4;5;99;6\n", {}, replacing());
  ASSERT_TRUE(p.refused());
  EXPECT_EQ(p.errors, (std::vector<std::string>{"Zeile 7: Gewinnzahl \"99\" ungültig"}));
  EXPECT_TRUE(p.writes.empty());
}

TEST(ImportPlan, CountsRepeatedDrawsOnceAndRefusesContradictingOnes) {
  ImportPlan same = plan(kArchive + "04.05.2013;3;7;18;29;35;41;12\n", {}, replacing());
  ASSERT_FALSE(same.refused());
  EXPECT_EQ(same.duplicates, 1);
  EXPECT_EQ(same.added.size(), 3u);

  ImportPlan other = plan(kArchive + "04.05.2013;3;7;18;29;35;42;12\n", {}, replacing());
  ASSERT_TRUE(other.refused());
  EXPECT_EQ(other.errors.front(), "Zeile 7: Ziehung vom 04.05.2013 widerspricht Zeile 2");
}

TEST(ImportPlan, RefusesMoreLinesThanTheProgramReads) {
  std::string full;
  for (int i = 0; i < 9998; ++i) full += " 1  2  3  4  5  6  7 \r\n";
  ImportPlan fits = plan(kArchive, {full, "27-04-2013\r\n"}, {});
  EXPECT_FALSE(fits.refused());
  full += " 1  2  3  4  5  6  7 \r\n";
  ImportPlan over = plan(kArchive, {full, "27-04-2013\r\n"}, {});
  ASSERT_TRUE(over.refused());
  EXPECT_EQ(over.errors.front(), "fsa49.dat hätte 10000 Zeilen; erlaubt sind 9999");
}

TEST(ImportPlan, ABuildWithoutAnyDrawIsRefused) {
  PlanOptions options = replacing();
  options.from = ArchiveDate{2020, 1, 1};
  ImportPlan p = plan(kArchive, {kStored, "20-04-2013\r\n"}, options);
  ASSERT_TRUE(p.refused());
  EXPECT_TRUE(p.writes.empty());
}

// The real histories: an archive made from them, newest draw first and each
// draw's numbers shuffled into some drawing order, must give back the very
// same evaluation file and date file.
class RealHistory : public ::testing::TestWithParam<const char*> {};

std::string readWhole(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

TEST_P(RealHistory, RoundTripsThroughACsvArchive) {
  const char* dir = std::getenv("LOTTO49_SHARED_DATA");
  std::string base = dir ? std::string(dir) + "/" + GetParam() : "";
  std::string dat = base.empty() ? "" : readWhole(base + "-real.dat");
  if (dat.empty()) GTEST_SKIP() << "shared draw histories not available";
  std::string dates = readWhole(base + "-real.dates");
  std::string datum = readWhole(base + "-real.datum");

  std::istringstream lines(dat), dateLines(dates);
  std::vector<std::string> rows;
  std::mt19937 random(49);
  std::string line, date;
  while (std::getline(lines, line) && std::getline(dateLines, date)) {
    std::istringstream numbers(line);
    std::vector<int> n(7);
    for (int& v : n) numbers >> v;
    std::shuffle(n.begin(), n.begin() + 6, random);
    std::string row = date.substr(8, 2) + "." + date.substr(5, 2) + "." + date.substr(0, 4);
    for (int v : n) row += ";" + std::to_string(v);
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
  for (int i = 0; i < 500; ++i) half = dat.find('\n', half) + 1;
  std::string halfDate = rows[499].substr(0, 10);
  std::string cut = halfDate.substr(0, 2) + "-" + halfDate.substr(3, 2) + "-" +
                    halfDate.substr(6, 4) + "\r\n";
  options.replace = false;
  ImportPlan extended = plan(archive, {dat.substr(0, half), cut}, options);
  ASSERT_FALSE(extended.refused()) << extended.errors.front();
  EXPECT_EQ(extended.existingDraws, 500);
  EXPECT_EQ(*written(extended, options.evaluationFileName), dat);
}

INSTANTIATE_TEST_SUITE_P(BothEditions, RealHistory, ::testing::Values("fsa49", "fmi49"));

}  // namespace
}  // namespace lotto49::importer
