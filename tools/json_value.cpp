/*
 * Parses JSON text into one flat list of nodes and gives read access to it through small handles
 * of document and index. Nodes stand in the order in which their values begin, so a container
 * comes directly before its contents, and its end index tells where those contents stop. The same
 * parser runs twice: first to check the text and count the values, then to fill a list reserved to
 * that size. Strings and numbers stay as offsets into the text and are decoded only when read. A
 * failed check leaves the list empty and records the first error with its line.
 */
#include "json_value.h"

#include <limits>

#include "text/utf8.h"

namespace lotto49::importer {
namespace {

// Bounds the recursion of parseValue. The outermost value has depth 0, so a value inside 64
// containers still passes and one inside 65 is refused.
constexpr int kMaxDepth = 64;
using Kind = JsonValue::Kind;
using Node = JsonDocument::Node;

// Reads four hex digits of either case and moves pos past them: "00fC" gives 0xFC. After a failure
// pos and code may be partly advanced, so callers must give up then.
bool hex4(std::string_view text, std::size_t& pos, unsigned& code) {
  if (pos + 4 > text.size()) return false;
  code = 0;
  for (int i = 0; i < 4; ++i) {
    char c = text[pos++];
    code <<= 4;
    if (c >= '0' && c <= '9') {
      code |= static_cast<unsigned>(c - '0');
    } else if (c >= 'a' && c <= 'f') {
      code |= static_cast<unsigned>(c - 'a' + 10);
    } else if (c >= 'A' && c <= 'F') {
      code |= static_cast<unsigned>(c - 'A' + 10);
    } else {
      return false;
    }
  }
  return true;
}

// The content of a string between its quotes, with its escapes decoded into
// `out` (when given). The parser checks every string this way once; reading
// a string's text decodes it again.
bool decodeString(std::string_view raw, std::string* out) {
  for (std::size_t pos = 0; pos < raw.size();) {
    char c = raw[pos++];
    if (c != '\\') {
      if (out) *out += c;
      continue;
    }
    // A backslash as the last character has nothing to escape.
    if (pos >= raw.size()) return false;
    char e = raw[pos++];
    char plain = 0;
    switch (e) {
      case '"':
        plain = '"';
        break;
      case '\\':
        plain = '\\';
        break;
      case '/':
        plain = '/';
        break;
      case 'b':
        plain = '\b';
        break;
      case 'f':
        plain = '\f';
        break;
      case 'n':
        plain = '\n';
        break;
      case 'r':
        plain = '\r';
        break;
      case 't':
        plain = '\t';
        break;
      case 'u': {
        unsigned code = 0;
        if (!hex4(raw, pos, code)) return false;
        if (code >= 0xD800 && code < 0xDC00 && raw.substr(pos, 2) == "\\u") {
          pos += 2;
          unsigned low = 0;
          if (!hex4(raw, pos, low) || low < 0xDC00 || low > 0xDFFF) return false;
          code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
        } else if (code >= 0xD800 && code <= 0xDFFF) {
          return false;
        }
        if (out) appendUtf8(*out, static_cast<char32_t>(code));
        // The character is already appended; going on to the end of the loop body would add the
        // zero in plain as well.
        continue;
      }
      default:
        return false;
    }
    if (out) *out += plain;
  }
  return true;
}

// One pass over the text. Without a node list it only checks and counts the
// values; with one (reserved to that count) it fills it.
class Parser {
 public:
  // A null node list selects the counting pass. Both passes take the same path through the text,
  // which is why the count of the first fits the second.
  Parser(std::string_view text, std::vector<Node>* nodes) : text_(text), nodes_(nodes) {}

  bool run() {
    if (!parseValue(0)) return false;
    skipSpace();
    // Exactly one value is allowed, with nothing but white space around it.
    if (pos_ != text_.size()) return fail("Text nach dem Ende der Daten");
    return true;
  }
  std::size_t count() const { return count_; }
  const JsonError& error() const { return error_; }

 private:
  bool fail(std::string text) {
    if (error_.line == 0) error_ = {line_, std::move(text)};
    return false;
  }

  // The one place that counts lines. That is enough because a line break inside a string is
  // refused.
  void skipSpace() {
    while (pos_ < text_.size()) {
      char c = text_[pos_];
      if (c == '\n') {
        ++line_;
      } else if (c != ' ' && c != '\t' && c != '\r') {
        return;
      }
      ++pos_;
    }
  }

