#pragma once
// A small JSON reader, enough for draw archives: the whole text becomes one
// tree of values, each knowing the line where it starts.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace lotto49::importer {

struct JsonMember;

struct JsonValue {
  enum class Kind { null, boolean, number, string, array, object };
  Kind kind = Kind::null;
  int line = 1;
  bool boolean = false;
  std::string text;  // a string's UTF-8 content, or a number as written
  std::vector<JsonValue> items;                            // array
  std::vector<JsonMember> members;  // object, in order
};

struct JsonMember {
  std::string key;
  JsonValue value;
};

struct JsonError {
  int line = 0;
  std::string text;  // German
};

// The value of the whole text, or the first error. Nesting deeper than 64
// levels is refused, so hostile input cannot exhaust the stack.
std::pair<std::optional<JsonValue>, JsonError> parseJson(std::string_view text);

}  // namespace lotto49::importer
