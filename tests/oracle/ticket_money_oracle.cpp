/*
 * Works out what a ticket staked and won from the text of two semicolon-separated archives. The
 * two readers turn lines into draws and payouts with ISO dates and whole cents; literalTicketMoney
 * then walks the draws, picks those the ticket plays and looks up each winning field's payout by
 * date. Amounts stay integers throughout, so totals can be compared exactly. A system ticket is
 * first expanded by literalSystemFields, since the money computation knows only fields of six
 * numbers.
 */
#include "oracle/ticket_money_oracle.h"

#include <chrono>
#include <map>
#include <sstream>

namespace lotto49::oracle {

namespace {

// An empty cell between two separators is kept, so columns do not shift, but one after a final
// separator is dropped. The readers use at(), so a row that is too short throws.
std::vector<std::string> cells(const std::string& line) {
  std::vector<std::string> out;
  std::string cell;
  std::istringstream in(line);
  while (std::getline(in, cell, ';')) out.push_back(cell);
  return out;
}

// The first line is dropped whatever it holds, and empty lines are skipped anywhere. A trailing
// carriage return is removed first, or it would stick to the last cell.
std::vector<std::string> dataLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  std::string line;
  bool header = true;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (header || line.empty()) {
      header = false;
      continue;
    }
    lines.push_back(line);
  }
  return lines;
}

// "04.05.2013" -> "2013-05-04"
std::string isoOf(const std::string& german) {
  // Year first with fixed widths makes plain string comparison follow the calendar, which the
  // price choice relies on.
  return german.substr(6, 4) + "-" + german.substr(3, 2) + "-" + german.substr(0, 2);
}

long long centsOf(const std::string& amount) {
  const std::size_t comma = amount.find(',');
  long long euros = std::stoll(amount.substr(0, comma));
  long long cents = 0;
  if (comma != std::string::npos) {
    // Padding makes one decimal digit count as tens of cents: "12,5" gives "500", cut to "50", so
    // 1250 cents. Without a comma the amount is whole euros.
    std::string fraction = amount.substr(comma + 1) + "00";
    cents = std::stoll(fraction.substr(0, 2));
  }
  return euros * 100 + cents;
}

std::chrono::sys_days daysOf(const std::string& iso) {
  using namespace std::chrono;
  return sys_days{year{std::stoi(iso.substr(0, 4))} /
                  month{static_cast<unsigned>(std::stoi(iso.substr(5, 2)))} /
                  day{static_cast<unsigned>(std::stoi(iso.substr(8, 2)))}};
}

}  // namespace

std::vector<ArchiveDraw> readDrawArchive(const std::string& text) {
  std::vector<ArchiveDraw> draws;
  for (const std::string& line : dataLines(text)) {
    const std::vector<std::string> c = cells(line);
    ArchiveDraw draw;
    draw.isoDate = isoOf(c.at(0));
    draw.day = c.at(1);
    for (int i = 0; i < 6; ++i)
      draw.numbers[static_cast<std::size_t>(i)] = std::stoi(c.at(2 + static_cast<std::size_t>(i)));
    draw.superzahl = std::stoi(c.at(8));
    draws.push_back(draw);
  }
  return draws;
}

std::vector<ArchivePayouts> readPayoutArchive(const std::string& text) {
  std::vector<ArchivePayouts> payouts;
  for (const std::string& line : dataLines(text)) {
    const std::vector<std::string> c = cells(line);
    ArchivePayouts entry;
    entry.isoDate = isoOf(c.at(0));
    // Cell 0 is the date, so class 1 comes from cell 1 and lands at index 0.
    for (std::size_t k = 0; k < 9; ++k) entry.cents[k] = centsOf(c.at(k + 1));
    payouts.push_back(entry);
  }
  return payouts;
}

LiteralMoney literalTicketMoney(const LiteralTicket& ticket, const std::vector<ArchiveDraw>& draws,
                                const std::vector<ArchivePayouts>& payouts) {
  std::map<std::string, ArchivePayouts> payoutByDate;
  // If a date occurs twice, the later entry wins.
  for (const ArchivePayouts& entry : payouts) payoutByDate[entry.isoDate] = entry;
  const auto first = daysOf(ticket.firstIsoDate);
  LiteralMoney money;
  for (const ArchiveDraw& draw : draws) {
    if (draw.day != ticket.day) continue;
    const auto when = daysOf(draw.isoDate);
    if (when < first) continue;
    // The end is exclusive: 52 weeks from 2020-01-04 stop before 2021-01-02, so 2020-12-26 is the
    // last Saturday played.
    if (ticket.weeks > 0 && when >= first + std::chrono::days{7 * ticket.weeks}) continue;
    ++money.draws;
    // The price of a field: 1,20 EUR from 23 September 2020, 1,00 EUR before.
    const long long price = draw.isoDate >= "2020-09-23" ? 120 : draw.isoDate >= "2013-05-04" ? 100 : 75;
    // Every field is paid for in each draw, won or not: 210 fields at 120 cents add 25200.
    money.staked += price * static_cast<long long>(ticket.fields.size());
    const bool superzahl = draw.superzahl == ticket.digit;
    for (const auto& field : ticket.fields) {
      int hits = 0;
      for (int n : field) {
        for (int w : draw.numbers) {
          if (n == w) ++hits;
        }
      }
      // Odd classes need the Superzahl, even ones are without it; two hits win only with it, as
      // class 9.
      int winClass = 0;
      if (hits == 6) winClass = superzahl ? 1 : 2;
      if (hits == 5) winClass = superzahl ? 3 : 4;
      if (hits == 4) winClass = superzahl ? 5 : 6;
      if (hits == 3) winClass = superzahl ? 7 : 8;
      if (hits == 2 && superzahl) winClass = 9;
      if (winClass == 0) continue;
      // Counted by the class itself, so index 0 stays unused, while the payout array below starts
      // with class 1 at index 0.
      ++money.byClass[static_cast<std::size_t>(winClass)];
      const auto it = payoutByDate.find(draw.isoDate);
      const long long payout =
          it == payoutByDate.end() ? 0 : it->second.cents[static_cast<std::size_t>(winClass - 1)];
      // Zero stands for a date without an entry as well as a zero in the archive. Such a hit still
      // counts in its class but adds nothing to the winnings.
      if (payout == 0) {
        ++money.unknownPayoutHits;
      } else {
        money.won += payout;
      }
    }
  }
  return money;
}

std::vector<std::array<int, 6>> literalSystemFields(const std::vector<int>& numbers) {
  std::vector<std::array<int, 6>> fields;
  const std::size_t n = numbers.size();
  // Each index starts after the one before, so every choice of six positions appears once: 10
  // numbers give 210 fields, fewer than six give none. The order is lexicographic when the numbers
  // come in ascending.
  for (std::size_t a = 0; a < n; ++a)
    for (std::size_t b = a + 1; b < n; ++b)
      for (std::size_t c = b + 1; c < n; ++c)
        for (std::size_t d = c + 1; d < n; ++d)
          for (std::size_t e = d + 1; e < n; ++e)
            for (std::size_t f = e + 1; f < n; ++f)
              fields.push_back({numbers[a], numbers[b], numbers[c], numbers[d], numbers[e], numbers[f]});
  return fields;
}

}  // namespace lotto49::oracle
