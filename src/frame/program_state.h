#pragma once
// The program-wide values that live for the whole run. One instance, owned by
// main (inside App), passed by reference; no mutable globals.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "text/cp437.h"
#include "console/form_fields.h"

namespace lotto49 {

struct ProgramParameters {
  std::int16_t reductionError = 0;
  std::int16_t reductionRange = 8;
  std::int16_t gameCount = 1;
  std::int16_t subsetRowCount = 7;
  std::int16_t smallestCombination = 6;
  std::int16_t controlMode = 0;
  std::int16_t exclusionRange = 1;
  std::int16_t exclusionFactor6 = 1;
  std::int16_t exclusionFactor5 = 1;
  std::int16_t exclusionFactor4 = 1;
  std::int16_t exclusionFactor3 = 1;
  std::int16_t exclusionFactor2 = 1;
  friend bool operator==(const ProgramParameters&, const ProgramParameters&) = default;
};

// One-letter tags: which menu choice last wrote each result file.
struct ResultTags {
  std::string gamesTag = "A";         // resu.dat
  std::string infoTag = "A";          // refe.dat
  std::string combinationsTag = "A";  // comb.dat
  std::string reductionTag = "A";     // redu.dat
  friend bool operator==(const ResultTags&, const ResultTags&) = default;
};

// Six winning numbers (ascending as stored) and the supplementary number.
using Draw = std::array<std::int16_t, 7>;

// The draws of the evaluation file in file order, plus one all-zero row:
// rows.size() == drawCount() + 1. Row r (1-based) is rows[r - 1].
struct DrawHistory {
  std::vector<Draw> rows{Draw{}};
  int drawCount() const { return static_cast<int>(rows.size()) - 1; }
  // 1-based row and column.
  std::int16_t at(int row, int column) const { return rows[row - 1][column - 1]; }
  void reset(int drawCount) { rows.assign(static_cast<std::size_t>(drawCount) + 1, Draw{}); }
};

// Numbers removed from the generation pool, ascending, at most 49.
using ReducedSet = std::vector<std::int16_t>;

using Game = std::array<std::int16_t, 6>;
// A combination of two to six numbers, padded with zeros.
using Combination = std::array<std::int16_t, 6>;

inline constexpr int kGameListCapacity = 999;
inline constexpr int kCombinationListCapacity = 15000;

// The five fixed tables of position subsets, 1-based positions, rows in
// lexicographic order (a row of k positions is padded to six with 0).
struct SubsetTables {
  std::array<std::array<std::int16_t, 5>, 6> fiveOfSix{};
  std::array<std::array<std::int16_t, 4>, 15> fourOfSix{};
  std::array<std::array<std::int16_t, 3>, 20> threeOfSix{};
  std::array<std::array<std::int16_t, 2>, 15> twoOfSix{};
  std::array<std::array<std::int16_t, 6>, 119> subsetsOfSeven{};
  void fill();
};

struct OutputSettings {
  char toScreen = 'J';
  char toPrinter = 'N';
  std::int16_t linesPerPage = 60;
  char formFeedAtStart = 'N';
  char formFeedAtEnd = 'J';
  friend bool operator==(const OutputSettings&, const OutputSettings&) = default;
};

struct ProgramState {
  ProgramParameters programParameters;
  ResultTags resultTags;

  std::string evaluationFileName = "fsa49.dat";
  std::string currentFileName = "fsa49.dat";
  Bytes versionText = "V1.01";
  std::string todayDay = "01";
  std::string todayMonth = "01";
  std::string todayYear = "2000";
  Bytes evaluationFileDate;
  bool evaluationFileDateRead = false;  // only the first menu entry reads it
  char menuChoice = ' ';

  ReducedSet reducedSet;
  int reducedCount() const { return static_cast<int>(reducedSet.size()); }
  DrawHistory history;
  int drawCount() const { return history.drawCount(); }

  int combinationLimit = 15000;
  int attemptLimit = 300;

  OutputSettings outputSettings;
  char computeAnswerMenu1 = 'N';  // "BERECHNUNG?" of the menu-1 form
  char computeAnswerMenu2 = 'N';  // "BERECHNUNG?" of the menu-2 form

  Bytes runStartDate;  // DD-MM-YYYY, set by showActiveMark
  Bytes runStartTime;  // HH:MM:SS
  int progressRow = 0;

  // Hand-over to the generation.
  int exclusionHistoryOffset = 0;  // drawCount - exclusionRange
  int extraGameCount = 0;          // gameCount / 284

  // Results of the last generation run (cleared by resetGenerationState).
  std::vector<Game> gameList;
  std::vector<Combination> combinationList;

  EntryFields entryFields;  // the draw entry form's nine fields
  bool winEvaluationRunning = false;
  bool backupMade = false;
  bool errorHandlerEnabled = true;
  // Set once the start-up has loaded the history: from then on the history in
  // memory is the newest state of the evaluation file.
  bool historyLoaded = false;
  // True while the output viewer runs a file (abandoning output is possible).
  bool outputRunning = false;
};

// The answer of "BERECHNUNG?" that belongs to the running menu choice.
char computeAnswer(const ProgramState& state);

}  // namespace lotto49
