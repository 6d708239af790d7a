#include "generation/line_space.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "cpus/allowed_cpus.h"
#include "generation/combination_rank.h"
#include "generation/line_space_lanes.h"
#include "generation/line_space_levels.h"
#include "generation/rejecting_combinations.h"

namespace lotto49 {

namespace {

using Numbers = std::array<int, 6>;  // ascending, the first `k` used

// The next combination of k numbers in colex order.
void advance(Numbers& numbers, int k) {
  int i = 0;
  while (i + 1 < k && numbers[static_cast<std::size_t>(i)] + 1 == numbers[static_cast<std::size_t>(i) + 1])
    ++i;
  ++numbers[static_cast<std::size_t>(i)];
  for (int j = 0; j < i; ++j) numbers[static_cast<std::size_t>(j)] = j + 1;
}

// The colex rank of numbers[from .. from + count - 1] as a combination of
// its own.
std::uint32_t rankOf(const Numbers& numbers, int from, int count) {
  std::uint32_t rank = 0;
  for (int i = 0; i < count; ++i)
    rank += rankTerm(numbers[static_cast<std::size_t>(from) + static_cast<std::size_t>(i)], i + 1);
  return rank;
}

using line_walk::bit;
using line_walk::bitOf;

}  // namespace

LineSpace::LineSpace(const DrawHistory& history, const SubsetTables& tables,
                     const ProgramParameters& parameters, int historyOffset, int range)
    : LineSpace(history, tables, parameters, historyOffset, range, 0, [](int) {}) {}

LineSpace::LineSpace(const DrawHistory& history, const SubsetTables& tables,
                     const ProgramParameters& parameters, int historyOffset, int range, int alongsideTasks,
                     const std::function<void(int task)>& alongside) {
  // Sets the bit of the smallest number in the word of the others.
  auto note = [this](const Numbers& numbers, int k) {
    if (k == 6) {
      const std::uint32_t rank = rankOf(numbers, 1, 5);
      if (sixRanks_.empty() || sixRanks_.back() != rank) {
        sixRanks_.push_back(rank);
        sixWords_.push_back(0);
      }
      sixWords_.back() |= bit(numbers[0]);
    } else {
      smaller_[static_cast<std::size_t>(k)][rankOf(numbers, 1, k - 1)] |= bit(numbers[0]);
    }
  };
  // A combination of a key is the selection of its draw through its row.
  auto selected = [&](std::uint32_t key) {
    const auto draw = static_cast<std::size_t>(drawOfKey(key));
    const auto& columns = tables.subsetsOfSeven[static_cast<std::size_t>(rowOfKey(key))];
    Numbers numbers{};
    for (std::size_t i = 0; i < 6 && columns[i] != 0; ++i)
      numbers[i] = history.rows[draw][static_cast<std::size_t>(columns[i] - 1)];
    return numbers;
  };
  // The combinations of k numbers that share their k - 1 larger ones U
  // stand side by side by rank (the smallest 1 .. U's smallest - 1), and
  // the groups follow U's own colex order: one pass over the ranks fills
  // the words in order.
  auto noteEveryRank = [this](const RejectingSet& set) {
    const int k = set.size;
    std::uint64_t* words = smaller_[static_cast<std::size_t>(k)].data();
    const std::uint32_t* keys = set.keyOfRank.data();
    Numbers larger{1, 2, 3, 4, 5, 6};  // the k - 1 larger numbers, rank 0
    std::uint32_t rank = 0;
    for (std::uint32_t u = 0; u < combinationCount(k - 1); ++u, advance(larger, k - 1)) {
      std::uint64_t word = 0;
      for (int x = 1; x < larger[0]; ++x, ++rank)
        word |= static_cast<std::uint64_t>(keys[rank] != RejectingSet::kNoKey) << x;
      words[u] = word;
    }
  };
  auto noteSet = [&](const RejectingSet& set) {
    if (!set.keyOfRank.empty()) noteEveryRank(set);
    // By ascending rank, so the six-number combinations come grouped by their five larger numbers.
    for (const RankedKey& c : set.byRank) note(selected(c.key), set.size);
  };
  auto zero = [this](int k) { smaller_[static_cast<std::size_t>(k)].assign(combinationCount(k - 1), 0); };
  const int threads = allowedCpuCount();
  if (threads <= 1) {
    for (int k = 2; k <= 5; ++k) zero(k);
    findRejectingCombinations(history, tables, parameters, historyOffset, range, noteSet, 1);
    for (int task = 0; task < alongsideTasks; ++task) alongside(task);
  } else {
    // Each size on a thread of its own, the largest (the most work) first,
    // and the five-number words, the most memory, zeroed beside their
    // search; the five-number combinations are noted by whichever of the
    // two ends last, while the other tasks go on. The caller's tasks follow,
    // taken up by the threads the sizes leave.
    RejectingSet fives;
    std::atomic<int> fivesReady{0};
    const auto noteFives = [&] {
      if (fivesReady.fetch_add(1) == 1 && fives.size == 5) noteSet(fives);
    };
    forEachLineSpaceTask(6 + alongsideTasks, threads, [&](int task, int) {
      if (task >= 6) {
        alongside(task - 6);
        return;
      }
      if (task == 2) {
        zero(5);
        noteFives();
        return;
      }
      const int size = task < 2 ? 6 - task : 7 - task;
      if (size < 5) zero(size);
      ProgramParameters one = parameters;
      for (int k = 2; k <= 6; ++k)
        if (k != size) one.exclusionFactors[static_cast<std::size_t>(k)] = 0;
      findRejectingCombinations(
          history, tables, one, historyOffset, range,
          [&](RejectingSet& set) {
            if (set.size == 5)
              fives = std::move(set);
            else
              noteSet(set);
          },
          1);
      if (size == 5) noteFives();
    });
  }
  sixRanks_.push_back(UINT32_MAX);
  sixWords_.push_back(0);
}

namespace {

using line_walk::Level;
using line_walk::Tables;

struct Tally {
  std::array<std::int64_t, 7> rejected{};
  std::int64_t passed = 0;
  std::int64_t refused = 0;  // by kept answers
};

// The words of x2 (index x2 - 1) that the loops of one pair x6, x5 keep
// side by side: those of two numbers; those of three, four and five
// numbers without x3, ORed together once for every x3 below x4; and the
// six-number words of the x3 at hand. One block, so that the loop reads
// them at fixed distances from one address.
struct KeptWords {
  std::array<std::uint64_t, 49> w2;
  std::array<std::uint64_t, 49> w3;
  std::array<std::uint64_t, 49> w4;
  std::array<std::uint64_t, 49> w5;
  std::array<std::uint64_t, 49> w6;
};

// The words of x2 with x3 and one or two of x4, x5, x6, for one x4: those
// of a given x3 begin `third` = C(x3 - 1, 2) further on.
struct WithThird {
  const std::uint64_t* p3;                 // x2, x3
  std::array<const std::uint64_t*, 3> p4;  // x2, x3 and x4, x5 or x6
  std::array<const std::uint64_t*, 3> p5;  // x2, x3 and x4 x5, x4 x6 or x5 x6
};

// The loop over the second smallest number x2 = 2 .. x3 - 1 for fixed
// x3..x6: the words of the combinations {x2} + V lie side by side for
// consecutive x2 (index x2 - 1).
struct SecondLoop {
  int x3;
  std::uint32_t keptAbove;  // with kept answers: the bit of x1 = 1, x2 = 1 of this x3
  std::size_t third;
  // Sizes 2..5 of the level of x3: bit y for each smaller y that completes
  // a rejecting combination with x3..x6 (`below`), and all ones instead
  // where x3..x6 hold one themselves (`whole`).
  std::array<std::uint64_t, 4> below;
  std::array<std::uint64_t, 4> whole;
};

// The loops over x2 of one x4, x3 by x3, with what they share: the kept
// numbers, the words with x3 and the six-number rank of x2 = 1, x3 = 1
// (each x3 adds its `third`).
struct Thirds {
  std::array<SecondLoop, 49> loops;
  std::size_t count = 0;
  std::uint64_t keep = 0;
  WithThird with;
  std::uint32_t six5 = 0;
  // With kept answers, the caller's bits of the lines below x6, x5 by colex
  // rank (x1 = 1 of each x2 first), which the lines must pass.
  const std::uint64_t* kept;  // set only for those
};

// The six-number words of x2 = 2 .. x3 - 1 (index x2 - 1) in `kept.w6`, as
// the loop over x2 reads the others; `six` moves on to the next x3's. The
// block is zero but for these, and `clearSixes` clears them again.
[[gnu::always_inline]] inline std::size_t gatherSixes(const Tables& t, std::size_t& six, std::uint32_t six5,
                                                      int x3, KeptWords& kept) {
  while (t.sixRanks[six] < six5 + 1) ++six;
  const std::size_t first = six;
  for (; t.sixRanks[six] < six5 + static_cast<std::uint32_t>(x3) - 1; ++six)
    kept.w6[t.sixRanks[six] - six5] = t.sixWords[six];
  return first;
}

[[gnu::always_inline]] inline void clearSixes(const Tables& t, std::size_t first, std::size_t end,
                                              std::uint32_t six5, KeptWords& kept) {
  for (std::size_t k = first; k < end; ++k) kept.w6[t.sixRanks[k] - six5] = 0;
}

// Word by word, without a branch.
struct ScalarSecondLoop {
  static constexpr bool kKept = false;
  std::array<std::int64_t, 7> rejected;
  std::int64_t passed;

