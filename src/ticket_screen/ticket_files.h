#pragma once
// The files of the tickets screen read and written under the error handler:
// "scheine.dat", the history's dates and Superzahl files and "quoten.dat".
// A damaged one is named on rows 24 and 25 (the file, the line, what is
// wrong) and is never written over.
#include <optional>
#include <vector>

#include "formats/payouts_file.h"
#include "formats/tickets_file.h"
#include "frame/app.h"
#include "tickets/ticket_check.h"

namespace lotto49 {

struct TicketData {
  TicketBook book;
  // False when "scheine.dat" is damaged: it is shown as empty and nothing
  // may be written over it.
  bool bookWritable = true;
  DatedHistory history;
  PayoutTable payouts;
  // What was damaged, "Datei scheine.dat, Zeile 3: ..." (code page 437).
  std::vector<Bytes> damage;
};

// Reads all of them; a damaged one leaves its value empty and says why in
// `damage`.
TicketData loadTicketData(App& app);
// Replaces "scheine.dat" through the group commit.
void storeTicketBook(App& app, const TicketBook& book);
// Rows 24 and 25: the first damage, in the alert pair.
void showDamage(Console& console, const std::vector<Bytes>& damage);

}  // namespace lotto49
