#pragma once
// The two weekly draws the program and the import work on. One directory
// holds one edition; its evaluation file names every file of its history.
#include <array>
#include <functional>
#include <string>

namespace lotto49 {

struct Edition {
  // The draw history, one draw per line ("fsa49.dat").
  const char* evaluationFile;
  // The draw as the title and the screens name it ("LOTTO am SAMSTAG").
  const char* drawName;
  // The edition as the import's messages name it ("Samstagsausgabe").
  const char* editionName;
  // The word of the command line's --edition ("sa").
  const char* option;
  // The day of the draw, as calendar_date.h counts (Saturday 6).
  int weekday;
  // Whether the edition pays for three winning numbers plus the
  // supplementary number ("x 3 Z-ZAHL").
  bool hasThreeSupplementaryClass;

  // The history's backup and initial copies, the Superzahl and the dates
  // beside it ("fsa49.bak", "fsa49.ini", "fsa49.sz", "fsa49.zd").
  std::string backupFile() const;
  std::string initialFile() const;
  std::string superzahlFile() const;
  std::string drawDatesFile() const;

  // One edition per draw day.
  friend bool operator==(const Edition& a, const Edition& b) { return a.weekday == b.weekday; }

  static const Edition saturday;
  static const Edition wednesday;
};

// Both editions, Saturday first (the two above, not copies).
const std::array<std::reference_wrapper<const Edition>, 2>& allEditions();

// The edition whose evaluation file this is; none for another name.
const Edition* findEdition(const std::string& evaluationFileName);
// The edition the command line's --edition names ("sa", "mi"); none for
// another word.
const Edition* editionByOption(const std::string& word);
// The edition of an evaluation file, Saturday for another name.
const Edition& editionOf(const std::string& evaluationFileName);
// The edition a file of a history (the evaluation file, its copies, the
// Superzahl or the dates file) belongs to; none for another name.
const Edition* editionOfDataFile(const std::string& fileName);

}  // namespace lotto49