  [[gnu::always_inline]] inline void start() {
    rejected = {};
    passed = 0;
  }
  [[gnu::always_inline]] inline void finish(std::array<std::int64_t, 7>& toRejected,
                                            std::int64_t& toPassed) const {
    for (std::size_t k = 2; k <= 6; ++k) toRejected[k] += rejected[k];
    toPassed += passed;
  }

  [[gnu::always_inline]] inline void runAll(const Tables& t, const Thirds& thirds, KeptWords& kept,
                                            std::size_t& six) {
    std::array<std::int64_t, 7> count = rejected;
    std::int64_t rest = passed;
    for (std::size_t n = 0; n < thirds.count; ++n) {
      const SecondLoop& in = thirds.loops[n];
      const auto six5 = static_cast<std::uint32_t>(thirds.six5 + in.third);
      const std::size_t firstSix = gatherSixes(t, six, six5, in.x3, kept);
      run(thirds, in, kept, count, rest);
      clearSixes(t, firstSix, six, six5, kept);
    }
    rejected = count;
    passed = rest;
  }

  [[gnu::always_inline]] static inline void run(const Thirds& thirds, const SecondLoop& in,
                                                const KeptWords& kept, std::array<std::int64_t, 7>& count,
                                                std::int64_t& rest) {
    const WithThird& with = thirds.with;
    const std::uint64_t keep = thirds.keep;
    const std::uint64_t* p3 = with.p3 + in.third;
    const std::uint64_t* p40 = with.p4[0] + in.third;
    const std::uint64_t* p41 = with.p4[1] + in.third;
    const std::uint64_t* p42 = with.p4[2] + in.third;
    const std::uint64_t* p50 = with.p5[0] + in.third;
    const std::uint64_t* p51 = with.p5[1] + in.third;
    const std::uint64_t* p52 = with.p5[2] + in.third;
    const std::uint64_t b2 = in.below[0], b3 = in.below[1], b4 = in.below[2], b5 = in.below[3];
    const std::uint64_t h2 = in.whole[0], h3 = in.whole[1], h4 = in.whole[2], h5 = in.whole[3];
    for (int x2 = 2; x2 < in.x3; ++x2) {
      const std::size_t i = static_cast<std::size_t>(x2 - 1);
      const std::uint64_t w2 = b2 | kept.w2[i];
      const std::uint64_t w3 = b3 | p3[i] | kept.w3[i];
      const std::uint64_t w4 = b4 | p40[i] | p41[i] | p42[i] | kept.w4[i];
      const std::uint64_t w5 = b5 | p50[i] | p51[i] | p52[i] | kept.w5[i];
      // The smallest number x1 = 1 .. x2 - 1, none when x2 is removed.
      std::uint64_t line = keep & (bit(x2) - 2) & (0 - bitOf(keep, x2));
      // Per size, largest first, the x1 that a rejecting combination
      // holding x1 rejects, or every x1 when x2..x6 hold one themselves.
      const std::uint64_t words[5] = {kept.w6[i], w5 | (0 - bitOf(h5, x2)), w4 | (0 - bitOf(h4, x2)),
                                      w3 | (0 - bitOf(h3, x2)), w2 | (0 - bitOf(h2, x2))};
      for (std::size_t s = 0; s < 5; ++s) {
        const std::uint64_t hit = line & words[s];
        count[6 - s] += std::popcount(hit);
        line &= ~hit;
      }
      rest += std::popcount(line);
    }
  }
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

// rankTerm(x, 2) = C(x - 1, 2) for x = 1 .. 63 (0 at 0).
constexpr std::array<std::uint64_t, 64> kPairRanks = [] {
  std::array<std::uint64_t, 64> ranks{};
  for (std::uint64_t x = 1; x < 64; ++x) ranks[x] = (x - 1) * (x - 2) / 2;
  return ranks;
}();

// Eight x2 at once in the 64-bit lanes of AVX-512, which count their bits
// themselves; the same words as the scalar loop. The lanes keep their
// counts over all calls and are added up once, by `finish`. kKeptAnswers:
// the lines must also pass the kept answers of `Thirds::kept`; those they
// fail are counted in `refused` and meet no test.
template <bool kKeptAnswers>
struct Avx512SecondLoop {
  static constexpr bool kKept = kKeptAnswers;
  __m512i hits[5];  // sizes 6 down to 2
  __m512i left;
  __m512i refused;

