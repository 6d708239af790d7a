#pragma once
// A small JSON reader, enough for draw archives. The text is checked once
// and indexed: every value becomes one small node of a flat list in document
// order that points into the text, and strings are decoded only when asked
// for. A first pass counts the values, so the list is allocated once at its
// exact size: an archive needs at most about ten times its size for its
// index (twenty bytes per value, and every value takes two characters or more).
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace lotto49::importer {

class JsonDocument;
struct JsonMember;
template <bool kMembers>
class JsonChildIterator;
template <bool kMembers>
class JsonChildren;

// A value of a document: a cheap handle, valid while its document lives.
class JsonValue {
 public:
  enum class Kind : std::uint8_t { null, boolean, number, string, array, object };

  Kind kind() const;
  int line() const;  // where the value starts, from 1
  bool boolean() const;
  // A string's UTF-8 content, a number as written; empty for anything else.
  std::string text() const;

  using Items = JsonChildren<false>;
  using Members = JsonChildren<true>;
  // An array's values, or nothing for any other kind.
  Items items() const;
  // An object's members in order, or nothing for any other kind.
  Members members() const;

 private:
  friend class JsonDocument;
  template <bool kMembers>
  friend class JsonChildIterator;
  JsonValue(const JsonDocument* document, std::uint32_t index) : document_(document), index_(index) {}
  // The index just past this value and everything inside it.
  std::uint32_t end() const;

  const JsonDocument* document_;
  std::uint32_t index_;
};

struct JsonMember {
  std::string key;
  JsonValue value;
};

// Walks the values of an array or the members of an object. A member is
// stored as its key (a string node) followed by its value.
template <bool kMembers>
class JsonChildIterator {
 public:
  using iterator_category = std::forward_iterator_tag;
  using value_type = std::conditional_t<kMembers, JsonMember, JsonValue>;
  using difference_type = std::ptrdiff_t;
  using pointer = void;
  using reference = value_type;

  JsonChildIterator() = default;
  JsonChildIterator(const JsonDocument* document, std::uint32_t index) : document_(document), index_(index) {}
  value_type operator*() const {
    if constexpr (kMembers) {
      return {JsonValue(document_, index_).text(), JsonValue(document_, index_ + 1)};
    } else {
      return JsonValue(document_, index_);
    }
  }
  JsonChildIterator& operator++() {
    index_ = JsonValue(document_, kMembers ? index_ + 1 : index_).end();
    return *this;
  }
  JsonChildIterator operator++(int) {
    JsonChildIterator old = *this;
    ++*this;
    return old;
  }
  bool operator==(const JsonChildIterator& other) const { return index_ == other.index_; }

 private:
  const JsonDocument* document_ = nullptr;
  std::uint32_t index_ = 0;
};

template <bool kMembers>
class JsonChildren {
 public:
  using iterator = JsonChildIterator<kMembers>;
  iterator begin() const { return begin_; }
  iterator end() const { return end_; }
  bool empty() const { return begin_ == end_; }
  std::size_t size() const { return static_cast<std::size_t>(std::distance(begin_, end_)); }

 private:
  friend class JsonValue;
  JsonChildren(iterator begin, iterator end) : begin_(begin), end_(end) {}
  iterator begin_, end_;
};

struct JsonError {
  int line = 0;
  std::string text;  // German
};

class JsonDocument {
 public:
  // Reads the whole text, which must outlive the document. Nesting deeper
  // than 64 levels is refused, so hostile input cannot exhaust the stack.
  explicit JsonDocument(std::string_view text);
  JsonDocument(const JsonDocument&) = delete;
  JsonDocument& operator=(const JsonDocument&) = delete;

  bool ok() const { return error_.line == 0; }
  // The first error; only when !ok().
  const JsonError& error() const { return error_; }
  // REQUIRES: ok()
  JsonValue root() const { return {this, 0}; }

  struct Node {
    std::uint32_t begin = 0;   // first character: inside the quotes for strings
    std::uint32_t length = 0;  // characters, without the quotes of a string
    std::uint32_t end = 0;     // index just past the node and its contents
    std::uint32_t line = 0;
    JsonValue::Kind kind = JsonValue::Kind::null;
    bool escaped = false;  // a string with a backslash, decoded when read
  };

 private:
  friend class JsonValue;
  std::string_view text_;
  std::vector<Node> nodes_;
  JsonError error_;
};

}  // namespace lotto49::importer
