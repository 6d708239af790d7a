#pragma once
// The 80 x 25 text screen as a model: cells, cursor with its pending-line-end
// flag, scroll region and current colours. Every writing rule (wrapping,
// scrolling the region, row 25 not scrolling) lives here; a Terminal only
// shows the result. Rows and columns are 1-based.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "console/colour.h"

namespace lotto49 {

struct Cell {
  unsigned char ch = ' ';  // CP437 code
  std::uint8_t fg = 7;     // 0..15
  std::uint8_t bg = 0;     // 0..7 (stored background modulo 8)
  friend bool operator==(const Cell&, const Cell&) = default;
};

class Screen {
 public:
  static constexpr int kRows = 25;
  static constexpr int kColumns = 80;

  Screen();

  void setColours(ColourPair pair);
  ColourPair colours() const { return colours_; }

  // Blanks the scroll region in the current colours; cursor to its top row, column 1.
  void clearRegion();
  void moveCursor(int row, int column, bool visible);
  void setCursorVisible(bool visible) { cursorVisible_ = visible; }
  // Writes text at the cursor; an item longer than the columns left on the row
  // starts on the next row unless the cursor is in column 1.
  void write(std::string_view text);
  void writeLine(std::string_view text);
  // A line end alone.
  void lineEnd();
  void writeFreeInt(int value);
  // Masked numbers are written without the fit test.
  void writeMaskedInt(std::string_view mask, int value);
  void tabTo(int column);
  void setScrollRegion(int top, int bottom);
  void resetScrollRegion();

  int cursorRow() const { return row_; }
  int cursorColumn() const { return column_; }
  bool cursorVisible() const { return cursorVisible_; }
  bool pendingLineEnd() const { return pending_; }
  int regionTop() const { return top_; }
  int regionBottom() const { return bottom_; }

  const Cell& cell(int row, int column) const;
  // The 80 CP437 characters of a row.
  std::string rowText(int row) const;
  // The same as UTF-8 (for tests and diagnostics).
  std::string rowUtf8(int row) const;

 private:
  void putChar(unsigned char ch);
  void newLine();
  void scrollRegionUp();
  // Columns the cursor's row has left; 0 while a line end is pending.
  int columnsLeft() const;
  // A blank in the current colours.
  Cell blankCell() const;

  std::array<std::array<Cell, kColumns>, kRows> cells_{};
  ColourPair colours_{};
  int row_ = 1;
  int column_ = 1;
  bool cursorVisible_ = true;
  bool pending_ = false;
  int top_ = 1;
  int bottom_ = kRows;
};

}  // namespace lotto49