  // A new node at the current position; its index.
  std::size_t addNode(Kind kind) {
    // Counted in both passes, so the index is also the node's place in the list.
    std::size_t index = count_++;
    if (nodes_) {
      Node node;
      node.kind = kind;
      node.begin = static_cast<std::uint32_t>(pos_);
      node.line = static_cast<std::uint32_t>(line_);
      // Right for a value without contents, whose successor is the next node. Containers get their
      // real end from close().
      node.end = static_cast<std::uint32_t>(index + 1);
      nodes_->push_back(node);
    }
    return index;
  }
  Node* node(std::size_t index) { return nodes_ ? &(*nodes_)[index] : nullptr; }
  // Called once all contents are added, when count_ is one past the last of them. In [1,[2]] the
  // nodes are 0 to 3, and both arrays end at 4, while the number 1 ends at 2.
  void close(std::size_t index) {
    if (Node* n = node(index)) n->end = static_cast<std::uint32_t>(count_);
  }
  void setLength(std::size_t index, std::size_t begin) {
    if (Node* n = node(index)) {
      n->begin = static_cast<std::uint32_t>(begin);
      n->length = static_cast<std::uint32_t>(pos_ - begin);
    }
  }

  bool literal(std::string_view word, Kind kind) {
    std::size_t index = addNode(kind);
    // Compares only the word itself. In "nullx" the x is left over and refused by whoever reads
    // on.
    if (text_.substr(pos_, word.size()) != word) return fail("unbekanntes Wort");
    std::size_t begin = pos_;
    pos_ += word.size();
    setLength(index, begin);
    return true;
  }

  // Chooses by the first character, which is enough to tell all JSON values apart. Each container
  // passes depth + 1 to its contents.
  bool parseValue(int depth) {
    if (depth > kMaxDepth) return fail("zu tief verschachtelt");
    skipSpace();
    if (pos_ >= text_.size()) return fail("Daten enden vorzeitig");
    char c = text_[pos_];
    switch (c) {
      case '{':
        return parseObject(depth);
      case '[':
        return parseArray(depth);
      case '"':
        return parseString();
      case 't':
        return literal("true", Kind::boolean);
      case 'f':
        return literal("false", Kind::boolean);
      case 'n':
        return literal("null", Kind::null);
      default:
        if (c == '-' || (c >= '0' && c <= '9')) return parseNumber();
        return fail("unerwartetes Zeichen");
    }
  }

  bool parseObject(int depth) {
    std::size_t index = addNode(Kind::object);
    ++pos_;
    skipSpace();
    // The empty object is settled before the loop. Inside it a key must follow every comma, so
    // {"a":1,} is refused.
    if (pos_ < text_.size() && text_[pos_] == '}') {
      ++pos_;
      close(index);
      return true;
    }
    while (true) {
      skipSpace();
      if (pos_ >= text_.size() || text_[pos_] != '"') return fail("Schlüssel erwartet");
      // The key becomes a string node of its own, directly before its value's node. Equal keys are
      // not compared, so repeated ones all stay in the list.
      if (!parseString()) return false;
      skipSpace();
      if (pos_ >= text_.size() || text_[pos_] != ':') return fail("':' erwartet");
      ++pos_;
      if (!parseValue(depth + 1)) return false;
      skipSpace();
      if (pos_ < text_.size() && text_[pos_] == ',') {
        ++pos_;
      } else if (pos_ < text_.size() && text_[pos_] == '}') {
        ++pos_;
        close(index);
        return true;
      } else {
        return fail("',' oder '}' erwartet");
      }
    }
  }

  bool parseArray(int depth) {
    std::size_t index = addNode(Kind::array);
    ++pos_;
    skipSpace();
    if (pos_ < text_.size() && text_[pos_] == ']') {
      ++pos_;
      close(index);
      return true;
    }
    while (true) {
      // After a comma a value must follow, so [1,] fails here on the bracket.
      if (!parseValue(depth + 1)) return false;
      skipSpace();
      if (pos_ < text_.size() && text_[pos_] == ',') {
        ++pos_;
      } else if (pos_ < text_.size() && text_[pos_] == ']') {
        ++pos_;
        close(index);
        return true;
      } else {
        return fail("',' oder ']' erwartet");
      }
    }
  }

