#pragma once
// The payouts file "quoten.dat": the official payout of each winning class
// per draw date, as the import takes it from a payout archive. Its format is
// in doc/tickets-file.md.
//
// One line per draw, ascending by date: "DD-MM-YYYY" and the nine payouts of
// the classes 1 (6 + SZ) .. 9 (2 + SZ) in euro with a decimal comma, all
// separated by ';', CR LF. A class that nobody won is quoted 0,00: its
// payout is unknown (the sum goes to the jackpot), never a figure.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "formats/calendar_date.h"
#include "formats/euro_amount.h"
#include "text/cp437.h"

namespace lotto49 {

inline constexpr int kPayoutClassCount = 9;

struct DrawPayouts {
  CalendarDate date;
  // perClass[c - 1] the payout of class c per winning field; 0 when unknown.
  std::array<Cents, kPayoutClassCount> perClass{};
  bool known(int payoutClass) const { return perClass[static_cast<std::size_t>(payoutClass - 1)] > 0; }
  friend bool operator==(const DrawPayouts&, const DrawPayouts&) = default;
};

struct PayoutTable {
  // Ascending by date, each date once.
  std::vector<DrawPayouts> draws;
  // The payouts of that draw, or nullptr when there are none.
  const DrawPayouts* find(const CalendarDate& date) const;
  // Adds or replaces the payouts of each date, keeping the order.
  void merge(const std::vector<DrawPayouts>& more);
};

Bytes formatPayoutsFile(const PayoutTable& table);
// Strict: every line a real date and nine amounts, dates ascending. Byte 26
// ends the file. Throws IoError(malformed, fileName, "Zeile n: ...").
PayoutTable parsePayoutsFile(std::string_view bytes, const std::string& fileName);

}  // namespace lotto49
