// CSV archives. Column roles come from the header when there is one, else
// from the position: the first field that is a date, the six winning numbers
// after it, then the supplementary number.
#include <algorithm>
#include <optional>

#include "archive.h"

namespace lotto49::importer {
namespace {

struct Line {
  int number = 0;
  std::string_view text;
};

std::vector<Line> splitLines(std::string_view bytes) {
  std::vector<Line> lines;
  int number = 0;
  std::size_t start = 0;
  while (start < bytes.size()) {
    std::size_t end = bytes.find('\n', start);
    if (end == std::string_view::npos) end = bytes.size();
    std::string_view text = bytes.substr(start, end - start);
    if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
    lines.push_back({++number, text});
    start = end + 1;
  }
  return lines;
}

std::string_view trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

bool isBlank(std::string_view text) { return trim(text).empty(); }

char chooseSeparator(std::string_view firstLine) {
  if (firstLine.find(';') != std::string_view::npos) return ';';
  if (firstLine.find('\t') != std::string_view::npos) return '\t';
  return ',';
}

// Splits one line; a field in double quotes may hold the separator, and ""
// inside quotes is one quote. Fields are trimmed.
std::vector<std::string> splitFields(std::string_view line, char separator) {
  std::vector<std::string> fields;
  std::string field;
  bool quoted = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    char c = line[i];
    if (quoted) {
      if (c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
        field += '"';
        ++i;
      } else if (c == '"') {
        quoted = false;
      } else {
        field += c;
      }
    } else if (c == '"' && trim(field).empty()) {
      field.clear();
      quoted = true;
    } else if (c == separator) {
      fields.emplace_back(trim(field));
      field.clear();
    } else {
      field += c;
    }
  }
  fields.emplace_back(trim(field));
  return fields;
}

// Lower case ASCII without blanks, '_', '-' and '.', so that "Zahl 1",
// "zahl_1" and "ZAHL1" compare equal.
std::string normalised(std::string_view name) {
  std::string out;
  for (char c : name) {
    if (c == ' ' || c == '_' || c == '-' || c == '.') continue;
    out += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
  }
  return out;
}

bool contains(const std::string& text, std::string_view part) {
  return text.find(part) != std::string::npos;
}

bool isDateName(const std::string& n) { return contains(n, "datum") || contains(n, "date"); }

bool isSupplementaryName(const std::string& n) {
  return n == "zz" || contains(n, "zusatz") || contains(n, "bonus") || contains(n, "supplement");
}

// Columns that archives add beside the draw: running numbers, weekday, the
// later lotteries and the prize tables. They never hold a winning number.
bool isOtherName(const std::string& n) {
  static constexpr std::string_view kParts[] = {"super", "spiel", "tag",  "kw",    "woche",
                                                "jackpot", "quote", "einsatz", "jahr", "monat"};
  static constexpr std::string_view kWhole[] = {"nr", "no", "id", "nummer", "lfdnr", "ziehung",
                                                "ziehungsnr", "ziehungsnummer", "index"};
  for (auto part : kParts) {
    if (contains(n, part)) return true;
  }
  return std::find(std::begin(kWhole), std::end(kWhole), n) != std::end(kWhole);
}

struct Columns {
  std::size_t date = 0;
  std::array<std::size_t, 6> numbers{};
  std::optional<std::size_t> supplementary;
};

std::optional<Columns> columnsFromHeader(const std::vector<std::string>& header) {
  Columns columns;
  std::optional<std::size_t> date;
  std::vector<std::size_t> candidates;
  for (std::size_t i = 0; i < header.size(); ++i) {
    std::string n = normalised(header[i]);
    if (!date && isDateName(n)) {
      date = i;
    } else if (!columns.supplementary && isSupplementaryName(n)) {
      columns.supplementary = i;
    } else if (!isOtherName(n) && !isDateName(n) && !isSupplementaryName(n)) {
      candidates.push_back(i);
    }
  }
  if (!date) {
    // A header without a date name: the first column holds the date.
    if (candidates.empty() || candidates.front() != 0) return std::nullopt;
    date = 0;
    candidates.erase(candidates.begin());
  }
  columns.date = *date;
  if (candidates.size() < 6) return std::nullopt;
  std::copy_n(candidates.begin(), 6, columns.numbers.begin());
  if (!columns.supplementary && candidates.size() > 6) columns.supplementary = candidates[6];
  return columns;
}

std::optional<Columns> columnsFromPosition(const std::vector<std::string>& fields) {
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (parseArchiveDate(fields[i])) {
      Columns columns;
      columns.date = i;
      for (std::size_t k = 0; k < 6; ++k) columns.numbers[k] = i + 1 + k;
      columns.supplementary = i + 7;
      return columns;
    }
  }
  return std::nullopt;
}

