#pragma once
// What an import changes, decided without touching any file: the archive's
// draws and the current files go in, the files to write (backups first) and
// a report come out. Any doubt about the input refuses the whole import, so
// the program's files are never half-changed.
//
// Since the draw of 4 May 2013 there is no supplementary number. A draw
// without one is stored with kGap in its seventh field, and its Superzahl
// (0..9) goes to the Superzahl file beside the evaluation file, line by line
// (formats/superzahl_file.h). From that date on, a value in the archive's
// supplementary column is a Superzahl, never a supplementary number.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "archive.h"
#include "formats/draw_history.h"
#include "formats/edition.h"
#include "formats/file_names.h"

namespace lotto49::importer {

// The first draw without a supplementary number, with a Superzahl instead.
inline constexpr ArchiveDate kFirstSuperzahlDraw{2013, 5, 4};

struct PlanOptions {
  Edition edition = Edition::saturday;
  std::string evaluationFileName = Edition::saturday.evaluationFile;
  std::optional<ArchiveDate> from;   // draws on or after this date
  std::optional<ArchiveDate> to;     // draws on or before this date
  std::optional<ArchiveDate> after;  // extend: cut instead of the date in "datum.dat"
  bool replace = false;              // build the evaluation file anew
  // Only draws with a supplementary number, as before the lottery dropped
  // it: every other draw is skipped.
  bool onlyZusatzzahl = false;
};

// The files as they are now; empty when missing.
struct ExistingFiles {
  std::optional<std::string> evaluation;
  std::optional<std::string> dateFile;
  std::optional<std::string> superzahl{};
  std::optional<std::string> drawDates{};  // the dates file (drawDatesFileName)
  // Those of otherHistoryNames() that exist.
  std::vector<std::string> otherHistoryFiles{};
};

// The files of the other edition (or, with a name of one's own, of both):
// one directory holds one history, since the date file and the program's
// parameter and result files have one name for every edition.
std::vector<std::string> otherHistoryNames(const std::string& evaluationFileName);

struct AddedDraw {
  ArchiveDate date;
  // Six winning numbers ascending, then the supplementary number or kGap.
  Draw draw;
  std::int16_t superzahl = kGap;  // 0..9, or kGap when none or unknown
};

enum class SkipReason { noZusatzzahl, invalidZusatzzahl, zusatzzahlIsWinning, invalidSuperzahl };

struct SkippedDraw {
  ArchiveDate date;
  int line = 0;
  SkipReason kind = SkipReason::noZusatzzahl;
  std::string reason;  // German
};

struct FileWrite {
  std::string name;
  std::string bytes;
  // The backup pair is written as one group, the evaluation file with its
  // Superzahl file and "datum.dat" as another.
  bool backup = false;
};

struct ImportPlan {
  // Reasons to refuse; when there are any, nothing is written.
  std::vector<std::string> errors;
  int read = 0;                      // draws read from the archive
  std::vector<AddedDraw> added;      // oldest first
  std::vector<SkippedDraw> skipped;  // draws whose numbers cannot be stored
  int existingDraws = 0;             // lines kept from the current file
  int otherWeekday = 0;              // draws of the other edition
  int outsideRange = 0;              // before --from or after --to
  int notNewer = 0;                  // on or before the cut and in the file: already stored
  // On or before the cut, but the file has no line with their six numbers:
  // the file is not the archive's history, or lacks some of its draws.
  int notInFile = 0;
  // The newest draw of the edition in the archive (within --from/--to), and
  // whether the file has it.
  std::optional<ArchiveDate> newestInArchive;
  bool newestInFile = false;
  int duplicates = 0;  // the same draw twice in the archive
  std::optional<ArchiveDate> cut;
  // In this order: "datum.bak", the evaluation backup, the evaluation file,
  // the Superzahl file (when it exists or a new draw has a Superzahl), the
  // dates file, "datum.dat". Empty when nothing changes.
  std::vector<FileWrite> writes;

  bool refused() const { return !errors.empty(); }
  // The archive gave a draw of the history: a new one or one it already has.
  bool usable() const { return !added.empty() || notNewer > 0 || notInFile > 0; }
  // The file's draws lie on or after the cut, yet none of the archive's draws
  // up to the cut is among them: an invented or foreign history, which only
  // --replace can make the archive's.
  bool foreignHistory() const { return notNewer == 0 && notInFile > 0; }
  int skippedFor(SkipReason reason) const;
};

ImportPlan planImport(const ArchiveContents& archive, const ExistingFiles& existing,
                      const PlanOptions& options);

}  // namespace lotto49::importer
