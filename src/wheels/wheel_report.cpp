/*
 * Turns coverage counts into the German text lines of the report. coverageReportLines puts
 * together the heading, the table of best hits, the guarantee and the holes, with bestLine keeping
 * the columns aligned and numbersText and guaranteeText supplying the wording. Nothing is stored
 * between calls.
 */
#include "wheels/wheel_report.h"

#include <bit>

#include "statistics/german_numbers.h"

namespace lotto49 {

namespace {

// Pads or cuts the label to 28 columns, then adds 12 for the count, a gap of two and 10 for the
// share.
Bytes bestLine(const Bytes& label, std::int64_t count, std::int64_t total) {
  std::string line = label;
  line.resize(28, ' ');
  return line + rightAligned(groupedInt(count), 12) + "  " + rightAligned(percentOf(count, total), 10);
}

}  // namespace

// Bit 0 stands for the number 1, hence the + 1; the mask of bits 0 and 16 gives "  1 17".
Bytes numbersText(NumberMask set) {
  std::string out;
  for (; set != 0; set &= set - 1) {
    const std::string n = std::to_string(std::countr_zero(set) + 1);
    out += std::string(3 - n.size(), ' ') + n;
  }
  return out;
}

// Six drawn of all 49 is an ordinary draw and gets the shorter wording.
Bytes guaranteeText(int t, int m, int v) {
  if (v == 49 && m == 6) return std::to_string(t) + " RICHTIGE IN JEDER ZIEHUNG";
  return std::to_string(t) + " RICHTIGE, WENN " + std::to_string(m) + " DER " + std::to_string(v) +
         " ZAHLEN GEZOGEN WERDEN";
}

std::vector<Bytes> coverageReportLines(const CoverageCounts& counts, const ReportScope& scope,
                                       int holeBelow) {
  const int v = std::popcount(scope.numbers);
  std::vector<Bytes> lines;
  const Bytes what = v == 49 && scope.m == 6
                         ? "ALLE " + groupedInt(counts.total) + " ZIEHUNGEN 6 AUS 49"
                         : "ALLE " + groupedInt(counts.total) + " " + std::to_string(scope.m) + "-ER AUS " +
                               std::to_string(v) + " ZAHLEN";
  lines.push_back(cp437(u8"ABDECKUNG: ") + counted(scope.games, "SPIEL", "SPIELE") + cp437(u8" ÜBER ") +
                  what);
  lines.push_back("");
  // The heading borrows the label padding of bestLine; the 0 of 1 is a filler that the cut at 28
  // removes.
  lines.push_back(bestLine("BESTES SPIEL MIT", 0, 1).substr(0, 28) + rightAligned("ANZAHL", 12) + "  " +
                  rightAligned("ANTEIL", 10));
  // No game can hit more than m numbers of an m-set, so for m = 4 the table starts at 4.
  for (int h = std::min(6, scope.m); h >= 2; --h)
    lines.push_back(bestLine("  " + std::to_string(h) + " RICHTIGEN",
                             counts.byBest[static_cast<std::size_t>(h)], counts.total));
  lines.push_back(bestLine("  WENIGER ALS 2", counts.byBest[0] + counts.byBest[1], counts.total));
  lines.push_back("");
  // Without m-sets there is nothing to guarantee, so the report ends after the table.
  if (counts.total == 0) return lines;
  lines.push_back(counts.guaranteed == 0
                      ? Bytes("GARANTIE: KEINE")
                      : "GARANTIE: MINDESTENS " + guaranteeText(counts.guaranteed, scope.m, v));
  if (holeBelow > 0) {
    std::int64_t below = 0;
    // A threshold of 3 adds the entries for 0, 1 and 2 hits. This total covers all the holes,
    // while counts.holes may list just a few of them.
    for (int h = 0; h < holeBelow && h <= 6; ++h) below += counts.byBest[static_cast<std::size_t>(h)];
    lines.push_back(cp437(u8"LÜCKEN UNTER ") + std::to_string(holeBelow) +
                    " RICHTIGEN: " + groupedInt(below));
    for (NumberMask hole : counts.holes) lines.push_back("  " + numbersText(hole));
  }
  return lines;
}

std::vector<Bytes> honestWordLines() {
  return {cp437(u8"Eine Garantie verschiebt nur Wahrscheinlichkeit zwischen \"kein Gewinn\" und"),
          cp437(u8"\"mehrere Gewinne\": der erwartete Gewinn eines Systems ist derselbe wie der"),
          cp437(u8"ebenso vieler zufälliger Spiele.")};
}

}  // namespace lotto49
