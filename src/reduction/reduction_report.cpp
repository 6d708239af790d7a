#include "reduction/reduction_report.h"

#include <string>

#include "formats/info_report.h"

namespace lotto49 {

namespace {

void blankLine(RecordWriter& out) {
  out.writeText(" ");
  out.endLine();
}

// "   VOM ---> DD-MM-YYYY / HH:MM:SS" and a blank line.
void writeTimeLine(RecordWriter& out, const char* label, const DateTime& time) {
  out.writeText(label);
  out.writeText(formatDate(time));
  out.writeText(" / ");
  out.writeText(formatTime(time));
  out.endLine();
  blankLine(out);
}

}  // namespace

void writeInfoHeader(RecordWriter& out, const DateTime& start, const DateTime& end) {
  out.writeText(" AUSWERTE-ZEITRAUM ");
  out.endLine();
  blankLine(out);
  writeTimeLine(out, "   VOM ---> ", start);
  writeTimeLine(out, "   BIS ---> ", end);
  blankLine(out);
}

void writeReductionBlock(RecordWriter& out, const ProgramParameters& p, int reducedCount,
                         ReductionChoice choice) {
  const bool menu1 = choice == ReductionChoice::menu1;
  out.writeText(menu1 ? " SPIEL-ZAHLEN-REDUKTION (MENUE 1)" : " SPIEL-ZAHLEN-REDUKTION (MENUE 3)");
  out.endLine();
  blankLine(out);
  out.writeText("   REDUKTIONSFEHLER     --->");
  out.writeMaskedInt(" ####", p.reductionError);
  out.endLine();
  out.writeText("   ANZAHL               --->");
  out.writeMaskedInt(" ####", reducedCount);
  out.endLine();
  out.writeText("   AUSWERTEBEREICH      --->");
  out.writeMaskedInt(" ####", p.reductionRange);
  out.endLine();
  blankLine(out);
  if (menu1) {
    blankLine(out);
  } else {
    out.writeText(kInfoEndLine);
    out.endLine();
  }
}

}  // namespace lotto49
