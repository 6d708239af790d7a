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

#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include "generation/combination_rank.h"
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
                     const ProgramParameters& parameters, int historyOffset, int range) {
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
  } else {
    // Each size on a thread of its own, the largest (the most work) first,
    // and the five-number words, the most memory, zeroed beside their
    // search; the five-number combinations are noted once both are done.
    RejectingSet fives;
    forEachLineSpaceTask(6, threads, [&](int task, int) {
      if (task == 2) {
        zero(5);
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
    });
    if (fives.size == 5) noteSet(fives);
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
};

// The loop over the second smallest number x2 = 2 .. x3 - 1 for fixed
// x3..x6: the words of the combinations {x2} + V lie side by side for
// consecutive x2 (index x2 - 1).
struct SecondLoop {
  int x3;
  std::uint64_t keep;
  const std::uint64_t* n2;
  // The words of three, four and five numbers: those with x3 first, then
  // the ones without x3, ORed together once for every x3 below x4.
  std::array<const std::uint64_t*, 2> p3;
  std::array<const std::uint64_t*, 4> p4;
  std::array<const std::uint64_t*, 4> p5;
  const std::uint64_t* w6;
  std::array<std::uint64_t, 7> all;    // of the level of x3
  std::array<std::uint64_t, 7> below;  // of the level of x3
};

// Word by word, without a branch.
struct ScalarSecondLoop {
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

  [[gnu::always_inline]] inline void run(const SecondLoop& in) {
    const std::uint64_t b2 = in.below[2], b3 = in.below[3], b4 = in.below[4], b5 = in.below[5];
    for (int x2 = 2; x2 < in.x3; ++x2) {
      const std::size_t i = static_cast<std::size_t>(x2 - 1);
      const std::uint64_t w2 = b2 | in.n2[i];
      const std::uint64_t w3 = b3 | in.p3[0][i] | in.p3[1][i];
      const std::uint64_t w4 = b4 | in.p4[0][i] | in.p4[1][i] | in.p4[2][i] | in.p4[3][i];
      const std::uint64_t w5 = b5 | in.p5[0][i] | in.p5[1][i] | in.p5[2][i] | in.p5[3][i];
      // The smallest number x1 = 1 .. x2 - 1, none when x2 is removed.
      std::uint64_t line = in.keep & (bit(x2) - 2) & (0 - bitOf(in.keep, x2));
      // Per size, largest first, the x1 that a rejecting combination
      // holding x1 rejects, or every x1 when x2..x6 hold one themselves.
      const std::uint64_t words[5] = {
          in.w6[i], w5 | (0 - (in.all[5] | bitOf(b5, x2))), w4 | (0 - (in.all[4] | bitOf(b4, x2))),
          w3 | (0 - (in.all[3] | bitOf(b3, x2))), w2 | (0 - (in.all[2] | bitOf(b2, x2)))};
      for (std::size_t s = 0; s < 5; ++s) {
        const std::uint64_t hit = line & words[s];
        rejected[6 - s] += std::popcount(hit);
        line &= ~hit;
      }
      passed += std::popcount(line);
    }
  }
};

#if defined(__x86_64__)
#define LOTTO49_AVX512 "popcnt,avx2,avx512f,avx512vl,avx512bw,avx512dq,avx512vpopcntdq"
// GCC's own headers leave the value of an unused lane undefined on purpose
// (_mm512_undefined_epi32), which its flow analysis then reports.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif

[[gnu::always_inline, gnu::target(LOTTO49_AVX512)]] inline __m512i lanesAt(__mmask8 m, const std::uint64_t* p,
                                                                           std::size_t i) {
  return _mm512_maskz_loadu_epi64(m, p + i);
}

// The numbers below x: bit(x) - 2, the smallest number x1 = 1 .. x - 1.
constexpr std::array<std::uint64_t, 64> kBelow = [] {
  std::array<std::uint64_t, 64> below{};
  for (int x = 1; x < 64; ++x) below[static_cast<std::size_t>(x)] = bit(x) - 2;
  return below;
}();

// All ones in the lanes where x2..x6 hold a rejecting combination of the
// size themselves (every x1 is rejected): `whole` has bit x2 set for these,
// and `up` is 63 - x2 in each lane, which lifts that bit to the sign.
[[gnu::always_inline, gnu::target(LOTTO49_AVX512)]] inline __m512i wholeLanes(__m512i whole, __m512i up) {
  return _mm512_srai_epi64(_mm512_sllv_epi64(whole, up), 63);
}

// Eight x2 at once in the 64-bit lanes of AVX-512, which count their bits
// themselves; the same words as the scalar loop. The lanes keep their
// counts over all calls and are added up once, by `finish`.
struct Avx512SecondLoop {
  __m512i hits[5];  // sizes 6 down to 2
  __m512i left;

  [[gnu::target(LOTTO49_AVX512)]] void start() {
    for (__m512i& h : hits) h = _mm512_setzero_si512();
    left = _mm512_setzero_si512();
  }
  [[gnu::target(LOTTO49_AVX512)]] void finish(std::array<std::int64_t, 7>& rejected,
                                              std::int64_t& passed) const {
    for (std::size_t s = 0; s < 5; ++s) rejected[6 - s] += _mm512_reduce_add_epi64(hits[s]);
    passed += _mm512_reduce_add_epi64(left);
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
      // The smallest number x1 = 1 .. x2 - 1, none when x2 is removed.
      const auto kept = static_cast<__mmask8>(m & (in.keep >> first));
      __m512i line = _mm512_maskz_and_epi64(kept, keep, _mm512_loadu_si512(kBelow.data() + first));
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
#endif

// The lines whose two largest numbers are x6 and x5. The loop over the
// second smallest number x2 has no branch: lanes of a vector where the
// processor has them.
template <class Inner>
inline void countPair(const Tables& t, std::uint64_t keep, int x6, int x5, Tally& tally) {
  if (!bitOf(keep, x6) || !bitOf(keep, x5)) return;
  std::size_t six = line_walk::firstSixEntry(t, x6, x5);
  std::array<std::int64_t, 7> rejected{};
  std::int64_t passed = 0;
  Inner inner;
  inner.start();
  // The six-number words of x2 = 2 .. x3 - 1 (index x2 - 1) for the x3 at
  // hand, gathered so that the loop over x2 reads them like the others:
  // zero but for the entries of that x3, which are cleared after it.
  std::array<std::uint64_t, 49> w6{};
  {
    const Level l5 = line_walk::pairLevel(t, x6, x5);
    for (int x4 = 4; x4 < x5; ++x4) {
      if (!bitOf(keep, x4)) continue;
      const Level l4 = line_walk::fourthLevel(t, l5, x4, x5, x6);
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
        const line_walk::SecondWords second = line_walk::secondWords(t, x3, x4, x5, x6);
        const std::uint32_t six5 = second.six5;
        // The six-number words of this x3, cleared again after its loop.
        while (t.sixRanks[six] < six5 + 1) ++six;
        const std::size_t firstSix = six;
        for (; t.sixRanks[six] < six5 + static_cast<std::uint32_t>(x3) - 1; ++six)
          w6[t.sixRanks[six] - six5] = t.sixWords[six];
        SecondLoop loop{x3,
                        keep,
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
  }
  inner.finish(rejected, passed);
  for (std::size_t k = 2; k <= 6; ++k) tally.rejected[k] += rejected[k];
  tally.passed += passed;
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
  countPair<Avx512SecondLoop>(t, keep, x6, x5, tally);
}
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif
#endif

using CountPair = void (*)(const Tables&, std::uint64_t, int, int, Tally&);

#if defined(__x86_64__)
bool hasAvx512() {
  static const bool avx512 = __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512vl") &&
                             __builtin_cpu_supports("avx512bw") && __builtin_cpu_supports("avx512dq") &&
                             __builtin_cpu_supports("avx512vpopcntdq");
  return avx512;
}
bool hasPopcount() {
  static const bool popcount = __builtin_cpu_supports("popcnt");
  return popcount;
}
#endif

// The copy asked for, or the fastest the processor has when it lacks that one.
CountPair countOf(LineSpaceKernel kernel) {
#if defined(__x86_64__)
  const CountPair fastest = hasAvx512()     ? countPairAvx512
                            : hasPopcount() ? countPairPopcount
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
  std::uint64_t keep = 0;
  for (int n = 1; n <= 49; ++n) keep |= bit(n);
  for (const std::int16_t n : removed)
    if (n >= 1 && n <= 49) keep &= ~bit(n);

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

}  // namespace lotto49
