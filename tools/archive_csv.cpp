// CSV archives. Column roles come from the header when there is one, else
// from the position: the first field that is a date, the six winning numbers
// after it, then the supplementary number. Title lines above the header are
// passed over.
#include <algorithm>
#include <optional>

#include "archive.h"
#include "archive_names.h"

namespace lotto49::importer {
namespace {

// The lines of the archive one at a time, without their line end (LF or
// CR LF), numbered from 1.
class LineReader {
 public:
  explicit LineReader(std::string_view bytes) : bytes_(bytes) {}
  bool next(int& number, std::string_view& text) {
    if (pos_ >= bytes_.size()) return false;
    std::size_t end = bytes_.find('\n', pos_);
    if (end == std::string_view::npos) end = bytes_.size();
    text = bytes_.substr(pos_, end - pos_);
    if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
    number = ++number_;
    pos_ = end + 1;
    return true;
  }

 private:
  std::string_view bytes_;
  std::size_t pos_ = 0;
  int number_ = 0;
};

std::string_view trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

bool isBlank(std::string_view text) { return trim(text).empty(); }

// The separator that occurs most often outside quotes; a tie goes to ';',
// then tab, so that "Sa, 04.05.2013;3;..." splits at the semicolons.
char chooseSeparator(std::string_view line) {
  std::size_t semicolons = 0, tabs = 0, commas = 0;
  bool quoted = false;
  for (char c : line) {
    if (c == '"') quoted = !quoted;
    if (quoted) continue;
    semicolons += c == ';';
    tabs += c == '\t';
    commas += c == ',';
  }
  if (semicolons >= tabs && semicolons >= commas && semicolons > 0) return ';';
  if (tabs >= commas && tabs > 0) return '\t';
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

// Columns that archives add beside the draw: running numbers, weekday, the
// later lotteries and the prize tables. They never hold a winning number.
bool isOtherName(const std::string& n) {
  static constexpr std::string_view kParts[] = {"super",    "spiel", "tag",     "kw",        "woche",
                                                "jackpot",  "quote", "einsatz", "einsaetze", "gewinnklasse",
                                                "gewinner", "summe", "jahr",    "monat",     "weekday"};
  static constexpr std::string_view kWhole[] = {
      "nr", "no", "id", "nummer", "lfdnr", "ziehung", "ziehungsnr", "ziehungsnummer", "index"};
  for (auto part : kParts) {
    if (n.find(part) != std::string::npos) return true;
  }
  if (isLaterLotteryName(n) || isSuperzahlName(n)) return true;
  return std::find(std::begin(kWhole), std::end(kWhole), n) != std::end(kWhole);
}

struct Columns {
  std::size_t date = 0;
  // Day, month and year in three columns instead of one date column.
  std::optional<std::array<std::size_t, 3>> dayMonthYear;
  std::array<std::size_t, 6> numbers{};
  std::optional<std::size_t> supplementary;
  std::optional<std::size_t> superzahl;
  std::size_t headerFields = 0;  // 0 without a header
};

// The columns "Tag;Monat;Jahr" (or "day;month;year"), in any order.
std::optional<std::array<std::size_t, 3>> dayMonthYearColumns(const std::vector<std::string>& header) {
  static constexpr std::string_view kNames[3][2] = {{"tag", "day"}, {"monat", "month"}, {"jahr", "year"}};
  std::array<std::optional<std::size_t>, 3> found;
  for (std::size_t i = 0; i < header.size(); ++i) {
    std::string n = normalisedName(header[i]);
    for (std::size_t part = 0; part < 3; ++part) {
      if (!found[part] && (n == kNames[part][0] || n == kNames[part][1])) found[part] = i;
    }
  }
  if (!found[0] || !found[1] || !found[2]) return std::nullopt;
  return std::array<std::size_t, 3>{*found[0], *found[1], *found[2]};
}

std::optional<Columns> columnsFromHeader(const std::vector<std::string>& header) {
  Columns columns;
  columns.headerFields = header.size();
  std::optional<std::size_t> date;
  std::vector<std::size_t> candidates;
  for (std::size_t i = 0; i < header.size(); ++i) {
    std::string n = normalisedName(header[i]);
    bool supplementary = isCombinedName(header[i]) || isSupplementaryName(n);
    if (!date && isDateName(n)) {
      date = i;
    } else if (supplementary) {
      if (!columns.supplementary) columns.supplementary = i;
    } else if (isSuperzahlName(n)) {
      if (!columns.superzahl) columns.superzahl = i;
    } else if (!isOtherName(n) && !isDateName(n)) {
      candidates.push_back(i);
    }
  }
  if (!date) columns.dayMonthYear = dayMonthYearColumns(header);
  if (columns.dayMonthYear) {
    std::erase_if(candidates, [&](std::size_t i) {
      return std::find(columns.dayMonthYear->begin(), columns.dayMonthYear->end(), i) !=
             columns.dayMonthYear->end();
    });
  }
  if (!date && !columns.dayMonthYear) {
    // A header without a date name: the first column holds the date.
    if (candidates.empty() || candidates.front() != 0) return std::nullopt;
    date = 0;
    candidates.erase(candidates.begin());
  }
  if (date) columns.date = *date;
  if (candidates.size() < 6) return std::nullopt;
  std::copy_n(candidates.begin(), 6, columns.numbers.begin());
  if (!columns.supplementary && candidates.size() > 6) columns.supplementary = candidates[6];
  return columns;
}

std::optional<Columns> columnsFromPosition(const std::vector<std::string>& fields, int currentYear) {
  for (std::size_t i = 0; i < fields.size(); ++i) {
    // A date whose weekday differs still marks the column; the draw is then
    // refused with the reason.
    if (parseArchiveDate(fields[i], currentYear) || !weekdayMismatch(fields[i], currentYear).empty()) {
      Columns columns;
      columns.date = i;
      for (std::size_t k = 0; k < 6; ++k) columns.numbers[k] = i + 1 + k;
      columns.supplementary = i + 7;
      return columns;
    }
  }
  return std::nullopt;
}

// A title padded to the width of the table ("Lotto 2013;;;;;;;;"): one
// filled cell. A header names at least two columns.
bool isPaddedTitle(const std::vector<std::string>& fields) {
  return std::count_if(fields.begin(), fields.end(), [](const std::string& f) { return !f.empty(); }) <= 1;
}

bool allEmpty(const std::vector<std::string>& fields) {
  return std::all_of(fields.begin(), fields.end(), [](const std::string& f) { return f.empty(); });
}

// Something meant as a date, valid or not: digits on both sides of a '.',
// '-' or '/' ("32.05.2013", "2013-13-01"). A sum row or a remark has none.
bool triesADate(const std::vector<std::string>& fields) {
  auto digit = [](char c) { return c >= '0' && c <= '9'; };
  return std::any_of(fields.begin(), fields.end(), [&](const std::string& f) {
    for (std::size_t i = 1; i + 1 < f.size(); ++i) {
      if ((f[i] == '.' || f[i] == '-' || f[i] == '/') && digit(f[i - 1]) && digit(f[i + 1])) return true;
    }
    return false;
  });
}

// A header that names a date column is meant as the header even when its
// other columns do not fit; a title line names none.
bool namesADate(const std::vector<std::string>& fields) {
  return std::any_of(fields.begin(), fields.end(),
                     [](const std::string& f) { return isDateName(normalisedName(f)); });
}

bool anyDate(const std::vector<std::string>& fields, int currentYear) {
  return std::any_of(fields.begin(), fields.end(),
                     [&](const std::string& f) { return parseArchiveDate(f, currentYear).has_value(); });
}

// A header (or a title line) names things: no field is a date, some field
// has a letter, and fewer than six fields are draw numbers. A draw line
// with a damaged date ("Sa, 32.05.2013;3;7;...") is therefore still a draw
// line (and refused), not a header that would swallow it; a header may
// still number its columns ("Datum;1;2;3;4;5;6").
bool isHeaderOrTitle(const std::vector<std::string>& fields, int currentYear) {
  bool anyLetter = std::any_of(fields.begin(), fields.end(), [](const std::string& f) {
    return std::any_of(f.begin(), f.end(),
                       [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); });
  });
  auto numbers = std::count_if(fields.begin(), fields.end(), [](const std::string& f) {
    int value = parseSmallNumber(f);
    return value >= 1 && value <= 49;
  });
  return !anyDate(fields, currentYear) && anyLetter && (numbers < 6 || namesADate(fields));
}

// "Sa, 04.05.2013" in a comma-separated file arrives as two fields; they are
// one date again unless the header has a column for the weekday.
void joinSplitWeekday(std::vector<std::string>& fields, const Columns* columns, int currentYear) {
  if (columns && columns->headerFields != 0 && fields.size() <= columns->headerFields) return;
  for (std::size_t i = 0; i + 1 < fields.size(); ++i) {
    if (weekdayFromName(fields[i]) && parseArchiveDate(fields[i + 1], currentYear)) {
      fields[i] += ", " + fields[i + 1];
      fields.erase(fields.begin() + static_cast<std::ptrdiff_t>(i) + 1);
      return;
    }
  }
}

// A line as it is shown in a message: at most 60 bytes, cut before a UTF-8
// continuation byte so that the text stays valid.
std::string shownLine(std::string_view text) {
  constexpr std::size_t kMax = 60;
  if (text.size() <= kMax) return std::string(text);
  std::size_t cut = kMax;
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  return std::string(text.substr(0, cut)) + "...";
}

std::string quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

// One data line into a draw, or the reason why it is not one.
std::string readDraw(const std::vector<std::string>& fields, const Columns& columns, int currentYear,
                     ArchiveDraw& draw) {
  std::string dateText;
  if (columns.dayMonthYear) {
    for (std::size_t part = 0; part < 3; ++part) {
      std::size_t column = (*columns.dayMonthYear)[part];
      if (column >= fields.size() || fields[column].empty()) return "Datum fehlt";
      dateText += (part == 0 ? "" : ".") + fields[column];
    }
  } else {
    if (columns.date >= fields.size() || fields[columns.date].empty()) return "Datum fehlt";
    dateText = fields[columns.date];
  }
  auto date = parseArchiveDate(dateText, currentYear);
  // The three-column form must not take a time or a weekday from its parts.
  if (columns.dayMonthYear && dateText.find_first_not_of("0123456789.") != std::string::npos) {
    date.reset();
  }
  if (!date) {
    if (std::string mismatch = weekdayMismatch(dateText, currentYear); !mismatch.empty()) return mismatch;
    return "Datum " + quoted(dateText) + " ungültig";
  }
  draw.date = *date;
  for (std::size_t k = 0; k < 6; ++k) {
    std::size_t column = columns.numbers[k];
    if (column >= fields.size() || fields[column].empty()) {
      return "nur " + winningNumbersText(k);
    }
    int value = parseSmallNumber(fields[column]);
    if (value < 1 || value > 49) return "Gewinnzahl " + quoted(fields[column]) + " ungültig";
    draw.numbers[k] = value;
  }
  if (auto reason = checkWinningNumbers(draw.numbers); !reason.empty()) return reason;
  if (columns.supplementary && *columns.supplementary < fields.size()) {
    draw.supplementary = fields[*columns.supplementary];
  }
  if (columns.superzahl && *columns.superzahl < fields.size()) {
    draw.superzahl = fields[*columns.superzahl];
  }
  return {};
}

}  // namespace

ArchiveContents parseCsvArchive(std::string_view bytes, int currentYear) {
  ArchiveContents contents;
  LineReader lines(withoutByteOrderMark(bytes));
  std::optional<char> separator;  // chosen by the header or the first draw line
  std::optional<Columns> columns;
  std::string headerText;
  int number = 0;
  std::string_view text;
  while (lines.next(number, text)) {
    if (isBlank(text)) continue;
    if (text.size() > kMaxLineLength) {
      contents.addProblem(number,
                          "Zeile länger als " + std::to_string(kMaxLineLength) + " Zeichen: keine Ziehung");
      continue;
    }
    if (!separator) {
      char candidate = chooseSeparator(text);
      auto fields = splitFields(text, candidate);
      // Empty rows above the table choose nothing.
      if (allEmpty(fields)) continue;
      if (isHeaderOrTitle(fields, currentYear)) {
        columns = isPaddedTitle(fields) ? std::nullopt : columnsFromHeader(fields);
        if (columns) {
          separator = candidate;
          headerText = std::string(text);
          contents.headerLine = number;
          continue;
        }
        if (namesADate(fields)) {
          contents.addProblem(number, "Kopfzeile ohne Spalten für Datum und sechs Gewinnzahlen");
          return contents;
        }
        contents.addUnread(number, "keine Ziehung: " + quoted(shownLine(text)));
        continue;
      }
      separator = candidate;
    }
    auto fields = splitFields(text, *separator);
    // Spreadsheet exports end with lines of empty cells, repeat the header
    // or add a remark without any number; none of them is a damaged draw.
    // A sum row at the end ("Summe;;;;;;;2000") or a remark with a count
    // tries no date.
    if (allEmpty(fields)) continue;
    if (isHeaderOrTitle(fields, currentYear) &&
        (text == headerText || text.find_first_of("0123456789") == std::string_view::npos ||
         !triesADate(fields))) {
      contents.addUnread(number, "keine Ziehung: " + quoted(shownLine(text)));
      continue;
    }
    if (*separator == ',') joinSplitWeekday(fields, columns ? &*columns : nullptr, currentYear);
    if (!columns) {
      columns = columnsFromPosition(fields, currentYear);
      if (!columns) {
        contents.addProblem(number, "kein Datum in der Zeile");
        continue;
      }
    }
    ArchiveDraw draw;
    draw.line = number;
    if (auto reason = readDraw(fields, *columns, currentYear, draw); !reason.empty()) {
      contents.addProblem(number, reason);
    } else {
      contents.draws.push_back(std::move(draw));
    }
  }
  return contents;
}

}  // namespace lotto49::importer
