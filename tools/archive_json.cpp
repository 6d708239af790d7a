// JSON archives: a list of draw objects, each with a date, the six winning
// numbers and the supplementary ("bonus") number, found by their key names.
// The list may also sit inside an object ({"draws": [...]}).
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
// the number names, so that "superzahl" is never taken for a draw number.
Role roleOf(std::string_view key) {
  std::string k = normalisedKey(key);
  if (contains(k, "date") || contains(k, "datum")) return Role::date;
  if (contains(k, "super") || contains(k, "spiel")) return Role::other;
  if (k == "zz" || contains(k, "zusatz") || contains(k, "bonus") || contains(k, "supplement") ||
      contains(k, "extra")) {
    return Role::supplementary;
  }
  if (contains(k, "number") || contains(k, "zahl") || contains(k, "ball")) return Role::numbers;
  return Role::other;
}

const JsonValue* drawList(const JsonValue& root) {
  if (root.kind == Kind::array) return &root;
  if (root.kind != Kind::object) return nullptr;
  static constexpr std::string_view kListNames[] = {"draws", "data", "results", "ziehungen",
                                                    "items"};
  for (const auto& [key, value] : root.members) {
    std::string k = normalisedKey(key);
    if (value.kind == Kind::array &&
        std::find(std::begin(kListNames), std::end(kListNames), k) != std::end(kListNames)) {
      return &value;
    }
  }
  const JsonValue* only = nullptr;
  for (const auto& member : root.members) {
    if (member.value.kind != Kind::array) continue;
    if (only) return nullptr;  // two lists: which one is meant is not clear
    only = &member.value;
  }
  return only;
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

std::string readDraw(const JsonValue& object, ArchiveDraw& draw) {
  if (object.kind != Kind::object) return "Ziehung als Objekt erwartet";
  const JsonValue* date = nullptr;
  const JsonValue* numbers = nullptr;
  const JsonValue* supplementary = nullptr;
  for (const auto& [key, value] : object.members) {
    switch (roleOf(key)) {
      case Role::date: if (!date) date = &value; break;
      case Role::numbers: if (!numbers) numbers = &value; break;
      case Role::supplementary: if (!supplementary) supplementary = &value; break;
      case Role::other: break;
    }
  }
  if (!date) return "Datum fehlt";
  auto parsed = date->kind == Kind::string ? parseArchiveDate(date->text) : std::nullopt;
  if (!parsed) return "Datum " + shown(*date) + " ungültig";
  draw.date = *parsed;
  if (!numbers || numbers->kind != Kind::array) return "Liste der Gewinnzahlen fehlt";
  if (numbers->items.size() != 6) {
    return std::to_string(numbers->items.size()) + " Gewinnzahlen statt 6";
  }
  for (std::size_t k = 0; k < 6; ++k) {
    int value = smallNumber(numbers->items[k]);
    if (value < 1 || value > 49) return "Gewinnzahl " + shown(numbers->items[k]) + " ungültig";
    draw.numbers[k] = value;
  }
  if (auto reason = checkWinningNumbers(draw.numbers); !reason.empty()) return reason;
  if (supplementary) draw.supplementary = supplementaryText(*supplementary);
  return {};
}

}  // namespace

ArchiveContents parseJsonArchive(std::string_view bytes) {
  ArchiveContents contents;
  auto [root, error] = parseJson(withoutByteOrderMark(bytes));
  if (!root) {
    contents.problems.push_back({error.line, "JSON-Fehler: " + error.text});
    return contents;
  }
  const JsonValue* list = drawList(*root);
  if (!list) {
    contents.problems.push_back({root->line, "keine Liste von Ziehungen gefunden"});
    return contents;
  }
  for (const JsonValue& item : list->items) {
    ArchiveDraw draw;
    draw.line = item.line;
    if (auto reason = readDraw(item, draw); !reason.empty()) {
      contents.problems.push_back({item.line, reason});
    } else {
      contents.draws.push_back(std::move(draw));
    }
  }
  return contents;
}

}  // namespace lotto49::importer
