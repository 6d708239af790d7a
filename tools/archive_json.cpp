// JSON archives: a list of draw objects, each with a date, the six winning
// numbers and the supplementary ("bonus") number, found by their key names.
// The list may also sit inside objects ({"data": {"draws": [...]}}), and an
// object may be keyed by date ({"2013-05-04": {"numbers": [...]}}).
#include <algorithm>

#include "archive.h"
#include "json_value.h"

namespace lotto49::importer {
namespace {

using Kind = JsonValue::Kind;

std::string normalisedKey(std::string_view key) {
  std::string out;
  for (char c : key) {
    if (c == ' ' || c == '_' || c == '-') continue;
    out += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
  }
  return out;
}

bool contains(const std::string& text, std::string_view part) {
  return text.find(part) != std::string::npos;
}

enum class Role { date, numbers, supplementary, other };

// The later lotteries ("superzahl", "spiel77", "super6") are looked at before
// the number names, so that "superzahl" is never taken for a draw number,
// and the supplementary names before the number names, so that
// "additionalNumbers" is not taken for the winning numbers.
Role roleOf(std::string_view key) {
  std::string k = normalisedKey(key);
  if (contains(k, "date") || contains(k, "datum")) return Role::date;
  if (contains(k, "super") || contains(k, "spiel") || k == "sz" || k == "s6" || k == "s77") {
    return Role::other;
  }
  if (k == "zz" || contains(k, "zusatz") || contains(k, "bonus") || contains(k, "supplement") ||
      contains(k, "extra") || contains(k, "additional")) {
    return Role::supplementary;
  }
  if (contains(k, "number") || contains(k, "zahl") || contains(k, "ball")) return Role::numbers;
  return Role::other;
}

// An object that looks like one draw: a date and some winning numbers.
bool looksLikeDraw(const JsonValue& value) {
  if (value.kind != Kind::object) return false;
  bool date = false, numbers = false;
  for (const auto& member : value.members) {
    Role role = roleOf(member.key);
    date = date || role == Role::date;
    numbers = numbers || role == Role::numbers;
  }
  return date && numbers;
}

bool isDrawList(const JsonValue& value) {
  return value.kind == Kind::array &&
         std::any_of(value.items.begin(), value.items.end(), looksLikeDraw);
}

// An object whose keys are the draw dates.
bool isKeyedByDate(const JsonValue& value, int currentYear) {
  return value.kind == Kind::object &&
         std::any_of(value.members.begin(), value.members.end(), [&](const JsonMember& m) {
           return (m.value.kind == Kind::object || m.value.kind == Kind::array) &&
                  parseArchiveDate(m.key, currentYear).has_value();
         });
}

// The containers of draws, in document order: lists of draw objects and
// objects keyed by date, up to three levels below the root.
void collectDrawContainers(const JsonValue& value, int depth, int currentYear,
                           std::vector<const JsonValue*>& found) {
  if (isDrawList(value) || isKeyedByDate(value, currentYear)) {
    found.push_back(&value);
    return;
  }
  if (value.kind != Kind::object || depth >= 3) return;
  for (const auto& member : value.members) {
    collectDrawContainers(member.value, depth + 1, currentYear, found);
  }
}

// Where the draws are. A list at the root is the list, whatever it holds.
// Else every list of draws and every object keyed by date (an archive may
// group its draws by year); failing those, a list under a usual name or the
// only list of the root, so that its damaged draws are reported one by one.
std::vector<const JsonValue*> drawContainers(const JsonValue& root, int currentYear) {
  if (root.kind == Kind::array) return {&root};
  std::vector<const JsonValue*> found;
  collectDrawContainers(root, 0, currentYear, found);
  if (!found.empty() || root.kind != Kind::object) return found;
  static constexpr std::string_view kListNames[] = {"draws", "data", "results", "ziehungen",
                                                    "items"};
  for (const auto& [key, value] : root.members) {
    std::string k = normalisedKey(key);
    if (value.kind == Kind::array &&
        std::find(std::begin(kListNames), std::end(kListNames), k) != std::end(kListNames)) {
      return {&value};
    }
  }
  const JsonValue* only = nullptr;
  for (const auto& member : root.members) {
    if (member.value.kind != Kind::array) continue;
    if (only) return {};  // two lists: which one is meant is not clear
    only = &member.value;
  }
  if (only) return {only};
  return {};
}

// A number element: a JSON number or a string of digits.
int smallNumber(const JsonValue& value) {
  if (value.kind == Kind::number || value.kind == Kind::string) return parseSmallNumber(value.text);
  return -1;
}

std::string shown(const JsonValue& value) {
  switch (value.kind) {
    case Kind::number: return value.text;
    case Kind::string: return "\"" + value.text + "\"";
    case Kind::null: return "null";
    case Kind::boolean: return value.boolean ? "true" : "false";
    default: return "(Liste)";
  }
}

// The supplementary number as text: a number, a string, the first element of
// a list, or a named member of an object; empty when there is none.
std::string supplementaryText(const JsonValue& value) {
  switch (value.kind) {
    case Kind::number:
    case Kind::string: return value.text;
    case Kind::array: return value.items.empty() ? std::string() : supplementaryText(value.items[0]);
    case Kind::object:
      for (const auto& [key, member] : value.members) {
        if (roleOf(key) == Role::supplementary || normalisedKey(key) == "zusatzzahl") {
          return supplementaryText(member);
        }
      }
      return {};
    case Kind::boolean: return value.boolean ? "true" : "false";
    case Kind::null: return {};
  }
  return {};
}

// The six winning numbers from a list, from a string such as
// "3, 14, 15, 22, 33, 46", or the reason why they cannot be read.
std::string readNumbers(const JsonValue& numbers, ArchiveDraw& draw) {
  std::vector<JsonValue> parts;
  const std::vector<JsonValue>* items = &numbers.items;
  if (numbers.kind == Kind::string) {
    std::string_view text = numbers.text;
    std::size_t pos = 0;
    while (pos < text.size()) {
      std::size_t end = text.find_first_of(" ,;-/", pos);
      if (end == std::string_view::npos) end = text.size();
      if (end > pos) {
        JsonValue part;
        part.kind = Kind::string;
        part.text = std::string(text.substr(pos, end - pos));
        parts.push_back(std::move(part));
      }
      pos = end + 1;
    }
    items = &parts;
  } else if (numbers.kind != Kind::array) {
    return "Liste der Gewinnzahlen fehlt";
  }
  if (items->size() != 6) return std::to_string(items->size()) + " Gewinnzahlen statt 6";
  for (std::size_t k = 0; k < 6; ++k) {
    int value = smallNumber((*items)[k]);
    if (value < 1 || value > 49) return "Gewinnzahl " + shown((*items)[k]) + " ungültig";
    draw.numbers[k] = value;
  }
  return checkWinningNumbers(draw.numbers);
}

// `keyDate` is the date an object keyed by date gives the draw.
std::string readDraw(const JsonValue& object, std::optional<ArchiveDate> keyDate,
                     int currentYear, ArchiveDraw& draw) {
  if (keyDate && object.kind == Kind::array) {
    draw.date = *keyDate;
    return readNumbers(object, draw);
  }
  if (object.kind != Kind::object) return "Ziehung als Objekt erwartet";
  const JsonValue* date = nullptr;
  const JsonValue* numbers = nullptr;
  const JsonValue* supplementary = nullptr;
  for (const auto& [key, value] : object.members) {
    switch (roleOf(key)) {
      case Role::date: if (!date) date = &value; break;
      case Role::numbers:
        // A list beats a running number such as "drawNumber": 4711.
        if (!numbers || (numbers->kind != Kind::array && value.kind == Kind::array)) {
          numbers = &value;
        }
        break;
      case Role::supplementary: if (!supplementary) supplementary = &value; break;
      case Role::other: break;
    }
  }
  if (date) {
    auto parsed =
        date->kind == Kind::string ? parseArchiveDate(date->text, currentYear) : std::nullopt;
    if (!parsed) return "Datum " + shown(*date) + " ungültig";
    if (keyDate && *parsed != *keyDate) return "Datum " + shown(*date) + " passt nicht zum Schlüssel";
    draw.date = *parsed;
  } else if (keyDate) {
    draw.date = *keyDate;
  } else {
    return "Datum fehlt";
  }
  if (!numbers) return "Liste der Gewinnzahlen fehlt";
  if (auto reason = readNumbers(*numbers, draw); !reason.empty()) return reason;
  if (supplementary) draw.supplementary = supplementaryText(*supplementary);
  return {};
}

void readContainer(const JsonValue& container, int currentYear, ArchiveContents& contents) {
  auto add = [&](const JsonValue& item, std::optional<ArchiveDate> keyDate) {
    ArchiveDraw draw;
    draw.line = item.line;
    if (auto reason = readDraw(item, keyDate, currentYear, draw); !reason.empty()) {
      contents.problems.push_back({item.line, reason});
    } else {
      contents.draws.push_back(std::move(draw));
    }
  };
  if (container.kind == Kind::array) {
    for (const JsonValue& item : container.items) add(item, std::nullopt);
    return;
  }
  for (const auto& [key, value] : container.members) {
    // Beside the dates such an object may carry plain values ("count": 2)
    // or other information ("meta": {...}); a draw under a key that is not
    // a date is a damaged draw.
    if (value.kind != Kind::object && value.kind != Kind::array) continue;
    auto date = parseArchiveDate(key, currentYear);
    if (!date && value.kind == Kind::object &&
        std::none_of(value.members.begin(), value.members.end(),
                     [](const JsonMember& m) { return roleOf(m.key) == Role::numbers; })) {
      continue;
    }
    if (!date) {
      contents.problems.push_back({value.line, "Schlüssel \"" + key + "\" ist kein Datum"});
      continue;
    }
    add(value, date);
  }
}

}  // namespace

ArchiveContents parseJsonArchive(std::string_view bytes, int currentYear) {
  ArchiveContents contents;
  auto [root, error] = parseJson(withoutByteOrderMark(bytes));
  if (!root) {
    contents.problems.push_back({error.line, "JSON-Fehler: " + error.text});
    return contents;
  }
  std::vector<const JsonValue*> containers = drawContainers(*root, currentYear);
  if (containers.empty()) {
    contents.problems.push_back({root->line, "keine Liste von Ziehungen gefunden"});
    return contents;
  }
  for (const JsonValue* container : containers) readContainer(*container, currentYear, contents);
  return contents;
}

}  // namespace lotto49::importer
