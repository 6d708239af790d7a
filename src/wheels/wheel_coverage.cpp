#include "wheels/wheel_coverage.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cstddef>
#include <thread>

#include "cpus/allowed_cpus.h"

namespace lotto49 {

std::int64_t binomial(int n, int k) {
  if (k < 0 || n < 0 || k > n) return 0;
  std::int64_t c = 1;
  for (int i = 1; i <= k; ++i) c = c * (n - k + i) / i;
  return c;
}

std::vector<NumberMask> mapOntoNumbers(const std::vector<NumberMask>& design,
                                       const std::vector<int>& numbers) {
  std::vector<NumberMask> out;
  out.reserve(design.size());
  for (NumberMask block : design) {
    NumberMask mapped = 0;
    for (; block != 0; block &= block - 1) {
      const auto point = static_cast<std::size_t>(std::countr_zero(block));
      mapped |= NumberMask{1} << (numbers.at(point) - 1);
    }
    out.push_back(mapped);
  }
  return out;
}

namespace {

// Per number the set of games that hold it, as a bit set over the games;
// the hits of a prefix as a bit-sliced counter per game (three bit planes,
// hits 0..7), so that one more number is a carry-save addition of its set
// and the games with the most hits are found plane by plane.
class Incidence {
 public:
  explicit Incidence(const std::vector<NumberMask>& games)
      : words_((games.size() + 63) / 64), byNumber_(49 * words_, 0), valid_(words_, 0) {
    for (std::size_t g = 0; g < games.size(); ++g) {
      valid_[g / 64] |= std::uint64_t{1} << (g % 64);
      for (NumberMask n = games[g]; n != 0; n &= n - 1)
        byNumber_[static_cast<std::size_t>(std::countr_zero(n)) * words_ + g / 64] |= std::uint64_t{1}
                                                                                      << (g % 64);
    }
  }
  // The words of one counter (three planes) and of one set of games.
  std::size_t counterWords() const { return 3 * words_; }
  std::size_t setWords() const { return words_; }

  // out = prev + the games holding point x.
  void add(const std::uint64_t* prev, int x, std::uint64_t* out) const {
    const std::uint64_t* holding = byNumber_.data() + static_cast<std::size_t>(x) * words_;
    const std::size_t w1 = words_;
    const std::size_t w2 = 2 * words_;
    for (std::size_t w = 0; w < words_; ++w) {
      const std::uint64_t carry0 = prev[w] & holding[w];
      const std::uint64_t carry1 = prev[w1 + w] & carry0;
      out[w] = prev[w] ^ holding[w];
      out[w1 + w] = prev[w1 + w] ^ carry0;
      out[w2 + w] = prev[w2 + w] ^ carry1;
    }
  }
  // The most hits of any game, and in `best` the games that have them.
  int most(const std::uint64_t* counter, std::uint64_t* best, std::uint64_t* scratch) const {
    std::copy(valid_.begin(), valid_.end(), best);
    int level = 0;
    for (int plane = 2; plane >= 0; --plane) {
      const std::uint64_t* bits = counter + static_cast<std::size_t>(plane) * words_;
      std::uint64_t any = 0;
      for (std::size_t w = 0; w < words_; ++w) any |= scratch[w] = best[w] & bits[w];
      if (any == 0) continue;
      std::copy(scratch, scratch + words_, best);
      level |= 1 << plane;
    }
    return level;
  }
  // Whether a game of `set` holds point x.
  bool meets(int x, const std::uint64_t* set) const {
    const std::uint64_t* holding = byNumber_.data() + static_cast<std::size_t>(x) * words_;
    std::uint64_t any = 0;
    for (std::size_t w = 0; w < words_; ++w) any |= holding[w] & set[w];
    return any != 0;
  }

 private:
  std::size_t words_;
  std::vector<std::uint64_t> byNumber_;
  std::vector<std::uint64_t> valid_;
};

// The numbers after x (all of them for x = -1).
NumberMask above(NumberMask numbers, int x) {
  return x < 0 ? numbers : numbers & ~((NumberMask{2} << x) - 1);
}

struct Counter {
  const Incidence& inc;
  const CoverageQuery& q;
  std::vector<std::uint64_t> counters;  // one per depth
  std::vector<std::uint64_t> best, scratch;
  CoverageCounts counts;

  Counter(const Incidence& i, const CoverageQuery& query)
      : inc(i),
        q(query),
        counters(static_cast<std::size_t>(q.m + 1) * i.counterWords(), 0),
        best(i.setWords()),
        scratch(i.setWords()) {}
  std::uint64_t* row(int depth) {
    return counters.data() + static_cast<std::size_t>(depth) * inc.counterWords();
  }

  // All m-sets prefix + one number of `rest`: the best of each is the
  // prefix's best, one more where the last number lies in a best game.
  void leaves(int depth, NumberMask prefix, NumberMask rest) {
    if (rest == 0) return;
    const int level = inc.most(row(depth), best.data(), scratch.data());
    for (NumberMask r = rest; r != 0; r &= r - 1) {
      const int x = std::countr_zero(r);
      const int hits = level + (inc.meets(x, best.data()) ? 1 : 0);
      ++counts.byBest[static_cast<std::size_t>(hits)];
      if (hits < q.holeBelow && static_cast<int>(counts.holes.size()) < q.holesWanted)
        counts.holes.push_back(prefix | NumberMask{1} << x);
    }
  }

