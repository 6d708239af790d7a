/*
 * Searches for small wheels by simulated annealing. An Annealer holds a set of blocks with the
 * m-sets they leave uncovered and moves single points until none is left. searchWheel and
 * improveWheel bring it to a first complete wheel, and descend then removes one block at a time
 * until a size fails or the lower bound is reached. searchWheelChains runs several such searches
 * with different seeds on a pool of threads and keeps the smallest wheel. A callback reports
 * progress and can end the search.
 */
#include "wheels/wheel_search.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <thread>

#include "cpus/allowed_cpus.h"
#include "wheels/wheel_orbits.h"
#include "wheels/wheel_random.h"
#include "wheels/wheel_subsets.h"

namespace lotto49 {

namespace {

// Blocks under annealing. The cost is the number of uncovered m-sets; count_, position_ and
// uncovered_ describe the same coverage and change together through raise and lower.
class Annealer {
 public:
  Annealer(const WheelRequest& r, std::uint64_t seed)
      : schedule_(r.schedule),
        v_(r.v),
        m_(r.m),
        t_(r.t),
        all_((NumberMask{1} << r.v) - 1),
        random_(seed),
        temperature_(r.schedule.heat) {
    for (int n = 0; n <= 49; ++n)
      for (int k = 0; k <= 6; ++k) binom_[n][k] = binomial(n, k);
    sets_ = binom_[v_][m_];
    count_.assign(static_cast<std::size_t>(sets_), 0);
    position_.assign(static_cast<std::size_t>(sets_), -1);
    // There is no block yet, so all the m-sets start uncovered.
    for (std::int64_t s = 0; s < sets_; ++s) addUncovered(s);
  }

  // A block must have six points below v; a block added twice counts twice.
  void addBlock(NumberMask block) {
    blocks_.push_back(block);
    cover(block, +1);
  }
  void addRandomBlock() {
    NumberMask block = 0;
    while (std::popcount(block) < 6) block |= NumberMask{1} << random_.below(static_cast<std::uint64_t>(v_));
    blocks_.push_back(block);
    cover(block, +1);
  }

  // Drops the block whose loss uncovers the fewest m-sets (the first of them).
  void dropWeakestBlock() {
    std::size_t weakest = 0;
    std::int64_t fewest = sets_ + 1;
    for (std::size_t b = 0; b < blocks_.size(); ++b) {
      std::int64_t alone = 0;
      // An m-set with a count of 1 is covered by this block alone and would be lost with it.
      forEachCovered(blocks_[b], [&](std::int64_t s) { alone += count_[static_cast<std::size_t>(s)] == 1; });
      if (alone < fewest) {
        fewest = alone;
        weakest = b;
      }
    }
    cover(blocks_[weakest], -1);
    blocks_.erase(blocks_.begin() + static_cast<std::ptrdiff_t>(weakest));
  }

  int cost() const { return static_cast<int>(uncovered_.size()); }
  const std::vector<NumberMask>& blocks() const { return blocks_; }

  // Anneals up to `moves` moves; stops early when the cost reaches 0 or the
  // callback says so (then returns false).
  bool run(std::int64_t moves, std::int64_t& done, const AnnealCallback& callback, int bestSize) {
    // The cost is tested before each move because step draws its target from uncovered_, which
    // must not be empty.
    for (std::int64_t i = 0; i < moves && cost() > 0; ++i) {
      if (schedule_.linear)
        temperature_ = schedule_.heat * (1.0 - static_cast<double>(i) / static_cast<double>(moves));
      step();
      ++done;
      // `done` runs on across the sizes of a search, so the callback comes every 4096 moves in
      // total. The last move before a stop may have brought the cost to 0, so callers that want
      // that wheel check the cost too.
      if ((done & 4095) == 0 && callback &&
          !callback({.moves = done,
                     .blocks = static_cast<int>(blocks_.size()),
                     .cost = cost(),
                     .bestSize = bestSize}))
        return false;
    }
    return true;
  }