  [[gnu::target(LOTTO49_AVX512)]] void start() {
    for (__m512i& h : hits) h = _mm512_setzero_si512();
    left = _mm512_setzero_si512();
    if constexpr (kKept) refused = _mm512_setzero_si512();
  }
  [[gnu::target(LOTTO49_AVX512)]] std::int64_t refusedCount() const {
    return _mm512_reduce_add_epi64(refused);
  }
  [[gnu::target(LOTTO49_AVX512)]] void finish(std::array<std::int64_t, 7>& rejected,
                                              std::int64_t& passed) const {
    for (std::size_t s = 0; s < 5; ++s) rejected[6 - s] += _mm512_reduce_add_epi64(hits[s]);
    passed += _mm512_reduce_add_epi64(left);
  }

  // The loops over x2 of one x4: not inlined, as it holds instructions the
  // caller may lack (and the outer loops keep their state over the call).
  [[gnu::target(LOTTO49_AVX512), gnu::noinline]] void runAll(const Tables& t, const Thirds& thirds,
                                                             KeptWords& kept, std::size_t& six) {
    // The counts in registers for the loops: one variable each, which
    // every compiler keeps out of memory.
    Counts c{hits[0], hits[1], hits[2], hits[3], hits[4], left, {}};
    if constexpr (kKept) c.refused = refused;
    for (std::size_t n = 0; n < thirds.count; ++n) {
      const SecondLoop& in = thirds.loops[n];
      const auto six5 = static_cast<std::uint32_t>(thirds.six5 + in.third);
      const std::size_t firstSix = gatherSixes(t, six, six5, in.x3, kept);
      run(thirds, in, kept, c.six, c.five, c.four, c.three, c.two, c.left, c.refused);
      clearSixes(t, firstSix, six, six5, kept);
    }
    hits[0] = c.six;
    hits[1] = c.five;
    hits[2] = c.four;
    hits[3] = c.three;
    hits[4] = c.two;
    left = c.left;
    if constexpr (kKept) refused = c.refused;
  }

