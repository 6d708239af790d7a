// Crash consistency on the real file system: each session of the program is
// run once to learn every point where it changes a file, then once more per
// point, killed there with SIGKILL. After each kill every data file must hold
// exactly what the completed renames gave it: its old or its new content,
// byte for byte, never empty or torn; the evaluation file holds every draw
// whose append had completed. The next start-up removes the leftovers and
// reads the files.
#include <gtest/gtest.h>

#ifndef LOTTO49_CRASH_UNSUPPORTED

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

const std::vector<std::string> kDataFiles = {"parma.dat", "parmab.dat", "parmb.dat", "refa.dat",
                                             "redu.dat",  "resu.dat",   "comb.dat",  "refe.dat",
                                             "fsa49.dat", "fsa49.bak",  "datum.dat", "datum.bak"};
const std::set<std::string> kReadOnlyFiles = {"fsa49.ini", "datum.ini"};

using Files = std::map<std::string, std::string>;  // name -> bytes; absent files are missing

std::string readBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void writeBytes(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

Files dataFilesIn(const fs::path& dir) {
  Files files;
  for (const std::string& name : kDataFiles)
    if (fs::exists(dir / name)) files[name] = readBytes(dir / name);
  return files;
}

// The name of a temporary of a whole-file write: ".<data file>.tmp-<pid>-<n>".
bool isTemporaryOf(const std::string& entry) {
  static const std::regex pattern(R"(\.([a-z0-9]+\.(dat|bak))\.tmp-[0-9]+-[0-9]+)");
  std::smatch match;
  return std::regex_match(entry, match, pattern) &&
         std::find(kDataFiles.begin(), kDataFiles.end(), match[1].str()) != kDataFiles.end();
}

std::vector<std::string> entriesOf(const fs::path& dir) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

std::string firstLines(const std::string& bytes, int count) {
  std::size_t end = 0;
  for (int i = 0; i < count; ++i) end = bytes.find('\n', end) + 1;
  return bytes.substr(0, end);
}

int lineCount(const std::string& bytes) { return static_cast<int>(std::count(bytes.begin(), bytes.end(), '\n')); }

struct DriverRun {
  bool killed = false;  // by SIGKILL
  int exitCode = -1;    // when it exited
  std::string output;   // stdout and stderr
};

// Runs one driver session in `dir`; with `killAt` the process kills itself at
// that point. The points met are traced to `trace` when given.
DriverRun runDriver(const fs::path& dir, const std::string& session, std::optional<long> killAt,
                    const std::optional<fs::path>& trace, const std::optional<fs::path>& snapshots = std::nullopt) {
  const fs::path outputFile = dir.parent_path() / (dir.filename().string() + ".out");
  std::vector<std::string> env;
  for (char** e = environ; *e != nullptr; ++e)
    if (std::strncmp(*e, "LD_PRELOAD=", 11) != 0 && std::strncmp(*e, "LOTTO49_", 8) != 0) env.emplace_back(*e);
  env.emplace_back(std::string("LD_PRELOAD=") + LOTTO49_KILL_POINTS);
  if (killAt) env.push_back("LOTTO49_KILL_AT=" + std::to_string(*killAt));
  if (trace) env.push_back("LOTTO49_TRACE_FILE=" + trace->string());
  if (snapshots) env.push_back("LOTTO49_SNAPSHOT_DIR=" + snapshots->string());
  std::vector<char*> envp;
  envp.reserve(env.size() + 1);
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  std::string program = LOTTO49_CRASH_DRIVER;
  std::string argument = session;
  char* argv[] = {program.data(), argument.data(), nullptr};

  const pid_t child = fork();
  if (child == 0) {
    const int out = ::open(outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (out < 0 || ::chdir(dir.c_str()) != 0) _exit(126);
    ::dup2(out, 1);
    ::dup2(out, 2);
    ::close(out);
    ::execve(argv[0], argv, envp.data());
    _exit(127);
  }
  DriverRun run;
  int status = 0;
  if (child < 0 || ::waitpid(child, &status, 0) != child) {
    run.output = std::string("fork/wait failed: ") + std::strerror(errno);
    return run;
  }
  run.killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.output = readBytes(outputFile);
  fs::remove(outputFile);
  return run;
}

// One traced point: "n before|after call name", the pid in temporary names
// blanked so that traces of different processes compare equal.
struct Point {
  bool after = false;
  std::string call;
  std::string name;  // file name without its directory
};

std::vector<Point> readTrace(const fs::path& trace, const fs::path& dir) {
  static const std::regex pid(R"(\.tmp-[0-9]+-)");
  std::vector<Point> points;
  std::istringstream in(readBytes(trace));
  for (std::string line; std::getline(in, line);) {
    std::istringstream fields(line);
    long n = 0;
    std::string when;
    Point p;
    std::string path;
    fields >> n >> when >> p.call >> path;
    p.after = when == "after";
    // The sync of the directory names the directory, which differs per run.
    p.name = fs::path(path) == dir ? std::string(".")
                                   : std::regex_replace(fs::path(path).filename().string(), pid, ".tmp-P-");
    points.push_back(p);
  }
  return points;
}

std::string describe(const Point& p) { return (p.after ? "after " : "before ") + p.call + " " + p.name; }

struct Scenario {
  const char* session;
  const char* name;
  std::vector<std::string> removedFromFixture;
  // Files the session must change (else the script went wrong).
  std::vector<std::string> changed;
  // The session stores the driver's two draws: the stages of the evaluation
  // and date files are checked against the draws and dates typed.
  bool twoDraws = false;
};

void PrintTo(const Scenario& scenario, std::ostream* out) { *out << scenario.session; }

// The base directory: a history of 590 draws, a backup pair of 595, the
// initial pair of 600 (all from the shipped demo history), parameter and
// result files from an earlier run of choice 1 with other values.
class CrashConsistency : public ::testing::TestWithParam<Scenario> {
 protected:
  static void SetUpTestSuite() {
    char pattern[] = "/tmp/lotto49-crash-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    root_ = pattern;
    const fs::path base = root_ / "base";
    fs::create_directory(base);
    const std::string initial = readBytes(fs::path(LOTTO49_FIXTURE_DIR) / "fsa49.ini");
    ASSERT_EQ(lineCount(initial), 600);
    writeBytes(base / "fsa49.ini", initial);
    writeBytes(base / "datum.ini", readBytes(fs::path(LOTTO49_FIXTURE_DIR) / "datum.ini"));
    writeBytes(base / "fsa49.dat", firstLines(initial, 590));
    writeBytes(base / "datum.dat", "20-12-2026\r\n");
    writeBytes(base / "fsa49.bak", firstLines(initial, 595));
    writeBytes(base / "datum.bak", "13-12-2026\r\n");
    for (const char* session : {"startup-only", "prepare"}) {
      const DriverRun run = runDriver(base, session, std::nullopt, std::nullopt);
      ASSERT_EQ(run.exitCode, 0) << session << ": " << run.output;
    }
    for (const char* name : {"parma.dat", "parmab.dat", "parmb.dat", "refa.dat", "redu.dat", "resu.dat", "comb.dat",
                             "refe.dat"})
      ASSERT_TRUE(fs::exists(base / name)) << name;
  }

  static void TearDownTestSuite() {
    std::printf("kill points tried: %ld (all sessions of this run)\n", totalPoints_);
    std::error_code ignored;
    fs::remove_all(root_, ignored);
  }

  // A fresh copy of the base directory for one run.
  fs::path freshCopy(const std::string& name, const Scenario& scenario) {
    fs::path dir = root_ / name;
    fs::remove_all(dir);
    fs::copy(root_ / "base", dir);
    for (const std::string& removed : scenario.removedFromFixture) fs::remove(dir / removed);
    return dir;
  }

  static fs::path root_;
  static long totalPoints_;
};

fs::path CrashConsistency::root_;
long CrashConsistency::totalPoints_ = 0;

std::optional<std::string> lookUp(const Files& files, const std::string& name) {
  const auto it = files.find(name);
  return it == files.end() ? std::nullopt : std::optional<std::string>(it->second);
}

std::string shown(const std::optional<std::string>& bytes) {
  if (!bytes) return "<absent>";
  return std::to_string(bytes->size()) + " bytes";
}

using Stages = std::map<std::string, std::vector<std::optional<std::string>>>;

// The contents each data file goes through in the unkilled run: its old
// state, then its bytes after each completed rename, from the snapshots.
Stages stagesOf(const std::vector<Point>& trace, const Files& old, const fs::path& snapshots) {
  Stages stages;
  for (const std::string& name : kDataFiles) stages[name] = {lookUp(old, name)};
  for (std::size_t i = 0; i < trace.size(); ++i) {
    const Point& p = trace[i];
    if (p.call != "rename" || !p.after || stages.count(p.name) == 0) continue;
    const fs::path snapshot = snapshots / std::to_string(i + 1);
    stages[p.name].push_back(fs::exists(snapshot) ? std::optional<std::string>(readBytes(snapshot)) : std::nullopt);
  }
  return stages;
}

// How many renames onto `name` had completed when the run was killed at
// point `killedAt` (a kill after a rename comes once it is done).
std::size_t renamesDone(const std::vector<Point>& trace, const std::string& name, long killedAt) {
  std::size_t done = 0;
  for (long i = 0; i < killedAt && i < static_cast<long>(trace.size()); ++i) {
    const Point& p = trace[static_cast<std::size_t>(i)];
    done += p.call == "rename" && p.after && p.name == name ? 1 : 0;
  }
  return done;
}

// Every data file holds exactly the content its completed renames gave it.
void expectWholeFiles(const Stages& stages, const std::vector<Point>& trace, long killedAt, const Files& after,
                      const std::string& where) {
  for (const auto& [name, contents] : stages) {
    const std::size_t done = renamesDone(trace, name, killedAt);
    const std::optional<std::string>& expected = contents.at(done);
    const std::optional<std::string> got = lookUp(after, name);
    if (contents.size() == 1 && got != expected) {
      ADD_FAILURE() << where << ": " << name << " changed (" << shown(contents.front()) << " -> " << shown(got)
                    << ") without a new file renamed into its place";
      continue;
    }
    EXPECT_TRUE(got == expected) << where << ": " << name << " is " << shown(got) << ", expected "
                                 << shown(expected) << " (" << done << " of " << contents.size() - 1
                                 << " renames done, old " << shown(contents.front()) << ")";
  }
}

// The draws and dates the "draws" session stores, in order.
void expectTheTwoDraws(const Stages& stages, const Files& old) {
  const std::string history = old.at("fsa49.dat");
  const std::string first = history + " 3  8 17 22 31 40 12 \r\n";
  EXPECT_EQ(stages.at("fsa49.dat"),
            (std::vector<std::optional<std::string>>{history, first, first + " 1  9 14 27 33 45  2 \r\n"}));
  EXPECT_EQ(stages.at("datum.dat"), (std::vector<std::optional<std::string>>{
                                        old.at("datum.dat"), "23-12-2026\r\n", "30-12-2026\r\n"}));
  // The backup pair is made once, from the state before the first draw.
  EXPECT_EQ(stages.at("fsa49.bak").back(), history);
  EXPECT_EQ(stages.at("datum.bak").back(), old.at("datum.dat"));
}

TEST_P(CrashConsistency, EveryDataFileIsWholeAfterAKillAtAnyPoint) {
  const Scenario& scenario = GetParam();
  const fs::path reference = freshCopy(std::string(scenario.name) + "-reference", scenario);
  const Files old = dataFilesIn(reference);
  const fs::path traceFile = root_ / (std::string(scenario.name) + ".trace");
  const fs::path snapshots = root_ / (std::string(scenario.name) + ".snapshots");
  fs::create_directory(snapshots);
  const DriverRun clean = runDriver(reference, scenario.session, std::nullopt, traceFile, snapshots);
  ASSERT_EQ(clean.exitCode, 0) << clean.output;
  const std::vector<Point> trace = readTrace(traceFile, reference);
  const Files fresh = dataFilesIn(reference);
  for (const std::string& name : scenario.changed)
    ASSERT_NE(lookUp(fresh, name), lookUp(old, name)) << "the session did not change " << name;
  const Stages stages = stagesOf(trace, old, snapshots);
  // Unkilled, each file ends in its last stage; files never renamed keep their old bytes.
  expectWholeFiles(stages, trace, static_cast<long>(trace.size()), fresh, "unkilled");
  // No rename ever puts an empty or missing file in place: every data file has at least its end record.
  for (const auto& [name, contents] : stages)
    for (std::size_t k = 1; k < contents.size(); ++k)
      EXPECT_TRUE(contents[k] && !contents[k]->empty()) << name << " after rename " << k << " is " << shown(contents[k]);
  if (scenario.twoDraws) expectTheTwoDraws(stages, old);
  for (const std::string& entry : entriesOf(reference)) EXPECT_FALSE(isTemporaryOf(entry)) << entry;
  ASSERT_FALSE(trace.empty());

  int leftovers = 0;
  for (long n = 1; n <= static_cast<long>(trace.size()); ++n) {
    const std::string where = "killed " + describe(trace[static_cast<std::size_t>(n - 1)]) + " (point " +
                              std::to_string(n) + ")";
    const fs::path dir = freshCopy(scenario.name, scenario);
    const fs::path killedTrace = root_ / (std::string(scenario.name) + ".killed-trace");
    const DriverRun run = runDriver(dir, scenario.session, n, killedTrace);
    ASSERT_TRUE(run.killed) << where << ": exit " << run.exitCode << "\n" << run.output;
    // The same calls in the same order as unkilled: point n is the call named.
    const std::vector<Point> met = readTrace(killedTrace, dir);
    ASSERT_EQ(met.size(), static_cast<std::size_t>(n)) << where;
    ASSERT_EQ(describe(met.back()), describe(trace[static_cast<std::size_t>(n - 1)])) << where;

    expectWholeFiles(stages, trace, n, dataFilesIn(dir), where);
    for (const std::string& entry : entriesOf(dir)) {
      const bool known = isTemporaryOf(entry) || kReadOnlyFiles.count(entry) > 0 ||
                         std::find(kDataFiles.begin(), kDataFiles.end(), entry) != kDataFiles.end();
      EXPECT_TRUE(known) << where << ": stray file " << entry;
      leftovers += isTemporaryOf(entry) ? 1 : 0;
    }

    // The next start-up removes the leftovers and reads the whole history.
    const DriverRun next = runDriver(dir, "startup-only", std::nullopt, std::nullopt);
    ASSERT_EQ(next.exitCode, 0) << where << ": the next start-up failed\n" << next.output;
    const int draws = lineCount(readBytes(dir / "fsa49.dat"));
    EXPECT_NE(next.output.find("draws " + std::to_string(draws) + "\n"), std::string::npos)
        << where << ": " << next.output;
    for (const std::string& entry : entriesOf(dir)) EXPECT_FALSE(isTemporaryOf(entry)) << where << ": " << entry;
    if (::testing::Test::HasFailure()) return;  // the first broken point tells enough
  }
  // Kills between a temporary's creation and its rename leave one behind.
  EXPECT_GT(leftovers, 0);
  totalPoints_ += static_cast<long>(trace.size());
  std::printf("kill points tried: %zu (%s)\n", trace.size(), scenario.name);
}

INSTANTIATE_TEST_SUITE_P(
    Sessions, CrashConsistency,
    ::testing::Values(
        Scenario{"reduction", "ReductionForm", {}, {"parma.dat", "parmb.dat", "redu.dat", "refe.dat"}},
        Scenario{"generation", "GenerationForm", {}, {"parmb.dat", "resu.dat", "comb.dat", "refe.dat"}},
        Scenario{"combined",
                 "ReductionAndGeneration",
                 {},
                 {"parmab.dat", "parmb.dat", "redu.dat", "resu.dat", "comb.dat", "refe.dat"}},
        Scenario{"draws", "TwoDrawsStored", {}, {"fsa49.dat", "datum.dat", "fsa49.bak", "datum.bak"}, true},
        Scenario{"restore-backup", "RestoreFromBackup", {}, {"fsa49.dat", "datum.dat"}},
        Scenario{"restore-initial", "RestoreFromInitialPair", {}, {"fsa49.dat", "datum.dat"}},
        Scenario{"startup-only", "MissingEvaluationFileRestored", {"fsa49.dat"}, {"fsa49.dat"}}),
    [](const ::testing::TestParamInfo<Scenario>& info) { return std::string(info.param.name); });

}  // namespace

#else

TEST(CrashConsistency, NeedsABuildWithoutSanitizers) {
  GTEST_SKIP() << "the kill points are preloaded, which the sanitizer runtime does not allow";
}

#endif
