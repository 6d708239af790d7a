/*
 * Checks the classifiers with hand-built rows first, then the parse functions with byte strings
 * that resultFile builds in memory. Most cases use kDraw, whose supplementary number 12 is put
 * into many rows to show where it matters and where it must not. Draws named today carry kGap in
 * the seventh place instead. The file names given to the parsers are only labels for error
 * reports; the tests open no file.
 */
#include "evaluation/win_counting.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "formats/io_error.h"
#include "formats/result_rows.h"

namespace lotto49 {
namespace {

// The draw of every case: winning numbers 3 8 17 22 31 40, supplementary 12.
const Draw kDraw{3, 8, 17, 22, 31, 40, 12};

// A result file as the generation writes it, or without its closing zero
// row (the last line of 21 bytes).
std::string resultFile(const std::vector<ResultRow>& rows, bool closed = true) {
  // The encoder adds the closing zero row itself, so an empty list still gives one row. A row
  // takes 21 bytes: six numbers of three characters, a blank, and the two line end characters.
  std::string bytes = encodeResultRows(rows);
  // Removes exactly the closing row, so the bytes end cleanly after the last game.
  if (!closed) bytes.resize(bytes.size() - 21);
  return bytes;
}

// Each game is classified with the flag on and off. Only the row with three hits and the
// supplementary number may differ between the two, which shows that the flag touches nothing else.
TEST(ClassifyGame, EveryPrizeClassInBothEditions) {
  struct Case {
    const char* what;
    ResultRow game;
    GameClass saturday;
    GameClass wednesday;
  };
  // In 3 8 12 17 22 31 the supplementary 12 stands in the middle of the row: five other numbers
  // hit and 12 is found wherever it stands.
  const Case cases[] = {
      {"all six", {3, 8, 17, 22, 31, 40}, GameClass::sixHits, GameClass::sixHits},
      {"five and the supplementary",
       {3, 8, 12, 17, 22, 31},
       GameClass::fiveHitsSupplementary,
       GameClass::fiveHitsSupplementary},
      {"five", {3, 8, 17, 22, 31, 49}, GameClass::fiveHits, GameClass::fiveHits},
      {"four and the supplementary", {3, 8, 12, 17, 22, 49}, GameClass::fourHits, GameClass::fourHits},
      {"four", {1, 3, 8, 17, 22, 49}, GameClass::fourHits, GameClass::fourHits},
      {"three and the supplementary",
       {1, 3, 8, 12, 17, 49},
       GameClass::threeHitsSupplementary,
       GameClass::threeHits},
      {"three", {1, 2, 3, 8, 17, 49}, GameClass::threeHits, GameClass::threeHits},
      {"two and the supplementary", {1, 2, 3, 8, 12, 49}, GameClass::none, GameClass::none},
      {"none", {1, 2, 4, 5, 6, 7}, GameClass::none, GameClass::none},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(classifyGame(c.game, kDraw, true), c.saturday) << c.what;
    EXPECT_EQ(classifyGame(c.game, kDraw, false), c.wednesday) << c.what;
  }
}

TEST(ClassifyGame, OnlySaturdayHasTheThreeSupplementaryClass) {
  EXPECT_TRUE(hasThreeSupplementaryClass("fsa49.dat"));
  EXPECT_FALSE(hasThreeSupplementaryClass("fmi49.dat"));
}

// Covers every hit count from 0 to 6 with and without a match. From 6 down to 3 the classes run in
// pairs; at 2 hits the pair breaks into 9 and 0.
TEST(SuperzahlClass, NineClassesByHitsAndTheTicketDigit) {
  struct Case {
    int hits;
    int withSuperzahl;
    int withoutSuperzahl;
  };
  const Case cases[] = {{6, 1, 2}, {5, 3, 4}, {4, 5, 6}, {3, 7, 8}, {2, 9, 0}, {1, 0, 0}, {0, 0, 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(superzahlClass(c.hits, true), c.withSuperzahl) << c.hits << " hits";
    EXPECT_EQ(superzahlClass(c.hits, false), c.withoutSuperzahl) << c.hits << " hits";
  }
}

TEST(WinningNumberHits, TheSeventhFieldNeverCounts) {
  // kGap in the seventh place makes this a draw without a supplementary number.
  const Draw today{3, 8, 17, 22, 31, 40, kGap};
  EXPECT_EQ(winningNumberHits({3, 8, 17, 22, 31, 40}, today), 6);
  EXPECT_EQ(winningNumberHits({3, 8, 12, 17, 22, 49}, kDraw), 4) << "the supplementary 12 is no hit";
  EXPECT_EQ(winningNumberHits({1, 2, 4, 5, 6, 7}, today), 0);
}

// The comparison covers the whole DrawTimeClass, so a field that does not belong to the scheme
// must also keep its default: gameClass stays none under superzahl, and superzahlClass stays 0
// under supplementary.
TEST(ClassifyInDrawTime, EachDrawIsCountedInTheClassesOfItsOwnTime) {
  const Draw today{3, 8, 17, 22, 31, 40, kGap};
  // An empty optional, which is not the same as a Digit holding 0.
  const Digit unknown;
  using enum ClassScheme;
  using enum GameClass;
  struct Case {
    const char* what;
    Draw draw;
    bool saturday;
    Digit superzahl;
    Digit ticketDigit;
    ResultRow game;
    DrawTimeClass expected;
  };
  // Two rows guard the digit 0. With 0 against 0, three hits give 2 * (6 - 3) + 1 = 7, so 0 must
  // not be taken for unknown. With 5 against 0, two hits win nothing, yet the scheme stays
  // superzahl and not hitsOnly.
  const Case cases[] = {
      // A draw with a supplementary number: the old classes, whatever digits are given.
      {"five and Z", kDraw, true, 4, 4, {3, 8, 12, 17, 22, 31}, {supplementary, 5, fiveHitsSupplementary, 0}},
      {"three and Z, Saturday",
       kDraw,
       true,
       unknown,
       unknown,
       {1, 3, 8, 12, 17, 49},
       {supplementary, 3, threeHitsSupplementary, 0}},
      {"three and Z, Wednesday", kDraw, false, 4, 4, {1, 3, 8, 12, 17, 49}, {supplementary, 3, threeHits, 0}},
      // Without one, both digits known: the nine classes.
      {"six, digit matches", today, true, 7, 7, {3, 8, 17, 22, 31, 40}, {superzahl, 6, none, 1}},
      {"six, digit differs", today, true, 7, 2, {3, 8, 17, 22, 31, 40}, {superzahl, 6, none, 2}},
      {"three, 0 matches 0", today, false, 0, 0, {1, 2, 3, 8, 17, 49}, {superzahl, 3, none, 7}},
      {"two, digit matches", today, true, 5, 5, {1, 2, 3, 8, 11, 49}, {superzahl, 2, none, 9}},
      {"two, digit differs", today, true, 5, 0, {1, 2, 3, 8, 11, 49}, {superzahl, 2, none, 0}},
      // Without one, a digit unknown: only the hits.
      {"no ticket digit", today, true, 5, unknown, {3, 8, 17, 22, 31, 49}, {hitsOnly, 5, none, 0}},
      {"no Superzahl", today, true, unknown, 5, {3, 8, 17, 22, 31, 49}, {hitsOnly, 5, none, 0}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(classifyInDrawTime(c.game, c.draw, c.saturday, c.superzahl, c.ticketDigit), c.expected)
        << c.what;
  }
}

// Tries both ends of the range and the first value beyond each.
TEST(StoredDigit, OnlyZeroToNineIsKnown) {
  EXPECT_EQ(storedDigit(0), Digit(0));
  EXPECT_EQ(storedDigit(9), Digit(9));
  EXPECT_EQ(storedDigit(kGap), std::nullopt);
  EXPECT_EQ(storedDigit(10), std::nullopt);
  EXPECT_EQ(storedDigit(-1), std::nullopt);
}

TEST(CombinationHit, SizeAndHitsIgnoreTheSupplementaryNumber) {
  struct Case {
    const char* what;
    ResultRow row;
    int size;
    bool hit;
  };
  // The pair 3 12 and the five with 12 fail through the supplementary number alone, as their other
  // numbers are all winners. The row of six has no 0 to stop at, so its size comes from reaching
  // the end of the row.
  const Case cases[] = {
      {"pair of winners", {3, 40, 0, 0, 0, 0}, 2, true},
      {"pair with the supplementary", {3, 12, 0, 0, 0, 0}, 2, false},
      {"five winners", {3, 8, 17, 22, 31, 0}, 5, true},
      {"four winners and the supplementary", {3, 8, 12, 17, 22, 0}, 5, false},
      {"six winners, no padding", {3, 8, 17, 22, 31, 40}, 6, true},
      {"triple with one loser", {3, 8, 9, 0, 0, 0}, 3, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(combinationSize(c.row), c.size) << c.what;
    EXPECT_EQ(combinationHit(c.row, kDraw), c.hit) << c.what;
  }
}

TEST(ParseGameFile, CountsEveryRowBeforeTheZeroRow) {
  // Eight rows, of which seven win. The last one has two hits and the supplementary number and
  // must not show up in any entry, not even that of none, because the comparison covers the whole
  // array.
  const std::string bytes = resultFile({
      {3, 8, 17, 22, 31, 40},  // x 6
      {3, 8, 12, 17, 22, 31},  // x 5 Z
      {3, 8, 12, 17, 22, 31},  // x 5 Z again
      {3, 8, 17, 22, 31, 49},  // x 5
      {3, 8, 12, 17, 22, 49},  // x 4
      {1, 3, 8, 12, 17, 49},   // x 3 Z
      {1, 2, 3, 8, 17, 49},    // x 3
      {1, 2, 3, 8, 12, 49},    // nothing
  });
  GameCounts saturday;
  saturday[GameClass::sixHits] = 1;
  saturday[GameClass::fiveHitsSupplementary] = 2;
  saturday[GameClass::fiveHits] = 1;
  saturday[GameClass::fourHits] = 1;
  saturday[GameClass::threeHitsSupplementary] = 1;
  saturday[GameClass::threeHits] = 1;
  EXPECT_EQ(parseGameFile(bytes, "resu.dat", kDraw, true), saturday);

  // Without the Saturday class the row 1 3 8 12 17 49 moves to threeHits, giving 1 + 1 = 2; the
  // total remains 7.
  GameCounts wednesday = saturday;
  wednesday[GameClass::threeHitsSupplementary] = 0;
  wednesday[GameClass::threeHits] = 2;
  EXPECT_EQ(parseGameFile(bytes, "resu.dat", kDraw, false), wednesday);
}

// A list closed at once is valid and gives zeros, unlike empty bytes, which are reported as
// damaged.
TEST(ParseGameFile, OnlyTheZeroRowGivesZeroCounts) {
  EXPECT_EQ(parseGameFile(resultFile({}), "resu.dat", kDraw, true), GameCounts{});
}

TEST(ParseGameFile, StopsAtTheFirstRowStartingWithZero) {
  // Whatever follows the closing row is not part of the list.
  const std::string bytes = resultFile({{3, 8, 17, 22, 31, 40}}) + "  3  8 17 22 31 40 \r\nxyz";
  GameCounts expected;
  expected[GameClass::sixHits] = 1;
  EXPECT_EQ(parseGameFile(bytes, "resu.dat", kDraw, true), expected);
}

TEST(ParseResultFiles, DamagedFilesAreReportedNamingTheFile) {
  const std::string twoGames = resultFile({{3, 8, 17, 22, 31, 40}, {1, 2, 3, 4, 5, 6}}, false);
  struct Case {
    const char* what;
    std::string bytes;
  };
  // A cut at 30 bytes leaves one whole row of 21 and 9 bytes of the next. When that next row is
  // the closing one, its fragment must not pass as the end of the list. In the Ctrl-Z case a
  // complete closing row follows the character, and the file still counts as damaged.
  const Case cases[] = {
      {"empty file", ""},
      {"no closing row", twoGames},
      {"cut off inside a row", twoGames.substr(0, 30)},
      {"cut off inside the closing row", resultFile({{3, 8, 17, 22, 31, 40}}).substr(0, 30)},
      {"Ctrl-Z before the closing row", twoGames + "\x1a" + resultFile({})},
      {"text where a number belongs", "  3  8 17 ab 31 40 \r\n" + resultFile({})},
  };
  for (const auto& c : cases) {
    // Each damaged input goes through both parsers, with the name choosing the parser and then
    // being expected in the error.
    for (const std::string name : {"resu.dat", "comb.dat"}) {
      try {
        if (name == "resu.dat") {
          parseGameFile(c.bytes, name, kDraw, true);
        } else {
          parseCombinationFile(c.bytes, name, kDraw);
        }
        // Reached only when the parser returned normally. An exception of another type is not
        // caught below and fails the test as well.
        ADD_FAILURE() << c.what << " in " << name << " was accepted";
      } catch (const IoError& error) {
        EXPECT_EQ(error.kind, FailureKind::malformed) << c.what;
        EXPECT_EQ(error.fileName, name) << c.what;
        // rfind with position 0 can match only at the very start, so this tests that the detail
        // begins with the word for line.
        EXPECT_EQ(error.detail.rfind("Zeile ", 0), 0u) << c.what << ": " << error.detail;
      }
    }
  }
}

TEST(ParseCombinationFile, CountsHitsBySize) {
  // Sizes 2 and 5 also have rows that miss, so an entry of 1 there shows that rows are counted by
  // hit and not merely by size.
  const std::string bytes = resultFile({
      {3, 8, 0, 0, 0, 0},      // 2: hit
      {3, 12, 0, 0, 0, 0},     // 2: supplementary does not count
      {8, 31, 40, 0, 0, 0},    // 3: hit
      {8, 17, 22, 40, 0, 0},   // 4: hit
      {3, 8, 17, 22, 31, 0},   // 5: hit
      {3, 8, 12, 17, 22, 0},   // 5: four winners and the supplementary
      {3, 8, 17, 22, 31, 40},  // 6: hit
      {1, 2, 0, 0, 0, 0},      // 2: miss
  });
  CombinationCounts expected;
  expected.hits = {0, 0, 1, 1, 1, 1, 1};
  const CombinationCounts counts = parseCombinationFile(bytes, "comb.dat", kDraw);
  EXPECT_EQ(counts, expected);
  EXPECT_TRUE(counts.anyHit());
  // A file whose only combination misses leaves all entries at 0, so anyHit must be false.
  EXPECT_FALSE(parseCombinationFile(resultFile({{1, 2, 0, 0, 0, 0}}), "comb.dat", kDraw).anyHit());
}

TEST(ParseCombinationFile, CheckPointBeforeEachRowCanStopTheCount) {
  const std::string bytes = resultFile({{3, 8, 0, 0, 0, 0}, {8, 31, 40, 0, 0, 0}});
  int checks = 0;
  // The result is dropped on purpose, as only the number of calls matters here.
  parseCombinationFile(bytes, "comb.dat", kDraw, [&] { ++checks; });
  EXPECT_EQ(checks, 3);  // two rows and the closing row

  // A type of its own, so the expected exception can come only from the check point and not from
  // the reader.
  struct Stop {};
  checks = 0;
  EXPECT_THROW(parseCombinationFile(bytes, "comb.dat", kDraw,
                                    [&] {
                                      if (++checks == 2) throw Stop{};
                                    }),
               Stop);
  // The throw comes at the second call, and a count of 2 proves that no further row was started
  // after it.
  EXPECT_EQ(checks, 2);
}

TEST(ParseCombinationFile, CountsBeyondSixteenBitsDoNotWrap) {
  // A hand-made file may hold more rows than the generation ever writes.
  const std::vector<ResultRow> rows(40000, ResultRow{3, 8, 0, 0, 0, 0});
  EXPECT_EQ(parseCombinationFile(resultFile(rows), "comb.dat", kDraw).hits[2], 40000);
}

}  // namespace
}  // namespace lotto49
