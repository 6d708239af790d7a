#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

#include "archive.h"
#include "json_value.h"

namespace lotto49::importer {
namespace {

std::string fixture(const std::string& name) {
  std::ifstream file(std::string(LOTTO49_IMPORT_FIXTURES) + "/" + name, std::ios::binary);
  EXPECT_TRUE(file) << name;
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

struct Expected {
  const char* date;
  std::array<int, 6> numbers;
  const char* supplementary;
  int line;
};

TEST(JsonArchive, ReadsListsOfDrawObjects) {
  struct Case {
    std::string label;
    std::string bytes;
    std::vector<Expected> draws;
  };
  const std::vector<Case> cases = {
      {"top-level list, bonus as list, number or empty list; Superzahl ignored",
       fixture("draws.json"),
       {{"07.12.1991", {42, 6, 49, 16, 41, 17}, "45", 2},
        {"14.12.1991", {1, 37, 39, 43, 44, 47}, "", 3},
        {"21.12.1991", {8, 12, 30, 32, 45, 49}, "9", 4}}},
      {"list inside an object, German keys",
       fixture("wrapped.json"),
       {{"04.05.2013", {3, 7, 18, 29, 35, 41}, "12", 4},
        {"24.04.2013", {5, 10, 16, 21, 33, 48}, "16", 6}}},
      {"the only list of an object, bonus numbers as an object, null bonus",
       R"({"count": 2, "list": [
            {"drawDate": "2013-05-04", "winningNumbers": [3,7,18,29,35,41],
             "bonusNumbers": {"superzahl": 5, "zusatzzahl": 12}},
            {"drawDate": "2013-04-27", "winningNumbers": [5,10,16,21,33,48], "bonus": null}]})",
       {{"04.05.2013", {3, 7, 18, 29, 35, 41}, "12", 2},
        {"27.04.2013", {5, 10, 16, 21, 33, 48}, "", 4}}},
      {"escapes in strings and a missing bonus key",
       "[{\"note\": \"\\u00dcbertrag \\\"x\\\"\", \"date\": \"2013\\u002d05\\u002d04\","
       " \"numbers\": [3,7,18,29,35,41]}]",
       {{"04.05.2013", {3, 7, 18, 29, 35, 41}, "", 1}}},
      {"empty list", "[]", {}},
  };
  for (const Case& c : cases) {
    ArchiveContents contents = parseArchive(c.bytes);
    ASSERT_TRUE(contents.problems.empty())
        << c.label << ": line " << contents.problems.front().line << " "
        << contents.problems.front().text;
    ASSERT_EQ(contents.draws.size(), c.draws.size()) << c.label;
    for (std::size_t i = 0; i < c.draws.size(); ++i) {
      const ArchiveDraw& draw = contents.draws[i];
      EXPECT_EQ(germanDate(draw.date), c.draws[i].date) << c.label << " #" << i;
      EXPECT_EQ(draw.numbers, c.draws[i].numbers) << c.label << " #" << i;
      EXPECT_EQ(draw.supplementary, c.draws[i].supplementary) << c.label << " #" << i;
      EXPECT_EQ(draw.line, c.draws[i].line) << c.label << " #" << i;
    }
  }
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
      {3, "Datum \"2013-04-31\" ungültig"},      {4, "Datum 20130427 ungültig"},
      {5, "5 Gewinnzahlen statt 6"},             {6, "Gewinnzahl 4.5 ungültig"},
      {7, "Gewinnzahl 3 doppelt"},               {8, "Liste der Gewinnzahlen fehlt"},
      {9, "Ziehung als Objekt erwartet"},
  };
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

TEST(JsonArchive, RefusesAnObjectWhoseListIsNotClear) {
  ArchiveContents contents = parseJsonArchive(R"({"a": [], "b": []})");
  ASSERT_EQ(contents.problems.size(), 1u);
  EXPECT_EQ(contents.problems[0].text, "keine Liste von Ziehungen gefunden");
}

TEST(JsonValue, DecodesUnicodeEscapesToUtf8) {
  auto [value, error] = parseJson(R"(["\u00fc\u20ac\ud83c\udfb1", "\ud83c"])");
  EXPECT_FALSE(value.has_value());  // a lone surrogate is refused
  auto [good, noError] = parseJson(R"(["\u00fc\u20ac\ud83c\udfb1"])");
  ASSERT_TRUE(good.has_value()) << noError.text;
  EXPECT_EQ(good->items.at(0).text, "\xC3\xBC\xE2\x82\xAC\xF0\x9F\x8E\xB1");
}

}  // namespace
}  // namespace lotto49::importer