  void descend(int depth, NumberMask prefix, int last) {
    const NumberMask rest = above(q.numbers, last);
    if (depth == q.m - 1) {
      leaves(depth, prefix, rest);
      return;
    }
    const int needed = q.m - depth;  // numbers still to choose, this one included
    for (NumberMask r = rest; std::popcount(r) >= needed; r &= r - 1) {
      const int x = std::countr_zero(r);
      inc.add(row(depth), x, row(depth + 1));
      descend(depth + 1, prefix | NumberMask{1} << x, x);
    }
  }
};

// The prefixes the threads take in turn: the first two numbers (one for
// m = 2, none for m = 1), in ascending order.
std::vector<NumberMask> taskPrefixes(NumberMask numbers, int length) {
  std::vector<NumberMask> out;
  if (length == 0) return {0};
  for (NumberMask a = numbers; a != 0; a &= a - 1) {
    const NumberMask first = a & (NumberMask{0} - a);
    if (length == 1) {
      out.push_back(first);
      continue;
    }
    for (NumberMask b = a & (a - 1); b != 0; b &= b - 1) out.push_back(first | (b & (NumberMask{0} - b)));
  }
  return out;
}

}  // namespace

CoverageCounts coverage(const std::vector<NumberMask>& games, const CoverageQuery& query) {
  const Incidence inc(games);
  const int length = std::min(2, query.m - 1);
  const std::vector<NumberMask> prefixes = taskPrefixes(query.numbers, length);
  std::vector<CoverageCounts> parts(prefixes.size());
  std::atomic<std::size_t> next{0};
  auto work = [&] {
    Counter counter(inc, query);
    for (std::size_t i; (i = next.fetch_add(1)) < prefixes.size();) {
      counter.counts = {};
      int last = -1;
      int depth = 0;
      for (NumberMask p = prefixes[i]; p != 0; p &= p - 1) {
        last = std::countr_zero(p);
        inc.add(counter.row(depth), last, counter.row(depth + 1));
        ++depth;
      }
      counter.descend(depth, prefixes[i], last);
      parts[i] = std::move(counter.counts);
    }
  };
  int threads = query.threads > 0 ? query.threads : allowedCpuCount();
  threads = std::clamp(threads, 1, static_cast<int>(prefixes.size()));
  std::vector<std::thread> pool;
  for (int i = 1; i < threads; ++i) pool.emplace_back(work);
  work();
  for (std::thread& t : pool) t.join();

  CoverageCounts total;
  for (CoverageCounts& part : parts) {
    for (std::size_t h = 0; h < total.byBest.size(); ++h) total.byBest[h] += part.byBest[h];
    for (NumberMask hole : part.holes)
      if (static_cast<int>(total.holes.size()) < query.holesWanted) total.holes.push_back(hole);
  }
  for (std::int64_t c : total.byBest) total.total += c;
  total.guaranteed = 0;
  while (total.guaranteed < 6 && total.byBest[static_cast<std::size_t>(total.guaranteed)] == 0 &&
         total.total > 0)
    ++total.guaranteed;
  return total;
}

namespace {

struct Verifier {
  const Incidence& inc;
  NumberMask numbers;
  int m;
  int t;
  std::vector<std::uint64_t> counters;
  std::vector<std::uint64_t> best, scratch;
  std::uint64_t* row(int depth) {
    return counters.data() + static_cast<std::size_t>(depth) * inc.counterWords();
  }

  // Every m-set that extends the prefix of `depth` numbers (the last `last`)
  // meets a game in t numbers. A prefix that already does settles all its
  // extensions.
  bool covered(int depth, int last) {
    const int level = inc.most(row(depth), best.data(), scratch.data());
    if (level >= t) return true;
    const NumberMask rest = above(numbers, last);
    if (depth == m) return false;
    if (depth == m - 1) {
      if (rest != 0 && level + 1 < t) return false;
      for (NumberMask r = rest; r != 0; r &= r - 1)
        if (!inc.meets(std::countr_zero(r), best.data())) return false;
      return true;
    }
    const int needed = m - depth;
    for (NumberMask r = rest; std::popcount(r) >= needed; r &= r - 1) {
      const int x = std::countr_zero(r);
      inc.add(row(depth), x, row(depth + 1));
      if (!covered(depth + 1, x)) return false;
    }
    return true;
  }
};

}  // namespace

bool verifyWheel(const std::vector<NumberMask>& games, NumberMask numbers, int m, int t) {
  if (std::popcount(numbers) < m) return true;  // no m-set to miss
  const Incidence inc(games);
  Verifier v{inc,
             numbers,
             m,
             t,
             std::vector<std::uint64_t>(static_cast<std::size_t>(m + 1) * inc.counterWords(), 0),
             std::vector<std::uint64_t>(inc.setWords()),
             std::vector<std::uint64_t>(inc.setWords())};
  return v.covered(0, -1);
}

}  // namespace lotto49
