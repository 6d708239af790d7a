/*
 * Turns the bytes of an archive into dated payouts in two passes. The first splits lines and
 * cells, looks for a header, and keeps each draw's nine amounts as text in class order. Only when
 * all rows are read is the decimal mark chosen, because a single figure such as "7.206" does not
 * show it. The second pass then converts the texts to cents. A bad line does not stop the reading:
 * it becomes a problem with its line number, so one run can report several.
 */
#include "payout_archive.h"

#include <algorithm>
#include <cctype>
#include <optional>

namespace lotto49::importer {
namespace {

// Ends a line at "\n", "\r\n" or a lone "\r". The loop runs one step past the last byte so that a
// last line without a line break is kept; text that ends in a break gives one more, empty line,
// which the parser skips. The views point into `bytes`.
std::vector<std::string_view> archiveLines(std::string_view bytes) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  for (std::size_t i = 0; i <= bytes.size(); ++i) {
    if (i == bytes.size() || bytes[i] == '\n' || bytes[i] == '\r') {
      lines.push_back(bytes.substr(start, i - start));
      // "\r\n" counts as one break; as two it would double the line numbers shown in problems.
      if (i + 1 < bytes.size() && bytes[i] == '\r' && bytes[i + 1] == '\n') ++i;
      start = i + 1;
    }
  }
  return lines;
}

std::string trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  const std::size_t last = text.find_last_not_of(" \t");
  return std::string(text.substr(first, last - first + 1));
}

// Cells split at `separator`, a separator inside double quotes kept.
std::vector<std::string> splitCells(std::string_view line, char separator) {
  // Starting with one cell makes `back()` valid and gives an empty line exactly one empty cell,
  // which the parser takes as its sign for a blank line.
  std::vector<std::string> cells(1);
  bool quoted = false;
  for (const char c : line) {
    if (c == '"') {
      quoted = !quoted;
    } else if (c == separator && !quoted) {
      cells.emplace_back();
    } else {
      cells.back() += c;
    }
  }
  // Trimming comes after splitting, so blanks inside quotes are trimmed at the ends too.
  for (std::string& cell : cells) cell = trimmed(cell);
  return cells;
}

