#pragma once
// The money of a ticket over the real draws and payouts, computed literally
// from the archive's own lines: its own reading of the CSV text, each field
// compared number by number, the classes and the prices written out as the
// official rules state them. Shares no code with the tickets core.
#include <array>
#include <string>
#include <vector>

namespace lotto49::oracle {

struct ArchiveDraw {
  std::string isoDate;  // "2013-05-04"
  std::string day;      // "Sa" or "Mi"
  std::array<int, 6> numbers{};
  int superzahl = 0;
};

struct ArchivePayouts {
  std::string isoDate;
  std::array<long long, 9> cents{};  // 0 where nobody won
};

// "Datum;Tag;Zahl 1;...;Zahl 6;Superzahl" with its header line.
std::vector<ArchiveDraw> readDrawArchive(const std::string& text);
// "Datum;Klasse 1;...;Klasse 9" with its header line, decimal comma.
std::vector<ArchivePayouts> readPayoutArchive(const std::string& text);

struct LiteralTicket {
  std::vector<std::array<int, 6>> fields;
  int digit = 0;
  std::string firstIsoDate;
  int weeks = 0;  // 0: open-ended
  std::string day;
};

struct LiteralMoney {
  long long draws = 0;
  long long staked = 0;
  long long won = 0;
  long long unknownPayoutHits = 0;
  std::array<long long, 10> byClass{};
};

LiteralMoney literalTicketMoney(const LiteralTicket& ticket, const std::vector<ArchiveDraw>& draws,
                                const std::vector<ArchivePayouts>& payouts);

// All 6-number fields of a system, in lexicographic order.
std::vector<std::array<int, 6>> literalSystemFields(const std::vector<int>& numbers);

}  // namespace lotto49::oracle
