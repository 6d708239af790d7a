/*
 * Feeds JSON texts, inline or from fixtures, to parseArchive and parseJsonArchive, then compares
 * the draws and problems that come back, along with their line numbers, which count from 1 within
 * the archive text. Most tests walk a table of cases and stream the case's label, key or bytes
 * into the failure message, so a failing row can be told from its neighbours. Where a result is
 * indexed, an ASSERT on the problems or the size comes first, because it leaves the test before an
 * element that is not there is touched. The last test goes below the archive layer and checks how
 * JsonDocument decodes strings.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "archive.h"
#include "import_test_fixture.h"
#include "json_value.h"

namespace lotto49::importer {
namespace {

// What one parsed draw must look like. The bonus fields are text, so "" means no number while "0"
// is a real Superzahl. The line is the one on which the draw object opens, not where it ends.
struct Expected {
  const char* date;
  std::array<int, 6> numbers;
  const char* supplementary;
  int line;
  const char* superzahl = "";
};

TEST(JsonArchive, ReadsListsOfDrawObjects) {
  struct Case {
    std::string label;
    std::string bytes;
    std::vector<Expected> draws;
  };
  const std::vector<Case> cases = {
      {"top-level list, bonus as list, number or empty list, a Superzahl",
       fixture("draws.json"),
       {{"07.12.1991", {42, 6, 49, 16, 41, 17}, "45", 2},
        {"14.12.1991", {1, 37, 39, 43, 44, 47}, "", 3},
        {"21.12.1991", {8, 12, 30, 32, 45, 49}, "9", 4, "3"}}},
      {"list inside an object, German keys",
       fixture("wrapped.json"),
       {{"04.05.2013", {3, 7, 18, 29, 35, 41}, "12", 4, "5"},
        {"24.04.2013", {5, 10, 16, 21, 33, 48}, "16", 6}}},
      {"the only list of an object, bonus numbers as an object, null bonus",
       R"({"count": 2, "list": [
            {"drawDate": "2013-05-04", "winningNumbers": [3,7,18,29,35,41],
             "bonusNumbers": {"superzahl": 5, "zusatzzahl": 12}},
            {"drawDate": "2013-04-27", "winningNumbers": [5,10,16,21,33,48], "bonus": null}]})",
       {{"04.05.2013", {3, 7, 18, 29, 35, 41}, "12", 2, "5"},
        {"27.04.2013", {5, 10, 16, 21, 33, 48}, "", 4}}},
      {"only a Superzahl, under a key for both, or in a list",
       R"([{"date": "2013-05-04", "numbers": [3,7,18,29,35,41], "superzahl": 0},
           {"date": "2013-05-08", "numbers": [3,7,18,29,35,41], "zz_sz": "7"},
           {"date": "2013-05-11", "numbers": [3,7,18,29,35,41], "superNumbers": [9]}])",
       {{"04.05.2013", {3, 7, 18, 29, 35, 41}, "", 1, "0"},
        {"08.05.2013", {3, 7, 18, 29, 35, 41}, "7", 2},
        {"11.05.2013", {3, 7, 18, 29, 35, 41}, "", 3, "9"}}},
      {"escapes in strings and a missing bonus key",
       "[{\"note\": \"\\u00dcbertrag \\\"x\\\"\", \"date\": \"2013\\u002d05\\u002d04\","
       " \"numbers\": [3,7,18,29,35,41]}]",
       {{"04.05.2013", {3, 7, 18, 29, 35, 41}, "", 1}}},
      {"empty list", "[]", {}},
  };
  for (const Case& c : cases) {
    expectDraws(parseArchive(c.bytes), c.draws, c.label);
  }
}

// One draw object with the given date, numbers and bonus members.
std::string drawObject(const std::string& members) { return "[{" + members + "}]"; }

// Puts the value 28 under one key per row and checks which of the two bonus fields receives it. A
// row with both fields empty demands that the key is passed over without a problem being reported.
TEST(JsonArchive, FindsTheSupplementaryNumberUnderItsManyNames) {
  struct Case {
    const char* key;
    const char* supplementary;  // "" = the key must not be taken for it
    const char* superzahl = "";
  };
  // "zusatzzahl_superzahl" and "bonusSuperzahl" mark the border. The first splits at '_' into two
  // words, one for each number, and counts as a combined name, so 28 lands in the supplementary
  // field. The second has nothing to split at, contains "superzahl", and goes to the Superzahl.
  // "extraSpiel77" contains "extra", but "spiel" takes precedence and keeps it out of both fields.
  const Case cases[] = {
      {"additionalNumbers", "28"},
      {"extraNumbers", "28"},
      {"bonusNumbers", "28"},
      {"bonus_numbers", "28"},
      {"supplementary", "28"},
      {"supplementaryNumber", "28"},
      {"supplementaryNumbers", "28"},
      {"zusatzZahl", "28"},
      {"Zusatzzahl", "28"},
      {"zz", "28"},
      {"ZZ", "28"},
      {"extra", "28"},
      {"EXTRA_NUMBERS", "28"},
      {"zusatzzahl_superzahl", "28"},
      {"ZZ/SZ", "28"},
      // The Superzahl and the later lotteries of the ticket are never the
      // supplementary number.
      {"superNumber", "", "28"},
      {"superzahl", "", "28"},
      {"Super_Zahl", "", "28"},
      {"bonusSuperzahl", "", "28"},
      {"sz", "", "28"},
      {"super6", ""},
      {"spiel77", ""},
      {"Spiel_77", ""},
      {"extraSpiel77", ""},
  };
  for (const Case& c : cases) {
    std::string bytes = drawObject(R"("drawDate":"2013-05-04T00:00:00",)"
                                   R"("winningNumbers":[3,14,15,22,33,46],")" +
                                   std::string(c.key) + R"(":[28])");
    ArchiveContents contents = parseArchive(bytes);
    // The streamed message is evaluated only when the assertion fails, so front() is not called on
    // an empty list of problems.
    ASSERT_TRUE(contents.problems.empty()) << c.key << ": " << contents.problems.front().text;
    ASSERT_EQ(contents.draws.size(), 1u) << c.key;
    EXPECT_EQ(contents.draws[0].numbers, (std::array<int, 6>{3, 14, 15, 22, 33, 46})) << c.key;
    EXPECT_EQ(contents.draws[0].supplementary, c.supplementary) << c.key;
    EXPECT_EQ(contents.draws[0].superzahl, c.superzahl) << c.key;
  }
}

TEST(JsonArchive, FindsTheDateAndTheNumbersUnderTheirManyNames) {
  struct Case {
    std::string members;
    std::string date;
  };
  // The rows vary one thing at a time: key names, time suffixes, a weekday before the date, a
  // two-digit year, and numbers given as strings or as one separated string. They share the same
  // draw, so the checks below need only one set of expected numbers.
  const Case cases[] = {
      {R"("date":"2013-05-04","numbers":[3,14,15,22,33,46])", "04.05.2013"},
      {R"("drawDate":"2013-05-04T00:00:00Z","winningNumbers":[3,14,15,22,33,46])", "04.05.2013"},
      {R"("datum":"04.05.2013","lottozahlen":[3,14,15,22,33,46])", "04.05.2013"},
      {R"("Ziehungsdatum":"Sa, 04.05.2013","Gewinnzahlen":[3,14,15,22,33,46])", "04.05.2013"},
      {R"("draw_date":"2013-05-04T20:00:00+02:00","zahlen":[3,14,15,22,33,46])", "04.05.2013"},
      {R"("date":"2013-05-04 20:00:00","balls":[3,14,15,22,33,46])", "04.05.2013"},
      {R"("date":"04.05.13","mainNumbers":[3,14,15,22,33,46])", "04.05.2013"},
      {R"("date":"2013-05-04","numbers":["03","14","15","22","33","46"])", "04.05.2013"},
      {R"("date":"2013-05-04","numbers":"3, 14, 15, 22, 33, 46")", "04.05.2013"},
      {R"("date":"2013-05-04","numbers":"03-14-15-22-33-46")", "04.05.2013"},
      // A running number whose name also says "number" is not the list.
      {R"("drawNumber":4711,"date":"2013-05-04","numbers":[3,14,15,22,33,46])", "04.05.2013"},
  };
  for (const Case& c : cases) {
    // The second argument is the current year, which runImport takes from the command. It is a
    // constant here so that a row such as "04.05.13" does not depend on the day the test runs.
    // Each row also gets "zz":28, which must survive whatever the other keys are called.
    ArchiveContents contents = parseArchive(drawObject(c.members + R"(,"zz":28)"), 2026);
    ASSERT_TRUE(contents.problems.empty()) << c.members << ": " << contents.problems.front().text;
    ASSERT_EQ(contents.draws.size(), 1u) << c.members;
    EXPECT_EQ(germanDate(contents.draws[0].date), c.date) << c.members;
    EXPECT_EQ(contents.draws[0].numbers, (std::array<int, 6>{3, 14, 15, 22, 33, 46})) << c.members;
    EXPECT_EQ(contents.draws[0].supplementary, "28") << c.members;
  }
}

TEST(JsonArchive, FindsDrawsNestedInObjectsOrKeyedByDate) {
  const std::string a = R"({"date":"2013-05-04","numbers":[3,14,15,22,33,46],"bonus":28})";
  const std::string b = R"({"date":"2013-05-01","numbers":[2,9,17,22,30,44],"bonus":8})";
  struct Case {
    std::string label;
    std::string bytes;
    std::vector<std::string> dates;
  };
  // Neighbours that are not draws, such as "tags", "count" and "meta", must neither hide the draws
  // nor raise a problem. A key like "2013" only groups a list, while "2013-05-04" or "01.05.2013"
  // supplies the date that the value under it lacks. That value may even be a bare list of
  // numbers.
  const std::vector<Case> cases = {
      {"one level", R"({"draws":[)" + a + "," + b + "]}", {"04.05.2013", "01.05.2013"}},
      {"any key", R"({"lotto":[)" + a + "]}", {"04.05.2013"}},
      {"two levels, beside other lists",
       R"({"meta":{"tags":["x","y"]},"data":{"count":2,"results":[)" + a + "," + b + "]}}",
       {"04.05.2013", "01.05.2013"}},
      {"three levels", R"({"response":{"data":{"items":[)" + a + "]}}}", {"04.05.2013"}},
      {"grouped by year", R"({"2013":[)" + a + R"(],"2012":[)" + b + "]}", {"04.05.2013", "01.05.2013"}},
      {"keyed by date, draw objects without a date",
       R"({"2013-05-04":{"numbers":[3,14,15,22,33,46],"zusatzzahl":28},)"
       R"("01.05.2013":{"zahlen":[2,9,17,22,30,44]},"count":2,"meta":{"source":"x"}})",
       {"04.05.2013", "01.05.2013"}},
      {"keyed by date under a key, numbers alone",
       R"({"draws":{"2013-05-04":[3,14,15,22,33,46]}})",
       {"04.05.2013"}},
  };
  for (const Case& c : cases) {
    ArchiveContents contents = parseArchive(c.bytes, 2026);
    ASSERT_TRUE(contents.problems.empty()) << c.label << ": " << contents.problems.front().text;
    std::vector<std::string> dates;
    for (const ArchiveDraw& draw : contents.draws) dates.push_back(germanDate(draw.date));
    // Comparing whole vectors checks count and order together: draws come back in document order,
    // here the later date first, and not sorted.
    EXPECT_EQ(dates, c.dates) << c.label;
  }
}

// A key that stands for the date must be a date and must agree with the date inside the draw, if
// there is one. Each bad entry costs only itself: the third draw is still returned. "letzte" is
// reported because its object holds numbers, whereas the "meta" object of the previous test, which
// has none, is ignored.
TEST(JsonArchive, RefusesDrawsKeyedByTheWrongDate) {
  ArchiveContents contents = parseJsonArchive(
      "{\"2013-05-04\": {\"date\": \"2013-05-01\", \"numbers\": [3,14,15,22,33,46]},\n"
      " \"letzte\": {\"numbers\": [3,14,15,22,33,46]},\n"
      " \"2013-05-11\": {\"numbers\": [3,14,15,22,33,46]}}");
  ASSERT_EQ(contents.problems.size(), 2u);
  EXPECT_EQ(contents.problems[0].line, 1);
  EXPECT_EQ(contents.problems[0].text, "Datum \"2013-05-01\" passt nicht zum Schlüssel");
  EXPECT_EQ(contents.problems[1].line, 2);
  EXPECT_EQ(contents.problems[1].text, "Schlüssel \"letzte\" ist kein Datum");
  ASSERT_EQ(contents.draws.size(), 1u);
  EXPECT_EQ(germanDate(contents.draws[0].date), "11.05.2013");
}

TEST(JsonArchive, RefusesDrawsThatAreNotComplete) {
  const std::string bytes = R"([
    {"date": "2013-05-04", "numbers": [3,7,18,29,35,41], "bonus": 12},
    {"date": "2013-04-31", "numbers": [3,7,18,29,35,41], "bonus": 12},
    {"date": 20130427, "numbers": [3,7,18,29,35,41], "bonus": 12},
    {"date": "2013-04-20", "numbers": [3,7,18,29,35], "bonus": 12},
    {"date": "2013-04-13", "numbers": [3,7,18,29,35,4.5], "bonus": 12},
    {"date": "2013-04-06", "numbers": [3,7,18,29,35,3], "bonus": 12},
    {"date": "2013-03-30", "superzahl": 4, "bonus": 12},
    [1, 2, 3]
  ])";
  ArchiveContents contents = parseJsonArchive(bytes);
  const std::pair<int, std::string> expected[] = {
      {3, "Datum \"2013-04-31\" ungültig"}, {4, "Datum 20130427 ungültig"},
      {5, "5 Gewinnzahlen statt 6"},        {6, "Gewinnzahl 4.5 ungültig"},
      {7, "Gewinnzahl 3 doppelt"},          {8, "Liste der Gewinnzahlen fehlt"},
      {9, "Ziehung als Objekt erwartet"},
  };
  // The sizes must match before the loop, which uses one index for both lists.
  ASSERT_EQ(contents.problems.size(), std::size(expected));
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    EXPECT_EQ(contents.problems[i].line, expected[i].first) << i;
    EXPECT_EQ(contents.problems[i].text, expected[i].second) << i;
  }
  EXPECT_EQ(contents.draws.size(), 1u);
}

TEST(JsonArchive, ASyntaxErrorNamesItsLineAndYieldsNoDraws) {
  struct Case {
    std::string bytes;
    int line;
  };
  const Case cases[] = {
      {"[\n{\"date\": \"2013-05-04\", \"numbers\": [3,7,18,29,35,41]}\n{\"date\": 1}\n]", 3},
      {"[\n{\"date\": \"2013-05-04\",\n\"numbers\": [3,7,18,29,35,41]", 3},
      {"[{\"date\": \"2013-05-04\n\"}]", 1},
      {"[] x", 1},
      {"{\"draws\": [], \"more\": [], \"other\": []", 1},
      {std::string(100, '[') + std::string(100, ']'), 1},  // too deep for the reader
      {"[tru]", 1},
  };
  for (const Case& c : cases) {
    ArchiveContents contents = parseJsonArchive(c.bytes);
    ASSERT_EQ(contents.problems.size(), 1u) << c.bytes;
    EXPECT_EQ(contents.problems[0].line, c.line) << c.bytes;
    EXPECT_TRUE(contents.problems[0].text.starts_with("JSON-Fehler")) << c.bytes;
    EXPECT_TRUE(contents.draws.empty());
  }
}

// A single list is accepted under whatever key it has, as the "any key" case above shows. With two
// lists under keys that say nothing, the reader must report a problem instead of picking one.
TEST(JsonArchive, RefusesAnObjectWhoseListIsNotClear) {
  ArchiveContents contents = parseJsonArchive(R"({"a": [], "b": []})");
  ASSERT_EQ(contents.problems.size(), 1u);
  EXPECT_EQ(contents.problems[0].text, "keine Liste von Ziehungen gefunden");
}

TEST(JsonValue, DecodesUnicodeEscapesToUtf8) {
  // The first string is valid and the second ends after half a surrogate pair. One bad string
  // makes the whole document fail.
  JsonDocument lone(R"(["\u00fc\u20ac\ud83c\udfb1", "\ud83c"])");
  EXPECT_FALSE(lone.ok());  // a lone surrogate is refused
  JsonDocument good(R"(["\u00fc\u20ac\ud83c\udfb1"])");
  ASSERT_TRUE(good.ok()) << good.error().text;
  EXPECT_EQ((*good.root().items().begin()).text(), "\xC3\xBC\xE2\x82\xAC\xF0\x9F\x8E\xB1");
}

}  // namespace
}  // namespace lotto49::importer
