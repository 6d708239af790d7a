#pragma once
// RecordText: the byte encoding shared by every data file. A writer builds a
// file front to back in memory; a reader reads one front to back. Files are
// then written or read whole through the FileSystem.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace lotto49 {

// The bytes a reader sees: everything before the first byte 26 (Ctrl-Z).
std::string_view beforeCtrlZ(std::string_view bytes);

// The lines of a file read whole, for the formats that hold one record a
// line: cut at a Ctrl-Z; CR LF ends a line, and so does a lone CR or LF (a
// file edited elsewhere); a last line without an end counts too.
std::vector<std::string_view> fileLines(std::string_view bytes);

class RecordWriter {
 public:
  void writeFreeInt(int value);
  void writeMaskedInt(std::string_view mask, int value);
  void writeText(std::string_view text);
  // Blanks up to column n; past it, a line end first and then n - 1 blanks.
  void advanceToColumn(int column);
  // CR LF.
  void endLine();

  int column() const { return column_; }
  const std::string& bytes() const { return bytes_; }
  std::string take() { return std::move(bytes_); }

 private:
  std::string bytes_;
  int column_ = 1;
};

// Reads items from a file's bytes. Byte 26 (Ctrl-Z) counts as the end.
// A malformed item, or reading past the end, throws IoError(malformed) naming
// the file and the line; it never turns into a made-up number.
class RecordReader {
 public:
  RecordReader(std::string_view bytes, std::string fileName);

  // Skips blanks, CR and LF; takes a number up to blank, comma, CR, LF or end.
  std::int16_t readInt();
  // Skips leading blanks; takes up to comma, CR (or LF) or end; trailing
  // blanks dropped. Behind a CR a following LF is consumed as well.
  std::string readText();
  // Up to the next CR; CR and a following LF are consumed. A lone LF ends a
  // line too, so a file edited with LF line ends still reads line by line.
  std::string readLine();
  bool atEnd() const;
  // The 1-based line of the next byte to be read.
  int line() const { return line_; }
  // The 1-based line on which the last item read began (for checks of its value).
  int itemLine() const { return itemLine_; }
  const std::string& fileName() const { return fileName_; }

 private:
  // Throws IoError(malformed, fileName, "Zeile <line>").
  [[noreturn]] void fail() const;
  // Steps over one byte, counting line ends (CR LF, a lone LF, a lone CR).
  void consume();

  std::string_view bytes_;
  std::size_t pos_ = 0;
  std::size_t end_ = 0;
  int line_ = 1;
  int itemLine_ = 1;
  std::string fileName_;
};

}  // namespace lotto49
