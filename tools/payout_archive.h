#pragma once
// Payout archives as players download them: a date and the payout of each
// of the nine winning classes per draw. Read in their common shapes: the
// columns in any order when a header names them ("Datum", "Klasse 1" or
// "Kl. 1" .. "Klasse 9", a weekday column anywhere), or by position (date,
// then the nine classes, a weekday beside the date allowed); semicolon, tab
// or comma between the cells, cells in double quotes; the decimal comma or
// the decimal point, thousands separators, "€" or "EUR" after the figure.
// 0, an empty cell, "-" and "unbesetzt" mean nobody won the class.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "archive.h"
#include "formats/euro_amount.h"

namespace lotto49::importer {

struct ArchivePayout {
  int line = 0;
  ArchiveDate date;
  std::array<Cents, 9> perClass{};  // 0: nobody won
};

struct PayoutArchive {
  std::vector<ArchivePayout> payouts;  // in archive order
  std::vector<LineProblem> problems;   // the first kKeptLines; any refuses
  int problemsLeftOut = 0;
};

// `currentYear` as for parseArchiveDate.
PayoutArchive parsePayoutArchive(std::string_view bytes, int currentYear = 0);

}  // namespace lotto49::importer
