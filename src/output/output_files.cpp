/*
 * Maps each output kind to the file it is read from and to its title. Only history takes its file
 * name from the caller; in both switches it breaks out to the return at the end.
 */
#include "output/output_files.h"

#include <string>

#include "formats/file_names.h"

namespace lotto49 {

std::string outputFileName(OutputKind kind, const std::string& evaluationFileName) {
  switch (kind) {
    case OutputKind::games:
      return kGamesFile;
    case OutputKind::reduction:
      return kReductionListFile;
    case OutputKind::info:
      return kInfoFile;
    case OutputKind::combinations:
      return kCombinationsFile;
    case OutputKind::backtest:
      return kBacktestFile;
    case OutputKind::history:
      break;
  }
  return evaluationFileName;
}

Bytes outputTitle(OutputKind kind, const ResultTags& tags) {
  // A 22-character name, "(", the tag and ") " make 26, so the width holds only for one-character
  // tags.
  auto tagged = [](const char* name, const std::string& tag) { return Bytes(name) + "(" + tag + ") "; };
  switch (kind) {
    case OutputKind::games:
      return tagged("  S P I E L - ZAHLEN  ", tags.gamesTag);
    case OutputKind::reduction:
      return tagged(" REDUKTIONS - ZAHLEN  ", tags.reductionTag);
    case OutputKind::info:
      return tagged(" PARAMETER - I N F O  ", tags.infoTag);
    case OutputKind::combinations:
      return tagged("     KOMBINATIONEN    ", tags.combinationsTag);
    case OutputKind::backtest:
      // The conversion makes each umlaut one byte, which keeps this title at 26 too.
      return cp437(u8"     R Ü C K B L I C K    ");
    case OutputKind::history:
      break;
  }
  return "   AUSWERTE - D A T E I   ";
}

}  // namespace lotto49
