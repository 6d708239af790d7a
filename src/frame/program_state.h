#pragma once
// The program-wide values that live for the whole run. One instance, owned by
// main (inside App), passed by reference; no mutable globals.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "formats/draw_entry.h"
#include "formats/draw_history.h"
#include "formats/edition.h"
#include "formats/file_names.h"
#include "formats/program_parameters.h"
#include "text/cp437.h"

namespace lotto49 {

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

  // The edition: its evaluation file names every file of the history
  // (backup, initial copy, Superzahl file). Given on the command line, or
  // chosen by the start-up from the files present.
  std::string evaluationFileName = Edition::saturday.evaluationFile;
  const Edition& edition() const { return editionOf(evaluationFileName); }
  bool editionGiven = false;
  Bytes versionText = "V1.01";
  // The working directory as an absolute path (UTF-8, for messages that
  // name where a file was written); empty when not known.
  std::string workingDirectory{};
  std::string todayDay = "01";
  std::string todayMonth = "01";
  std::string todayYear = "2000";
  Bytes evaluationFileDate;
  bool evaluationFileDateRead = false;  // only the first menu entry reads it

  ReducedSet reducedSet;
  int reducedCount() const { return static_cast<int>(reducedSet.size()); }
  DrawHistory history;
  int drawCount() const { return history.drawCount(); }
  // The evaluation file and "datum.dat" as this run last read or wrote them:
  // bytes that differ on disk were changed from outside.
  std::string historyOnDisk;
  std::string dateOnDisk;

  OutputSettings outputSettings;

  // The draw entry form's draw: kept for the next visit, its date cleared
  // at every menu entry. The ticket digit lives in "losnr.dat":
  // ticketDigitStored is what the file holds.
  DrawEntry drawEntry;
  std::optional<int> ticketDigitStored;
  bool backupMade = false;
  bool errorHandlerEnabled = true;
  // Set once the start-up has loaded the history: from then on the history in
  // memory is the newest state of the evaluation file.
  bool historyLoaded = false;
};

}  // namespace lotto49
