/*
 * Turns text into cells: the writing methods pass characters to putChar, which changes rows
 * through newLine, and that scrolls the region when the cursor is on its bottom row. A character
 * put in column 80 does not move the cursor but sets pending_; the next character or line end then
 * takes the row change. Moving the cursor or setting the region drops it. Colours are kept as
 * given and reduced to the displayable range when a cell is stored.
 */
#include "console/screen.h"

#include <algorithm>
#include <stdexcept>

#include "text/cp437.h"
#include "text/number_format.h"

namespace lotto49 {

namespace {

std::uint8_t displayForeground(std::int16_t fg) { return static_cast<std::uint8_t>(fg & 15); }

// Only eight backgrounds can be shown; a stored 10 shows as 2 (green).
std::uint8_t displayBackground(std::int16_t bg) { return static_cast<std::uint8_t>(((bg % 8) + 8) % 8); }

}  // namespace

Screen::Screen() = default;

void Screen::setColours(ColourPair pair) { colours_ = pair; }

Cell Screen::blankCell() const {
  return Cell{' ', displayForeground(colours_.foreground), displayBackground(colours_.background)};
}

void Screen::clearRegion() {
  const Cell blank = blankCell();
  for (int r = top_; r <= bottom_; ++r) {
    cells_[static_cast<std::size_t>(r - 1)].fill(blank);
  }
  row_ = top_;
  column_ = 1;
  pending_ = false;
}

void Screen::moveCursor(int row, int column, bool visible) {
  row_ = std::clamp(row, 1, kRows);
  column_ = std::clamp(column, 1, kColumns);
  cursorVisible_ = visible;
  pending_ = false;
}

int Screen::columnsLeft() const { return pending_ ? 0 : kColumns - column_ + 1; }

// At column 78 three columns are left, so a text of four characters begins on the next row. An
// empty text never moves the cursor, even with a line end pending.
void Screen::write(std::string_view text) {
  // An item that does not fit the rest of the row starts on the next row,
  // unless it is already at the row start (then it runs on over the row end).
  if (static_cast<int>(text.size()) > columnsLeft() && (column_ != 1 || pending_)) newLine();
  for (const char c : text) putChar(static_cast<unsigned char>(c));
}

// A text that ends in column 80 leaves its line end pending; newLine uses that one up, so the
// cursor goes down one row, not two.
void Screen::writeLine(std::string_view text) {
  write(text);
  newLine();
}

void Screen::lineEnd() { newLine(); }

void Screen::writeFreeInt(int value) { write(formatFreeInt(value)); }

void Screen::writeMaskedInt(std::string_view mask, int value) {
  for (const char c : formatMaskedInt(mask, value)) putChar(static_cast<unsigned char>(c));
}

void Screen::tabTo(int column) {
  column = std::clamp(column, 1, kColumns);
  // A pending line end counts as column 81, so every target lies behind it and the blanks start on
  // a new row.
  const int current = pending_ ? kColumns + 1 : column_;
  if (current > column) {
    newLine();
  }
  while (!pending_ && column_ < column) putChar(' ');
}

void Screen::setScrollRegion(int top, int bottom) {
  top = std::clamp(top, 1, kRows);
  // Clamped against the corrected top, so the region has at least one row: (30, 5) becomes 25..25.
  bottom = std::clamp(bottom, top, kRows);
  top_ = top;
  bottom_ = bottom;
  row_ = top_;
  column_ = 1;
  pending_ = false;
}

void Screen::resetScrollRegion() { setScrollRegion(1, kRows); }

const Cell& Screen::cell(int row, int column) const {
  if (row < 1 || row > kRows || column < 1 || column > kColumns) {
    throw std::out_of_range("Screen::cell");
  }
  return cells_[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(column - 1)];
}

std::string Screen::rowText(int row) const {
  std::string text;
  text.reserve(kColumns);
  for (int c = 1; c <= kColumns; ++c) text.push_back(static_cast<char>(cell(row, c).ch));
  return text;
}

std::string Screen::rowUtf8(int row) const { return glyphsToUtf8(rowText(row)); }

void Screen::putChar(unsigned char ch) {
  if (pending_) newLine();
  Cell& target = cells_[static_cast<std::size_t>(row_ - 1)][static_cast<std::size_t>(column_ - 1)];
  target = blankCell();
  target.ch = ch;
  if (column_ == kColumns) {
    pending_ = true;
  } else {
    ++column_;
  }
}

void Screen::newLine() {
  column_ = 1;
  pending_ = false;
  // Only the exact bottom row scrolls; below the region the cursor just steps down.
  if (row_ == bottom_) {
    scrollRegionUp();
  } else if (row_ < kRows) {
    ++row_;
  }
  // A line end on row 25 outside a smaller region has nowhere to go; the
  // cursor stays on row 25.
}

void Screen::scrollRegionUp() {
  for (int r = top_; r < bottom_; ++r) {
    cells_[static_cast<std::size_t>(r - 1)] = cells_[static_cast<std::size_t>(r)];
  }
  cells_[static_cast<std::size_t>(bottom_ - 1)].fill(blankCell());
}

}  // namespace lotto49
