/*
 * Checks the report lines against counts filled in by hand, without a coverage computation: once
 * for the full draw without a guarantee, and once for the 4-sets of 27 numbers with one.
 */
#include "wheels/wheel_report.h"

#include <gtest/gtest.h>

#include <vector>

namespace lotto49 {
namespace {

TEST(WheelReport, ShowsTheCountsTheGuaranteeAndTheHoles) {
  CoverageCounts counts;
  // The index is the hits of the best game, 0 to 6, and the entries add up to the total of 1000.
  counts.byBest = {100, 200, 300, 250, 120, 30, 0};
  counts.total = 1000;
  counts.guaranteed = 0;
  counts.holes = {maskOf(std::vector<int>{1, 2, 3, 4, 5, 6})};
  const std::vector<Bytes> lines =
      coverageReportLines(counts, {.games = 12, .numbers = kAllNumbers, .m = 6}, 3);
  // The whole page is compared, column widths included. The last table row is 100 + 200 = 300, and
  // the holes below 3 are 100 + 200 + 300 = 600, though one hole is listed.
  const std::vector<Bytes> expected = {
      cp437(u8"ABDECKUNG: 12 SPIELE ÜBER ALLE 1.000 ZIEHUNGEN 6 AUS 49"),
      "",
      "BESTES SPIEL MIT                  ANZAHL      ANTEIL",
      "  6 RICHTIGEN                          0      0,00 %",
      "  5 RICHTIGEN                         30      3,00 %",
      "  4 RICHTIGEN                        120     12,00 %",
      "  3 RICHTIGEN                        250     25,00 %",
      "  2 RICHTIGEN                        300     30,00 %",
      "  WENIGER ALS 2                      300     30,00 %",
      "",
      "GARANTIE: KEINE",
      cp437(u8"LÜCKEN UNTER 3 RICHTIGEN: 600"),
      "    1  2  3  4  5  6",
  };
  EXPECT_EQ(lines, expected);
}

TEST(WheelReport, TheGuaranteeOfMSetsOfTheWheelsNumbers) {
  CoverageCounts counts;
  // 17000 + 550 = 17550, the number of 4-sets of 27 numbers. With no entry below 3 hits the hole
  // total is 0, and since counts.holes is empty that line comes last.
  counts.byBest = {0, 0, 0, 17000, 550, 0, 0};
  counts.total = 17550;
  counts.guaranteed = 3;
  const std::vector<Bytes> lines =
      coverageReportLines(counts, {.games = 90, .numbers = (NumberMask{1} << 27) - 1, .m = 4}, 3);
  EXPECT_EQ(lines.front(), cp437(u8"ABDECKUNG: 90 SPIELE ÜBER ALLE 17.550 4-ER AUS 27 ZAHLEN"));
  EXPECT_EQ(lines[lines.size() - 2], "GARANTIE: MINDESTENS 3 RICHTIGE, WENN 4 DER 27 ZAHLEN GEZOGEN WERDEN");
  EXPECT_EQ(lines.back(), cp437(u8"LÜCKEN UNTER 3 RICHTIGEN: 0"));
}

}  // namespace
}  // namespace lotto49
