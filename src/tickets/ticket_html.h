#pragma once
// The money of the player's tickets as one page for a browser: per ticket
// and in total what was staked, won (known payouts), the hits in classes of
// unknown payout ("unbesetzt"), the net and the expected return, and the
// cumulative balance over time as an SVG step chart. Each figure carries its
// value in cents (data-cents), so the page can be checked against the core.
#include <string>

#include "formats/date_time.h"
#include "formats/tickets_file.h"
#include "tickets/ticket_check.h"

namespace lotto49 {

struct TicketsHtml {
  DateTime created{};
  std::string evaluationFileName{};
  const TicketBook* book = nullptr;
  const BookCheck* check = nullptr;  // of `book` against `history`
  const DatedHistory* history = nullptr;
};

// REQUIRES: book, check and history set, check of book.
std::string ticketsHtml(const TicketsHtml& page);

}  // namespace lotto49
