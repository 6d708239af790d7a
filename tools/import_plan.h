#pragma once
// What an import changes, decided without touching any file: the archive's
// draws and the current evaluation file and "datum.dat" go in, the files to
// write (backups first) and a report come out. Any doubt about the input
// refuses the whole import, so the program's files are never half-changed.
#include <optional>
#include <string>
#include <vector>

#include "archive.h"
#include "formats/draw_history.h"
#include "formats/file_names.h"

namespace lotto49::importer {

enum class Edition { saturday, wednesday };

struct PlanOptions {
  Edition edition = Edition::saturday;
  std::string evaluationFileName = kSaturdayEvaluationFile;
  std::optional<ArchiveDate> from;   // draws on or after this date
  std::optional<ArchiveDate> to;     // draws on or before this date
  std::optional<ArchiveDate> after;  // extend: cut instead of the date in "datum.dat"
  bool replace = false;              // build the evaluation file anew
};

// The files as they are now; empty when missing.
struct ExistingFiles {
  std::optional<std::string> evaluation;
  std::optional<std::string> dateFile;
};

struct AddedDraw {
  ArchiveDate date;
  Draw draw;  // six winning numbers ascending, then the supplementary number
};

struct SkippedDraw {
  ArchiveDate date;
  int line = 0;
  std::string reason;  // German
};

struct FileWrite {
  std::string name;
  std::string bytes;
};

struct ImportPlan {
  // Reasons to refuse; when there are any, nothing is written.
  std::vector<std::string> errors;
  std::vector<AddedDraw> added;      // oldest first
  std::vector<SkippedDraw> skipped;  // draws without a valid supplementary number
  int existingDraws = 0;             // lines kept from the current file
  int otherWeekday = 0;              // draws of the other edition
  int outsideRange = 0;              // before --from or after --to
  int notNewer = 0;                  // on or before the cut when extending
  int duplicates = 0;                // the same draw twice in the archive
  std::optional<ArchiveDate> cut;
  // In this order: "datum.bak", the evaluation backup, the evaluation file,
  // "datum.dat". Empty when nothing changes.
  std::vector<FileWrite> writes;

  bool refused() const { return !errors.empty(); }
};

ImportPlan planImport(const ArchiveContents& archive, const ExistingFiles& existing,
                      const PlanOptions& options);

}  // namespace lotto49::importer
