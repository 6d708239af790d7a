/*
 * Checks the writer's number formats and column tracking, then the reader's integers, texts and
 * lines together with its errors. Writer cases compare the produced bytes and mostly the column as
 * well, because later padding depends on it. Reader cases also look at atEnd, which tells whether
 * the terminator of the last item was consumed. The inputs mix CR LF, lone LF, lone CR and Ctrl-Z
 * to pin how lines are counted and where reading stops.
 */
#include "formats/record_text.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "formats/io_error.h"

namespace lotto49 {
namespace {

struct MaskCase {
  const char* mask;
  int value;
  const char* bytes;
};

TEST(RecordWriter, MaskedIntegersFillTheFieldOrGrowWithPercent) {
  // The run of # is the field width and the blanks of the mask are kept. A sign takes one place,
  // so -1 fits "##" but -10 needs three and gets the % prefix, which makes the output wider than
  // the mask.
  const MaskCase cases[] = {
      {"## ", 3, " 3 "},
      {"## ", 17, "17 "},
      {"## ", 123, "%123 "},
      {"## ", 5, " 5 "},
      {" ####", 8, "    8"},
      {" ####", 9999, " 9999"},
      {"#####", 150, "  150"},
      {"###", 1000, "%1000"},
      {"## ", -1, "-1 "},
      {"## ", -10, "%-10 "},
      {"#", 0, "0"},
      {"  #", 7, "  7"},
      {"#### ", 32767, "%32767 "},
      {"###", -32768, "%-32768"},
  };
  for (const auto& c : cases) {
    RecordWriter w;
    w.writeMaskedInt(c.mask, c.value);
    EXPECT_EQ(w.bytes(), c.bytes) << "mask \"" << c.mask << "\" value " << c.value;
    // Columns start at 1, so the next column is the byte count plus 1, also when the field has
    // grown.
    EXPECT_EQ(w.column(), static_cast<int>(std::string(c.bytes).size()) + 1);
  }
}

TEST(RecordWriter, OneMaskAppliedTwiceUsesTheWholeMaskEachTime) {
  RecordWriter w;
  w.writeMaskedInt("## ", 99);
  w.writeMaskedInt("## ", 0);
  EXPECT_EQ(w.bytes(), "99  0 ");
}

TEST(RecordWriter, FreeIntegersCarrySignByteAndTrailingBlank) {
  // The first byte is a blank or the minus sign, so 1234 and -1 both carry one byte before their
  // digits.
  const std::pair<int, const char*> cases[] = {
      {0, " 0 "}, {1234, " 1234 "}, {-1, "-1 "}, {32767, " 32767 "}, {-32768, "-32768 "}};
  for (const auto& [value, bytes] : cases) {
    RecordWriter w;
    w.writeFreeInt(value);
    EXPECT_EQ(w.bytes(), bytes) << value;
  }
  RecordWriter w;
  w.writeFreeInt(0);
  w.writeFreeInt(8);
  w.endLine();
  EXPECT_EQ(w.bytes(), " 0  8 \r\n");
  EXPECT_EQ(w.column(), 1);
}

TEST(RecordWriter, AdvanceToColumnPadsOrStartsANewLine) {
  struct Case {
    int lineLength;
    int column;
    std::string expectedTail;  // bytes after the existing line
  };
  // A line of n characters stands at column n + 1. 72 needs one blank to reach 74 and 73 is there
  // already; 74 is past it at column 75, so a new line with 73 blanks follows.
  const Case cases[] = {
      {72, 74, " "}, {0, 74, std::string(73, ' ')},           {80, 74, "\r\n" + std::string(73, ' ')},
      {73, 74, ""},  {74, 74, "\r\n" + std::string(73, ' ')},
  };
  for (const auto& c : cases) {
    RecordWriter w;
    w.writeText(std::string(static_cast<std::size_t>(c.lineLength), 'x'));
    w.advanceToColumn(c.column);
    EXPECT_EQ(w.bytes().substr(static_cast<std::size_t>(c.lineLength)), c.expectedTail) << c.lineLength;
    EXPECT_EQ(w.column(), c.column);
  }
}

TEST(RecordWriter, ColumnRestartsAfterALineEndInsideText) {
  RecordWriter w;
  // CR does not move the column and LF resets it to 1, so "cd" leaves it at 3 and two blanks reach
  // 5.
  w.writeText("ab\r\ncd");
  EXPECT_EQ(w.column(), 3);
  w.advanceToColumn(5);
  EXPECT_EQ(w.bytes(), "ab\r\ncd  ");
}

TEST(RecordReader, IntegersAreSeparatedByBlanksCommasAndLineEnds) {
  RecordReader r(" 1  7  6 ", "parmb.dat");
  EXPECT_EQ(r.readInt(), 1);
  EXPECT_EQ(r.readInt(), 7);
  EXPECT_EQ(r.readInt(), 6);
  EXPECT_TRUE(r.atEnd());  // the blank that ended the last item is consumed

  // Five items over three lines with blank, CR, comma and end of input as terminators. After -4
  // only the CR is consumed; the LF is skipped before the 9.
  RecordReader lines(" 3 17 \r\n22,-4\r\n 9", "x");
  std::vector<int> got;
  got.reserve(5);
  for (int i = 0; i < 5; ++i) got.push_back(lines.readInt());
  EXPECT_EQ(got, (std::vector<int>{3, 17, 22, -4, 9}));
  EXPECT_TRUE(lines.atEnd());
}

TEST(RecordReader, BadOrMissingItemsAreMalformedAndNameTheLine) {
  struct Case {
    const char* bytes;
    int goodReads;  // readInt calls that succeed first
    const char* detail;
  };
  const Case cases[] = {
      {" 1  2 \r\n 3  x \r\n", 3, "Zeile 2"},  // letters
      {" 1 \r\n 40000 ", 1, "Zeile 2"},        // outside 16 bits
      {" 1  2 \r\n", 2, "Zeile 2"},            // past the end
      {"", 0, "Zeile 1"},                      // empty file
      {" 5 \x1a 6 ", 1, "Zeile 1"},            // Ctrl-Z ends the file
      {"1,,2", 1, "Zeile 1"},                  // empty item between commas
      {"+3", 0, "Zeile 1"},                    // only '-' is a sign
      {"1\n2\n3x", 2, "Zeile 3"},              // lone LF counts lines too
      {"1\r2\r3x", 2, "Zeile 3"},              // so does a lone CR
  };
  for (const auto& c : cases) {
    RecordReader r(c.bytes, "fsa49.dat");
    // The good items are read first, so the error is known to come from the intended item and not
    // from an earlier one.
    for (int i = 0; i < c.goodReads; ++i) ASSERT_NO_THROW(r.readInt()) << c.bytes;
    try {
      r.readInt();
      ADD_FAILURE() << "no error for \"" << c.bytes << "\"";
    } catch (const IoError& e) {
      EXPECT_EQ(e.kind, FailureKind::malformed);
      EXPECT_EQ(e.fileName, "fsa49.dat");
      EXPECT_EQ(e.detail, c.detail) << c.bytes;
    }
  }
}

TEST(RecordReader, TextsSplitAtCommasAndDropTrailingBlanks) {
  RecordReader r("A,A,A,A\r\n", "refa.dat");
  for (int i = 0; i < 4; ++i) EXPECT_EQ(r.readText(), "A");
  EXPECT_TRUE(r.atEnd());

  // Inner blanks stay, as in "x y". The comma before the CR LF opens a fourth, empty text, and
  // reading it consumes both bytes, so the end is reached and a fifth read throws.
  RecordReader spaced("  B  , C,x y ,\r\n", "refa.dat");
  EXPECT_EQ(spaced.readText(), "B");
  EXPECT_EQ(spaced.readText(), "C");
  EXPECT_EQ(spaced.readText(), "x y");
  EXPECT_EQ(spaced.readText(), "");
  EXPECT_TRUE(spaced.atEnd());
  EXPECT_THROW(spaced.readText(), IoError);
}

TEST(RecordReader, LinesEndAtCrLfAndALastLineWithoutItIsTakenWhole) {
  RecordReader r("first\r\n\r\nthird\nfourth\rlast", "datum.dat");
  std::vector<std::string> lines;
  while (!r.atEnd()) lines.push_back(r.readLine());
  EXPECT_EQ(lines, (std::vector<std::string>{"first", "", "third", "fourth", "last"}));
  // Four line ends were passed: two CR LF, one LF and one CR. The last line has none, so the count
  // stays at 1 + 4 = 5.
  EXPECT_EQ(r.line(), 5);
  EXPECT_THROW(r.readLine(), IoError);

  EXPECT_TRUE(RecordReader("", "x").atEnd());
  EXPECT_TRUE(RecordReader("\x1a rest", "x").atEnd());
}

}  // namespace
}  // namespace lotto49
