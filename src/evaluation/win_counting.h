#pragma once
// The counting half of the win determination, free of screen and files: it
// reads the bytes of "resu.dat" (games) and "comb.dat" (exclusion
// combinations) and counts the games by prize class and the combinations by
// size against one draw. Both files are lists of six-number rows closed by a
// row whose first number is 0; a file that ends before that row is damaged
// and is reported, never read past its end.
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "formats/draw_history.h"
#include "formats/result_rows.h"

namespace lotto49 {

enum class GameClass {
  none,  // 0 to 2 hits
  threeHits,
  threeHitsSupplementary,
  fourHits,
  fiveHits,
  fiveHitsSupplementary,
  sixHits,
};

inline constexpr std::size_t kGameClassCount = 7;

// The label of a winning class as the game box and the backtest name it:
// "x 3", "x 3 Z-ZAHL", "x 4", "x 5", "x 5 Z-ZAHL", "x 6"; "" for none.
std::string_view gameClassLabel(GameClass gameClass);

// The games by winning class, indexed by GameClass; the entry of none stays 0.
struct GameCounts {
  std::array<int, kGameClassCount> byClass{};
  int& operator[](GameClass c) { return byClass[static_cast<std::size_t>(c)]; }
  int operator[](GameClass c) const { return byClass[static_cast<std::size_t>(c)]; }
  GameCounts& operator+=(const GameCounts& other);
  // The games in any winning class.
  int total() const;
  friend bool operator==(const GameCounts&, const GameCounts&) = default;
};

struct CombinationCounts {
  // hits[n] for n = 2..6; entries 0 and 1 stay 0.
  std::array<int, 7> hits{};
  bool anyHit() const;
  friend bool operator==(const CombinationCounts&, const CombinationCounts&) = default;
};

// Only the Saturday edition has a prize class for three winning numbers plus
// the supplementary number.
bool hasThreeSupplementaryClass(const std::string& evaluationFileName);

// `draw` holds the six winning numbers (1..6) and the supplementary number (7).
GameClass classifyGame(const ResultRow& game, const Draw& draw, bool threeSupplementaryClass);
void addGame(GameCounts& counts, GameClass gameClass);

// How many of the game's numbers are among the six winning numbers; the
// seventh field (supplementary number or kGap) never counts.
int winningNumberHits(const ResultRow& game, const Draw& draw);

// The winning classes of every draw since 4 May 2013, which has a Superzahl
// instead of a supplementary number. A ticket wins "+ SZ" when the last digit
// of its number equals the Superzahl; it holds for all games of the ticket.
//   1: 6 + SZ, 2: 6, 3: 5 + SZ, 4: 5, 5: 4 + SZ, 6: 4, 7: 3 + SZ, 8: 3, 9: 2 + SZ
// Returns 1..9, or 0 for no win.
inline constexpr int kSuperzahlClassCount = 9;
int superzahlClass(int hits, bool superzahlMatches);

// A Superzahl or the last digit of a ticket's number: 0..9, or nullopt when
// it is not known. 0 is a digit like any other.
using Digit = std::optional<int>;
// A stored value (0..9, kGap for none) as a Digit; anything outside 0..9 is
// unknown.
Digit storedDigit(int value);

// hasSupplementaryNumber(draw) (formats/draw_history.h) tells the two kinds
// of draw apart.

// Which classes a draw is counted in: those of its own time.
enum class ClassScheme {
  supplementary,  // a draw with a supplementary number: the GameClass
  superzahl,      // without one, its Superzahl and the ticket digit known: 1..9
  hitsOnly,       // without one, and the Superzahl or the ticket digit unknown
};
ClassScheme classSchemeOf(const Draw& draw, Digit superzahl, Digit ticketDigit);

// One game in one draw under the classes of the draw's own time. The hits
// are always given; the class only in its scheme.
struct DrawTimeClass {
  ClassScheme scheme = ClassScheme::hitsOnly;
  int hits = 0;                           // winning numbers among the game's
  GameClass gameClass = GameClass::none;  // scheme supplementary
  int superzahlClass = 0;                 // scheme superzahl: 1..9, 0 for no win
  friend bool operator==(const DrawTimeClass&, const DrawTimeClass&) = default;
};

// `threeSupplementaryClass` as for classifyGame (the Saturday edition);
// `superzahl` is the draw's, `ticketDigit` the ticket's. Both digits are
// read only for a draw without a supplementary number.
DrawTimeClass classifyInDrawTime(const ResultRow& game, const Draw& draw, bool threeSupplementaryClass,
                                 Digit superzahl, Digit ticketDigit);

// The games against a draw without a supplementary number: byClass[c] the
// games in class c = 1..9 (all 0 unless the scheme is superzahl), byClass[0]
// the rest; byHits[h] the games with h = 0..6 hits.
struct SuperzahlGameCounts {
  std::array<int, kSuperzahlClassCount + 1> byClass{};
  std::array<int, 7> byHits{};
  friend bool operator==(const SuperzahlGameCounts&, const SuperzahlGameCounts&) = default;
};

// The number of leading entries that are not 0 (6 for a row without 0).
int combinationSize(const ResultRow& row);
// All numbers of the combination are winning numbers; the supplementary
// number never counts.
bool combinationHit(const ResultRow& row, const Draw& draw);

// "resu.dat" bytes -> game counts.
GameCounts parseGameFile(std::string_view bytes, const std::string& fileName, const Draw& draw,
                         bool threeSupplementaryClass);
// "resu.dat" bytes -> the counts of a draw without a supplementary number.
SuperzahlGameCounts parseGameFileBySuperzahl(std::string_view bytes, const std::string& fileName,
                                             const Draw& draw, Digit superzahl, Digit ticketDigit);
// "comb.dat" bytes -> combination counts; `beforeRow` is the check point.
CombinationCounts parseCombinationFile(std::string_view bytes, const std::string& fileName, const Draw& draw,
                                       const std::function<void()>& beforeRow = {});

}  // namespace lotto49