// A header names its columns: no field is a date, and some field has a
// letter. A first draw line with a damaged date is therefore still a draw
// line (and refused), not a header that would swallow it.
bool isHeader(const std::vector<std::string>& fields) {
  bool anyDate = std::any_of(fields.begin(), fields.end(),
                             [](const std::string& f) { return parseArchiveDate(f).has_value(); });
  bool anyLetter = std::any_of(fields.begin(), fields.end(), [](const std::string& f) {
    return std::any_of(f.begin(), f.end(), [](char c) {
      return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    });
  });
  return !anyDate && anyLetter;
}

std::string quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

// One data line into a draw, or the reason why it is not one.
std::string readDraw(const std::vector<std::string>& fields, const Columns& columns,
                     ArchiveDraw& draw) {
  if (columns.date >= fields.size()) return "Datum fehlt";
  auto date = parseArchiveDate(fields[columns.date]);
  if (!date) return "Datum " + quoted(fields[columns.date]) + " ungültig";
  draw.date = *date;
  for (std::size_t k = 0; k < 6; ++k) {
    std::size_t column = columns.numbers[k];
    if (column >= fields.size() || fields[column].empty()) {
      return "nur " + std::to_string(k) + " Gewinnzahlen";
    }
    int value = parseSmallNumber(fields[column]);
    if (value < 1 || value > 49) return "Gewinnzahl " + quoted(fields[column]) + " ungültig";
    draw.numbers[k] = value;
  }
  if (auto reason = checkWinningNumbers(draw.numbers); !reason.empty()) return reason;
  if (columns.supplementary && *columns.supplementary < fields.size()) {
    draw.supplementary = fields[*columns.supplementary];
  }
  return {};
}

}  // namespace

ArchiveContents parseCsvArchive(std::string_view bytes) {
  ArchiveContents contents;
  std::vector<Line> lines = splitLines(withoutByteOrderMark(bytes));
  auto first = std::find_if(lines.begin(), lines.end(),
                            [](const Line& l) { return !isBlank(l.text); });
  if (first == lines.end()) return contents;

  char separator = chooseSeparator(first->text);
  std::optional<Columns> columns;
  auto firstFields = splitFields(first->text, separator);
  auto data = first;
  if (isHeader(firstFields)) {
    columns = columnsFromHeader(firstFields);
    if (!columns) {
      contents.problems.push_back(
          {first->number, "Kopfzeile ohne Spalten für Datum und sechs Gewinnzahlen"});
      return contents;
    }
    ++data;
  }
  for (auto line = data; line != lines.end(); ++line) {
    if (isBlank(line->text)) continue;
    auto fields = splitFields(line->text, separator);
    if (!columns) {
      columns = columnsFromPosition(fields);
      if (!columns) {
        contents.problems.push_back({line->number, "kein Datum in der Zeile"});
        continue;
      }
    }
    ArchiveDraw draw;
    draw.line = line->number;
    if (auto reason = readDraw(fields, *columns, draw); !reason.empty()) {
      contents.problems.push_back({line->number, reason});
    } else {
      contents.draws.push_back(std::move(draw));
    }
  }
  return contents;
}

std::string checkWinningNumbers(const std::array<int, 6>& numbers) {
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    for (std::size_t j = 0; j < i; ++j) {
      if (numbers[i] == numbers[j]) {
        return "Gewinnzahl " + std::to_string(numbers[i]) + " doppelt";
      }
    }
  }
  return {};
}

std::string_view withoutByteOrderMark(std::string_view bytes) {
  if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
  return bytes;
}

int parseSmallNumber(std::string_view text) {
  text = trim(text);
  if (text.empty() || text.size() > 2) return -1;
  int value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return -1;
    value = value * 10 + (c - '0');
  }
  return value;
}

ArchiveContents parseArchive(std::string_view bytes) {
  std::string_view rest = withoutByteOrderMark(bytes);
  std::size_t first = rest.find_first_not_of(" \t\r\n");
  if (first != std::string_view::npos && (rest[first] == '[' || rest[first] == '{')) {
    return parseJsonArchive(bytes);
  }
  return parseCsvArchive(bytes);
}

}  // namespace lotto49::importer