// The cast to unsigned char is needed because std::tolower is undefined for negative values, which
// bytes above 127 can be.
std::string lowered(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// The class a header cell names ("Klasse 3 (5 + SZ)", "Kl. 3", "GK3",
// "Rang 3", "class 3"), or 0.
int headerClass(std::string_view cell) {
  const std::string text = lowered(cell);
  std::size_t pos = std::string::npos;
  // Longer words stand before their own beginnings: if "kl" came first, "klasse 3" would leave
  // "asse 3" and give no class.
  for (const char* word : {"gewinnklasse", "klasse", "kl.", "kl", "gk", "rang", "class"}) {
    if (text.rfind(word, 0) == 0) {
      pos = std::string(word).size();
      break;
    }
  }
  if (pos == std::string::npos) return 0;
  while (pos < text.size() && (text[pos] == ' ' || text[pos] == '.' || text[pos] == '_')) ++pos;
  if (pos >= text.size() || text[pos] < '1' || text[pos] > '9') return 0;
  // A second digit rules the cell out, so "Klasse 10" gives 0 and not 1. In "Klasse 3 (5 + SZ)" a
  // blank follows the 3, and the result is 3.
  if (pos + 1 < text.size() && std::isdigit(static_cast<unsigned char>(text[pos + 1]))) return 0;
  return text[pos] - '0';
}

bool isDateHeader(std::string_view cell) {
  const std::string text = lowered(cell);
  return text == "datum" || text == "date" || text == "ziehungsdatum" || text == "ziehung";
}

// An amount without currency, quotes and blanks; "" for nobody won.
std::string bareAmount(std::string_view cell) {
  std::string text;
  for (const char c : cell) {
    if (c != ' ' && c != '"') text += c;
  }
  // Blanks are already gone, so "5,00 EUR" arrives as "5,00EUR" and ends as "5,00". The euro sign
  // is matched both as UTF-8 and as the single byte of Windows-1252.
  for (const char* suffix : {"\xe2\x82\xac", "EUR", "eur", "\x80"}) {
    const std::string s(suffix);
    if (text.size() >= s.size() && text.compare(text.size() - s.size(), s.size(), s) == 0) {
      text.erase(text.size() - s.size());
    }
  }
  if (text == "-" || lowered(text) == "unbesetzt" || lowered(text) == "jackpot") return {};
  return text;
}

// ',' or '.' when the cell ends in one of them and one or two digits.
std::optional<char> decimalMark(const std::string& amount) {
  // The last mark counts: "7.206,20" gives ','. "7.206" has three digits after it and gives
  // nothing, since the point may separate thousands.
  const std::size_t mark = amount.find_last_of(",.");
  if (mark == std::string::npos) return std::nullopt;
  const std::size_t decimals = amount.size() - mark - 1;
  if (decimals == 0 || decimals > 2) return std::nullopt;
  return amount[mark];
}

// Drops the thousands marks and leaves the rest to parseEuroAmount. With ',' as decimal,
// "14.245.792,70" becomes "14245792,70", or 1424579270 cents. An empty text is nobody won, so 0,
// while nullopt means unreadable.
std::optional<Cents> amountOf(const std::string& amount, char decimal) {
  if (amount.empty()) return 0;
  const char thousands = decimal == ',' ? '.' : ',';
  std::string plain;
  const std::size_t decimalAt = amount.rfind(decimal);
  for (std::size_t i = 0; i < amount.size(); ++i) {
    if (amount[i] == thousands) {
      // A thousands mark stands before three digits.
      const std::size_t next = amount.find_first_of(",.", i + 1);
      const std::size_t groupEnd = next == std::string::npos ? amount.size() : next;
      // Refuses a thousands mark that leads the figure, follows the decimal mark or lacks a group
      // of three. "7206.2" in a comma archive is therefore an error and not 72062 euros.
      if (groupEnd - i - 1 != 3 || i == 0 || (decimalAt != std::string::npos && i > decimalAt)) {
        return std::nullopt;
      }
      continue;
    }
    plain += amount[i];
  }
  return parseEuroAmount(plain, decimal);
}

// Column numbers from 0. A layout is kept only when a header names the date and all nine classes,
// so the data lines can use the columns without testing for -1.
struct Layout {
  int dateColumn = 0;
  std::array<int, 9> classColumns{};  // -1 when not named
  bool fromHeader = false;
};

}  // namespace