  struct Counts {
    __m512i six, five, four, three, two, left, refused;
  };

  // The lines of `line` that `word` rejects counted and taken out.
  [[gnu::target(LOTTO49_AVX512), gnu::always_inline]] static inline void reject(__m512i& line, __m512i word,
                                                                                __m512i& count) {
    const __m512i hit = _mm512_and_si512(line, word);
    count = _mm512_add_epi64(count, _mm512_popcnt_epi64(hit));
    line = _mm512_andnot_si512(hit, line);
  }

  [[gnu::target(LOTTO49_AVX512), gnu::always_inline]] static inline void run(
      const Thirds& thirds, const SecondLoop& in, const KeptWords& kept, __m512i& six, __m512i& five,
      __m512i& four, __m512i& three, __m512i& two, __m512i& rest, __m512i& refused) {
    const WithThird& with = thirds.with;
    const std::uint64_t* p3 = with.p3 + in.third;
    const std::uint64_t* p40 = with.p4[0] + in.third;
    const std::uint64_t* p41 = with.p4[1] + in.third;
    const std::uint64_t* p42 = with.p4[2] + in.third;
    const std::uint64_t* p50 = with.p5[0] + in.third;
    const std::uint64_t* p51 = with.p5[1] + in.third;
    const std::uint64_t* p52 = with.p5[2] + in.third;
    const __m512i keep = _mm512_set1_epi64(static_cast<long long>(thirds.keep));
    const __m512i lanes = _mm512_set_epi64(7, 6, 5, 4, 3, 2, 1, 0);
    const __m512i b2 = _mm512_set1_epi64(static_cast<long long>(in.below[0]));
    const __m512i b3 = _mm512_set1_epi64(static_cast<long long>(in.below[1]));
    const __m512i b4 = _mm512_set1_epi64(static_cast<long long>(in.below[2]));
    const __m512i b5 = _mm512_set1_epi64(static_cast<long long>(in.below[3]));
    // Bit x2 of each: x2..x6 hold a rejecting combination of the size.
    const __m512i h2 = _mm512_set1_epi64(static_cast<long long>(in.whole[0]));
    const __m512i h3 = _mm512_set1_epi64(static_cast<long long>(in.whole[1]));
    const __m512i h4 = _mm512_set1_epi64(static_cast<long long>(in.whole[2]));
    const __m512i h5 = _mm512_set1_epi64(static_cast<long long>(in.whole[3]));
    const int x2Count = in.x3 - 2;  // x2 = 2 .. x3 - 1 at index 1 .. x3 - 2
    for (int from = 0; from < x2Count; from += 8) {
      const auto m = static_cast<__mmask8>(x2Count - from >= 8 ? 0xFF : (1u << (x2Count - from)) - 1);
      const std::size_t i = static_cast<std::size_t>(from) + 1;
      const int first = from + 2;  // x2 of the first lane
      const __m512i up = _mm512_sub_epi64(_mm512_set1_epi64(63 - first), lanes);
      const __m512i w2 =
          _mm512_or_si512(_mm512_or_si512(b2, lanesAt(m, kept.w2.data(), i)), wholeLanes(h2, up));
      const __m512i w3 =
          _mm512_or_si512(_mm512_or_si512(_mm512_or_si512(b3, lanesAt(m, p3, i)), wholeLanes(h3, up)),
                          lanesAt(m, kept.w3.data(), i));
      const __m512i w4 =
          _mm512_or_si512(_mm512_or_si512(_mm512_or_si512(b4, lanesAt(m, p40, i)), wholeLanes(h4, up)),
                          _mm512_or_si512(_mm512_or_si512(lanesAt(m, p41, i), lanesAt(m, p42, i)),
                                          lanesAt(m, kept.w4.data(), i)));
      const __m512i w5 =
          _mm512_or_si512(_mm512_or_si512(_mm512_or_si512(b5, lanesAt(m, p50, i)), wholeLanes(h5, up)),
                          _mm512_or_si512(_mm512_or_si512(lanesAt(m, p51, i), lanesAt(m, p52, i)),
                                          lanesAt(m, kept.w5.data(), i)));
      // The smallest number x1 = 1 .. x2 - 1, none when x2 is removed.
      const auto x1Lanes = static_cast<__mmask8>(m & (thirds.keep >> first));
      __m512i line = _mm512_maskz_and_epi64(x1Lanes, keep, _mm512_loadu_si512(kBelow.data() + first));
      if constexpr (kKept) {
        // The bits of x1 = 1 .. of each x2 from the two words they lie in.
        // The bits of eight consecutive x2 follow each other, at most 7 * 46
        // + 47 of them: with the place of the first in its word, all lie in
        // the eight words from the first one's.
        const std::uint32_t firstBit = in.keptAbove + static_cast<std::uint32_t>(kPairRanks[first]);
        const __m512i window = _mm512_loadu_si512(thirds.kept + firstBit / 64);
        const __m512i at =
            _mm512_add_epi64(_mm512_set1_epi64(in.keptAbove), _mm512_loadu_si512(kPairRanks.data() + first));
        const __m512i word = _mm512_sub_epi64(_mm512_srli_epi64(at, 6), _mm512_set1_epi64(firstBit / 64));
        const __m512i shift = _mm512_and_si512(at, _mm512_set1_epi64(63));
        const __m512i low = _mm512_permutexvar_epi64(word, window);
        const __m512i high = _mm512_permutexvar_epi64(_mm512_add_epi64(word, _mm512_set1_epi64(1)), window);
        // A shift by 64 (the bits in one word) gives 0.
        const __m512i passing = _mm512_slli_epi64(
            _mm512_or_si512(_mm512_srlv_epi64(low, shift),
                            _mm512_sllv_epi64(high, _mm512_sub_epi64(_mm512_set1_epi64(64), shift))),
            1);
        refused = _mm512_add_epi64(refused, _mm512_popcnt_epi64(_mm512_andnot_si512(passing, line)));
        line = _mm512_and_si512(line, passing);
      } else {
        (void)refused;
      }
      // Per size, largest first.
      reject(line, lanesAt(m, kept.w6.data(), i), six);
      reject(line, w5, five);
      reject(line, w4, four);
      reject(line, w3, three);
      reject(line, w2, two);
      rest = _mm512_add_epi64(rest, _mm512_popcnt_epi64(line));
    }
  }
};
#endif

// The lines whose two largest numbers are x6 and x5. The loop over the
// second smallest number x2 has no branch: lanes of a vector where the
// processor has them.
template <class Inner>
inline void countPair(const Tables& t, std::uint64_t keep, int x6, int x5, Tally& tally,
                      const std::uint64_t* keptAnswers = nullptr) {
  if (!bitOf(keep, x6) || !bitOf(keep, x5)) return;
  std::size_t six = line_walk::firstSixEntry(t, x6, x5);
  std::array<std::int64_t, 7> rejected{};
  std::int64_t passed = 0;
  Inner inner;
  inner.start();
  KeptWords kept;
  for (std::size_t i = 1; i + 4 <= static_cast<std::size_t>(x5); ++i) kept.w2[i] = t.n2[i];
  // The six-number words of x2 = 2 .. x3 - 1 for the x3 at hand, gathered
  // so that the loop over x2 reads them like the others: zero but for the
  // entries of that x3, which are cleared after it.
  kept.w6.fill(0);
  const Level l5 = line_walk::pairLevel(t, x6, x5);
  for (int x4 = 4; x4 < x5; ++x4) {
    if (!bitOf(keep, x4)) continue;
    const Level l4 = line_walk::fourthLevel(t, l5, x4, x5, x6);
    // The words of x2 with two or three of x4, x5, x6 (index x2 - 1, read
    // at 1 .. x4 - 3), the same for every x3 below x4: ORed here once.
    const line_walk::SecondWords fixed = line_walk::secondWords(t, 1, x4, x5, x6);
    for (std::size_t i = 1; i + 3 <= static_cast<std::size_t>(x4); ++i) {
      kept.w3[i] = fixed.p3[1][i] | fixed.p3[2][i] | fixed.p3[3][i];
      kept.w4[i] = fixed.p4[3][i] | fixed.p4[4][i] | fixed.p4[5][i];
      kept.w5[i] = fixed.p5[3][i];
    }
    // The levels of the x3 first, then the loops over x2, which need little
    // else at hand. With x3 = 1 the words with x3 begin at their place for
    // x3 = 1 (C(0, 2) = 0); each x3 adds its `third`.
    Thirds thirds;
    thirds.keep = keep;
    thirds.with = {
        fixed.p3[0], {fixed.p4[0], fixed.p4[1], fixed.p4[2]}, {fixed.p5[0], fixed.p5[1], fixed.p5[2]}};
    thirds.six5 = fixed.six5;
    if constexpr (Inner::kKept) thirds.kept = keptAnswers;
    for (int x3 = 3; x3 < x4; ++x3) {
      if (!bitOf(keep, x3)) continue;
      const Level l3 = line_walk::thirdLevel(t, l4, x3, x4, x5, x6);
      SecondLoop& loop = thirds.loops[thirds.count++];
      loop.x3 = x3;
      loop.third = rankTerm(x3, 2);
      if constexpr (Inner::kKept) loop.keptAbove = rankTerm(x3, 3) + rankTerm(x4, 4);
      for (std::size_t k = 2; k <= 5; ++k) {
        loop.below[k - 2] = l3.below[k];
        loop.whole[k - 2] = l3.below[k] | (0 - l3.all[k]);
      }
    }
    inner.runAll(t, thirds, kept, six);
  }
  inner.finish(rejected, passed);
  for (std::size_t k = 2; k <= 6; ++k) tally.rejected[k] += rejected[k];
  tally.passed += passed;
  if constexpr (Inner::kKept) tally.refused += inner.refusedCount();
}

// One copy for every processor (a call for each popcount where the compiler
// has no instruction for it), one with the popcount instruction and one
// with AVX-512, whose 64-bit lanes count their bits themselves; chosen at
// run time, as the reduction chooses its kernel.
[[gnu::noinline, gnu::flatten]] void countPairPortable(const Tables& t, std::uint64_t keep, int x6, int x5,
                                                       Tally& tally) {
  countPair<ScalarSecondLoop>(t, keep, x6, x5, tally);
}

#if defined(__x86_64__)
[[gnu::noinline, gnu::flatten, gnu::target("popcnt")]] void countPairPopcount(const Tables& t,
                                                                              std::uint64_t keep, int x6,
                                                                              int x5, Tally& tally) {
  countPair<ScalarSecondLoop>(t, keep, x6, x5, tally);
}

[[gnu::noinline, gnu::flatten, gnu::target(LOTTO49_AVX512)]] void countPairAvx512(const Tables& t,
                                                                                  std::uint64_t keep, int x6,
                                                                                  int x5, Tally& tally) {
  countPair<Avx512SecondLoop<false>>(t, keep, x6, x5, tally);
}

[[gnu::noinline, gnu::flatten, gnu::target(LOTTO49_AVX512)]] void countPairAvx512Kept(
    const Tables& t, std::uint64_t keep, int x6, int x5, const std::uint64_t* keptAnswers, Tally& tally) {
  countPair<Avx512SecondLoop<true>>(t, keep, x6, x5, tally, keptAnswers);
}
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif
#endif

using CountPair = void (*)(const Tables&, std::uint64_t, int, int, Tally&);

#if defined(__x86_64__)
bool hasPopcount() {
  static const bool popcount = __builtin_cpu_supports("popcnt");
  return popcount;
}
#endif

// The copy asked for, or the fastest the processor has when it lacks that one.
CountPair countOf(LineSpaceKernel kernel) {
#if defined(__x86_64__)
  const CountPair fastest = line_walk::hasLanes() ? countPairAvx512
                            : hasPopcount()       ? countPairPopcount
                                                  : countPairPortable;
  switch (kernel) {
    case LineSpaceKernel::portable:
      return countPairPortable;
    case LineSpaceKernel::popcount:
      return hasPopcount() ? countPairPopcount : countPairPortable;
    default:
      return fastest;
  }
#else
  (void)kernel;
  return countPairPortable;
#endif
}

// The pairs of the two largest numbers over the threads; each adds up its
// own tally.
Tally countAll(const Tables& t, std::uint64_t keep, CountPair count, int threads) {
  const std::vector<LineSpaceTask>& tasks = lineSpaceTasks();
  struct alignas(64) Part {  // a cache line of its own
    Tally tally;
  };
  std::vector<Part> parts(static_cast<std::size_t>(std::max(threads, 1)));
  forEachLineSpaceTask(static_cast<int>(tasks.size()), threads, [&](int task, int worker) {
    const LineSpaceTask& pair = tasks[static_cast<std::size_t>(task)];
    count(t, keep, pair.x6, pair.x5, parts[static_cast<std::size_t>(worker)].tally);
  });
  Tally tally;
  for (const Part& part : parts) {
    for (std::size_t k = 2; k <= 6; ++k) tally.rejected[k] += part.tally.rejected[k];
    tally.passed += part.tally.passed;
    tally.refused += part.tally.refused;
  }
  return tally;
}

// Threads kept for the walks and the tables: started when a call first needs
// them, waiting on a condition between calls, ended at exit.
class Workers {
 public:
  using Work = std::function<void(int, int)>;
  static Workers& instance() {
    static Workers workers;
    return workers;
  }
  Workers(const Workers&) = delete;
  Workers& operator=(const Workers&) = delete;
  ~Workers() {
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      stop_ = true;
    }
    wake_.notify_all();
    for (std::thread& thread : threads_) thread.join();
  }

