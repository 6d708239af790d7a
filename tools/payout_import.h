#pragma once
// lotto49-import --quoten: the payouts of a payout archive stored in
// "quoten.dat" for the draws of the history. The history's dates file says
// which dates are its draws; a payout of another date is named and left out,
// the rest is imported.
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "edges/file_system.h"
#include "formats/payouts_file.h"
#include "import_command.h"
#include "payout_archive.h"

namespace lotto49::importer {

struct PayoutPlan {
  // Reasons to refuse; when there are any, nothing is written.
  std::vector<std::string> errors;
  int read = 0;          // payouts read from the archive
  int otherWeekday = 0;  // payouts of the other edition's draws
  int outsideRange = 0;  // before --from or after --to
  int duplicates = 0;    // the same payouts twice in the archive
  // Dates of the edition's weekday that are no draw of the history.
  std::vector<ArchiveDate> notInHistory;
  std::vector<DrawPayouts> imported;  // ascending
  int unknownClasses = 0;             // classes quoted 0,00 among them
  // The new "quoten.dat"; empty when nothing is imported.
  std::optional<std::string> bytes;
};

// `datesFile` and `payoutsFile` are the current bytes of the history's
// dates file and of "quoten.dat", when they exist.
PayoutPlan planPayoutImport(const PayoutArchive& archive, const std::optional<std::string>& datesFile,
                            const std::optional<std::string>& payoutsFile, const PlanOptions& options);

// One whole run, reported as runImport does.
int runPayoutImport(const CommandLine& command, FileSystem& fs, std::string_view archiveBytes,
                    std::ostream& out, std::ostream& err);

}  // namespace lotto49::importer