 private:
  // Numbers the m-sets from 0 to sets_ - 1 by adding C(p, i) for the i-th smallest point p; this
  // is the index into count_ and position_.
  std::int64_t rank(NumberMask set) const {
    std::int64_t r = 0;
    int i = 1;
    for (; set != 0; set &= set - 1) r += binom_[std::countr_zero(set)][i++];
    return r;
  }
  // Undoes rank from the largest point down, taking the highest p with C(p, i) <= r. For m = 3 and
  // r = 6: C(4, 3) = 4 leaves 2, C(2, 2) = 1 leaves 1, C(1, 1) = 1 leaves 0, so the set is {1, 2,
  // 4}.
  NumberMask unrank(std::int64_t r) const {
    NumberMask set = 0;
    int p = v_;
    for (int i = m_; i >= 1; --i) {
      do --p;
      while (binom_[p][i] > r);
      r -= binom_[p][i];
      set |= NumberMask{1} << p;
    }
    return set;
  }

  void addUncovered(std::int64_t s) {
    position_[static_cast<std::size_t>(s)] = static_cast<std::int32_t>(uncovered_.size());
    uncovered_.push_back(static_cast<std::int32_t>(s));
  }
  // Removes in constant time by moving the last entry into the gap, so uncovered_ has no fixed
  // order.
  void removeUncovered(std::int64_t s) {
    const std::int32_t at = position_[static_cast<std::size_t>(s)];
    const std::int32_t last = uncovered_.back();
    uncovered_[static_cast<std::size_t>(at)] = last;
    position_[static_cast<std::size_t>(last)] = at;
    uncovered_.pop_back();
    // Must come last: when s is itself the last entry, the line for `last` has just given it a
    // position again.
    position_[static_cast<std::size_t>(s)] = -1;
  }
  // Coverage changes hands only when a count leaves or reaches 0; further blocks over the same
  // m-set just change the number.
  void raise(std::int64_t s) {
    if (count_[static_cast<std::size_t>(s)]++ == 0) removeUncovered(s);
  }
  void lower(std::int64_t s) {
    if (--count_[static_cast<std::size_t>(s)] == 0) addUncovered(s);
  }

  template <class F>
  void forEachCovered(NumberMask block, const F& f) const {
    // Picks j points inside the block and m - j outside it, so an m-set is visited once, under the
    // j it shares with the block.
    for (int j = t_; j <= std::min(m_, 6); ++j)
      forEachSubset(block, j, 0, [&](NumberMask x) {
        forEachSubset(all_ & ~block, m_ - j, x, [&](NumberMask s) { f(rank(s)); });
      });
  }
  void cover(NumberMask block, int sign) {
    forEachCovered(block, [&](std::int64_t s) { sign > 0 ? raise(s) : lower(s); });
  }

  // One move: takes a random uncovered m-set and shifts a block that is nearest to covering it one
  // point closer. The change is priced first and applied only if accepted.
  void step() {
    const NumberMask target = unrank(
        uncovered_[static_cast<std::size_t>(random_.below(static_cast<std::uint64_t>(uncovered_.size())))]);
    int most = -1;
    candidates_.clear();
    for (std::size_t b = 0; b < blocks_.size(); ++b) {
      const int meet = std::popcount(blocks_[b] & target);
      // A better meeting empties the list, so it ends with all the blocks that tie for the most
      // points.
      if (meet > most) {
        most = meet;
        candidates_.clear();
      }
      if (meet == most) candidates_.push_back(static_cast<std::int32_t>(b));
    }
    const auto b = static_cast<std::size_t>(candidates_[random_.below(candidates_.size())]);
    const NumberMask block = blocks_[b];
    // The target is uncovered, so the block meets it in at most t - 1 points. Both differences
    // therefore have a point to draw from.
    const int p = random_.pointOf(block & ~target);
    const int q = random_.pointOf(target & ~block);
    const NumberMask pm = NumberMask{1} << p;
    const NumberMask qm = NumberMask{1} << q;
    const NumberMask kept = block & ~pm;
    // The m-sets the block loses hold p, t - 1 of the kept points and none
    // of q; those it gains are the same with q for p.
    lost_.clear();
    gained_.clear();
    int delta = 0;
    // M-sets with t or more kept points stay covered whatever the sixth point is, so they are left
    // out. For v = 27, m = 4, t = 3 this leaves 10 * 20 = 200 pairs to look at.
    forEachSubset(kept, t_ - 1, 0, [&](NumberMask x) {
      forEachSubset(all_ & ~(block | qm), m_ - t_, x, [&](NumberMask z) {
        const std::int64_t l = rank(z | pm);
        const std::int64_t g = rank(z | qm);
        // Newly uncovered minus newly covered. No m-set is in both lists, since one kind holds p
        // without q and the other q without p, so the counts can be read before they change.
        delta += (count_[static_cast<std::size_t>(l)] == 1) - (count_[static_cast<std::size_t>(g)] == 0);
        lost_.push_back(l);
        gained_.push_back(g);
      });
    });
    // A move that is no worse is taken without drawing a random number; a refused one still counts
    // towards the cooling.
    if (delta > 0 && random_.unit() >= std::exp(-delta / temperature_)) {
      cool();
      return;
    }
    // The order of these two loops shapes the order of uncovered_ and with it the next targets, so
    // changing it changes the wheel a seed gives.
    for (std::int64_t g : gained_) raise(g);
    for (std::int64_t l : lost_) lower(l);
    blocks_[b] = kept | qm;
    cool();
  }