  // False when another call holds the threads.
  bool run(int tasks, int threads, const Work& work) {
    const std::unique_lock<std::mutex> busy(busy_, std::try_to_lock);
    if (!busy.owns_lock()) return false;
    const int helpers = std::min(threads, tasks) - 1;
    while (static_cast<int>(threads_.size()) < helpers) {
      const int id = static_cast<int>(threads_.size()) + 1;
      threads_.emplace_back([this, id] { wait(id); });
    }
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      work_ = &work;
      tasks_ = tasks;
      helpers_ = helpers;
      active_ = helpers;
      next_ = 0;
      failure_ = nullptr;
      ++round_;
    }
    if (helpers > 0) wake_.notify_all();
    drain(0);
    std::unique_lock<std::mutex> lock(mutex_);
    done_.wait(lock, [this] { return active_ == 0; });
    work_ = nullptr;
    if (failure_) std::rethrow_exception(std::exchange(failure_, nullptr));
    return true;
  }

 private:
  Workers() = default;

  void wait(int id) {
    std::uint64_t seen = 0;
    for (;;) {
      {
        std::unique_lock<std::mutex> lock(mutex_);
        wake_.wait(lock, [&] { return stop_ || round_ != seen; });
        if (stop_) return;
        seen = round_;
        if (id > helpers_) continue;  // this round needs fewer threads
      }
      drain(id);
      const std::lock_guard<std::mutex> lock(mutex_);
      if (--active_ == 0) done_.notify_one();
    }
  }

