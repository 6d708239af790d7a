#include "generation/filtered_line_space.h"

#include <algorithm>
#include <bit>
#include <memory>
#include <optional>
#include <vector>

#include "cpus/allowed_cpus.h"
#include "generation/combination_rank.h"
#include "generation/line_space_lanes.h"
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

// With "no popular lines" on, the answers of the filters are found before
// the walk, beside the search for its tables (they need none), and kept bit
// by bit (line_walk::keptWordsOf and its neighbours).
using line_walk::keepAnswer;
using line_walk::keptAnswer;
using line_walk::keptWordsOf;

// The answers of the lines whose two largest numbers are x6 and x5, into
// `words` (keptWordsOf(x5) of them).
void keepAnswers(const LineFilter& filter, std::uint64_t keep, int x6, int x5, std::uint64_t* words) {
  std::fill(words, words + keptWordsOf(x5), 0);
  if (!bitOf(keep, x6) || !bitOf(keep, x5)) return;
  const LinePart q6 = filter.withSmaller(LinePart{}, x6);
  const PopularPart r6 = filter.withSmaller(PopularPart{}, q6, x6);
  const LinePart q5 = filter.withSmaller(q6, x5);
  const PopularPart r5 = filter.withSmaller(r6, q5, x5);
  for (int x4 = 4; x4 < x5; ++x4) {
    if (!bitOf(keep, x4)) continue;
    const LinePart q4 = filter.withSmaller(q5, x4);
    const PopularPart r4 = filter.withSmaller(r5, q4, x4);
    for (int x3 = 3; x3 < x4; ++x3) {
      if (!bitOf(keep, x3)) continue;
      const LinePart q3 = filter.withSmaller(q4, x3);
      const PopularPart r3 = filter.withSmaller(r4, q3, x3);
      std::array<std::uint64_t, 50> passing;  // per x2 the x1 that pass the filters
      filter.notPopularBelow(q3, r3, keep, passing);
      const std::uint32_t above = rankTerm(x3, 3) + rankTerm(x4, 4);
      for (int x2 = 2; x2 < x3; ++x2)
        if (bitOf(keep, x2))
          keepAnswer(words, above + rankTerm(x2, 2), passing[static_cast<std::size_t>(x2)]);
    }
  }
}

