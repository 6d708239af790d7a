// The reduction carried from one cut of a history to the next against
// computeReducedSet and its sums on every cut: ranges that grow with the
// history, ranges that move on, and the calls that must start afresh.
#include "reduction/sliding_reduction.h"

#include <gtest/gtest.h>

#include "reduction/reduction.h"
#include "support/generated_history.h"

namespace lotto49 {
namespace {

DrawHistory cutAt(const DrawHistory& history, int drawCount) {
  DrawHistory cut;
  cut.rows.assign(history.rows.begin(), history.rows.begin() + drawCount);
  cut.rows.push_back(Draw{});
  return cut;
}

// A generated history with the damage a hand-edited file may hold: a
// repeated number, a 0 and the gap 99 in a winning place.
DrawHistory damagedHistory() {
  DrawHistory history = testing::generatedHistory(260, 4919, 150);
  history.rows[40][6] = history.rows[40][2];
  history.rows[77][0] = 0;
  history.rows[120][3] = kGap;
  history.rows[121] = Draw{};
  return history;
}

TEST(SlidingReduction, EveryCutEqualsTheReductionComputedOnIt) {
  const DrawHistory damaged = damagedHistory();
  // Long enough that the windows a step adds for one draw fill several
  // blocks of the kernel.
  const DrawHistory longer = testing::generatedHistory(1400, 5003, 1000);
  struct Call {
    int drawCount;
    int error;
    int range;
  };
  struct Case {
    const char* name;
    std::vector<Call> calls;
    const DrawHistory* history = nullptr;
  };
  std::vector<Case> cases;
  Case growing{"the range is the whole history", {}, &damaged};
  Case moving{"a fixed range moves on", {}, &damaged};
  Case mixed{"errors, jumps, cuts met again and ranges that start afresh", {}, &damaged};
  Case wide{"ranges of many blocks of windows", {}, &longer};
  for (int d = 150; d <= 260; ++d) growing.calls.push_back({d, 1, 9999});
  for (int d = 60; d <= 260; ++d) moving.calls.push_back({d, d % 50 == 0 ? 3 : 0, 57});
  // The same cut again: once with the same values, once with another error.
  mixed.calls = {{5, 1, 40},  {8, 1, 40},    {9, 1, 40},    {10, 2, 40},   {11, 2, 41},
                 {12, 2, 43}, {40, 2, 39},   {41, 2, 40},   {41, 2, 40},   {42, 2, 40},
                 {42, 3, 40}, {43, -1, 40},  {44, -1, 40},  {45, 7, 40},   {46, 7, 40},
                 {47, 3, 40}, {200, 3, 199}, {201, 3, 200}, {202, 3, 200}, {203, 3, 202}};
  for (int d = 1186; d <= 1192; ++d) wide.calls.push_back({d, d < 1190 ? 1 : 7, 9999});
  for (int d = 1390; d <= 1396; ++d) wide.calls.push_back({d, d < 1394 ? 2 : -1, 1250});
  cases = {growing, moving, mixed, wide};
  for (const Case& c : cases) {
    const DrawHistory& history = *c.history;
    const DrawCounts counts(history);
    SlidingReduction sliding(history, counts);
    for (const Call& call : c.calls) {
      const DrawHistory cut = cutAt(history, call.drawCount);
      ASSERT_EQ(sliding.reducedSet(call.drawCount, call.error, call.range),
                computeReducedSet(cut, call.error, call.range))
          << c.name << " at " << call.drawCount;
      const int range = std::min(call.range, call.drawCount);
      if (range >= 8) {
        ASSERT_EQ(sliding.thresholdSums(), learnedThresholdSums(cut, call.error, range))
            << c.name << " at " << call.drawCount;
      }
    }
  }
}

}  // namespace
}  // namespace lotto49