  void drain(int worker) {
    for (int task = next_++; task < tasks_; task = next_++) {
      try {
        (*work_)(task, worker);
      } catch (...) {
        const std::lock_guard<std::mutex> lock(mutex_);
        if (!failure_) failure_ = std::current_exception();
      }
    }
  }

  std::mutex busy_;  // held by the call that runs
  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable done_;
  std::vector<std::thread> threads_;
  const Work* work_ = nullptr;
  int tasks_ = 0;
  int helpers_ = 0;
  int active_ = 0;
  std::uint64_t round_ = 0;
  bool stop_ = false;
  std::atomic<int> next_{0};
  std::exception_ptr failure_;
};

}  // namespace

const std::vector<LineSpaceTask>& lineSpaceTasks() {
  static const std::vector<LineSpaceTask> tasks = [] {
    std::vector<LineSpaceTask> pairs;
    for (int x6 = 49; x6 >= 6; --x6)
      for (int x5 = x6 - 1; x5 >= 5; --x5) pairs.push_back({x6, x5});
    // C(x5 - 1, 4) lines each.
    std::stable_sort(pairs.begin(), pairs.end(),
                     [](const LineSpaceTask& a, const LineSpaceTask& b) { return a.x5 > b.x5; });
    return pairs;
  }();
  return tasks;
}