PayoutArchive parsePayoutArchive(std::string_view bytes, int currentYear) {
  PayoutArchive archive;
  auto problem = [&](int line, std::string text) {
    if (archive.problems.size() < kKeptLines) {
      archive.problems.push_back({line, std::move(text)});
    } else {
      ++archive.problemsLeftOut;
    }
  };
  // A UTF-8 byte order mark would otherwise stick to the first cell and hide a "Datum" there.
  if (bytes.size() >= 3 && bytes.substr(0, 3) == "\xef\xbb\xbf") bytes.remove_prefix(3);
  const std::vector<std::string_view> lines = archiveLines(bytes);
  // The separator: the one the first line with a date or a header uses most.
  char separator = ';';
  for (const std::string_view line : lines) {
    const auto count = [&](char c) { return std::count(line.begin(), line.end(), c); };
    if (count(';') + count('\t') + count(',') < 9) continue;
    // Ten cells need nine separators. Semicolon and tab are tried before the comma because decimal
    // commas can be just as many: a row with nine semicolons and nine decimal commas must give
    // ';'.
    separator = count(';') >= 9 ? ';' : count('\t') >= 9 ? '\t' : ',';
    break;
  }
  std::optional<Layout> layout;
  struct Row {
    int line;
    ArchiveDate date;
    std::vector<std::string> amounts;
  };
  std::vector<Row> rows;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const int lineNumber = static_cast<int>(i) + 1;
    const std::vector<std::string> cells = splitCells(lines[i], separator);
    if (cells.size() == 1 && cells[0].empty()) continue;
    // Until a complete header is found, each line is tried as one; afterwards the columns are
    // fixed.
    if (!layout || !layout->fromHeader) {
      Layout header;
      header.fromHeader = true;
      header.classColumns.fill(-1);
      header.dateColumn = -1;
      int named = 0;
      for (std::size_t c = 0; c < cells.size(); ++c) {
        if (isDateHeader(cells[c]) && header.dateColumn < 0) header.dateColumn = static_cast<int>(c);
        const int k = headerClass(cells[c]);
        // The first column naming a class wins, so `named` counts different classes and 9 means
        // all of them.
        if (k > 0 && header.classColumns[static_cast<std::size_t>(k - 1)] < 0) {
          header.classColumns[static_cast<std::size_t>(k - 1)] = static_cast<int>(c);
          ++named;
        }
      }
      if (header.dateColumn >= 0 && named == 9) {
        layout = header;
        continue;
      }
      // A line naming some classes but not the full set is reported. A lone date word above the
      // data is passed over like a title.
      if (header.dateColumn >= 0 || named > 0) {
        if (!rows.empty() || named > 0) problem(lineNumber, "Kopfzeile ohne Datum und alle neun Klassen");
        continue;
      }
    }
    // A data line: find its date.
    Row row{lineNumber, {}, {}};
    std::optional<ArchiveDate> date;
    std::size_t dateCell = 0;
    if (layout && layout->fromHeader) {
      dateCell = static_cast<std::size_t>(layout->dateColumn);
      if (dateCell < cells.size()) date = parseArchiveDate(cells[dateCell], currentYear);
    } else {
      // Without a header the date may stand in the first or second cell, as in
      // "Sa;04.05.2013;...". The break leaves `dateCell` on it for the amounts below.
      for (dateCell = 0; dateCell < cells.size() && dateCell < 2; ++dateCell) {
        date = parseArchiveDate(cells[dateCell], currentYear);
        if (date) break;
      }
    }
    if (!date) {
      // Title lines above the data are passed over; below it, a line that
      // is no draw refuses the import.
      if (!rows.empty() || layout) problem(lineNumber, "kein Datum");
      continue;
    }
    row.date = *date;
    if (layout && layout->fromHeader) {
      // If the rightmost class column exists in this line, the other eight do too, so one test
      // guards all the accesses below.
      const int last = *std::max_element(layout->classColumns.begin(), layout->classColumns.end());
      if (static_cast<std::size_t>(last) >= cells.size()) {
        problem(lineNumber, "nicht neun Quoten");
        continue;
      }
      // Walks the classes and not the cells, so `amounts[k]` belongs to class k + 1 whatever the
      // column order.
      for (const int column : layout->classColumns) {
        row.amounts.push_back(bareAmount(cells[static_cast<std::size_t>(column)]));
      }
    } else {
      // By position: the nine cells after the date, a weekday name beside it skipped.
      std::size_t next = dateCell + 1;
      if (next < cells.size() && weekdayFromName(cells[next])) ++next;
      for (std::size_t c = next; c < cells.size() && row.amounts.size() < 9; ++c) {
        row.amounts.push_back(bareAmount(cells[c]));
      }
      if (row.amounts.size() != 9) {
        problem(lineNumber, "nicht neun Quoten");
        continue;
      }
    }
    rows.push_back(std::move(row));
  }
  // The decimal mark of the whole archive: a comma or a point before one or
  // two final digits, whichever the archive shows.
  char decimal = ',';
  bool decided = false;
  for (const Row& row : rows) {
    for (const std::string& amount : row.amounts) {
      if (const std::optional<char> mark = decimalMark(amount)) {
        decimal = *mark;
        decided = true;
        break;
      }
    }
    if (decided) break;
  }
  for (const Row& row : rows) {
    ArchivePayout payout{row.line, row.date, {}};
    bool good = true;
    for (std::size_t k = 0; k < 9 && good; ++k) {
      const std::optional<Cents> cents = amountOf(row.amounts[k], decimal);
      // One unreadable class drops the whole row. These problems follow those of the first pass,
      // so the list is not sorted by line.
      if (!cents) {
        problem(row.line,
                "Quote der Klasse " + std::to_string(k + 1) + " unlesbar (\"" + row.amounts[k] + "\")");
        good = false;
      } else {
        payout.perClass[k] = *cents;
      }
    }
    if (good) archive.payouts.push_back(payout);
  }
  // Without this entry an archive with no draws would look like a successful read.
  if (rows.empty() && archive.problems.empty()) problem(1, "keine Quoten gefunden (Datum und neun Klassen)");
  return archive;
}

}  // namespace lotto49::importer
