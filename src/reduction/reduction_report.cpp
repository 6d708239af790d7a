/*
 * Builds the text of the info report line by line into a RecordWriter that the caller owns. Header
 * and reduction block are separate, so a caller writes the header first and then the blocks it
 * needs.
 */
#include "reduction/reduction_report.h"

#include <string>

#include "formats/info_report.h"

namespace lotto49 {

namespace {

// "   VOM ---> DD-MM-YYYY / HH:MM:SS" and a blank line.
void writeTimeLine(RecordWriter& out, const char* label, const DateTime& time) {
  out.writeText(label);
  out.writeText(formatDate(time));
  out.writeText(" / ");
  out.writeText(formatTime(time));
  out.endLine();
  writeBlankLine(out);
}

}  // namespace

void writeBlankLine(RecordWriter& out) {
  out.writeText(" ");
  out.endLine();
}

void writeLabelledValue(RecordWriter& out, std::string_view label, std::string_view mask, int value) {
  out.writeText(label);
  // The mask fixes the width: through " ####" a count of 13 becomes three blanks and 13, which
  // keeps the values aligned.
  out.writeMaskedInt(mask, value);
  out.endLine();
}

void writeInfoHeader(RecordWriter& out, const DateTime& start, const DateTime& end) {
  out.writeText(" AUSWERTE-ZEITRAUM ");
  out.endLine();
  writeBlankLine(out);
  writeTimeLine(out, "   VOM ---> ", start);
  writeTimeLine(out, "   BIS ---> ", end);
  // The BIS line has already added a blank line, so the header ends with two.
  writeBlankLine(out);
}

void writeReductionBlock(RecordWriter& out, const ProgramParameters& p, int reducedCount,
                         ReductionChoice choice) {
  const bool menu1 = choice == ReductionChoice::menu1;
  out.writeText(menu1 ? " SPIEL-ZAHLEN-REDUKTION (MENUE 1)" : " SPIEL-ZAHLEN-REDUKTION (MENUE 3)");
  out.endLine();
  writeBlankLine(out);
  writeLabelledValue(out, "   REDUKTIONSFEHLER     --->", " ####", p.reductionError);
  writeLabelledValue(out, "   ANZAHL               --->", " ####", reducedCount);
  writeLabelledValue(out, "   AUSWERTEBEREICH      --->", " ####", p.reductionRange);
  writeBlankLine(out);
  // Only menu 3 closes the report with the end line; menu 1 leaves it open with a second blank
  // line.
  if (menu1) {
    writeBlankLine(out);
  } else {
    out.writeText(kInfoEndLine);
    out.endLine();
  }
}

}  // namespace lotto49
