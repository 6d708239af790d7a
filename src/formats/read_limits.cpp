#include "formats/read_limits.h"

#include "formats/edition.h"
#include "formats/file_names.h"

namespace lotto49 {

namespace {

constexpr std::size_t kKilobyte = 1024;

// A name of one of the histories (either edition) or of its copies.
bool isHistoryName(const std::string& name) {
  for (const Edition& edition : allEditions()) {
    if (name == edition.evaluationFile || name == edition.backupFile() || name == edition.initialFile())
      return true;
  }
  return false;
}

bool isSuperzahlName(const std::string& name) {
  for (const Edition& edition : allEditions()) {
    if (name == edition.superzahlFile()) return true;
  }
  return false;
}

}  // namespace

std::size_t readLimit(const std::string& name) {
  // Four times the largest valid file: hand-edited files with wider columns
  // still load, and a history one line too long still gets its own message.
  if (isHistoryName(name)) return 1024 * kKilobyte;
  if (isSuperzahlName(name)) return 256 * kKilobyte;
  if (name == kCombinationsFile) return 4096 * kKilobyte;
  if (name == kGamesFile || name == kInfoFile) return 1024 * kKilobyte;
  if (name == kDateFile || name == kDateBackupFile || name == kDateInitialFile ||
      name == kReductionParameterFile || name == kCombinedParameterFile || name == kGenerationParameterFile ||
      name == kResultTagFile || name == kReductionListFile || name == kTicketDigitFile ||
      name == kWriteJournalFile || name == kLockFile) {
    return 64 * kKilobyte;
  }
  // Any other name: an evaluation file named on the import's command line,
  // the backtest's pages of "rueck.dat".
  return 4096 * kKilobyte;
}

std::string readLimitDetail(std::size_t limit) {
  return "größer als " + std::to_string(limit / kKilobyte) + " KB";
}

}  // namespace lotto49
