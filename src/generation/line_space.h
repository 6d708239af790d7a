#pragma once
// What the generation settings leave of the 13,983,816 lines of 6 out of 49:
// how many hold a removed number, how many the exclusion test rejects (by
// the size of the combination it would record), and how many pass.
//
// The rejecting combinations are those of the exclusion test
// (rejecting_combinations.h); a line is rejected at the largest tested size
// of which it holds a rejecting combination, which is the size that
// ExclusionTest::rejection records, since its size blocks run from six down
// to two.
//
// The lines are walked with their five larger numbers in nested loops, and
// the smallest number is decided for all its values at once, as bits of one
// 64-bit word: for every combination U of k - 1 numbers, a word holds the
// numbers x below U for which x with U rejects. A line's words are the OR of
// those of its sub-combinations, and the loops build them up one number at
// a time, so that each line costs a few operations.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "formats/draw_history.h"
#include "formats/program_parameters.h"
#include "generation/subset_tables.h"

namespace lotto49 {

struct LineSpaceCounts {
  std::int64_t removed = 0;                      // lines holding a removed number
  std::array<std::int64_t, 7> rejectedAtSize{};  // index 2..6: the size of the recorded combination
  std::int64_t rejected = 0;                     // all rejected lines
  std::int64_t passed = 0;                       // lines that the generation may give
  std::int64_t total() const { return removed + rejected + passed; }
  friend bool operator==(const LineSpaceCounts&, const LineSpaceCounts&) = default;
};

inline constexpr std::int64_t kLineCount = 13983816;  // C(49, 6)

// The copy of the walk: the fastest the processor runs (popcount
// instruction, AVX-512), or one of the others to compare with.
enum class LineSpaceKernel { fastest, portable, popcount, avx512 };

struct LineSpaceOptions {
  int threads = 0;  // 0: one per processor the process may use
  LineSpaceKernel kernel = LineSpaceKernel::fastest;
};

class LineSpace {
 public:
  // The range and rows as for ExclusionTest: the draws historyOffset + 1 ..
  // historyOffset + range, rows 1..subsetRowCount of subsetsOfSeven, the
  // factors of `parameters`.
  // The sizes' tables are found side by side on the processors the
  // process may use.
  // REQUIRES: 0 <= historyOffset, 0 <= range, historyOffset + range <= drawCount
  // and <= 65536.
  LineSpace(const DrawHistory& history, const SubsetTables& tables, const ProgramParameters& parameters,
            int historyOffset, int range);
  // The same, with `alongside(0 .. alongsideTasks - 1)` run on the threads
  // the search for the tables leaves idle (after the tables with one thread),
  // for work of the caller's that needs no table.
  LineSpace(const DrawHistory& history, const SubsetTables& tables, const ProgramParameters& parameters,
            int historyOffset, int range, int alongsideTasks, const std::function<void(int task)>& alongside);

  // Classifies every line. A removed number outside 1..49 removes nothing;
  // a line with a removed number counts as removed whether or not the test
  // would reject it (the generation never draws it).
  // The lines are walked on `options.threads` threads (by their largest
  // number); the counts are the same for any number and any kernel.
  LineSpaceCounts count(const ReducedSet& removed, const LineSpaceOptions& options = {}) const;

  // The same with the caller's answers for every line besides: of task t
  // (lineSpaceTasks()), the bits from kept + keptAt[t], by the lines' colex
  // rank below x6, x5 (x1 = 1 .. x2 - 1 of each x2 in a row, from bit
  // rankTerm(x2, 2) + rankTerm(x3, 3) + rankTerm(x4, 4)), followed by eight
  // words that are read but not used. A line without its bit is refused:
  // counted in `refused` (and in no other count) and never tested. On
  // `threads` threads (0: one per processor the process may use). Nothing
  // when the processor lacks AVX-512: the caller then walks itself.
  std::optional<LineSpaceCounts> countKept(const ReducedSet& removed, const std::uint64_t* kept,
                                           const std::size_t* keptAt, std::int64_t& refused,
                                           int threads = 0) const;

  // The tables below, read-only, for a walk of its own (the count with the
  // line filters).
  const std::uint64_t* smallerWords(int size) const {
    return smaller_[static_cast<std::size_t>(size)].data();
  }
  const std::uint32_t* sixRanks() const { return sixRanks_.data(); }
  const std::uint64_t* sixWords() const { return sixWords_.data(); }
  std::size_t sixCount() const { return sixRanks_.size(); }  // the closing rank among them

 private:
  // Per size k = 2..5, for each combination U of k - 1 numbers (by colex
  // rank), bit x for each number x below U such that x with U rejects.
  std::array<std::vector<std::uint64_t>, 6> smaller_;
  // Six numbers: the rank of the five larger and the word of the smallest,
  // by ascending rank, closed by a rank no line has.
  std::vector<std::uint32_t> sixRanks_;
  std::vector<std::uint64_t> sixWords_;
};

// The walks' share of the lines: the pairs of the two largest numbers
// (x6, x5), the pairs with the most lines first, so that the threads end
// together. Task t is lineSpaceTasks()[t].
struct LineSpaceTask {
  int x6;
  int x5;
};
const std::vector<LineSpaceTask>& lineSpaceTasks();

// Calls work(task, worker) once for each task 0 .. tasks - 1 on up to
// `threads` threads, the caller's among them; `worker` (0 .. threads - 1)
// names the thread, so that each may add up a tally of its own. The threads
// wait between calls instead of being started for each. While another call
// is running, the caller does all tasks itself. A failure of a task comes
// out of the caller's thread once all tasks are done.
void forEachLineSpaceTask(int tasks, int threads, const std::function<void(int task, int worker)>& work);

}  // namespace lotto49