  // Cooling by a factor every few moves, and a new start from the heat once
  // the search froze.
  void cool() {
    // In the linear schedule run sets the temperature itself.
    if (schedule_.linear || ++sinceCooling_ < schedule_.coolingEvery) return;
    sinceCooling_ = 0;
    temperature_ *= schedule_.cooling;
    if (temperature_ < schedule_.frozen) temperature_ = schedule_.heat;
  }

  AnnealSchedule schedule_;
  int v_, m_, t_;
  NumberMask all_;
  WheelRandom random_;
  std::int64_t binom_[50][7]{};
  std::int64_t sets_ = 0;
  // By rank: the number of blocks that cover the m-set.
  std::vector<std::uint16_t> count_;
  // By rank: the place of the m-set in uncovered_, or -1 while it is covered.
  std::vector<std::int32_t> position_;
  std::vector<std::int32_t> uncovered_;
  std::vector<NumberMask> blocks_;
  // Working lists of step, kept as members so that their memory is reused from move to move.
  std::vector<std::int32_t> candidates_;
  std::vector<std::int64_t> lost_, gained_;
  double temperature_;
  int sinceCooling_ = 0;
};

// The steps of the orbit stage (a few tenths of a second for v = 27), and
// what sets its generator apart from the annealer's.
constexpr std::int64_t kOrbitSteps = 200'000;
constexpr std::uint64_t kOrbitSeedMix = 0x6F72626974735F31ULL;

// The m-sets one block covers.
std::int64_t coveredByOne(const WheelRequest& r) {
  std::int64_t n = 0;
  // For v = 27, m = 4, t = 3: 20 * 21 with three points in the block and 15 with four, 435
  // together.
  for (int j = r.t; j <= std::min(r.m, 6); ++j) n += binomial(6, j) * binomial(r.v - 6, r.m - j);
  return n;
}

}  // namespace

bool searchable(const WheelRequest& r) {
  // The ranges are tested before the binomial is taken; the limit on m-sets bounds the tables of
  // the Annealer.
  return r.v >= 6 && r.v <= 49 && r.t >= 2 && r.t <= r.m && r.m <= 6 && binomial(r.v, r.m) <= kMaxSearchSets;
}

int wheelLowerBound(int v, int m, int t) {
  // The formula below holds for covering designs; for the others 1 is merely a bound that is
  // surely true.
  if (m != t) return 1;
  // L(v, k, t) = ceil(v / k * L(v - 1, k - 1, t - 1)), L(v, k, 0) = 1.
  std::int64_t bound = 1;
  // Works outwards from the innermost term, rounding up each time. For v = 10, t = 3: 8 / 4 = 2,
  // then 9 * 2 / 5 gives 4, then 10 * 4 / 6 gives 7.
  for (int i = t - 1; i >= 0; --i) {
    const std::int64_t vv = v - i;
    const std::int64_t kk = 6 - i;
    bound = (vv * bound + kk - 1) / kk;
  }
  return static_cast<int>(bound);
}

// Anneals a fixed number of random blocks and returns them even when incomplete; a cost of 0 marks
// a wheel.
AnnealOutcome annealBlocks(const WheelRequest& request, int blocks, std::int64_t maxMoves,
                           const AnnealCallback& callback) {
  Annealer annealer(request, request.seed);
  for (int b = 0; b < blocks; ++b) annealer.addRandomBlock();
  AnnealOutcome out;
  out.stopped = !annealer.run(maxMoves, out.moves, callback, 0);
  out.blocks = annealer.blocks();
  out.cost = annealer.cost();
  return out;
}

namespace {

// From a complete wheel in the annealer: one block fewer after each success.
void descend(Annealer& annealer, int floor, std::int64_t movesPerSize, const AnnealCallback& callback,
             WheelSearchOutcome& out) {
  // The annealer must be at cost 0 here, since its blocks are taken as the best wheel unchecked.
  out.best = annealer.blocks();
  while (static_cast<int>(out.best.size()) > floor) {
    annealer.dropWeakestBlock();
    const bool going = annealer.run(movesPerSize, out.moves, callback, static_cast<int>(out.best.size()));
    // Comes before the test for a stop, so that a wheel completed just then is not lost.
    if (annealer.cost() == 0) out.best = annealer.blocks();
    if (!going) {
      out.stopped = true;
      return;
    }
    // The size failed within its moves, and `best` still holds the wheel one block larger.
    if (annealer.cost() != 0) return;
  }
}

}  // namespace

WheelSearchOutcome searchWheel(const WheelRequest& request, std::int64_t movesPerSize,
                               const AnnealCallback& callback) {
  WheelSearchOutcome out;
  Annealer annealer(request, request.seed);
  const std::int64_t sets = binomial(request.v, request.m);
  const std::int64_t perBlock = coveredByOne(request);
  const int bound = wheelLowerBound(request.v, request.m, request.t);
  // The size asked for, or a generous one, and more blocks while it is not
  // complete after a short anneal.
  const std::int64_t shortRun = std::max<std::int64_t>(1, movesPerSize / 16);
  std::int64_t moves = request.firstSize > 0 ? movesPerSize : shortRun;
  // A covering design starts a quarter above its bound. A lotto design gets 2.5 times the m-sets
  // over what one block covers, rounded up: 17 550 and 435 give 101 blocks.
  int size = request.firstSize > 0    ? request.firstSize
             : request.m == request.t ? bound + bound / 4
                                      : static_cast<int>((5 * sets + 2 * perBlock - 1) / (2 * perBlock));
  // Takes as many whole orbits as the size holds and fills up with random blocks: 101 blocks on 27
  // points are three orbits, 81 blocks, and 20 random ones.
  if (request.start == WheelStart::orbits && orbitStartFits(request.v, request.m))
    for (NumberMask block : orbitStart(request.v, request.m, request.t, size / request.v,
                                       request.seed ^ kOrbitSeedMix, kOrbitSteps)
                                .blocks)
      annealer.addBlock(block);
  while (static_cast<int>(annealer.blocks().size()) < size) annealer.addRandomBlock();
  for (;; moves = shortRun) {
    if (!annealer.run(moves, out.moves, callback, 0)) {
      out.stopped = true;
      return out;
    }
    if (annealer.cost() == 0) break;
    // A size asked for is not enlarged; when it fails, the result has no wheel.
    if (request.firstSize > 0) return out;
    // Grows by an eighth, at least one block, and keeps the blocks annealed so far.
    for (int more = std::max(1, size / 8); more > 0; --more, ++size) annealer.addRandomBlock();
  }
  descend(annealer, std::max(request.fewest, bound), movesPerSize, callback, out);
  return out;
}

// The start need not be complete: it gets one run at its own size to close its gaps, and a
// complete one passes through without a move. If gaps remain, `best` is empty.
WheelSearchOutcome improveWheel(const WheelRequest& request, const std::vector<NumberMask>& start,
                                std::int64_t movesPerSize, const AnnealCallback& callback) {
  WheelSearchOutcome out;
  Annealer annealer(request, request.seed);
  for (NumberMask block : start) annealer.addBlock(block);
  if (!annealer.run(movesPerSize, out.moves, callback, 0)) {
    out.stopped = true;
    if (annealer.cost() == 0) out.best = annealer.blocks();
    return out;
  }
  if (annealer.cost() != 0) return out;
  descend(annealer, std::max(request.fewest, wheelLowerBound(request.v, request.m, request.t)), movesPerSize,
          callback, out);
  return out;
}

std::uint64_t chainSeed(std::uint64_t seed, int chain) {
  // Chain 0 keeps the seed, so it repeats the search of a single chain; the others get theirs
  // through one step of the generator.
  if (chain == 0) return seed;
  WheelRandom mix(seed ^ (static_cast<std::uint64_t>(chain) * 0xD1B54A32D192ED03ULL));
  return mix.next();
}

ChainOutcome searchWheelChains(const WheelRequest& request, std::int64_t movesPerSize,
                               const ChainOptions& options, const AnnealCallback& callback) {
  const auto chains = static_cast<std::size_t>(std::max(1, options.chains));
  // The atomics are read for the progress while the chain runs. `out` is a plain value that its
  // worker writes and the caller reads after the join.
  struct Chain {
    std::atomic<std::int64_t> moves{0};
    std::atomic<int> blocks{0}, cost{0}, bestSize{0};
    std::atomic<bool> running{false};
    WheelSearchOutcome out;
  };
  std::vector<Chain> state(chains);
  std::atomic<std::size_t> next{0};
  std::atomic<bool> stop{false};
  std::mutex lock;
  std::condition_variable finished;
  const int threads =
      std::clamp(options.threads > 0 ? options.threads : allowedCpuCount(), 1, static_cast<int>(chains));
  int working = threads;
  const auto work = [&] {
    // The counter gives out each chain once. Its seed depends on its index and not on the thread,
    // so the number of threads does not decide which seeds are searched.
    for (std::size_t i = next++; i < chains && !stop; i = next++) {
      Chain& c = state[i];
      c.running = true;
      WheelRequest r = request;
      r.seed = chainSeed(request.seed, static_cast<int>(i));
      const AnnealCallback publish = [&](const AnnealProgress& p) {
        c.moves = p.moves;
        c.blocks = p.blocks;
        c.cost = p.cost;
        c.bestSize = p.bestSize;
        // A stop reaches a running chain at its next progress report.
        return !stop;
      };
      std::vector<NumberMask> first = options.start ? options.start(r.seed) : std::vector<NumberMask>{};
      c.out = first.empty() ? searchWheel(r, movesPerSize, publish)
                            : improveWheel(r, first, movesPerSize, publish);
      // Reports come every 4096 moves, so the final figures are filled in here.
      c.moves = c.out.moves;
      c.bestSize = static_cast<int>(c.out.best.size());
      c.running = false;
    }
    const std::lock_guard<std::mutex> hold(lock);
    --working;
    finished.notify_all();
  };
  std::vector<std::thread> pool;
  pool.reserve(static_cast<std::size_t>(threads));
  for (int i = 0; i < threads; ++i) pool.emplace_back(work);
  {
    std::unique_lock<std::mutex> hold(lock);
    while (working > 0) {
      finished.wait_for(hold, std::chrono::milliseconds(100));
      // The callback runs on the calling thread, about every 100 ms or when a worker ends. After a
      // stop the loop just waits for the workers.
      if (!callback || stop) continue;
      AnnealProgress p;
      bool shown = false;
      for (Chain& c : state) {
        p.moves += c.moves;
        const int size = c.bestSize;
        // A size of 0 means the chain has no complete wheel yet and must not win the minimum.
        if (size != 0 && (p.bestSize == 0 || size < p.bestSize)) p.bestSize = size;
        if (!shown && c.running) {
          p.blocks = c.blocks;
          p.cost = c.cost;
          shown = true;
        }
      }
      // The lock is released during the callback so that a slow one does not hold up workers that
      // are finishing.
      hold.unlock();
      if (!callback(p)) stop = true;
      hold.lock();
    }
  }
  for (std::thread& t : pool) t.join();
  ChainOutcome out;
  out.stopped = stop;
  for (std::size_t i = 0; i < chains; ++i) {
    const WheelSearchOutcome& o = state[i].out;
    out.moves += o.moves;
    out.stopped = out.stopped || o.stopped;
    // Only a strictly smaller wheel replaces the best, so a tie goes to the lowest chain whatever
    // order they finished in: sizes 31, 30, 30 give chain 1.
    if (!o.best.empty() && (out.best.empty() || o.best.size() < out.best.size())) {
      out.best = o.best;
      out.chain = static_cast<int>(i);
    }
  }
  return out;
}

}  // namespace lotto49
