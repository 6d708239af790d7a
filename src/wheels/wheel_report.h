#pragma once
// The coverage report as text lines (code page 437, at most 78 characters):
// the m-sets by the hits of their best game, the guarantee that holds, the
// first holes, and what a guarantee is worth.
#include <string>
#include <vector>

#include "text/cp437.h"
#include "wheels/wheel_coverage.h"

namespace lotto49 {

struct ReportScope {
  int games = 0;
  NumberMask numbers = kAllNumbers;  // the m-sets come from these
  int m = 6;
};

// The lines of the report of `counts` (made for `scope`, holes below
// `counts`'s threshold).
std::vector<Bytes> coverageReportLines(const CoverageCounts& counts, const ReportScope& scope, int holeBelow);

// The guarantee in words: "3 RICHTIGE, WENN 4 DER 27 ZAHLEN GEZOGEN WERDEN".
Bytes guaranteeText(int t, int m, int v);

// The one sentence a wheel's page owes its player, as lines.
std::vector<Bytes> honestWordLines();

// Six numbers as " 1  2 ... 49" in fields of three.
Bytes numbersText(NumberMask set);

}  // namespace lotto49