void forEachLineSpaceTask(int tasks, int threads, const std::function<void(int task, int worker)>& work) {
  if (tasks <= 0) return;
  if (threads > 1 && tasks > 1 && Workers::instance().run(tasks, threads, work)) return;
  std::exception_ptr failure;
  for (int task = 0; task < tasks; ++task) {
    try {
      work(task, 0);
    } catch (...) {
      if (!failure) failure = std::current_exception();
    }
  }
  if (failure) std::rethrow_exception(failure);
}

LineSpaceCounts LineSpace::count(const ReducedSet& removed, const LineSpaceOptions& options) const {
  const std::uint64_t keep = line_walk::numbersKept(removed);

  const Tables t{smaller_[2].data(), smaller_[3].data(), smaller_[4].data(), smaller_[5].data(),
                 sixRanks_.data(),   sixWords_.data(),   sixRanks_.size()};
  const int threads = options.threads > 0 ? options.threads : allowedCpuCount();
  const Tally tally = countAll(t, keep, countOf(options.kernel), threads);

  LineSpaceCounts counts;
  for (int k = 2; k <= 6; ++k) {
    counts.rejectedAtSize[static_cast<std::size_t>(k)] = tally.rejected[static_cast<std::size_t>(k)];
    counts.rejected += tally.rejected[static_cast<std::size_t>(k)];
  }
  counts.passed = tally.passed;
  counts.removed = kLineCount - counts.rejected - counts.passed;
  return counts;
}

