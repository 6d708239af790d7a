#include "wheels/wheel_coverage.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cstddef>
#include <thread>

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

// Per game and per number whether the game holds it, as bytes, so that the
// hits of a prefix grow by one vector addition per chosen number.
class Incidence {
 public:
  explicit Incidence(const std::vector<NumberMask>& games)
      : games_(games), width_((games.size() + 31) / 32 * 32), bytes_(49 * width_, 0) {
    masks_.assign(width_, 0);
    for (std::size_t g = 0; g < games.size(); ++g) {
      masks_[g] = games[g];
      for (int n = 0; n < 49; ++n)
        if ((games[g] >> n & 1) != 0) bytes_[static_cast<std::size_t>(n) * width_ + g] = 1;
    }
  }
  std::size_t width() const { return width_; }
  // out = prev + the games holding point x.
  void add(const std::uint8_t* prev, int x, std::uint8_t* out) const {
    const std::uint8_t* inc = bytes_.data() + static_cast<std::size_t>(x) * width_;
    for (std::size_t g = 0; g < width_; ++g) out[g] = static_cast<std::uint8_t>(prev[g] + inc[g]);
  }
  static std::uint8_t most(const std::uint8_t* hits, std::size_t width) {
    std::uint8_t m = 0;
    for (std::size_t g = 0; g < width; ++g) m = std::max(m, hits[g]);
    return m;
  }
  // The numbers of the games whose hits equal `level`.
  NumberMask unionAt(const std::uint8_t* hits, std::uint8_t level) const {
    NumberMask u = 0;
    for (std::size_t g = 0; g < width_; ++g) u |= masks_[g] & (NumberMask{0} - NumberMask{hits[g] == level});
    return u;
  }
  bool empty() const { return games_.empty(); }

 private:
  const std::vector<NumberMask>& games_;
  std::size_t width_;
  std::vector<std::uint8_t> bytes_;
  std::vector<NumberMask> masks_;
};

// The numbers after x (all of them for x = -1).
NumberMask above(NumberMask numbers, int x) {
  return x < 0 ? numbers : numbers & ~((NumberMask{2} << x) - 1);
}

struct Counter {
  const Incidence& inc;
  const CoverageQuery& q;
  std::vector<std::uint8_t> hits;  // one row per depth
  CoverageCounts counts;

  Counter(const Incidence& i, const CoverageQuery& query)
      : inc(i), q(query), hits(static_cast<std::size_t>(q.m + 1) * i.width(), 0) {}
  std::uint8_t* row(int depth) { return hits.data() + static_cast<std::size_t>(depth) * inc.width(); }

  // All m-sets prefix + one number of `rest`: the best of each is the
  // prefix's best, one more where the last number lies in a best game.
  void leaves(int depth, NumberMask prefix, NumberMask rest) {
    if (rest == 0) return;
    const std::uint8_t best = Incidence::most(row(depth), inc.width());
    const NumberMask better = inc.empty() ? 0 : rest & inc.unionAt(row(depth), best);
    const int up = std::popcount(better);
    const int all = std::popcount(rest);
    counts.byBest[std::min(6, best + 1)] += up;
    counts.byBest[best] += all - up;
    if (best >= q.holeBelow || static_cast<int>(counts.holes.size()) >= q.holesWanted) return;
    const NumberMask missing = best + 1 < q.holeBelow ? rest : rest & ~better;
    for (NumberMask r = missing; r != 0 && static_cast<int>(counts.holes.size()) < q.holesWanted; r &= r - 1)
      counts.holes.push_back(prefix | (r & (NumberMask{0} - r)));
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
  int threads = query.threads > 0 ? query.threads : static_cast<int>(std::thread::hardware_concurrency());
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
  std::vector<std::uint8_t> hits;
  std::uint8_t* row(int depth) { return hits.data() + static_cast<std::size_t>(depth) * inc.width(); }

  // Every m-set that extends the prefix of `depth` numbers (the last `last`)
  // meets a game in t numbers. A prefix that already does settles all its
  // extensions.
  bool covered(int depth, int last) {
    const std::uint8_t best = Incidence::most(row(depth), inc.width());
    if (best >= t) return true;
    const NumberMask rest = above(numbers, last);
    if (depth == m) return false;
    if (depth == m - 1) return rest == 0 || (best + 1 == t && (rest & ~inc.unionAt(row(depth), best)) == 0);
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
  Verifier v{inc, numbers, m, t, std::vector<std::uint8_t>(static_cast<std::size_t>(m + 1) * inc.width(), 0)};
  return v.covered(0, -1);
}

}  // namespace lotto49
