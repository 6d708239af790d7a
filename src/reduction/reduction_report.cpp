#include "reduction/reduction_report.h"

#include <string>

#include "formats/info_report.h"

namespace lotto49 {

namespace {

void blankLine(RecordWriter& out) {
  out.writeText(" ");
  out.endLine();
}

}  // namespace

void writeInfoHeader(RecordWriter& out, const DateTime& start, const DateTime& end) {
  out.writeText(" AUSWERTE-ZEITRAUM ");
  out.endLine();
  blankLine(out);
  out.writeText("   VOM ---> ");
  out.writeText(formatDate(start));
  out.writeText(" / ");
  out.writeText(formatTime(start));
  out.endLine();
  blankLine(out);
  out.writeText("   BIS ---> ");
  out.writeText(formatDate(end));
  out.writeText(" / ");
  out.writeText(formatTime(end));
  out.endLine();
  blankLine(out);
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