std::optional<LineSpaceCounts> LineSpace::countKept(const ReducedSet& removed, const std::uint64_t* kept,
                                                    const std::size_t* keptAt, std::int64_t& refused,
                                                    int threads) const {
#if defined(__x86_64__)
  if (!line_walk::hasLanes()) return std::nullopt;
  const std::uint64_t keep = line_walk::numbersKept(removed);

  const Tables t{smaller_[2].data(), smaller_[3].data(), smaller_[4].data(), smaller_[5].data(),
                 sixRanks_.data(),   sixWords_.data(),   sixRanks_.size()};
  const std::vector<LineSpaceTask>& tasks = lineSpaceTasks();
  struct alignas(64) Part {  // a cache line of its own
    Tally tally;
  };
  const int workers = threads > 0 ? threads : allowedCpuCount();
  std::vector<Part> parts(static_cast<std::size_t>(workers));
  forEachLineSpaceTask(static_cast<int>(tasks.size()), workers, [&](int task, int worker) {
    const LineSpaceTask& pair = tasks[static_cast<std::size_t>(task)];
    countPairAvx512Kept(t, keep, pair.x6, pair.x5, kept + keptAt[static_cast<std::size_t>(task)],
                        parts[static_cast<std::size_t>(worker)].tally);
  });
  LineSpaceCounts counts;
  refused = 0;
  for (const Part& part : parts) {
    for (std::size_t k = 2; k <= 6; ++k) {
      counts.rejectedAtSize[k] += part.tally.rejected[k];
      counts.rejected += part.tally.rejected[k];
    }
    counts.passed += part.tally.passed;
    refused += part.tally.refused;
  }
  counts.removed = kLineCount - counts.rejected - counts.passed - refused;
  return counts;
#else
  (void)removed;
  (void)kept;
  (void)keptAt;
  (void)refused;
  (void)threads;
  return std::nullopt;
#endif
}

}  // namespace lotto49
