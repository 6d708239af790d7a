/*
 * Sorts played games and number combinations against one draw and tallies the results. The
 * single-row functions depend only on their arguments, and the hit tests all go through
 * isWinningNumber, so the seventh entry of the draw never makes a hit. The three parse functions
 * give readResultRows a callback that classifies one row and raises a counter in a fresh result
 * struct. That struct is returned only when reading has come to a proper end.
 */
#include "evaluation/win_counting.h"

#include <algorithm>

#include "formats/edition.h"

namespace lotto49 {

namespace {

// The search ends before draw[6]: with 3 8 17 22 31 40 and 12 behind them, 12 is not found.
bool isWinningNumber(std::int16_t number, const Draw& draw) {
  return std::find(draw.begin(), draw.begin() + 6, number) != draw.begin() + 6;
}

}  // namespace

bool CombinationCounts::anyHit() const {
  return std::any_of(hits.begin() + 2, hits.end(), [](int n) { return n != 0; });
}

// A name that findEdition does not know counts as an edition without the class, so three hits plus
// the supplementary number then fall to threeHits.
bool hasThreeSupplementaryClass(const std::string& evaluationFileName) {
  const Edition* edition = findEdition(evaluationFileName);
  return edition != nullptr && edition->hasThreeSupplementaryClass;
}

GameClass classifyGame(const ResultRow& game, const Draw& draw, bool threeSupplementaryClass) {
  const int hits = winningNumberHits(game, draw);
  // Decides the class only at five hits, and at three where the edition has that class; four hits
  // give fourHits either way.
  const bool withSupplementary = std::find(game.begin(), game.end(), draw[6]) != game.end();
  switch (hits) {
    case 6:
      return GameClass::sixHits;
    case 5:
      return withSupplementary ? GameClass::fiveHitsSupplementary : GameClass::fiveHits;
    case 4:
      return GameClass::fourHits;
    case 3:
      return withSupplementary && threeSupplementaryClass ? GameClass::threeHitsSupplementary
                                                          : GameClass::threeHits;
    default:
      return GameClass::none;
  }
}

std::string_view gameClassLabel(GameClass gameClass) {
  switch (gameClass) {
    case GameClass::none:
      return "";
    case GameClass::threeHits:
      return "x 3";
    case GameClass::threeHitsSupplementary:
      return "x 3 Z-ZAHL";
    case GameClass::fourHits:
      return "x 4";
    case GameClass::fiveHits:
      return "x 5";
    case GameClass::fiveHitsSupplementary:
      return "x 5 Z-ZAHL";
    case GameClass::sixHits:
      return "x 6";
  }
  // Reached only by a value outside the enumerators, since the switch handles each of them.
  return "";
}

GameCounts& GameCounts::operator+=(const GameCounts& other) {
  for (std::size_t c = 0; c < byClass.size(); ++c) byClass[c] += other.byClass[c];
  return *this;
}

// Adds the entry of none as well; the sum is right because addGame leaves that entry at 0.
int GameCounts::total() const {
  int sum = 0;
  for (int count : byClass) sum += count;
  return sum;
}

void addGame(GameCounts& counts, GameClass gameClass) {
  if (gameClass != GameClass::none) ++counts[gameClass];
}

int winningNumberHits(const ResultRow& game, const Draw& draw) {
  return static_cast<int>(
      std::count_if(game.begin(), game.end(), [&](std::int16_t n) { return isWinningNumber(n, draw); }));
}

int superzahlClass(int hits, bool superzahlMatches) {
  // Two hits are settled before the formula, which would give 10 without the match, one past the
  // last index of byClass.
  if (hits == 2) return superzahlMatches ? 9 : 0;
  if (hits < 2 || hits > 6) return 0;
  // 6 hits give classes 1 and 2, 5 hits 3 and 4, down to 3 hits with 7 and 8.
  return 2 * (6 - hits) + (superzahlMatches ? 1 : 2);
}

Digit storedDigit(int value) { return value >= 0 && value <= 9 ? Digit(value) : std::nullopt; }

// The digits are tested for being present, not for their value, so a known 0 counts as known.
ClassScheme classSchemeOf(const Draw& draw, Digit superzahl, Digit ticketDigit) {
  if (hasSupplementaryNumber(draw)) return ClassScheme::supplementary;
  return superzahl && ticketDigit ? ClassScheme::superzahl : ClassScheme::hitsOnly;
}

DrawTimeClass classifyInDrawTime(const ResultRow& game, const Draw& draw, bool threeSupplementaryClass,
                                 Digit superzahl, Digit ticketDigit) {
  DrawTimeClass result;
  result.scheme = classSchemeOf(draw, superzahl, ticketDigit);
  result.hits = winningNumberHits(game, draw);
  if (result.scheme == ClassScheme::supplementary) {
    result.gameClass = classifyGame(game, draw, threeSupplementaryClass);
  } else if (result.scheme == ClassScheme::superzahl) {
    // Both digits may be dereferenced here because classSchemeOf returns superzahl only when both
    // are present.
    result.superzahlClass = superzahlClass(result.hits, *superzahl == *ticketDigit);
  }
  return result;
}

int combinationSize(const ResultRow& row) {
  return static_cast<int>(std::find(row.begin(), row.end(), 0) - row.begin());
}

// A row starting with 0 would have size 0 and count as hit, but such a row closes the list and is
// not counted.
bool combinationHit(const ResultRow& row, const Draw& draw) {
  const int size = combinationSize(row);
  return std::all_of(row.begin(), row.begin() + size,
                     [&](std::int16_t n) { return isWinningNumber(n, draw); });
}

GameCounts parseGameFile(std::string_view bytes, const std::string& fileName, const Draw& draw,
                         bool threeSupplementaryClass) {
  GameCounts counts;
  readResultRows(bytes, fileName, [&](const ResultRow& game) {
    addGame(counts, classifyGame(game, draw, threeSupplementaryClass));
  });
  return counts;
}

SuperzahlGameCounts parseGameFileBySuperzahl(std::string_view bytes, const std::string& fileName,
                                             const Draw& draw, Digit superzahl, Digit ticketDigit) {
  SuperzahlGameCounts counts;
  readResultRows(bytes, fileName, [&](const ResultRow& game) {
    // The false has no effect on these counts: the flag is read only under the supplementary
    // scheme, whose gameClass is not tallied here.
    const DrawTimeClass found = classifyInDrawTime(game, draw, false, superzahl, ticketDigit);
    ++counts.byClass[static_cast<std::size_t>(found.superzahlClass)];
    ++counts.byHits[static_cast<std::size_t>(found.hits)];
  });
  return counts;
}

// An exception from beforeRow passes through to the caller, and the counts made so far are lost
// with it.
CombinationCounts parseCombinationFile(std::string_view bytes, const std::string& fileName, const Draw& draw,
                                       const std::function<void()>& beforeRow) {
  CombinationCounts counts;
  readResultRows(
      bytes, fileName,
      [&](const ResultRow& row) {
        if (combinationHit(row, draw)) ++counts.hits[static_cast<std::size_t>(combinationSize(row))];
      },
      beforeRow);
  return counts;
}

}  // namespace lotto49
