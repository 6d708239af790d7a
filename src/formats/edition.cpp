/*
 * Defines the two editions and finds them by evaluation file, by option word or by a file of their
 * history. The lookups walk the same list and hand out the static objects themselves, so callers
 * may compare addresses and need not free anything.
 */
#include "formats/edition.h"

#include "formats/calendar_date.h"
#include "formats/file_names.h"

namespace lotto49 {

// The values follow the order of the struct's fields. Four neighbours are all const char*, so a
// swapped pair would still compile.
const Edition Edition::saturday{
    kSaturdayEvaluationFile, "LOTTO am SAMSTAG", "Samstagsausgabe", "sa", kSaturday, true};
const Edition Edition::wednesday{
    kWednesdayEvaluationFile, "LOTTO am MITTWOCH", "Mittwochsausgabe", "mi", kWednesday, false};

std::string Edition::backupFile() const { return evaluationBackupName(evaluationFile); }
std::string Edition::initialFile() const { return evaluationInitialName(evaluationFile); }
std::string Edition::superzahlFile() const { return superzahlFileName(evaluationFile); }
std::string Edition::drawDatesFile() const { return drawDatesFileName(evaluationFile); }

const std::array<std::reference_wrapper<const Edition>, 2>& allEditions() {
  // An array cannot hold references; the wrappers keep the addresses of the two objects.
  static const std::array<std::reference_wrapper<const Edition>, 2> editions{Edition::saturday,
                                                                             Edition::wednesday};
  return editions;
}

const Edition* findEdition(const std::string& evaluationFileName) {
  for (const Edition& edition : allEditions()) {
    // One side is a std::string, so the characters are compared, and case counts.
    if (evaluationFileName == edition.evaluationFile) return &edition;
  }
  return nullptr;
}

const Edition* editionByOption(const std::string& word) {
  for (const Edition& edition : allEditions()) {
    if (word == edition.option) return &edition;
  }
  return nullptr;
}

const Edition& editionOf(const std::string& evaluationFileName) {
  const Edition* edition = findEdition(evaluationFileName);
  // The fallback hides that a name was unknown; findEdition tells the two cases apart.
  return edition != nullptr ? *edition : Edition::saturday;
}

const Edition* editionOfDataFile(const std::string& fileName) {
  for (const Edition& edition : allEditions()) {
    // The derived names are built anew for each edition, so they follow from evaluationFile alone.
    for (const std::string& name :
         {std::string(edition.evaluationFile), edition.backupFile(), edition.initialFile(),
          edition.superzahlFile(), edition.drawDatesFile()}) {
      if (fileName == name) return &edition;
    }
  }
  return nullptr;
}

}  // namespace lotto49
