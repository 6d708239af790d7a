// The import on the real draws: the history of 1991 to April 2013 extended
// by the archive of every draw since May 2013, in each shape an archive of
// them comes in. The expected files are built here from the data directly.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <numeric>
#include <random>
#include <sstream>

#include "edges/fake_file_system.h"
#include "import_command.h"
#include "support/test_app.h"

namespace lotto49::importer {
namespace {

using lotto49::testing::readWhole;

// Cuts at each separator and drops a trailing '\r', so CRLF and LF files give the same parts.
// Empty parts in the middle are kept, but a final line break adds none: "a\r\n\r\nb\n" gives "a",
// "" and "b".
std::vector<std::string> split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::istringstream stream(text);
  for (std::string part; std::getline(stream, part, separator);) {
    if (!part.empty() && part.back() == '\r') part.pop_back();
    parts.push_back(part);
  }
  return parts;
}

// Pads to two places and adds one space, the column form the expected files are compared in: 7
// becomes " 7 " and 12 becomes "12 ".
std::string field(int value) {
  char buffer[8];
  std::snprintf(buffer, sizeof buffer, "%2d ", value);
  return buffer;
}

struct Edition {
  const char* stem;         // "fsa49"
  // Compared as is with the second CSV field, so it must be spelled as it is there. It also names
  // the test instance.
  const char* day;          // the CSV's weekday column
  std::size_t storedDraws;  // in the real history up to April 2013
  // Put before the case's own arguments on the command line.
  std::vector<std::string> args;
};

// One draw as an archive row: German date, six numbers, seventh value.
struct Row {
  std::string date;
  std::vector<int> numbers;
  int seventh;
};

struct RealData {
  std::string history, dateFile, csv;
  std::vector<Row> old;                             // the history's draws, with their Zusatzzahl
  std::vector<Row> today;                           // the CSV's draws of the edition, with their Superzahl
  std::string full, fullSuperzahlen, fullDateFile;  // the history after the import
};

// Reads the shared files and builds the expected result without calling the importer, so a mistake
// in the importer cannot slip into both sides of the comparison.
RealData load(const std::string& dir, const Edition& edition) {
  RealData data;
  data.history = readWhole(dir + "/" + edition.stem + "-real.dat");
  data.dateFile = readWhole(dir + "/" + edition.stem + "-real.datum");
  data.csv = readWhole(dir + "/lotto-6aus49-2013-2025.csv");
  std::vector<std::string> lines = split(data.history, '\n');
  std::vector<std::string> dates = split(readWhole(dir + "/" + edition.stem + "-real.dates"), '\n');
  // Line i of the history belongs to date i. The shorter file ends the loop, and the test's count
  // of stored draws then shows that something is missing.
  for (std::size_t i = 0; i < lines.size() && i < dates.size(); ++i) {
    std::istringstream numbers(lines[i]);
    Row row;
    row.numbers.resize(6);
    for (int& n : row.numbers) numbers >> n;
    numbers >> row.seventh;
    const std::string& iso = dates[i];
    // Turns the ISO date into the German one: "2013-04-27" becomes "27.04.2013".
    row.date = iso.substr(8, 2) + "." + iso.substr(5, 2) + "." + iso.substr(0, 4);
    data.old.push_back(row);
    // The old draws bring no Superzahl, so each gets a 99 line; that keeps the Superzahl file line
    // for line in step with the history.
    data.fullSuperzahlen += "99 \r\n";
  }
  data.full = data.history;
  std::vector<std::string> rows = split(data.csv, '\n');
  // Starts at 1 to pass over the header row.
  for (std::size_t i = 1; i < rows.size(); ++i) {
    std::vector<std::string> f = split(rows[i], ';');
    // A usable row has nine fields: date, weekday, six numbers and the Superzahl. Rows of the
    // other weekday are left out here, as the import is expected to pass them over.
    if (f.size() != 9 || f[1] != edition.day) continue;
    Row row{f[0], {}, std::stoi(f[8])};
    for (int k = 2; k < 8; ++k) row.numbers.push_back(std::stoi(f[k]));
    for (int n : row.numbers) data.full += field(n);
    // The reverse of the old draws: these have a Superzahl but no Zusatzzahl, so 99 fills the
    // seventh column of the history.
    data.full += "99 \r\n";
    data.fullSuperzahlen += field(row.seventh) + "\r\n";
    // Overwritten for each row, so the last matching row decides: "04.05.2013" would leave
    // "04-05-2013". This relies on the CSV being in ascending order of date.
    data.fullDateFile = f[0].substr(0, 2) + "-" + f[0].substr(3, 2) + "-" + f[0].substr(6) + "\r\n";
    data.today.push_back(row);
  }
  return data;
}

// Writes no weekday and no header, so the result for two lists can simply be joined. A row looks
// like "04.05.2013;1;2;3;4;5;6;7".
std::string csvRows(const std::vector<Row>& rows) {
  std::string text;
  for (const Row& row : rows) {
    text += row.date;
    for (int n : row.numbers) text += ";" + std::to_string(n);
    text += ";" + std::to_string(row.seventh) + "\r\n";
  }
  return text;
}

// Puts the draws in an array inside an object. The comma after a draw depends on whether another
// follows, because JSON allows none after the last.
std::string superzahlJson(const std::vector<Row>& rows) {
  std::string text = "{\"ziehungen\": [\n";
  for (std::size_t i = 0; i < rows.size(); ++i) {
    text += "  {\"datum\": \"" + rows[i].date + "\", \"zahlen\": [";
    for (std::size_t k = 0; k < 6; ++k) text += (k ? ", " : "") + std::to_string(rows[i].numbers[k]);
    text += "], \"superzahl\": " + std::to_string(rows[i].seventh) + "}";
    text += i + 1 < rows.size() ? ",\n" : "\n";
  }
  return text + "]}\n";
}

// 600 invented draws (six ascending numbers and a supplementary number),
// as a demo history would hold them.
std::string inventedHistory() {
  // A fixed seed repeats the same draws in every run of one build. std::shuffle may order them
  // differently in another standard library, so no expectation may name these numbers.
  std::mt19937 random(49006);
  std::string text;
  for (int line = 0; line < 600; ++line) {
    std::vector<int> pool(49);
    std::iota(pool.begin(), pool.end(), 1);
    std::shuffle(pool.begin(), pool.end(), random);
    // Sorts only the first six. The seventh stays as shuffled and, coming from the same pool,
    // differs from all of them.
    std::sort(pool.begin(), pool.begin() + 6);
    Draw draw{};
    for (std::size_t k = 0; k < 7; ++k) draw[k] = static_cast<std::int16_t>(pool[k]);
    text += formatDrawLine(draw);
  }
  return text;
}

class RealArchive : public ::testing::TestWithParam<Edition> {};

// Runs every case against its own in-memory file system and compares exit code, last output line
// and the files left behind. Without the shared data the test is skipped, not failed.
TEST_P(RealArchive, ImportsSinceMay2013InEveryShape) {
  const std::string dir = lotto49::testing::sharedDataDir();
  const Edition& edition = GetParam();
  if (dir.empty() || readWhole(dir + "/lotto-6aus49-2013-2025.csv").empty() ||
      readWhole(dir + "/" + edition.stem + "-real.dat").empty()) {
    GTEST_SKIP() << lotto49::testing::kNoSharedData;
  }
  const RealData data = load(dir, edition);
  // These two counts come first because the summaries below are built on them: 661 draws of the
  // edition, and 1322 CSV rows with the other weekday's 661.
  ASSERT_EQ(data.old.size(), edition.storedDraws);
  ASSERT_EQ(data.today.size(), 661u);
  const std::string dat = std::string(edition.stem) + ".dat";
  const std::string sz = std::string(edition.stem) + ".sz";
  // The seventh column changes its meaning inside this series: Zusatzzahl in the old draws,
  // Superzahl in the later ones. The import has to tell them apart without a weekday column.
  const std::string series = csvRows(data.old) + csvRows(data.today);

  // What the file system holds before the import: the history up to April 2013, the finished
  // result, nothing, or the invented draws.
  enum class Start { real, imported, empty, invented };
  struct Case {
    std::string label;
    std::vector<std::string> args;
    std::string archive;
    Start start;
    int exit;
    std::string summary;
  };
  const Case cases[] = {
      {"the CSV extends the real history",
       {},
       data.csv,
       Start::real,
       kExitOk,
       "Ergebnis: 1322 Ziehungen gelesen, 661 neu, 0 schon vorhanden, 661 übergangen (661 "
       "anderer Wochentag)."},
      {"an up-to-date history stays as it is",
       {},
       data.csv,
       Start::imported,
       kExitOk,
       "Ergebnis: 1322 Ziehungen gelesen, 0 neu, 661 schon vorhanden, 661 übergangen (661 "
       "anderer Wochentag)."},
      {"the Superzahl as JSON",
       {},
       superzahlJson(data.today),
       Start::real,
       kExitOk,
       "Ergebnis: 661 Ziehungen gelesen, 661 neu, 0 schon vorhanden, 0 übergangen."},
      {"the whole series in one ZZ/SZ column",
       {"--replace"},
       "Datum;Z1;Z2;Z3;Z4;Z5;Z6;ZZ/SZ\r\n" + series,
       Start::empty,
       kExitOk,
       "Ergebnis: " + std::to_string(data.old.size() + 661) + " Ziehungen gelesen, " +
           std::to_string(data.old.size() + 661) + " neu, 0 schon vorhanden, 0 übergangen."},
      {"the whole series without a header",
       {"--replace"},
       series,
       Start::empty,
       kExitOk,
       "Ergebnis: " + std::to_string(data.old.size() + 661) + " Ziehungen gelesen, " +
           std::to_string(data.old.size() + 661) + " neu, 0 schon vorhanden, 0 übergangen."},
      // Invented draws dated after the archive: neither up to date nor
      // extended, and not one of them is "schon vorhanden".
      {"an invented history dated after the archive",
       {},
       data.csv,
       Start::invented,
       kExitRefused,
       "Ergebnis: 1322 Ziehungen gelesen, 0 neu, 0 schon vorhanden, 1322 übergangen (661 "
       "anderer Wochentag, 661 bis 19.12.2026, aber nicht in der Auswertedatei)."},
      {"no usable draw: only draws with a Zusatzzahl wanted",
       {"--only-zusatzzahl"},
       data.csv,
       Start::real,
       kExitRefused,
       "Ergebnis: 1322 Ziehungen gelesen, 0 neu, 0 schon vorhanden, 1322 übergangen (661 "
       "anderer Wochentag, 661 ohne Zusatzzahl)."},
  };
  for (const Case& c : cases) {
    // Created anew for each case, so no case sees files written by another.
    FakeFileSystem fs;
    if (c.start == Start::real) {
      fs.put(dat, data.history);
      fs.put("datum.dat", data.dateFile);
    } else if (c.start == Start::invented) {
      fs.put(dat, inventedHistory());
      // Later than every draw of the archive, which is what makes the import refuse this history;
      // the summary quotes the same date.
      fs.put("datum.dat", "19-12-2026\r\n");
    } else if (c.start == Start::imported) {
      fs.put(dat, data.full);
      fs.put(sz, data.fullSuperzahlen);
      fs.put("datum.dat", data.fullDateFile);
    }
    // Taken before the run, to prove later that nothing was written.
    const auto before = fs.files();
    std::vector<std::string> args = edition.args;
    args.insert(args.end(), c.args.begin(), c.args.end());
    args.push_back("archiv");
    ParsedCommandLine parsed = parseCommandLine(args);
    // Stops here on a parse error, since the next step dereferences the command line.
    ASSERT_TRUE(parsed.commandLine) << parsed.error;
    std::ostringstream out, err;
    EXPECT_EQ(runImport(*parsed.commandLine, fs, c.archive, out, err), c.exit) << c.label << "\n"
                                                                               << err.str();
    std::string shown = out.str();
    // Removes the final line break, so that rfind finds the one before the last line and the
    // summary alone is compared.
    shown.pop_back();
    EXPECT_EQ(shown.substr(shown.rfind('\n') + 1), c.summary) << c.label;
    // A refused import and one that finds nothing new must leave every file as it was, and must
    // create none.
    if (c.exit != kExitOk || c.start == Start::imported) {
      EXPECT_EQ(fs.files(), before) << c.label;
      continue;
    }
    // Byte for byte the same whether the history was extended or built from nothing with
    // --replace, so one set of expected files serves all successful cases.
    EXPECT_EQ(fs.get(dat), data.full) << c.label;
    EXPECT_EQ(fs.get(sz), data.fullSuperzahlen) << c.label;
    EXPECT_EQ(fs.get("datum.dat"), data.fullDateFile) << c.label;
  }
}

// Saturday needs no edition argument here, Wednesday is chosen with "--edition mi". The weekday
// serves as the instance name, which may hold only letters and digits.
INSTANTIATE_TEST_SUITE_P(Editions, RealArchive,
                         ::testing::Values(Edition{"fsa49", "Sa", 1081, {}},
                                           Edition{"fmi49", "Mi", 1085, {"--edition", "mi"}}),
                         [](const auto& info) { return std::string(info.param.day); });

}  // namespace
}  // namespace lotto49::importer
