#include "generation/filtered_line_space.h"

#include <algorithm>
#include <bit>
#include <vector>

#include "cpus/allowed_cpus.h"
#include "generation/combination_rank.h"
#include "generation/line_space_levels.h"

namespace lotto49 {

namespace {

using line_walk::bit;
using line_walk::bitOf;
using line_walk::Level;
using line_walk::Tables;

struct Tally {
  std::array<std::int64_t, 7> rejected{};
  std::int64_t passed = 0;
  std::int64_t filtered = 0;
};

// The lines whose two largest numbers are x6 and x5. kPopular: whether "no
// popular lines" is on; without it the walk keeps nothing for the
// popularity score.
template <bool kPopular>
inline void countPair(const Tables& t, std::uint64_t keep, const LineFilter& filter, int x6, int x5,
                      Tally& tally) {
  // The popularity parts of the numbers fixed so far (unused without kPopular).
  const auto popular = [&](const PopularPart& part, const LinePart& with, int n)
      __attribute__((always_inline)) {
    if constexpr (kPopular) {
      return filter.withSmaller(part, with, n);
    } else {
      (void)with;
      (void)n;
      return part;
    }
  };
  if (!bitOf(keep, x6) || !bitOf(keep, x5)) return;
  // The next six-number entry: the loops meet their ranks in ascending order.
  std::size_t six = line_walk::firstSixEntry(t, x6, x5);
  const LinePart q6 = filter.withSmaller(LinePart{}, x6);
  const PopularPart r6 = popular(PopularPart{}, q6, x6);
  {
    const Level l5 = line_walk::pairLevel(t, x6, x5);
    const LinePart q5 = filter.withSmaller(q6, x5);
    const PopularPart r5 = popular(r6, q5, x5);
    for (int x4 = 4; x4 < x5; ++x4) {
      if (!bitOf(keep, x4)) continue;
      const Level l4 = line_walk::fourthLevel(t, l5, x4, x5, x6);
      const LinePart q4 = filter.withSmaller(q5, x4);
      const PopularPart r4 = popular(r5, q4, x4);
      for (int x3 = 3; x3 < x4; ++x3) {
        if (!bitOf(keep, x3)) continue;
        const Level l3 = line_walk::thirdLevel(t, l4, x3, x4, x5, x6);
        const LinePart q3 = filter.withSmaller(q4, x3);
        const PopularPart r3 = popular(r4, q3, x3);
        std::array<std::uint64_t, 50> notPopular;  // per x2 the x1 within the popularity limit
        if constexpr (kPopular) filter.notPopularBelow(q3, r3, keep, notPopular);
        const line_walk::SecondWords second = line_walk::secondWords(t, x3, x4, x5, x6);
        const auto& p3 = second.p3;
        const auto& p4 = second.p4;
        const auto& p5 = second.p5;
        const std::uint32_t six5 = second.six5;
        for (int x2 = 2; x2 < x3; ++x2) {
          if (!bitOf(keep, x2)) continue;
          const std::size_t i = static_cast<std::size_t>(x2 - 1);
          std::uint64_t line = keep & (bit(x2) - 2);  // the smallest number x1 = 1 .. x2 - 1
          // The filters come first, as in the generation: a line they refuse never meets the test.
          std::uint64_t passing = 0;
          if constexpr (kPopular)
            passing = notPopular[i + 1];
          else
            passing = filter.passingSmallestButPopular(filter.withSmaller(q3, x2), line);
          tally.filtered += std::popcount(line & ~passing);
          line = passing;
          if (line == 0) continue;  // the six-number entries are caught up with below, by rank
          const std::uint64_t w2 = l3.below[2] | t.n2[i];
          const std::uint64_t w3 = l3.below[3] | p3[0][i] | p3[1][i] | p3[2][i] | p3[3][i];
          const std::uint64_t w4 =
              l3.below[4] | p4[0][i] | p4[1][i] | p4[2][i] | p4[3][i] | p4[4][i] | p4[5][i];
          const std::uint64_t w5 = l3.below[5] | p5[0][i] | p5[1][i] | p5[2][i] | p5[3][i];
          const std::uint32_t rank5 = static_cast<std::uint32_t>(i) + six5;
          while (t.sixRanks[six] < rank5) ++six;
          const std::uint64_t w6 = t.sixRanks[six] == rank5 ? t.sixWords[six] : 0;
          // Per size, largest first, the x1 that a rejecting combination
          // holding x1 rejects, or every x1 when x2..x6 hold one themselves.
          const std::uint64_t words[5] = {w6, w5 | (0 - (l3.all[5] | bitOf(l3.below[5], x2))),
                                          w4 | (0 - (l3.all[4] | bitOf(l3.below[4], x2))),
                                          w3 | (0 - (l3.all[3] | bitOf(l3.below[3], x2))),
                                          w2 | (0 - (l3.all[2] | bitOf(l3.below[2], x2)))};
          for (std::size_t s = 0; s < 5; ++s) {
            const std::uint64_t hit = line & words[s];
            tally.rejected[6 - s] += std::popcount(hit);
            line &= ~hit;
          }
          tally.passed += std::popcount(line);
        }
      }
    }
  }
}

// One copy for every processor and one with the popcount instruction,
// chosen at run time as the count without filters chooses its copy.
using CountPair = void (*)(const Tables&, std::uint64_t, const LineFilter&, int, int, Tally&);

template <bool kPopular>
[[gnu::noinline, gnu::flatten]] void countPairPortable(const Tables& t, std::uint64_t keep,
                                                       const LineFilter& filter, int x6, int x5,
                                                       Tally& tally) {
  countPair<kPopular>(t, keep, filter, x6, x5, tally);
}

#if defined(__x86_64__)
template <bool kPopular>
[[gnu::noinline, gnu::flatten, gnu::target("popcnt")]] void countPairPopcount(const Tables& t,
                                                                              std::uint64_t keep,
                                                                              const LineFilter& filter,
                                                                              int x6, int x5, Tally& tally) {
  countPair<kPopular>(t, keep, filter, x6, x5, tally);
}
#endif

CountPair countPairFor(bool popular) {
#if defined(__x86_64__)
  if (__builtin_cpu_supports("popcnt")) return popular ? countPairPopcount<true> : countPairPopcount<false>;
#endif
  return popular ? countPairPortable<true> : countPairPortable<false>;
}

}  // namespace

FilteredLineSpaceCounts countFilteredLineSpace(const DrawHistory& history, const SubsetTables& tables,
                                               const ProgramParameters& parameters, int historyOffset,
                                               int range, const ReducedSet& removed,
                                               const LineFilter& filter) {
  const LineSpace space(history, tables, parameters, historyOffset, range);
  std::uint64_t keep = 0;
  for (int n = 1; n <= 49; ++n) keep |= bit(n);
  for (const std::int16_t n : removed)
    if (n >= 1 && n <= 49) keep &= ~bit(n);
  const Tables t{space.smallerWords(2), space.smallerWords(3), space.smallerWords(4), space.smallerWords(5),
                 space.sixRanks(),      space.sixWords(),      space.sixCount()};
  // The pairs of the two largest numbers over the threads, each adding up its own tally.
  const std::vector<LineSpaceTask>& tasks = lineSpaceTasks();
  struct alignas(64) Part {  // a cache line of its own
    Tally tally;
  };
  const int threads = allowedCpuCount();
  const CountPair count = countPairFor(filter.popularityOn());
  std::vector<Part> parts(static_cast<std::size_t>(threads));
  forEachLineSpaceTask(static_cast<int>(tasks.size()), threads, [&](int task, int worker) {
    const LineSpaceTask& pair = tasks[static_cast<std::size_t>(task)];
    Tally& part = parts[static_cast<std::size_t>(worker)].tally;
    count(t, keep, filter, pair.x6, pair.x5, part);
  });
  Tally tally;
  for (const Part& part : parts) {
    for (std::size_t k = 2; k <= 6; ++k) tally.rejected[k] += part.tally.rejected[k];
    tally.passed += part.tally.passed;
    tally.filtered += part.tally.filtered;
  }
  FilteredLineSpaceCounts result;
  LineSpaceCounts& counts = result.counts;
  for (int k = 2; k <= 6; ++k) {
    counts.rejectedAtSize[static_cast<std::size_t>(k)] = tally.rejected[static_cast<std::size_t>(k)];
    counts.rejected += tally.rejected[static_cast<std::size_t>(k)];
  }
  counts.passed = tally.passed;
  result.filtered = tally.filtered;
  counts.removed = kLineCount - counts.rejected - counts.passed - result.filtered;
  return result;
}

}  // namespace lotto49