// The lines whose two largest numbers are x6 and x5. kPopular: whether "no
// popular lines" is on; the answers of the filters are then read from
// `kept` (see keepAnswers), otherwise found here.
template <bool kPopular>
inline void countPair(const Tables& t, std::uint64_t keep, const LineFilter& filter, int x6, int x5,
                      const std::uint64_t* kept, Tally& tally) {
  if (!bitOf(keep, x6) || !bitOf(keep, x5)) return;
  // The next six-number entry: the loops meet their ranks in ascending order.
  std::size_t six = line_walk::firstSixEntry(t, x6, x5);
  const LinePart q6 = filter.withSmaller(LinePart{}, x6);
  {
    const Level l5 = line_walk::pairLevel(t, x6, x5);
    const LinePart q5 = filter.withSmaller(q6, x5);
    for (int x4 = 4; x4 < x5; ++x4) {
      if (!bitOf(keep, x4)) continue;
      const Level l4 = line_walk::fourthLevel(t, l5, x4, x5, x6);
      const LinePart q4 = filter.withSmaller(q5, x4);
      for (int x3 = 3; x3 < x4; ++x3) {
        if (!bitOf(keep, x3)) continue;
        const Level l3 = line_walk::thirdLevel(t, l4, x3, x4, x5, x6);
        const LinePart q3 = filter.withSmaller(q4, x3);
        const std::uint32_t above = rankTerm(x3, 3) + rankTerm(x4, 4);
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
            passing = keptAnswer(kept, above + rankTerm(x2, 2), x2);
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

using CountPair = void (*)(const Tables&, std::uint64_t, const LineFilter&, int, int, const std::uint64_t*,
                           Tally&);

// The loop over the second smallest number x2 = 2 .. x3 - 1 for fixed
// x3..x6, the popularity and the other filters already applied: per x2 the
// smallest numbers that pass them (index x2), and the words of the
// rejecting combinations {x2} + V side by side for consecutive x2 (index
// x2 - 1), those of three and four numbers without x3 ORed once per x4.
struct SecondLoop {
  int x3;
  std::uint64_t keep;
  const std::uint64_t* passing;
  const std::uint64_t* n2;
  std::array<const std::uint64_t*, 2> p3;
  std::array<const std::uint64_t*, 4> p4;
  std::array<const std::uint64_t*, 4> p5;
  const std::uint64_t* w6;
  std::array<std::uint64_t, 7> all;    // of the level of x3
  std::array<std::uint64_t, 7> below;  // of the level of x3
};

#if defined(__x86_64__)
// GCC's own headers leave the value of an unused lane undefined on purpose
// (_mm512_undefined_epi32), which its flow analysis then reports.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif

using line_walk::kBelow;
using line_walk::lanesAt;
using line_walk::wholeLanes;

// Eight x2 at once in the 64-bit lanes, which count their bits themselves.
// The lanes keep their counts over all calls and are added up by `finish`.
struct Avx512SecondLoop {
  __m512i hits[5];  // sizes 6 down to 2
  __m512i left;
  __m512i refused;

  [[gnu::target(LOTTO49_AVX512)]] void start() {
    for (__m512i& h : hits) h = _mm512_setzero_si512();
    left = _mm512_setzero_si512();
    refused = _mm512_setzero_si512();
  }
  [[gnu::target(LOTTO49_AVX512)]] void finish(Tally& tally) const {
    for (std::size_t s = 0; s < 5; ++s) tally.rejected[6 - s] += _mm512_reduce_add_epi64(hits[s]);
    tally.passed += _mm512_reduce_add_epi64(left);
    tally.filtered += _mm512_reduce_add_epi64(refused);
  }

  [[gnu::target(LOTTO49_AVX512)]] void run(const SecondLoop& in) {
    const __m512i keep = _mm512_set1_epi64(static_cast<long long>(in.keep));
    const __m512i lanes = _mm512_set_epi64(7, 6, 5, 4, 3, 2, 1, 0);
    const __m512i b2 = _mm512_set1_epi64(static_cast<long long>(in.below[2]));
    const __m512i b3 = _mm512_set1_epi64(static_cast<long long>(in.below[3]));
    const __m512i b4 = _mm512_set1_epi64(static_cast<long long>(in.below[4]));
    const __m512i b5 = _mm512_set1_epi64(static_cast<long long>(in.below[5]));
    // Bit x2 of each: x2..x6 hold a rejecting combination of the size.
    const __m512i h2 = _mm512_set1_epi64(static_cast<long long>(in.below[2] | (0 - in.all[2])));
    const __m512i h3 = _mm512_set1_epi64(static_cast<long long>(in.below[3] | (0 - in.all[3])));
    const __m512i h4 = _mm512_set1_epi64(static_cast<long long>(in.below[4] | (0 - in.all[4])));
    const __m512i h5 = _mm512_set1_epi64(static_cast<long long>(in.below[5] | (0 - in.all[5])));
    const int count = in.x3 - 2;  // x2 = 2 .. x3 - 1 at index 1 .. x3 - 2
    for (int from = 0; from < count; from += 8) {
      const auto m = static_cast<__mmask8>(count - from >= 8 ? 0xFF : (1u << (count - from)) - 1);
      const std::size_t i = static_cast<std::size_t>(from) + 1;
      const int first = from + 2;  // x2 of the first lane
      // The smallest number x1 = 1 .. x2 - 1, none when x2 is removed; the
      // filters come first, as in the generation.
      const auto kept = static_cast<__mmask8>(m & (in.keep >> first));
      const __m512i all = _mm512_maskz_and_epi64(kept, keep, _mm512_loadu_si512(kBelow.data() + first));
      const __m512i passing = lanesAt(kept, in.passing, i + 1);
      refused = _mm512_add_epi64(refused, _mm512_popcnt_epi64(_mm512_andnot_si512(passing, all)));
      __m512i line = _mm512_and_si512(all, passing);
      const __m512i up = _mm512_sub_epi64(_mm512_set1_epi64(63 - first), lanes);
      const __m512i w2 = _mm512_or_si512(_mm512_or_si512(b2, lanesAt(m, in.n2, i)), wholeLanes(h2, up));
      const __m512i w3 =
          _mm512_or_si512(_mm512_or_si512(_mm512_or_si512(b3, lanesAt(m, in.p3[0], i)), wholeLanes(h3, up)),
                          lanesAt(m, in.p3[1], i));
      const __m512i w4 =
          _mm512_or_si512(_mm512_or_si512(_mm512_or_si512(b4, lanesAt(m, in.p4[0], i)), wholeLanes(h4, up)),
                          _mm512_or_si512(_mm512_or_si512(lanesAt(m, in.p4[1], i), lanesAt(m, in.p4[2], i)),
                                          lanesAt(m, in.p4[3], i)));
      const __m512i w5 =
          _mm512_or_si512(_mm512_or_si512(_mm512_or_si512(b5, lanesAt(m, in.p5[0], i)), wholeLanes(h5, up)),
                          _mm512_or_si512(_mm512_or_si512(lanesAt(m, in.p5[1], i), lanesAt(m, in.p5[2], i)),
                                          lanesAt(m, in.p5[3], i)));
      const __m512i words[5] = {lanesAt(m, in.w6, i), w5, w4, w3, w2};
      for (std::size_t s = 0; s < 5; ++s) {
        const __m512i hit = _mm512_and_si512(line, words[s]);
        hits[s] = _mm512_add_epi64(hits[s], _mm512_popcnt_epi64(hit));
        line = _mm512_andnot_si512(hit, line);
      }
      left = _mm512_add_epi64(left, _mm512_popcnt_epi64(line));
    }
  }
};

// The lines whose two largest numbers are x6 and x5, the loop over x2 eight
// at a time: the filters of all x2 of an x3 first, then the loop over all
// of them, without a branch. With "no popular lines" on, the count without
// filters walks the kept answers instead (LineSpace::countKept).
[[gnu::always_inline, gnu::target(LOTTO49_AVX512)]] inline void countPairWide(const Tables& t,
                                                                              std::uint64_t keep,
                                                                              const LineFilter& filter,
                                                                              int x6, int x5, Tally& tally) {
  if (!bitOf(keep, x6) || !bitOf(keep, x5)) return;
  std::size_t six = line_walk::firstSixEntry(t, x6, x5);
  Avx512SecondLoop inner;
  inner.start();
  // The six-number words of x2 = 2 .. x3 - 1 (index x2 - 1) for the x3 at
  // hand: zero but for the entries of that x3, which are cleared after it.
  std::array<std::uint64_t, 49> w6{};
  const LinePart q6 = filter.withSmaller(LinePart{}, x6);
  const Level l5 = line_walk::pairLevel(t, x6, x5);
  const LinePart q5 = filter.withSmaller(q6, x5);
  for (int x4 = 4; x4 < x5; ++x4) {
    if (!bitOf(keep, x4)) continue;
    const Level l4 = line_walk::fourthLevel(t, l5, x4, x5, x6);
    const LinePart q4 = filter.withSmaller(q5, x4);
    // The words of x2 with two or three of x4, x5, x6 (index x2 - 1, read
    // at 1 .. x4 - 3), the same for every x3 below x4: ORed here once.
    const line_walk::SecondWords fixed = line_walk::secondWords(t, 3, x4, x5, x6);
    std::array<std::uint64_t, 49> without3;
    std::array<std::uint64_t, 49> without4;
    for (std::size_t i = 1; i + 3 <= static_cast<std::size_t>(x4); ++i) {
      without3[i] = fixed.p3[1][i] | fixed.p3[2][i] | fixed.p3[3][i];
      without4[i] = fixed.p4[3][i] | fixed.p4[4][i] | fixed.p4[5][i];
    }
    for (int x3 = 3; x3 < x4; ++x3) {
      if (!bitOf(keep, x3)) continue;
      const Level l3 = line_walk::thirdLevel(t, l4, x3, x4, x5, x6);
      const LinePart q3 = filter.withSmaller(q4, x3);
      std::array<std::uint64_t, 50> passing;  // per x2 the x1 that pass the filters
      for (int x2 = 2; x2 < x3; ++x2)
        passing[static_cast<std::size_t>(x2)] =
            filter.passingSmallestButPopular(filter.withSmaller(q3, x2), keep & (bit(x2) - 2));
      const line_walk::SecondWords second = line_walk::secondWords(t, x3, x4, x5, x6);
      const std::uint32_t six5 = second.six5;
      while (t.sixRanks[six] < six5 + 1) ++six;
      const std::size_t firstSix = six;
      for (; t.sixRanks[six] < six5 + static_cast<std::uint32_t>(x3) - 1; ++six)
        w6[t.sixRanks[six] - six5] = t.sixWords[six];
      const SecondLoop loop{x3,
                            keep,
                            passing.data(),
                            t.n2,
                            {second.p3[0], without3.data()},
                            {second.p4[0], second.p4[1], second.p4[2], without4.data()},
                            second.p5,
                            w6.data(),
                            l3.all,
                            l3.below};
      inner.run(loop);
      for (std::size_t k = firstSix; k < six; ++k) w6[t.sixRanks[k] - six5] = 0;
    }
  }
  inner.finish(tally);
}
// One copy for every processor, one with the popcount instruction and one
// with AVX-512 (the loop over x2 in its lanes), chosen at run time as the
// count without filters chooses its copy (with "no popular lines" on, the
// count without filters walks the kept answers: LineSpace::countKept).
[[gnu::noinline, gnu::flatten, gnu::target(LOTTO49_AVX512)]] void countPairAvx512(
    const Tables& t, std::uint64_t keep, const LineFilter& filter, int x6, int x5, const std::uint64_t*,
    Tally& tally) {
  countPairWide(t, keep, filter, x6, x5, tally);
}
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif
#endif

template <bool kPopular>
[[gnu::noinline, gnu::flatten]] void countPairPortable(const Tables& t, std::uint64_t keep,
                                                       const LineFilter& filter, int x6, int x5,
                                                       const std::uint64_t* kept, Tally& tally) {
  countPair<kPopular>(t, keep, filter, x6, x5, kept, tally);
}

#if defined(__x86_64__)
template <bool kPopular>
[[gnu::noinline, gnu::flatten, gnu::target("popcnt")]] void countPairPopcount(
    const Tables& t, std::uint64_t keep, const LineFilter& filter, int x6, int x5, const std::uint64_t* kept,
    Tally& tally) {
  countPair<kPopular>(t, keep, filter, x6, x5, kept, tally);
}

#endif

// The copy asked for, or the fastest the processor has when it lacks that one.
CountPair countPairFor(bool popular, LineSpaceKernel kernel) {
#if defined(__x86_64__)
  const bool popcount = __builtin_cpu_supports("popcnt");
  if (kernel == LineSpaceKernel::portable || !popcount)
    return popular ? countPairPortable<true> : countPairPortable<false>;
  if (kernel == LineSpaceKernel::popcount || !line_walk::hasLanes())
    return popular ? countPairPopcount<true> : countPairPopcount<false>;
  return popular ? countPairPopcount<true> : countPairAvx512;
#else
  (void)kernel;
  return popular ? countPairPortable<true> : countPairPortable<false>;
#endif
}

}  // namespace

FilteredLineSpaceCounts countFilteredLineSpace(const DrawHistory& history, const SubsetTables& tables,
                                               const ProgramParameters& parameters, int historyOffset,
                                               int range, const ReducedSet& removed, const LineFilter& filter,
                                               LineSpaceKernel kernel) {
  const std::uint64_t keep = line_walk::numbersKept(removed);
  const std::vector<LineSpaceTask>& tasks = lineSpaceTasks();
  const bool popular = filter.popularityOn();
  // With "no popular lines" on, per task its kept answers (each task fills its own words).
  std::vector<std::size_t> keptAt;
  std::unique_ptr<std::uint64_t[]> kept;
  if (popular) {
    keptAt.reserve(tasks.size() + 1);
    keptAt.push_back(0);
    for (const LineSpaceTask& pair : tasks) keptAt.push_back(keptAt.back() + keptWordsOf(pair.x5));
    kept = std::make_unique_for_overwrite<std::uint64_t[]>(keptAt.back());
  }
  const LineSpace space(history, tables, parameters, historyOffset, range,
                        popular ? static_cast<int>(tasks.size()) : 0, [&](int task) {
                          const LineSpaceTask& pair = tasks[static_cast<std::size_t>(task)];
                          keepAnswers(filter, keep, pair.x6, pair.x5,
                                      kept.get() + keptAt[static_cast<std::size_t>(task)]);
                        });
  const int threads = allowedCpuCount();
  FilteredLineSpaceCounts result;
  LineSpaceCounts& counts = result.counts;
  // With the kept answers, the walk of the count without filters, which
  // reads them in its lanes.
  if (popular && kernel != LineSpaceKernel::portable && kernel != LineSpaceKernel::popcount) {
    if (const std::optional<LineSpaceCounts> walked =
            space.countKept(removed, kept.get(), keptAt.data(), result.filtered, threads)) {
      counts = *walked;
      return result;
    }
  }
  const Tables t{space.smallerWords(2), space.smallerWords(3), space.smallerWords(4), space.smallerWords(5),
                 space.sixRanks(),      space.sixWords(),      space.sixCount()};
  // The pairs of the two largest numbers over the threads, each adding up its own tally.
  struct alignas(64) Part {  // a cache line of its own
    Tally tally;
  };
  const CountPair count = countPairFor(popular, kernel);
  std::vector<Part> parts(static_cast<std::size_t>(threads));
  forEachLineSpaceTask(static_cast<int>(tasks.size()), threads, [&](int task, int worker) {
    const LineSpaceTask& pair = tasks[static_cast<std::size_t>(task)];
    Tally& part = parts[static_cast<std::size_t>(worker)].tally;
    count(t, keep, filter, pair.x6, pair.x5,
          popular ? kept.get() + keptAt[static_cast<std::size_t>(task)] : nullptr, part);
  });
  Tally tally;
  for (const Part& part : parts) {
    for (std::size_t k = 2; k <= 6; ++k) tally.rejected[k] += part.tally.rejected[k];
    tally.passed += part.tally.passed;
    tally.filtered += part.tally.filtered;
  }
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
