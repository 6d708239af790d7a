#include "json_value.h"

namespace lotto49::importer {
namespace {

constexpr int kMaxDepth = 64;

class Parser {
 public:
  explicit Parser(std::string_view text) : text_(text) {}

  std::pair<std::optional<JsonValue>, JsonError> run() {
    JsonValue value;
    if (!parseValue(value, 0)) return {std::nullopt, error_};
    skipSpace();
    if (pos_ != text_.size()) {
      fail("Text nach dem Ende der Daten");
      return {std::nullopt, error_};
    }
    return {std::move(value), {}};
  }

 private:
  bool fail(std::string text) {
    if (error_.line == 0) error_ = {line_, std::move(text)};
    return false;
  }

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

  bool literal(std::string_view word) {
    if (text_.substr(pos_, word.size()) != word) return fail("unbekanntes Wort");
    pos_ += word.size();
    return true;
  }

  bool parseValue(JsonValue& value, int depth) {
    if (depth > kMaxDepth) return fail("zu tief verschachtelt");
    skipSpace();
    value.line = line_;
    if (pos_ >= text_.size()) return fail("Daten enden vorzeitig");
    char c = text_[pos_];
    switch (c) {
      case '{': return parseObject(value, depth);
      case '[': return parseArray(value, depth);
      case '"': value.kind = JsonValue::Kind::string; return parseString(value.text);
      case 't': value.kind = JsonValue::Kind::boolean; value.boolean = true; return literal("true");
      case 'f': value.kind = JsonValue::Kind::boolean; return literal("false");
      case 'n': value.kind = JsonValue::Kind::null; return literal("null");
      default:
        if (c == '-' || (c >= '0' && c <= '9')) return parseNumber(value);
        return fail("unerwartetes Zeichen");
    }
  }

  bool parseObject(JsonValue& value, int depth) {
    value.kind = JsonValue::Kind::object;
    ++pos_;
    skipSpace();
    if (pos_ < text_.size() && text_[pos_] == '}') {
      ++pos_;
      return true;
    }
    while (true) {
      skipSpace();
      if (pos_ >= text_.size() || text_[pos_] != '"') return fail("Schlüssel erwartet");
      std::string key;
      if (!parseString(key)) return false;
      skipSpace();
      if (pos_ >= text_.size() || text_[pos_] != ':') return fail("':' erwartet");
      ++pos_;
      JsonValue member;
      if (!parseValue(member, depth + 1)) return false;
      value.members.push_back({std::move(key), std::move(member)});
      skipSpace();
      if (pos_ < text_.size() && text_[pos_] == ',') {
        ++pos_;
      } else if (pos_ < text_.size() && text_[pos_] == '}') {
        ++pos_;
        return true;
      } else {
        return fail("',' oder '}' erwartet");
      }
    }
  }

  bool parseArray(JsonValue& value, int depth) {
    value.kind = JsonValue::Kind::array;
    ++pos_;
    skipSpace();
    if (pos_ < text_.size() && text_[pos_] == ']') {
      ++pos_;
      return true;
    }
    while (true) {
      JsonValue item;
      if (!parseValue(item, depth + 1)) return false;
      value.items.push_back(std::move(item));
      skipSpace();
      if (pos_ < text_.size() && text_[pos_] == ',') {
        ++pos_;
      } else if (pos_ < text_.size() && text_[pos_] == ']') {
        ++pos_;
        return true;
      } else {
        return fail("',' oder ']' erwartet");
      }
    }
  }

  bool parseNumber(JsonValue& value) {
    value.kind = JsonValue::Kind::number;
    std::size_t start = pos_;
    if (text_[pos_] == '-') ++pos_;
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
    value.text = std::string(text_.substr(start, pos_ - start));
    return true;
  }

  static void appendUtf8(std::string& out, unsigned code) {
    if (code < 0x80) {
      out += static_cast<char>(code);
    } else if (code < 0x800) {
      out += static_cast<char>(0xC0 | (code >> 6));
      out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
      out += static_cast<char>(0xE0 | (code >> 12));
      out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (code >> 18));
      out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (code & 0x3F));
    }
  }

  bool hex4(unsigned& code) {
    if (pos_ + 4 > text_.size()) return fail("ungültige Zeichenfolge \\u");
    code = 0;
    for (int i = 0; i < 4; ++i) {
      char c = text_[pos_++];
      code <<= 4;
      if (c >= '0' && c <= '9') {
        code |= static_cast<unsigned>(c - '0');
      } else if (c >= 'a' && c <= 'f') {
        code |= static_cast<unsigned>(c - 'a' + 10);
      } else if (c >= 'A' && c <= 'F') {
        code |= static_cast<unsigned>(c - 'A' + 10);
      } else {
        return fail("ungültige Zeichenfolge \\u");
      }
    }
    return true;
  }

  bool parseString(std::string& out) {
    ++pos_;  // opening quote
    while (pos_ < text_.size()) {
      char c = text_[pos_++];
      if (c == '"') return true;
      if (c == '\n') return fail("Zeichenkette nicht beendet");
      if (c != '\\') {
        out += c;
        continue;
      }
      if (pos_ >= text_.size()) break;
      char e = text_[pos_++];
      switch (e) {
        case '"': out += '"'; break;
        case '\\': out += '\\'; break;
        case '/': out += '/'; break;
        case 'b': out += '\b'; break;
        case 'f': out += '\f'; break;
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        case 't': out += '\t'; break;
        case 'u': {
          unsigned code = 0;
          if (!hex4(code)) return false;
          if (code >= 0xD800 && code < 0xDC00 && text_.substr(pos_, 2) == "\\u") {
            pos_ += 2;
            unsigned low = 0;
            if (!hex4(low)) return false;
            if (low < 0xDC00 || low > 0xDFFF) return fail("ungültige Zeichenfolge \\u");
            code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
          } else if (code >= 0xD800 && code <= 0xDFFF) {
            return fail("ungültige Zeichenfolge \\u");
          }
          appendUtf8(out, code);
          break;
        }
        default: return fail("ungültige Zeichenfolge");
      }
    }
    return fail("Zeichenkette nicht beendet");
  }

  std::string_view text_;
  std::size_t pos_ = 0;
  int line_ = 1;
  JsonError error_;
};

}  // namespace

std::pair<std::optional<JsonValue>, JsonError> parseJson(std::string_view text) {
  return Parser(text).run();
}

}  // namespace lotto49::importer