  bool parseNumber() {
    std::size_t index = addNode(Kind::number);
    std::size_t start = pos_;
    if (text_[pos_] == '-') ++pos_;
    // Needs at least one digit, so "-", "1." and "1e" are all refused.
    auto digits = [&] {
      std::size_t from = pos_;
      while (pos_ < text_.size() && text_[pos_] >= '0' && text_[pos_] <= '9') ++pos_;
      return pos_ > from;
    };
    if (!digits()) return fail("Zahl erwartet");
    if (pos_ < text_.size() && text_[pos_] == '.') {
      ++pos_;
      if (!digits()) return fail("Zahl erwartet");
    }
    if (pos_ < text_.size() && (text_[pos_] == 'e' || text_[pos_] == 'E')) {
      ++pos_;
      if (pos_ < text_.size() && (text_[pos_] == '+' || text_[pos_] == '-')) ++pos_;
      if (!digits()) return fail("Zahl erwartet");
    }
    // Only the spelling is stored; nothing is converted, so no range or precision is lost here.
    setLength(index, start);
    return true;
  }

  bool parseString() {
    std::size_t index = addNode(Kind::string);
    std::size_t start = ++pos_;  // after the opening quote
    bool escaped = false;
    while (pos_ < text_.size()) {
      char c = text_[pos_];
      if (c == '"') break;
      // Also keeps the line count right, since this loop does not count breaks.
      if (c == '\n') return fail("Zeichenkette nicht beendet");
      if (c == '\\') {
        escaped = true;
        ++pos_;  // the escaped character cannot end the string
      }
      ++pos_;
    }
    if (pos_ >= text_.size()) return fail("Zeichenkette nicht beendet");
    std::string_view raw = text_.substr(start, pos_ - start);
    // Checked in the counting pass already, so text() can decode later without looking at the
    // result. Strings without a backslash need no check.
    if (escaped && !decodeString(raw, nullptr)) {
      return fail(raw.find("\\u") != std::string_view::npos ? "ungültige Zeichenfolge \\u"
                                                            : "ungültige Zeichenfolge");
    }
    // Must come before the closing quote is passed, because the length runs up to the current
    // position.
    setLength(index, start);
    if (Node* n = node(index)) n->escaped = escaped;
    ++pos_;  // closing quote
    return true;
  }

  std::string_view text_;
  std::vector<Node>* nodes_;
  std::size_t pos_ = 0;
  std::size_t count_ = 0;
  int line_ = 1;
  JsonError error_;
};

}  // namespace

JsonDocument::JsonDocument(std::string_view text) : text_(text) {
  // Nodes hold positions as 32-bit numbers, so longer text could not be addressed.
  if (text.size() >= std::numeric_limits<std::uint32_t>::max()) {
    error_ = {1, "Daten zu groß"};
    return;
  }
  Parser counter(text, nullptr);
  if (!counter.run()) {
    error_ = counter.error();
    return;
  }
  nodes_.reserve(counter.count());
  // Repeats a pass that has just succeeded on the same text, so its result needs no check.
  Parser(text, &nodes_).run();
}

JsonValue::Kind JsonValue::kind() const { return document_->nodes_[index_].kind; }

int JsonValue::line() const { return static_cast<int>(document_->nodes_[index_].line); }

// False for every other kind too; callers that must tell false from "not a boolean" have to ask
// kind().
bool JsonValue::boolean() const {
  const Node& node = document_->nodes_[index_];
  return node.kind == Kind::boolean && document_->text_[node.begin] == 't';
}

// Gives a string decoded and a number as it was spelled, so 1.50 stays "1.50". Other kinds give an
// empty text, the same as an empty string.
std::string JsonValue::text() const {
  const Node& node = document_->nodes_[index_];
  if (node.kind != Kind::string && node.kind != Kind::number) return {};
  std::string_view raw = document_->text_.substr(node.begin, node.length);
  if (!node.escaped) return std::string(raw);
  std::string decoded;
  decodeString(raw, &decoded);
  return decoded;
}

std::uint32_t JsonValue::end() const { return document_->nodes_[index_].end; }

// The contents start right after the array's own node and stop at its end index. For any other
// kind both ends are equal, so a loop over them does nothing.
JsonValue::Items JsonValue::items() const {
  if (kind() != Kind::array) return {{document_, index_}, {document_, index_}};
  return {{document_, index_ + 1}, {document_, end()}};
}

JsonValue::Members JsonValue::members() const {
  if (kind() != Kind::object) return {{document_, index_}, {document_, index_}};
  // The first node after the object is a key, or the end if the object is empty.
  return {{document_, index_ + 1}, {document_, end()}};
}

}  // namespace lotto49::importer
