/*
 * Builds record text in memory while tracking the output column, and reads such text back item by
 * item or line by line. All reading stops at the first Ctrl-Z, and CR LF, a lone CR and a lone LF
 * each count as one line end. The reader moves a single position forward through the bytes and
 * keeps two line numbers: that of the next byte, and that on which the last item began. Errors
 * leave through one function that reports the former.
 */
#include "formats/record_text.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "formats/io_error.h"
#include "text/number_format.h"

namespace lotto49 {

namespace {

constexpr char kCtrlZ = 26;

}  // namespace

void RecordWriter::writeFreeInt(int value) { writeText(formatFreeInt(value)); }

void RecordWriter::writeMaskedInt(std::string_view mask, int value) {
  writeText(formatMaskedInt(mask, value));
}

void RecordWriter::writeText(std::string_view text) {
  for (char c : text) {
    bytes_.push_back(c);
    if (c == '\n') {
      column_ = 1;
    } else if (c != '\r') {
      ++column_;
    }
  }
}

// A column below 1 counts as 1. When the line is already longer, endLine sets column_ back to 1,
// which keeps the difference below from going negative: from column 81 to 74 gives CR LF and 73
// blanks. Being exactly at the column adds nothing.
void RecordWriter::advanceToColumn(int column) {
  column = std::max(column, 1);
  if (column_ > column) endLine();
  bytes_.append(static_cast<std::size_t>(column - column_), ' ');
  column_ = column;
}

void RecordWriter::endLine() {
  bytes_ += "\r\n";
  column_ = 1;
}

std::string_view beforeCtrlZ(std::string_view bytes) {
  return bytes.substr(0, std::min(bytes.find(kCtrlZ), bytes.size()));
}

// The views point into bytes, which must outlive them. "a\r\n\r\nb" gives "a", "" and "b"; a line
// end at the very end adds no empty line.
std::vector<std::string_view> fileLines(std::string_view bytes) {
  bytes = beforeCtrlZ(bytes);
  std::vector<std::string_view> lines;
  std::size_t pos = 0;
  while (pos < bytes.size()) {
    std::size_t stop = pos;
    while (stop < bytes.size() && bytes[stop] != '\r' && bytes[stop] != '\n') ++stop;
    lines.push_back(bytes.substr(pos, stop - pos));
    pos = stop;
    if (pos < bytes.size() && bytes[pos] == '\r') ++pos;
    if (pos < bytes.size() && bytes[pos] == '\n' && (pos == stop || bytes[stop] == '\r')) ++pos;
  }
  return lines;
}

// The reader keeps only a view of the bytes, so the caller must keep them alive; the name is its
// own copy.
RecordReader::RecordReader(std::string_view bytes, std::string fileName)
    : bytes_(bytes), fileName_(std::move(fileName)) {
  end_ = beforeCtrlZ(bytes_).size();
}

bool RecordReader::atEnd() const { return pos_ >= end_; }

void RecordReader::fail() const { throw malformedAtLine(fileName_, line_); }

void RecordReader::consume() {
  // The CR of a CR LF is not counted, because the LF behind it will be.
  const char c = bytes_[pos_++];
  // CR LF, a lone LF and a lone CR each end one line.
  if (c == '\n' || (c == '\r' && (atEnd() || bytes_[pos_] != '\n'))) ++line_;
}

std::int16_t RecordReader::readInt() {
  while (!atEnd() && (bytes_[pos_] == ' ' || bytes_[pos_] == '\r' || bytes_[pos_] == '\n')) consume();
  if (atEnd()) fail();  // reading past the end
  itemLine_ = line_;
  const std::size_t start = pos_;
  while (!atEnd()) {
    const char c = bytes_[pos_];
    if (c == ' ' || c == ',' || c == '\r' || c == '\n') break;
    ++pos_;
  }
  const std::string_view item = bytes_.substr(start, pos_ - start);
  int value = 0;
  const char* begin = item.data();
  const char* end = item.data() + item.size();
  const auto [ptr, ec] = std::from_chars(begin, end, value);
  // Covers an empty item, as in "1,,2", trailing characters, as in "3x", and values such as 40000
  // that fit an int but not 16 bits. A leading '+' fails too, since from_chars does not take it.
  if (ec != std::errc{} || ptr != end || value < std::numeric_limits<std::int16_t>::min() ||
      value > std::numeric_limits<std::int16_t>::max()) {
    fail();  // before the terminator is consumed, so the line is the item's
  }
  // Only one byte goes: after a CR the LF stays and is skipped by the next readInt. A readText at
  // that point would return an empty text instead.
  if (!atEnd()) consume();  // the byte that ended the item
  return static_cast<std::int16_t>(value);
}

std::string RecordReader::readText() {
  // "A," at the end of the file has no second text and fails, while "A,\r\n" gives an empty one.
  if (atEnd()) fail();
  while (!atEnd() && bytes_[pos_] == ' ') consume();
  itemLine_ = line_;
  const std::size_t start = pos_;
  while (!atEnd() && bytes_[pos_] != ',' && bytes_[pos_] != '\r' && bytes_[pos_] != '\n') ++pos_;
  std::string text(bytes_.substr(start, pos_ - start));
  while (!text.empty() && text.back() == ' ') text.pop_back();
  if (!atEnd()) {
    const char stop = bytes_[pos_];
    consume();
    if (stop == '\r' && !atEnd() && bytes_[pos_] == '\n') consume();
  }
  return text;
}

std::string RecordReader::readLine() {
  if (atEnd()) fail();
  itemLine_ = line_;
  const std::size_t start = pos_;
  while (!atEnd() && bytes_[pos_] != '\r' && bytes_[pos_] != '\n') ++pos_;
  std::string line(bytes_.substr(start, pos_ - start));
  if (!atEnd()) {
    const char stop = bytes_[pos_];
    consume();
    // Takes CR LF as a pair; a remaining LF would come back as an extra empty line.
    if (stop == '\r' && !atEnd() && bytes_[pos_] == '\n') consume();
  }
  return line;
}

}  // namespace lotto49
