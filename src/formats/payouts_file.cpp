/*
 * Turns a table of payouts per draw date into semicolon-separated lines and back, and looks up and
 * merges its entries. Parsing cuts the bytes into lines, splits each into fields and checks count,
 * date, order and amounts in turn, so the first failing check decides the message. The strictly
 * ascending dates that parsing enforces and merging restores are what the binary search of the
 * lookup relies on; formatting writes the entries in the order they stand.
 */
#include "formats/payouts_file.h"

#include <algorithm>
#include <map>

#include "formats/io_error.h"
#include "formats/record_text.h"

namespace lotto49 {

namespace {

// The fields are views into line, so its bytes must outlive them. There is one field more than
// separators: "a;;b" gives "a", "" and "b", and an empty line gives one empty field.
std::vector<std::string_view> splitFields(std::string_view line, char separator) {
  std::vector<std::string_view> fields;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = line.find(separator, start);
    fields.push_back(
        line.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) return fields;
    start = end + 1;
  }
}

[[noreturn]] void failAt(const std::string& fileName, int line, const std::string& what) {
  throw IoError(FailureKind::malformed, fileName, "Zeile " + std::to_string(line) + ": " + what);
}

}  // namespace

// The pointer leads into draws and dangles once merge has rebuilt the vector.
const DrawPayouts* PayoutTable::find(const CalendarDate& date) const {
  const auto it =
      std::lower_bound(draws.begin(), draws.end(), date,
                       [](const DrawPayouts& entry, const CalendarDate& d) { return entry.date < d; });
  return it != draws.end() && it->date == date ? &*it : nullptr;
}

void PayoutTable::merge(const std::vector<DrawPayouts>& more) {
  std::map<CalendarDate, DrawPayouts> byDate;
  // Filled in this order so that an entry of more overwrites one of the same date; the map also
  // sorts by date.
  for (const DrawPayouts& entry : draws) byDate[entry.date] = entry;
  for (const DrawPayouts& entry : more) byDate[entry.date] = entry;
  draws.clear();
  for (const auto& [date, entry] : byDate) draws.push_back(entry);
}

Bytes formatPayoutsFile(const PayoutTable& table) {
  RecordWriter w;
  for (const DrawPayouts& entry : table.draws) {
    w.writeText(formatCalendarDate(entry.date));
    for (const Cents cents : entry.perClass) w.writeText(";" + formatEuroAmount(cents));
    w.endLine();
  }
  return w.take();
}

PayoutTable parsePayoutsFile(std::string_view bytes, const std::string& fileName) {
  PayoutTable table;
  int lineNumber = 0;
  for (const std::string_view line : fileLines(bytes)) {
    ++lineNumber;
    const std::vector<std::string_view> fields = splitFields(line, ';');
    // Must come before any field is indexed. A blank line has one field and is refused here.
    if (fields.size() != 1 + kPayoutClassCount) failAt(fileName, lineNumber, "nicht Datum und neun Quoten");
    DrawPayouts entry;
    const std::optional<CalendarDate> date =
        fields[0].size() == 10 && fields[0][2] == '-' ? parseCalendarDate(fields[0]) : std::nullopt;
    if (!date) failAt(fileName, lineNumber, "kein Datum TT-MM-JJJJ");
    entry.date = *date;
    // An equal date is refused as well, so each date stays unique.
    if (!table.draws.empty() && !(table.draws.back().date < entry.date)) {
      failAt(fileName, lineNumber, "Datum nicht aufsteigend");
    }
    for (int c = 0; c < kPayoutClassCount; ++c) {
      const std::optional<Cents> cents = parseEuroAmount(fields[static_cast<std::size_t>(c) + 1]);
      if (!cents) failAt(fileName, lineNumber, "Quote der Klasse " + std::to_string(c + 1) + " fehlerhaft");
      entry.perClass[static_cast<std::size_t>(c)] = *cents;
    }
    table.draws.push_back(entry);
  }
  return table;
}

}  // namespace lotto49
