/*
 * Composes printouts as one string of bytes, with no device involved. Each print function takes
 * parsed data and drives a PrintoutWriter: begin writes the first page header, the function adds
 * its body through the writer's RecordWriter, and finish adds the closing form feed and hands over
 * the bytes. Pages break where the function has counted enough lines, which the reduction list
 * does not do. composePrintout parses a file's bytes and picks the function for its kind;
 * printLines cuts a finished printout into pieces for sending.
 */
#include "output/printout.h"

#include <algorithm>

#include "formats/info_report.h"
#include "formats/record_text.h"
#include "output/row_text.h"
#include "text/glyphs.h"

namespace lotto49 {

namespace {

constexpr char kFormFeed = 12;

// Builds a printout: the page frame (header, page breaks, form feeds) around
// the body lines of a file kind.
class PrintoutWriter {
 public:
  // A setting of 0 or less counts as one line per page. The layout is held by reference and must
  // outlive the writer.
  explicit PrintoutWriter(const PrintLayout& layout)
      : layout_(layout), linesPerPage_(std::max(1, layout.linesPerPage)) {}

  void begin() {
    if (layout_.formFeedAtStart) formFeedLine();
    pageHeader();
  }
  Bytes finish() {
    if (layout_.formFeedAtEnd) formFeedLine();
    return out_.take();
  }

  RecordWriter& out() { return out_; }
  // Compares for equality, so callers have to test it around each single countLine; a count that
  // ran past the limit would never break the page.
  bool pageFull() const { return linesOnPage_ == linesPerPage_; }
  // Only body lines count: 60 lines per page means 60 besides the four header lines.
  void countLine() { ++linesOnPage_; }
  void pageBreak() {
    formFeedLine();
    pageHeader();
    linesOnPage_ = 0;
  }
  // Byte 10 and CR LF: ends the line and leaves one empty line.
  void spacingLine() {
    out_.writeText("\n");
    out_.endLine();
  }

 private:
  void formFeedLine() {
    out_.writeText(std::string(1, kFormFeed));
    out_.endLine();
  }
  void pageHeader() {
    ++pageNumber_;
    const Bytes rule(27, glyph::kDoubleHorizontal);
    out_.writeText(rule);
    out_.writeText(layout_.title);
    out_.writeText(rule);
    out_.endLine();
    out_.endLine();
    // Cutting at 65 and padding to 66 keeps "SEITE:" in its column, with at least one blank before
    // it.
    Bytes start = layout_.drawName.substr(0, 65);
    start.resize(66, ' ');
    out_.writeText(start);
    out_.writeText("SEITE:");
    out_.writeMaskedInt(" ####", pageNumber_);
    out_.endLine();
    out_.writeText(" ");
    out_.endLine();
  }

  const PrintLayout& layout_;
  int linesPerPage_;
  int pageNumber_ = 0;
  int linesOnPage_ = 0;
  RecordWriter out_;
};

}  // namespace

Bytes printRecordRows(const std::vector<ResultRow>& rows, const PrintLayout& layout) {
  PrintoutWriter printout(layout);
  printout.begin();
  RecordWriter& out = printout.out();
  int rowNumber = 0;
  for (const ResultRow& row : rows) {
    // The break comes before a record, so no page ends with an empty header.
    if (printout.pageFull()) printout.pageBreak();
    ++rowNumber;
    printout.countLine();
    out.writeText("   ");
    out.writeMaskedInt("####.", rowNumber);
    out.writeText(resultRowCells(row));
    out.writeText(" ");
    out.endLine();
  }
  if (rows.empty()) {
    out.writeText("   *** Es sind keine Ausgabedaten vorhanden/erzeugt worden - ");
    out.endLine();
    out.writeText(" ");
    out.endLine();
    out.writeText(cp437(u8"   *** bitte Auswerteparameter überprüfen ! "));
    out.endLine();
    out.writeText(" ");
    out.endLine();
  }
  return printout.finish();
}

Bytes printHistory(const DrawHistory& history, const PrintLayout& layout) {
  PrintoutWriter printout(layout);
  printout.begin();
  RecordWriter& out = printout.out();
  const int drawCount = history.drawCount();
  for (int j = 1; j <= drawCount; ++j) {
    out.writeMaskedInt("  ####.", j);
    out.writeText(drawCells(history.rows[static_cast<std::size_t>(j - 1)]));
    out.endLine();
    printout.countLine();
    // No break follows the last draw: three draws at three per page give one header, not a second
    // page without draws.
    if (printout.pageFull() && j != drawCount) printout.pageBreak();
  }
  return printout.finish();
}

Bytes printInfoLines(const std::vector<Bytes>& lines, const PrintLayout& layout) {
  PrintoutWriter printout(layout);
  printout.begin();
  RecordWriter& out = printout.out();
  for (std::size_t i = 0; i < lines.size(); ++i) {
    out.writeText(lines[i]);
    out.endLine();
    printout.countLine();
    if (printout.pageFull() && i + 1 < lines.size()) printout.pageBreak();
  }
  return printout.finish();
}

Bytes printReductionList(const ReductionList& list, const PrintLayout& layout) {
  PrintoutWriter printout(layout);
  printout.begin();
  RecordWriter& out = printout.out();
  int count = 0;
  for (std::int16_t number : list.numbers) {
    ++count;
    out.writeMaskedInt("##  ", number);
    // With 43 numbers this ends a row after 20 and after 40, and the row with 41 to 43 stays open.
    if (count % 20 == 0) printout.spacingLine();
  }
  ++count;  // the end marker counts as well
  // The first of these closes the open row; after an exact multiple of 20 it only adds space.
  printout.spacingLine();
  printout.spacingLine();
  out.writeText("FEHLERQUOTE = ");
  out.writeMaskedInt(" #", list.reductionError);
  out.endLine();
  printout.spacingLine();
  out.writeText("ANZAHL      = ");
  out.writeMaskedInt("##", count - 1);
  out.endLine();
  return printout.finish();
}

Bytes composePrintout(OutputKind kind, std::string_view fileBytes, const std::string& fileName,
                      const DrawHistory& history, const PrintLayout& layout) {
  switch (kind) {
    case OutputKind::games:
    case OutputKind::combinations:
      return printRecordRows(parseResultRows(fileBytes, fileName), layout);
    case OutputKind::reduction:
      return printReductionList(parseReductionList(fileBytes, fileName), layout);
    case OutputKind::info:
    case OutputKind::backtest:
      return printInfoLines(parseInfoLines(fileBytes, fileName), layout);
    case OutputKind::history:
      // Leaves the switch for the return below: the history is printed from memory and fileBytes
      // is not looked at.
      break;
  }
  return printHistory(history, layout);
}

// The pieces are views into the printout, which must outlive them. An empty printout gives no
// pieces.
std::vector<std::string_view> printLines(std::string_view printout) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  while (start < printout.size()) {
    const std::size_t end = printout.find("\r\n", start);
    // Only CR LF ends a piece, so the lone byte 10 of a spacing line does not split it. A tail
    // without CR LF becomes the last piece.
    const std::size_t stop = end == std::string_view::npos ? printout.size() : end + 2;
    lines.push_back(printout.substr(start, stop - start));
    start = stop;
  }
  return lines;
}

}  // namespace lotto49
