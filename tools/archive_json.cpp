// JSON archives: a list of draw objects, each with a date, the six winning
// numbers, the supplementary ("bonus") number and the Superzahl, found by
// their key names. The list may also sit inside objects
// ({"data": {"draws": [...]}}), and an object may be keyed by date
// ({"2013-05-04": {"numbers": [...]}}).
#include <algorithm>

#include "archive.h"
#include "archive_names.h"
#include "json_value.h"

namespace lotto49::importer {
namespace {

using Kind = JsonValue::Kind;

enum class Role { date, numbers, supplementary, superzahl, other };

// A key for both the supplementary number and the Superzahl ("zz_sz") is
// the supplementary key: which of the two it holds depends on the date. The
// later lotteries ("spiel77", "super6") are looked at before the number
// names, so that "super6" is never taken for the draw numbers, and the
// supplementary names before the number names, so that "additionalNumbers"
// is not taken for the winning numbers.
Role roleOf(std::string_view key) {
  std::string k = normalisedName(key);
  if (isDateName(k)) return Role::date;
  if (isCombinedName(key)) return Role::supplementary;
  if (isSuperzahlName(k)) return Role::superzahl;
  if (isLaterLotteryName(k)) return Role::other;
  if (isSupplementaryName(k)) return Role::supplementary;
  if (k.find("number") != std::string::npos || k.find("zahl") != std::string::npos ||
      k.find("ball") != std::string::npos) {
    return Role::numbers;
  }
  return Role::other;
}

// An object that looks like one draw: a date and some winning numbers.
bool looksLikeDraw(const JsonValue& value) {
  if (value.kind() != Kind::object) return false;
  bool date = false, numbers = false;
  for (const JsonMember& member : value.members()) {
    Role role = roleOf(member.key);
    date = date || role == Role::date;
    numbers = numbers || role == Role::numbers;
  }
  return date && numbers;
}

bool isDrawList(const JsonValue& value) {
  auto items = value.items();
  return value.kind() == Kind::array && std::any_of(items.begin(), items.end(), looksLikeDraw);
}

// An object whose keys are the draw dates.
bool isKeyedByDate(const JsonValue& value, int currentYear) {
  if (value.kind() != Kind::object) return false;
  for (const JsonMember& m : value.members()) {
    if ((m.value.kind() == Kind::object || m.value.kind() == Kind::array) &&
        parseArchiveDate(m.key, currentYear).has_value()) {
      return true;
    }
  }
  return false;
}

// The containers of draws, in document order: lists of draw objects and
// objects keyed by date, up to three levels below the root.
void collectDrawContainers(const JsonValue& value, int depth, int currentYear,
                           std::vector<JsonValue>& found) {
  if (isDrawList(value) || isKeyedByDate(value, currentYear)) {
    found.push_back(value);
    return;
  }
  if (value.kind() != Kind::object || depth >= 3) return;
  for (const JsonMember& member : value.members()) {
    collectDrawContainers(member.value, depth + 1, currentYear, found);
  }
}

// Where the draws are. A list at the root is the list, whatever it holds.
// Else every list of draws and every object keyed by date (an archive may
// group its draws by year); failing those, a list under a usual name or the
// only list of the root, so that its damaged draws are reported one by one.
std::vector<JsonValue> drawContainers(const JsonValue& root, int currentYear) {
  if (root.kind() == Kind::array) return {root};
  std::vector<JsonValue> found;
  collectDrawContainers(root, 0, currentYear, found);
  if (!found.empty() || root.kind() != Kind::object) return found;
  static constexpr std::string_view kListNames[] = {"draws", "data", "results", "ziehungen", "items"};
  for (const JsonMember& member : root.members()) {
    std::string k = normalisedName(member.key);
    if (member.value.kind() == Kind::array &&
        std::find(std::begin(kListNames), std::end(kListNames), k) != std::end(kListNames)) {
      return {member.value};
    }
  }
  std::vector<JsonValue> lists;
  for (const JsonMember& member : root.members()) {
    if (member.value.kind() == Kind::array) lists.push_back(member.value);
  }
  // Two lists: which one is meant is not clear.
  if (lists.size() == 1) return lists;
  return {};
}

std::string shown(const JsonValue& value) {
  switch (value.kind()) {
    case Kind::number:
      return value.text();
    case Kind::string:
      return "\"" + value.text() + "\"";
    case Kind::null:
      return "null";
    case Kind::boolean:
      return value.boolean() ? "true" : "false";
    default:
      return "(Liste)";
  }
}

// A supplementary number or Superzahl as text: a number, a string, the first
// element of a list, or the first member of an object whose key has the
// wanted role ("zusatzzahl" is a supplementary key like any other); empty
// when there is none.
std::string valueText(const JsonValue& value, Role wanted) {
  switch (value.kind()) {
    case Kind::number:
    case Kind::string:
      return value.text();
    case Kind::array: {
      auto items = value.items();
      return items.empty() ? std::string() : valueText(*items.begin(), wanted);
    }
    case Kind::object:
      for (const JsonMember& member : value.members()) {
        if (roleOf(member.key) == wanted) return valueText(member.value, wanted);
      }
      return {};
    case Kind::boolean:
      return value.boolean() ? "true" : "false";
    case Kind::null:
      return {};
  }
  return {};
}

// One of the six winning numbers: its value (-1 when it is none) and how the
// archive writes it.
struct NumberText {
  int value = -1;
  std::string shown;
};

// The six winning numbers from a list, from a string such as
// "3, 14, 15, 22, 33, 46", or the reason why they cannot be read.
std::string readNumbers(const JsonValue& numbers, ArchiveDraw& draw) {
  // Only six are kept: a hostile list may be long.
  std::vector<NumberText> parts;
  std::size_t count = 0;
  if (numbers.kind() == Kind::string) {
    std::string text = numbers.text();
    std::size_t pos = 0;
    while (pos < text.size()) {
      std::size_t end = text.find_first_of(" ,;-/", pos);
      if (end == std::string::npos) end = text.size();
      if (end > pos && ++count <= 6) {
        std::string part = text.substr(pos, end - pos);
        parts.push_back({parseSmallNumber(part), "\"" + part + "\""});
      }
      pos = end + 1;
    }
  } else if (numbers.kind() == Kind::array) {
    for (const JsonValue& item : numbers.items()) {
      if (++count > 6) continue;
      bool plain = item.kind() == Kind::number || item.kind() == Kind::string;
      parts.push_back({plain ? parseSmallNumber(item.text()) : -1, shown(item)});
    }
  } else {
    return "Liste der Gewinnzahlen fehlt";
  }
  if (count != 6) return winningNumbersText(count) + " statt 6";
  for (std::size_t k = 0; k < 6; ++k) {
    if (parts[k].value < 1 || parts[k].value > 49) {
      return "Gewinnzahl " + parts[k].shown + " ungültig";
    }
    draw.numbers[k] = parts[k].value;
  }
  return checkWinningNumbers(draw.numbers);
}

// `keyDate` is the date an object keyed by date gives the draw.
std::string readDraw(const JsonValue& object, std::optional<ArchiveDate> keyDate, int currentYear,
                     ArchiveDraw& draw) {
  if (keyDate && object.kind() == Kind::array) {
    draw.date = *keyDate;
    return readNumbers(object, draw);
  }
  if (object.kind() != Kind::object) return "Ziehung als Objekt erwartet";
  std::optional<JsonValue> date, numbers, supplementary, superzahl;
  for (const JsonMember& member : object.members()) {
    const JsonValue& value = member.value;
    switch (roleOf(member.key)) {
      case Role::date:
        if (!date) date = value;
        break;
      case Role::numbers:
        // A list beats a running number such as "drawNumber": 4711.
        if (!numbers || (numbers->kind() != Kind::array && value.kind() == Kind::array)) {
          numbers = value;
        }
        break;
      case Role::supplementary:
        if (!supplementary) supplementary = value;
        break;
      case Role::superzahl:
        if (!superzahl) superzahl = value;
        break;
      case Role::other:
        break;
    }
  }
  if (date) {
    auto parsed = date->kind() == Kind::string ? parseArchiveDate(date->text(), currentYear) : std::nullopt;
    if (!parsed) return "Datum " + shown(*date) + " ungültig";
    if (keyDate && *parsed != *keyDate) {
      return "Datum " + shown(*date) + " passt nicht zum Schlüssel";
    }
    draw.date = *parsed;
  } else if (keyDate) {
    draw.date = *keyDate;
  } else {
    return "Datum fehlt";
  }
  if (!numbers) return "Liste der Gewinnzahlen fehlt";
  if (auto reason = readNumbers(*numbers, draw); !reason.empty()) return reason;
  if (supplementary) {
    draw.supplementary = valueText(*supplementary, Role::supplementary);
    // {"bonus": {"zusatzzahl": 12, "superzahl": 5}}
    if (!superzahl && supplementary->kind() == Kind::object) {
      draw.superzahl = valueText(*supplementary, Role::superzahl);
    }
  }
  if (superzahl) draw.superzahl = valueText(*superzahl, Role::superzahl);
  return {};
}

void readContainer(const JsonValue& container, int currentYear, ArchiveContents& contents) {
  auto add = [&](const JsonValue& item, std::optional<ArchiveDate> keyDate) {
    ArchiveDraw draw;
    draw.line = item.line();
    if (auto reason = readDraw(item, keyDate, currentYear, draw); !reason.empty()) {
      contents.addProblem(item.line(), reason);
    } else {
      contents.draws.push_back(std::move(draw));
    }
  };
  if (container.kind() == Kind::array) {
    for (const JsonValue& item : container.items()) add(item, std::nullopt);
    return;
  }
  for (const JsonMember& member : container.members()) {
    const JsonValue& value = member.value;
    // Beside the dates such an object may carry plain values ("count": 2)
    // or other information ("meta": {...}); a draw under a key that is not
    // a date is a damaged draw.
    if (value.kind() != Kind::object && value.kind() != Kind::array) continue;
    auto date = parseArchiveDate(member.key, currentYear);
    if (!date && value.kind() == Kind::object) {
      auto members = value.members();
      if (std::none_of(members.begin(), members.end(),
                       [](const JsonMember& m) { return roleOf(m.key) == Role::numbers; })) {
        continue;
      }
    }
    if (!date) {
      contents.addProblem(value.line(), "Schlüssel \"" + member.key + "\" ist kein Datum");
      continue;
    }
    add(value, date);
  }
}

}  // namespace

ArchiveContents parseJsonArchive(std::string_view bytes, int currentYear) {
  ArchiveContents contents;
  JsonDocument document(withoutByteOrderMark(bytes));
  if (!document.ok()) {
    contents.addProblem(document.error().line, "JSON-Fehler: " + document.error().text);
    return contents;
  }
  JsonValue root = document.root();
  std::vector<JsonValue> containers = drawContainers(root, currentYear);
  if (containers.empty()) {
    contents.addProblem(root.line(), "keine Liste von Ziehungen gefunden");
    return contents;
  }
  for (const JsonValue& container : containers) readContainer(container, currentYear, contents);
  return contents;
}

}  // namespace lotto49::importer
