/*
 * Sorts column names and JSON keys into date, supplementary number, Superzahl and later lotteries
 * by looking for word parts. Apart from isCombinedName, the tests expect a name that has been
 * through normalisedName, since they compare with lower-case ASCII only. They build on each other:
 * the Superzahl test comes first, the later lotteries exclude its names, and the supplementary
 * number excludes both, so a name falls into at most one of these three.
 */
#include "archive_names.h"

#include <algorithm>
#include <vector>

namespace lotto49::importer {
namespace {

bool contains(const std::string& text, std::string_view part) { return text.find(part) != std::string::npos; }

bool isLetterOrDigit(char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); }

}  // namespace

std::string normalisedName(std::string_view name) {
  // Umlauts and ß as German spells them without, from UTF-8 or from
  // Windows-1252 (spreadsheets save CSV in the Windows code page).
  struct Spelled {
    std::string_view bytes;
    const char* ascii;
  };
  // The UTF-8 spellings all begin with \xC3, which is not a Windows-1252 entry of the table, so
  // the two sets cannot match at the same byte.
  static constexpr Spelled kSpelled[] = {
      {"\xC3\xA4", "ae"}, {"\xC3\xB6", "oe"}, {"\xC3\xBC", "ue"}, {"\xC3\x84", "ae"}, {"\xC3\x96", "oe"},
      {"\xC3\x9C", "ue"}, {"\xC3\x9F", "ss"}, {"\xE4", "ae"},     {"\xF6", "oe"},     {"\xFC", "ue"},
      {"\xC4", "ae"},     {"\xD6", "oe"},     {"\xDC", "ue"},     {"\xDF", "ss"},
  };
  std::string out;
  for (std::size_t i = 0; i < name.size(); ++i) {
    const char c = name[i];
    if (c == ' ' || c == '_' || c == '-' || c == '.') continue;
    const Spelled* spelled = nullptr;
    for (const Spelled& s : kSpelled) {
      // substr stops at the end of the name, so a lone \xC3 as last byte matches nothing and is
      // copied.
      if (name.substr(i, s.bytes.size()) == s.bytes) {
        spelled = &s;
        break;
      }
    }
    if (spelled) {
      out += spelled->ascii;
      // The loop's own ++i steps over the last byte, so a two-byte spelling adds only 1 here.
      i += spelled->bytes.size() - 1;
      continue;
    }
    out += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
  }
  return out;
}

bool isDateName(const std::string& n) { return contains(n, "datum") || contains(n, "date"); }

bool isSuperzahlName(const std::string& n) {
  return n == "sz" || contains(n, "superzahl") || contains(n, "supernumber");
}

bool isLaterLotteryName(const std::string& n) {
  static constexpr std::string_view kWhole[] = {"s6", "s77", "sp6", "sp77"};
  // "superzahl" also contains "super", so it has to be ruled out before the search below.
  if (isSuperzahlName(n)) return false;
  return contains(n, "super") || contains(n, "spiel") ||
         std::find(std::begin(kWhole), std::end(kWhole), n) != std::end(kWhole);
}

bool isSupplementaryName(const std::string& n) {
  if (isSuperzahlName(n) || isLaterLotteryName(n)) return false;
  return n == "zz" || contains(n, "zusatz") || contains(n, "bonus") || contains(n, "supplement") ||
         contains(n, "additional") || contains(n, "extra");
}

// Needs the raw name because normalisedName would remove the '_' or blank that separates the
// words. "ZZ/SZ" gives "zz" and "sz" and is combined; "bonusSuperzahl" stays one word and is not.
bool isCombinedName(std::string_view name) {
  // The words of the name, split at anything but letters and digits.
  std::vector<std::string> words(1);
  for (char c : name) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (isLetterOrDigit(c)) {
      words.back() += c;
    } else if (!words.back().empty()) {
      words.emplace_back();
    }
  }
  bool supplementary = std::any_of(words.begin(), words.end(),
                                   [](const std::string& w) { return !w.empty() && isSupplementaryName(w); });
  bool superzahl = std::any_of(words.begin(), words.end(),
                               [](const std::string& w) { return !w.empty() && isSuperzahlName(w); });
  return supplementary && superzahl;
}

}  // namespace lotto49::importer
