/*
 * Spreads the results of all tickets over the draws of the history, then walks the draws once with
 * a running sum. The history must be the one the check was made with, as drawIndex points into it.
 */
#include "tickets/money_balance.h"

namespace lotto49 {

std::vector<BalancePoint> cumulativeBalance(const BookCheck& check, const DatedHistory& history) {
  // Staked and won per draw of the history, summed over the tickets; the
  // draws are in date order already.
  std::vector<Cents> staked(history.draws.size(), 0);
  std::vector<Cents> won(history.draws.size(), 0);
  std::vector<bool> played(history.draws.size(), false);
  for (const TicketCheck& ticket : check.tickets) {
    // Without a draw there is no first one to carry the fee.
    if (ticket.draws.empty()) continue;
    staked[static_cast<std::size_t>(ticket.draws.front().drawIndex)] += ticket.totals.fees;
    for (const TicketDrawCheck& draw : ticket.draws) {
      const auto index = static_cast<std::size_t>(draw.drawIndex);
      staked[index] += draw.stake;
      won[index] += draw.won;
      played[index] = true;
    }
  }
  std::vector<BalancePoint> points;
  BalancePoint running;
  for (std::size_t i = 0; i < history.draws.size(); ++i) {
    if (!played[i]) continue;
    running.staked += staked[i];
    running.won += won[i];
    running.date = history.draws[i].date;
    // A second draw on the same date replaces the point, whose sums already include the first.
    if (!points.empty() && points.back().date == running.date) {
      points.back() = running;
    } else {
      points.push_back(running);
    }
  }
  return points;
}

}  // namespace lotto49
