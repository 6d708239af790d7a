// The exclusion test carried from one range to the next against the test
// made afresh on each: ranges that grow with the history, ranges that move
// on, settings and jumps that start afresh, and draws met again in later
// draws so that combinations of every size reject.
#include "generation/sliding_exclusion.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "generation/draw_selections.h"
#include "support/generated_history.h"

namespace lotto49 {
namespace {

// A history whose later draws repeat parts of earlier ones (five or six
// numbers, and a draw whose supplementary number repeats a winning one),
// with the gap 99 in the newest third.
DrawHistory repeatingHistory() {
  DrawHistory history = testing::generatedHistory(240, 2511, 160);
  std::mt19937 rng(7);
  for (int row = 30; row < 240; row += 7) {
    Draw copy = history.rows[static_cast<std::size_t>(rng() % static_cast<unsigned>(row))];
    if (row % 3 == 0) copy[rng() % 6] = history.rows[static_cast<std::size_t>(row)][0];
    std::sort(copy.begin(), copy.begin() + 6);
    if (std::adjacent_find(copy.begin(), copy.begin() + 6) == copy.begin() + 6)
      history.rows[static_cast<std::size_t>(row)] = copy;
  }
  history.rows[101][6] = history.rows[101][4];
  return history;
}

// Candidates that meet the range: the winning numbers of its draws, four of
// them with two others, and games at random.
std::vector<Game> candidates(const DrawHistory& history, int first, int last) {
  std::mt19937 rng(static_cast<unsigned>(first * 1000 + last));
  std::vector<Game> out;
  auto add = [&](std::array<int, 6> numbers) {
    std::sort(numbers.begin(), numbers.end());
    if (std::adjacent_find(numbers.begin(), numbers.end()) != numbers.end()) return;
    if (numbers[0] < 1 || numbers[5] > 49) return;
    Game g{};
    for (std::size_t i = 0; i < 6; ++i) g[i] = static_cast<std::int16_t>(numbers[i]);
    out.push_back(g);
  };
  for (int e = first; e <= last; ++e) {
    const Draw& d = history.rows[static_cast<std::size_t>(e)];
    add({d[0], d[1], d[2], d[3], d[4], d[5]});
    add({d[1], d[2], d[3], d[4], d[5], d[6]});
    add({d[0], d[2], d[4], d[6], static_cast<int>(rng() % 49) + 1, static_cast<int>(rng() % 49) + 1});
  }
  for (int i = 0; i < 150; ++i) {
    std::array<int, 6> numbers{};
    for (int& n : numbers) n = static_cast<int>(rng() % 49) + 1;
    add(numbers);
  }
  return out;
}

struct Call {
  int offset;
  int range;
  int setting = 0;  // index into the settings
};

TEST(SlidingExclusion, EveryRangeTestsAsTheTestMadeAfreshOnIt) {
  const DrawHistory history = repeatingHistory();
  const SubsetTables& tables = subsetTables();
  std::vector<ProgramParameters> settings(4);
  setSmallestCombination(settings[0], 2);  // every factor 1
  setSmallestCombination(settings[1], 2);
  settings[1].exclusionFactors[6] = 2;
  settings[1].exclusionFactors[5] = 2;
  settings[1].exclusionFactors[4] = 2;
  settings[1].exclusionFactors[3] = 3;
  settings[1].exclusionFactors[2] = 9;
  setSmallestCombination(settings[2], 4);
  settings[2].exclusionFactors[4] = 2;
  settings[3] = settings[1];  // rows that stand apart from KOMBINATION (a file edited by hand)
  settings[3].subsetRowCount = 40;
  // Every size is indexed, but the index is made from the history once.
  const SelectionIndex index(history, tables, {2, 3, 4, 5, 6});

  struct Case {
    std::string name;
    std::vector<Call> calls;
  };
  std::vector<Case> cases;
  for (int s = 0; s < 4; ++s) {
    Case growing{"growing, setting " + std::to_string(s), {}};
    Case moving{"moving, setting " + std::to_string(s), {}};
    for (int d = 180; d <= 240; ++d) growing.calls.push_back({0, d, s});
    for (int d = 130; d <= 240; ++d) moving.calls.push_back({d - 50, 50, s});
    cases.push_back(growing);
    cases.push_back(moving);
  }
  cases.push_back({"jumps and changes",
                   {{0, 0},
                    {0, 1},
                    {0, 2},
                    {5, 40, 1},
                    {5, 41, 1},
                    {6, 41, 1},
                    {6, 41, 2},
                    {6, 42, 2},
                    {8, 41, 2},
                    {9, 41, 2},
                    {100, 100, 3},
                    {101, 100, 3},
                    {101, 101, 3},
                    {101, 101, 3}}});
  // An index that lacks a size the setting tests: the test made from the history.
  const SelectionIndex partial(history, tables, {5, 6});
  for (const Case& c : cases) {
    SlidingExclusion sliding(history, tables, index);
    SlidingExclusion fromHistory(history, tables, partial);
    int rejected = 0;
    for (const Call& call : c.calls) {
      const ProgramParameters& p = settings[static_cast<std::size_t>(call.setting)];
      const ExclusionTest fresh(history, tables, p, call.offset, call.range);
      const ExclusionTest& moved = sliding.test(p, call.offset, call.range);
      const ExclusionTest& unindexed = fromHistory.test(p, call.offset, call.range);
      for (const Game& g : candidates(history, call.offset, call.offset + call.range - 1)) {
        const auto expected = fresh.rejection(g);
        ASSERT_EQ(moved.rejection(g), expected) << c.name << " at " << call.offset << "+" << call.range;
        ASSERT_EQ(unindexed.rejection(g), expected) << c.name << " at " << call.offset << "+" << call.range;
        rejected += expected ? 1 : 0;
      }
    }
    EXPECT_GT(rejected, 0) << c.name;
  }
}

}  // namespace
}  // namespace lotto49
