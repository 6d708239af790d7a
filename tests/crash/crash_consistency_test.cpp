// Crash consistency on the real file system: each session of the program is
// run once to learn every point where it changes a file, then once more per
// point, killed there with SIGKILL. Right after each kill no data file is
// torn (it holds its old content or one its writes gave it). After the next
// start has replayed what the kill left, every data file holds what the
// writes committed before the kill gave it: a single file once its rename is
// done, every file of a group once the group's journal is written. So the
// history with its date file (and its Superzahl file), the backup pair and
// the result set of a run are each wholly old or wholly new. The next
// start-up then reads the files.
//
// The same harness checks the directory's lock with real processes, and
// that a directory sync failing after a good rename is never reported.
#include <gtest/gtest.h>

#ifndef LOTTO49_CRASH_UNSUPPORTED

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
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
#include <thread>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

const std::vector<std::string> kDataFiles = {
    "parma.dat", "parmab.dat", "parmb.dat", "refa.dat",  "redu.dat", "resu.dat", "comb.dat",    "refe.dat",
    "fsa49.dat", "fsa49.bak",  "datum.dat", "datum.bak", "fsa49.sz", "fsa49.zd", "scheine.dat", "quoten.dat"};
const std::set<std::string> kReadOnlyFiles = {"fsa49.ini", "datum.ini"};
const std::string kJournal = ".lotto49.journal";
const std::string kLock = ".lotto49.lock";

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

// The name of a temporary of a write: ".<data file>.tmp-<pid>-<n>".
bool isTemporaryOf(const std::string& entry) {
  static const std::regex pattern(R"(\.([a-z0-9]+\.(dat|bak|sz|zd))\.tmp-[0-9]+-[0-9]+)");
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

int lineCount(const std::string& bytes) {
  return static_cast<int>(std::count(bytes.begin(), bytes.end(), '\n'));
}

struct DriverRun {
  bool killed = false;  // by SIGKILL
  int exitCode = -1;    // when it exited
  std::string output;   // stdout and stderr
};

struct DriverOptions {
  std::optional<long> killAt;      // the process kills itself at this point
  std::optional<long> failSyncAt;  // the sync call at this point fails with EIO
  std::optional<fs::path> trace;   // every point met is traced here
  std::optional<fs::path> snapshots;
  std::optional<std::string> failLock;  // "open:<errno>" or "flock:<errno>"
};

DriverOptions traced(const fs::path& trace, std::optional<fs::path> snapshots = std::nullopt) {
  DriverOptions options;
  options.trace = trace;
  options.snapshots = std::move(snapshots);
  return options;
}

DriverOptions killedAt(long point, const fs::path& trace) {
  DriverOptions options = traced(trace);
  options.killAt = point;
  return options;
}

DriverOptions syncFailingAt(long point) {
  DriverOptions options;
  options.failSyncAt = point;
  return options;
}

struct StartedDriver {
  pid_t pid = -1;
  fs::path output;
};

// The imports, each into the directory it runs in: an archive of ten draws
// of 2012, each with its Zusatzzahl, and one of ten draws since May 2013,
// each with its Superzahl and no Zusatzzahl.
const std::string kImport = "import";
const std::string kImportSuperzahl = "import-superzahl";

bool isImport(const std::string& session) { return session == kImport || session == kImportSuperzahl; }

fs::path importArchive(const std::string& session);

// Starts one driver session in `dir` (or an import).
StartedDriver startDriver(const fs::path& dir, const std::string& session,
                          const DriverOptions& options = {}) {
  static int runs = 0;
  StartedDriver started;
  started.output = dir.parent_path() / (dir.filename().string() + "." + std::to_string(++runs) + ".out");
  std::vector<std::string> env;
  for (char** e = environ; *e != nullptr; ++e)
    if (std::strncmp(*e, "LD_PRELOAD=", 11) != 0 && std::strncmp(*e, "LOTTO49_", 8) != 0)
      env.emplace_back(*e);
  env.emplace_back(std::string("LD_PRELOAD=") + LOTTO49_KILL_POINTS);
  if (options.killAt) env.push_back("LOTTO49_KILL_AT=" + std::to_string(*options.killAt));
  if (options.failSyncAt) env.push_back("LOTTO49_FAIL_AT=" + std::to_string(*options.failSyncAt));
  if (options.trace) env.push_back("LOTTO49_TRACE_FILE=" + options.trace->string());
  if (options.snapshots) env.push_back("LOTTO49_SNAPSHOT_DIR=" + options.snapshots->string());
  if (options.failLock) env.push_back("LOTTO49_FAIL_LOCK=" + *options.failLock);
  std::vector<char*> envp;
  envp.reserve(env.size() + 1);
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  std::string program = isImport(session) ? LOTTO49_IMPORT : LOTTO49_CRASH_DRIVER;
  std::string argument = isImport(session) ? importArchive(session).string() : session;
  char* argv[] = {program.data(), argument.data(), nullptr};

  started.pid = fork();
  if (started.pid == 0) {
    const int out = ::open(started.output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (out < 0 || ::chdir(dir.c_str()) != 0) _exit(126);
    ::dup2(out, 1);
    ::dup2(out, 2);
    ::close(out);
    ::execve(argv[0], argv, envp.data());
    _exit(127);
  }
  return started;
}

DriverRun finishDriver(const StartedDriver& started) {
  DriverRun run;
  int status = 0;
  if (started.pid < 0 || ::waitpid(started.pid, &status, 0) != started.pid) {
    run.output = std::string("fork/wait failed: ") + std::strerror(errno);
    return run;
  }
  run.killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.output = readBytes(started.output);
  fs::remove(started.output);
  return run;
}

DriverRun runDriver(const fs::path& dir, const std::string& session, const DriverOptions& options = {}) {
  return finishDriver(startDriver(dir, session, options));
}

// One traced point: "n before|after call name", the pid in temporary names
// blanked so that traces of different processes compare equal.
struct Point {
  bool after = false;
  std::string call;
  std::string name;  // file name without its directory; "." for the directory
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

// The base directory: a history of 590 draws, a backup pair of 595, the
// initial pair of 600 (all from the shipped demo history), parameter and
// result files from an earlier run of choice 1 with other values.
fs::path root() {
  static const fs::path dir = [] {
    char pattern[] = "/tmp/lotto49-crash-XXXXXX";
    if (::mkdtemp(pattern) == nullptr) std::abort();
    return fs::path(pattern);
  }();
  return dir;
}

fs::path baseDirectory() {
  static const fs::path base = [] {
    const fs::path dir = root() / "base";
    fs::create_directory(dir);
    const std::string initial = readBytes(fs::path(LOTTO49_FIXTURE_DIR) / "fsa49.ini");
    EXPECT_EQ(lineCount(initial), 600);
    writeBytes(dir / "fsa49.ini", initial);
    writeBytes(dir / "datum.ini", readBytes(fs::path(LOTTO49_FIXTURE_DIR) / "datum.ini"));
    writeBytes(dir / "fsa49.dat", firstLines(initial, 590));
    writeBytes(dir / "datum.dat", "20-12-2026\r\n");
    writeBytes(dir / "fsa49.bak", firstLines(initial, 595));
    writeBytes(dir / "datum.bak", "13-12-2026\r\n");
    for (const char* session : {"startup-only", "prepare"}) {
      const DriverRun run = runDriver(dir, session);
      EXPECT_EQ(run.exitCode, 0) << session << ": " << run.output;
    }
    for (const char* name :
         {"parma.dat", "parmab.dat", "parmb.dat", "refa.dat", "redu.dat", "resu.dat", "comb.dat", "refe.dat"})
      EXPECT_TRUE(fs::exists(dir / name)) << name;
    return dir;
  }();
  return base;
}

fs::path zusatzzahlArchive() {
  static const fs::path archive = [] {
    const fs::path path = root() / "archive-2012.csv";
    std::string csv = "Datum;Z1;Z2;Z3;Z4;Z5;Z6;ZZ\n";
    for (int week = 0; week < 10; ++week) {
      const int day = 14 + 7 * week;  // Saturdays from 14 January 2012
      const int month = day > 31 + 29 ? 3 : day > 31 ? 2 : 1;
      const int inMonth = day > 31 + 29 ? day - 60 : day > 31 ? day - 31 : day;
      csv += (inMonth < 10 ? "0" : "") + std::to_string(inMonth) + ".0" + std::to_string(month) + ".2012";
      for (int k = 0; k < 7; ++k) csv += ";" + std::to_string((week * 5 + k * 7) % 49 + 1);
      csv += "\n";
    }
    writeBytes(path, csv);
    return path;
  }();
  return archive;
}

// The Zusatzzahl column stays empty: since 4 May 2013 there is none.
fs::path superzahlArchive() {
  static const fs::path archive = [] {
    const fs::path path = root() / "archive-2013.csv";
    const char* const saturdays[] = {"04.05.2013", "11.05.2013", "18.05.2013", "25.05.2013", "01.06.2013",
                                     "08.06.2013", "15.06.2013", "22.06.2013", "29.06.2013", "06.07.2013"};
    std::string csv = "Datum;Z1;Z2;Z3;Z4;Z5;Z6;ZZ;SZ\n";
    for (int week = 0; week < 10; ++week) {
      csv += saturdays[week];
      for (int k = 0; k < 6; ++k) csv += ";" + std::to_string((week * 3 + k * 7) % 49 + 1);
      csv += ";;" + std::to_string((week * 7) % 10) + "\n";
    }
    writeBytes(path, csv);
    return path;
  }();
  return archive;
}

fs::path importArchive(const std::string& session) {
  return session == kImportSuperzahl ? superzahlArchive() : zusatzzahlArchive();
}

// A fresh copy of the base directory for one run.
fs::path freshCopy(const std::string& name, const std::vector<std::string>& removed = {},
                   const std::optional<std::string>& date = std::nullopt) {
  fs::path dir = root() / name;
  fs::remove_all(dir);
  fs::copy(baseDirectory(), dir);
  for (const std::string& file : removed) fs::remove(dir / file);
  if (date) writeBytes(dir / "datum.dat", *date);
  return dir;
}

class CrashEnvironment : public ::testing::Environment {
 public:
  void TearDown() override {
    std::error_code ignored;
    fs::remove_all(root(), ignored);
  }
};
const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new CrashEnvironment);

struct Scenario {
  const char* session;
  const char* name;
  std::vector<std::string> removedFromFixture;
  // Files the session must change (else the script went wrong).
  std::vector<std::string> changed;
  // The session stores the driver's two draws: the stages of the evaluation
  // and date files are checked against the draws and dates typed.
  bool twoDraws = false;
  // The history as it was before the session: for the import, a date before
  // the archive's draws, so that it extends the history.
  std::optional<std::string> date = std::nullopt;
};

void PrintTo(const Scenario& scenario, std::ostream* out) { *out << scenario.session; }

std::optional<std::string> lookUp(const Files& files, const std::string& name) {
  const auto it = files.find(name);
  return it == files.end() ? std::nullopt : std::optional<std::string>(it->second);
}

std::string shown(const std::optional<std::string>& bytes) {
  if (!bytes) return "<absent>";
  return std::to_string(bytes->size()) + " bytes";
}

// A content a data file gets, and the point from which it counts as written.
struct Stage {
  long committedAt = 0;  // 0 for the old content
  std::optional<std::string> content;
};
using Stages = std::map<std::string, std::vector<Stage>>;

// The stages of every data file in the unkilled run: its old content, then
// the content of each rename onto it (from the snapshots), committed at the
// rename, or for a rename of a group, once the group's journal is written.
Stages stagesOf(const std::vector<Point>& trace, const Files& old, const fs::path& snapshots) {
  Stages stages;
  for (const std::string& name : kDataFiles) stages[name] = {{0, lookUp(old, name)}};
  bool inGroup = false;
  long groupCommit = LONG_MAX;
  for (std::size_t i = 0; i < trace.size(); ++i) {
    const Point& p = trace[i];
    const long number = static_cast<long>(i) + 1;
    if (p.name == kJournal) {
      if (p.call == "open" && !p.after) {
        inGroup = true;
        groupCommit = LONG_MAX;
      }
      if (p.call == "write" && p.after) groupCommit = number;
      if (p.call == "unlink") inGroup = false;
      continue;
    }
    if (p.call != "rename" || !p.after || stages.count(p.name) == 0) continue;
    const fs::path snapshot = snapshots / std::to_string(number);
    stages[p.name].push_back(
        {inGroup ? groupCommit : number,
         fs::exists(snapshot) ? std::optional<std::string>(readBytes(snapshot)) : std::nullopt});
  }
  return stages;
}

// The content a file holds, after the replay, when the run died at point
// `killedAt` (a kill at an "after" point comes once its call is done).
const std::optional<std::string>& committedContent(const std::vector<Stage>& stages, long killedAt) {
  const Stage* last = &stages.front();
  for (const Stage& stage : stages)
    if (stage.committedAt <= killedAt) last = &stage;
  return last->content;
}

void expectCommittedFiles(const Stages& stages, long killedAt, const Files& after, const std::string& where) {
  for (const auto& [name, contents] : stages) {
    const std::optional<std::string>& expected = committedContent(contents, killedAt);
    const std::optional<std::string> got = lookUp(after, name);
    EXPECT_TRUE(got == expected) << where << ": " << name << " is " << shown(got) << ", expected "
                                 << shown(expected) << " (old " << shown(contents.front().content) << ", "
                                 << contents.size() - 1 << " writes in the run)";
  }
}

// Right after a kill: every data file holds one of its contents, none torn.
void expectNoTornFile(const Stages& stages, const Files& after, const std::string& where) {
  for (const auto& [name, contents] : stages) {
    const std::optional<std::string> got = lookUp(after, name);
    const bool known = std::any_of(contents.begin(), contents.end(),
                                   [&](const Stage& stage) { return stage.content == got; });
    EXPECT_TRUE(known) << where << ": " << name << " is " << shown(got) << ", no content any write gave it";
  }
}

std::vector<std::optional<std::string>> contentsOf(const std::vector<Stage>& stages) {
  std::vector<std::optional<std::string>> contents;
  for (const Stage& stage : stages) contents.push_back(stage.content);
  return contents;
}

// The draws and dates the "draws" session stores, in order.
void expectTheTwoDraws(const Stages& stages, const Files& old) {
  const std::string history = old.at("fsa49.dat");
  const std::string first = history + " 3  8 17 22 31 40 12 \r\n";
  EXPECT_EQ(contentsOf(stages.at("fsa49.dat")),
            (std::vector<std::optional<std::string>>{history, first, first + " 1  9 14 27 33 45  2 \r\n"}));
  EXPECT_EQ(
      contentsOf(stages.at("datum.dat")),
      (std::vector<std::optional<std::string>>{old.at("datum.dat"), "12-12-2026\r\n", "19-12-2026\r\n"}));
  // The backup pair is made once, from the pair on disk before the first draw.
  EXPECT_EQ(stages.at("fsa49.bak").back().content, history);
  EXPECT_EQ(stages.at("datum.bak").back().content, old.at("datum.dat"));
}

// The groups an import writes, each as one step: the backup pair, then the
// history with its Superzahl file, its dates file and its date.
const std::vector<std::vector<std::string>> kImportGroups = {
    {"fsa49.bak", "datum.bak"}, {"fsa49.dat", "fsa49.sz", "fsa49.zd", "datum.dat"}};

// Every file of each group holds what it held before the run, or every one
// what the unkilled run gave it.
void expectWhollyOldOrNew(const Files& old, const Files& fresh, const Files& after,
                          const std::string& where) {
  for (const std::vector<std::string>& group : kImportGroups) {
    bool allOld = true;
    bool allNew = true;
    std::string states;
    for (const std::string& name : group) {
      const std::optional<std::string> got = lookUp(after, name);
      const bool isOld = got == lookUp(old, name);
      const bool isNew = got == lookUp(fresh, name);
      allOld = allOld && isOld;
      allNew = allNew && isNew;
      states += " " + name + (isOld && isNew ? " unchanged" : isOld ? " old" : isNew ? " new" : " neither");
    }
    EXPECT_TRUE(allOld || allNew) << where << ":" << states;
  }
}

class EveryGroup : public ::testing::TestWithParam<Scenario> {};

// A kill at any point, then the next start.
TEST_P(EveryGroup, IsWhollyOldOrNew) {
  const Scenario& scenario = GetParam();
  const fs::path reference =
      freshCopy(std::string(scenario.name) + "-reference", scenario.removedFromFixture, scenario.date);
  const Files old = dataFilesIn(reference);
  const fs::path traceFile = root() / (std::string(scenario.name) + ".trace");
  const fs::path snapshots = root() / (std::string(scenario.name) + ".snapshots");
  fs::create_directory(snapshots);
  const DriverRun clean = runDriver(reference, scenario.session, traced(traceFile, snapshots));
  ASSERT_EQ(clean.exitCode, 0) << clean.output;
  const std::vector<Point> trace = readTrace(traceFile, reference);
  const Files fresh = dataFilesIn(reference);
  for (const std::string& name : scenario.changed)
    ASSERT_NE(lookUp(fresh, name), lookUp(old, name)) << "the session did not change " << name;
  const Stages stages = stagesOf(trace, old, snapshots);
  // Unkilled, each file ends in its last stage; files never renamed keep their old bytes.
  expectCommittedFiles(stages, static_cast<long>(trace.size()), fresh, "unkilled");
  // No rename ever puts an empty or missing file in place: every data file has at least its end record.
  for (const auto& [name, contents] : stages)
    for (std::size_t k = 1; k < contents.size(); ++k)
      EXPECT_TRUE(contents[k].content && !contents[k].content->empty())
          << name << " after write " << k << " is " << shown(contents[k].content);
  if (scenario.twoDraws) expectTheTwoDraws(stages, old);
  for (const std::string& entry : entriesOf(reference)) {
    EXPECT_FALSE(isTemporaryOf(entry)) << entry;
    EXPECT_NE(entry, kJournal);
  }
  ASSERT_FALSE(trace.empty());

  int leftovers = 0;
  int journalsLeft = 0;
  for (long n = 1; n <= static_cast<long>(trace.size()); ++n) {
    const std::string where =
        "killed " + describe(trace[static_cast<std::size_t>(n - 1)]) + " (point " + std::to_string(n) + ")";
    const fs::path dir = freshCopy(scenario.name, scenario.removedFromFixture, scenario.date);
    const fs::path killedTrace = root() / (std::string(scenario.name) + ".killed-trace");
    const DriverRun run = runDriver(dir, scenario.session, killedAt(n, killedTrace));
    ASSERT_TRUE(run.killed) << where << ": exit " << run.exitCode << "\n" << run.output;
    // The same calls in the same order as unkilled: point n is the call named.
    const std::vector<Point> met = readTrace(killedTrace, dir);
    ASSERT_EQ(met.size(), static_cast<std::size_t>(n)) << where;
    ASSERT_EQ(describe(met.back()), describe(trace[static_cast<std::size_t>(n - 1)])) << where;

    expectNoTornFile(stages, dataFilesIn(dir), where);
    for (const std::string& entry : entriesOf(dir)) {
      const bool known = isTemporaryOf(entry) || kReadOnlyFiles.count(entry) > 0 || entry == kJournal ||
                         entry == kLock ||
                         std::find(kDataFiles.begin(), kDataFiles.end(), entry) != kDataFiles.end();
      EXPECT_TRUE(known) << where << ": stray file " << entry;
      leftovers += isTemporaryOf(entry) ? 1 : 0;
      journalsLeft += entry == kJournal ? 1 : 0;
    }

    // The next start replays what was left: each group wholly old or new.
    const DriverRun recovered = runDriver(dir, "recover-only");
    ASSERT_EQ(recovered.exitCode, 0) << where << ": the replay failed\n" << recovered.output;
    expectCommittedFiles(stages, n, dataFilesIn(dir), where + ", then replayed");
    for (const std::string& entry : entriesOf(dir)) {
      EXPECT_FALSE(isTemporaryOf(entry)) << where << ": " << entry;
      EXPECT_NE(entry, kJournal) << where;
    }
    if (isImport(scenario.session))
      expectWhollyOldOrNew(old, fresh, dataFilesIn(dir), where + ", then replayed");
    // And the program starts on them and reads the whole history.
    const DriverRun next = runDriver(dir, "startup-only");
    ASSERT_EQ(next.exitCode, 0) << where << ": the next start-up failed\n" << next.output;
    const int draws = lineCount(readBytes(dir / "fsa49.dat"));
    EXPECT_NE(next.output.find("draws " + std::to_string(draws) + "\n"), std::string::npos)
        << where << ": " << next.output;
    // An import: its groups are still wholly old or new after the start-up,
    // and the import run again adds each draw once, with its Superzahl, so
    // that it ends as the unkilled import did.
    if (isImport(scenario.session)) {
      expectWhollyOldOrNew(old, fresh, dataFilesIn(dir), where + ", then started");
      const DriverRun again = runDriver(dir, scenario.session);
      ASSERT_EQ(again.exitCode, 0) << where << ": the import run again failed\n" << again.output;
      for (const std::vector<std::string>& group : kImportGroups)
        for (const std::string& name : group)
          EXPECT_TRUE(lookUp(dataFilesIn(dir), name) == lookUp(fresh, name))
              << where << ", run again: " << name;
    }
    if (::testing::Test::HasFailure()) return;  // the first broken point tells enough
  }
  // Kills between a temporary's creation and its rename leave one behind,
  // and kills inside a group leave its journal.
  EXPECT_GT(leftovers, 0);
  EXPECT_GT(journalsLeft, 0);
  std::printf("kill points tried: %zu (%s)\n", trace.size(), scenario.name);
}

INSTANTIATE_TEST_SUITE_P(
    Killed, EveryGroup,
    ::testing::Values(
        Scenario{"reduction", "ReductionForm", {}, {"parma.dat", "parmb.dat", "redu.dat", "refe.dat"}},
        Scenario{"generation", "GenerationForm", {}, {"parmb.dat", "resu.dat", "comb.dat", "refe.dat"}},
        Scenario{"combined",
                 "ReductionAndGeneration",
                 {},
                 {"parmab.dat", "parmb.dat", "redu.dat", "resu.dat", "comb.dat", "refe.dat"}},
        Scenario{"draws", "TwoDrawsStored", {}, {"fsa49.dat", "datum.dat", "fsa49.bak", "datum.bak"}, true},
        Scenario{"ticket", "TicketStored", {}, {"scheine.dat"}},
        Scenario{"restore-backup", "RestoreFromBackup", {}, {"fsa49.dat", "datum.dat"}},
        Scenario{"restore-initial", "RestoreFromInitialPair", {}, {"fsa49.dat", "datum.dat"}},
        Scenario{"startup-only", "EvaluationFileRestored", {"fsa49.dat"}, {"fsa49.dat"}},
        Scenario{kImport.c_str(),
                 "ImportExtendingTheHistory",
                 {},
                 {"fsa49.dat", "fsa49.zd", "datum.dat", "fsa49.bak", "datum.bak"},
                 false,
                 "07-01-2012\r\n"},
        // The history gets its Superzahl file with the draws since May 2013.
        Scenario{kImportSuperzahl.c_str(),
                 "ImportWithSuperzahlen",
                 {},
                 {"fsa49.dat", "fsa49.sz", "fsa49.zd", "datum.dat", "fsa49.bak", "datum.bak"},
                 false,
                 "27-04-2013\r\n"}),
    [](const ::testing::TestParamInfo<Scenario>& info) { return std::string(info.param.name); });

// Whether the last call that changed something before point `at` was a
// rename (or the removal of a journal after its renames).
bool followsARename(const std::vector<Point>& trace, std::size_t at) {
  for (std::size_t i = at; i-- > 0;) {
    const Point& p = trace[i];
    if (!p.after) continue;
    if (p.call == "rename" || (p.call == "unlink" && p.name == kJournal)) return true;
    if (p.call == "write" || p.call == "open" || p.call == "unlink") return false;
  }
  return false;
}

// A directory sync that fails after a good rename is tried again and never
// reported: the session runs exactly as without the failure, with no prompt
// taking its keys.
TEST(DirectorySync, FailingAfterAGoodRenameIsNeverReportedAsLost) {
  for (const char* session : {"draws", "combined", "restore-backup"}) {
    const fs::path reference = freshCopy(std::string("sync-") + session + "-reference");
    const fs::path traceFile = root() / (std::string("sync-") + session + ".trace");
    const DriverRun clean = runDriver(reference, session, traced(traceFile));
    ASSERT_EQ(clean.exitCode, 0) << clean.output;
    const std::vector<Point> trace = readTrace(traceFile, reference);
    const Files fresh = dataFilesIn(reference);
    int tried = 0;
    for (std::size_t i = 0; i < trace.size(); ++i) {
      const Point& p = trace[i];
      if (p.after || p.call != "fsync" || p.name != "." || !followsARename(trace, i)) continue;
      ++tried;
      const std::string where = std::string(session) + ", sync failing at point " + std::to_string(i + 1);
      const fs::path dir = freshCopy(std::string("sync-") + session);
      const DriverRun run = runDriver(dir, session, syncFailingAt(static_cast<long>(i) + 1));
      EXPECT_EQ(run.exitCode, 0) << where << "\n" << run.output;
      EXPECT_EQ(run.output, clean.output) << where;
      EXPECT_TRUE(dataFilesIn(dir) == fresh) << where;
    }
    EXPECT_GT(tried, 0) << session;
  }
}

bool waitForLockHolder(const fs::path& dir, pid_t holder) {
  for (int i = 0; i < 200; ++i) {
    if (readBytes(dir / kLock).rfind(std::to_string(holder) + " ", 0) == 0) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}

// Two real processes on one directory: the second is refused while the first
// holds it, names the directory and the holder, and changes nothing; once the
// holder is gone (killed: the system releases the lock) a new one works.
TEST(DirectoryLock, ASecondInstanceIsRefusedAndChangesNothing) {
  const fs::path dir = freshCopy("lock");
  const Files before = dataFilesIn(dir);
  const StartedDriver holder = startDriver(dir, "hold");
  ASSERT_TRUE(waitForLockHolder(dir, holder.pid));
  const DriverRun refused = runDriver(dir, "draws");
  EXPECT_EQ(refused.exitCode, 4) << refused.output;
  EXPECT_NE(refused.output.find("Im Verzeichnis " + fs::canonical(dir).string() + " arbeitet schon"),
            std::string::npos)
      << refused.output;
  EXPECT_NE(refused.output.find("(crash_driver, Prozess " + std::to_string(holder.pid) + ")"),
            std::string::npos)
      << refused.output;
  EXPECT_TRUE(dataFilesIn(dir) == before);
  ::kill(holder.pid, SIGKILL);
  EXPECT_TRUE(finishDriver(holder).killed);
  const DriverRun next = runDriver(dir, "draws");
  EXPECT_EQ(next.exitCode, 0) << next.output;
  EXPECT_EQ(lineCount(readBytes(dir / "fsa49.dat")), lineCount(before.at("fsa49.dat")) + 2);
}

// Two instances started together, twenty times: whichever comes second is
// refused or finds the first one's draws; no draw is ever lost.
TEST(DirectoryLock, TwoInstancesRacingToStoreLoseNoDraw) {
  const std::string base = dataFilesIn(baseDirectory()).at("fsa49.dat");
  const std::string twoDraws = " 3  8 17 22 31 40 12 \r\n 1  9 14 27 33 45  2 \r\n";
  int refusals = 0;
  for (int round = 0; round < 20; ++round) {
    const fs::path dir = freshCopy("race");
    const StartedDriver first = startDriver(dir, "draws");
    const StartedDriver second = startDriver(dir, "draws");
    int stored = 0;
    for (const DriverRun& run : {finishDriver(first), finishDriver(second)}) {
      if (run.exitCode == 0) {
        ++stored;
      } else {
        EXPECT_EQ(run.exitCode, 4) << "round " << round << ": " << run.output;
        EXPECT_NE(run.output.find("arbeitet schon ein anderes Programm"), std::string::npos) << run.output;
        ++refusals;
      }
    }
    std::string expected = base;
    for (int i = 0; i < stored; ++i) expected += twoDraws;
    EXPECT_GE(stored, 1) << "round " << round;
    EXPECT_TRUE(readBytes(dir / "fsa49.dat") == expected) << "round " << round << ": " << stored << " stored";
  }
  std::printf("refused in 20 rounds: %d\n", refusals);
}

// Two directories whose history files are links into a third, an instance
// in each started together, twenty times: the lock where the data live lets
// one at a time store, so no draw is lost.
TEST(DirectoryLock, TwoLinkedDirectoriesRacingLoseNoDraw) {
  const std::string base = dataFilesIn(baseDirectory()).at("fsa49.dat");
  const std::string twoDraws = " 3  8 17 22 31 40 12 \r\n 1  9 14 27 33 45  2 \r\n";
  int refusals = 0;
  for (int round = 0; round < 20; ++round) {
    const fs::path shared = freshCopy("linked-history");
    std::vector<fs::path> dirs;
    for (const char* name : {"linked-a", "linked-b"}) {
      const fs::path dir = freshCopy(name);
      for (const char* file : {"fsa49.dat", "datum.dat", "fsa49.bak", "datum.bak"}) {
        fs::remove(dir / file);
        fs::create_symlink(fs::path("..") / "linked-history" / file, dir / file);
      }
      dirs.push_back(dir);
    }
    const StartedDriver first = startDriver(dirs[0], "draws");
    const StartedDriver second = startDriver(dirs[1], "draws");
    int stored = 0;
    for (const DriverRun& run : {finishDriver(first), finishDriver(second)}) {
      if (run.exitCode == 0) {
        ++stored;
      } else {
        EXPECT_EQ(run.exitCode, 4) << "round " << round << ": " << run.output;
        EXPECT_NE(run.output.find("Im Verzeichnis " + fs::canonical(shared).string() + " arbeitet schon"),
                  std::string::npos)
            << run.output;
        ++refusals;
      }
    }
    std::string expected = base;
    for (int i = 0; i < stored; ++i) expected += twoDraws;
    EXPECT_GE(stored, 1) << "round " << round;
    EXPECT_TRUE(readBytes(shared / "fsa49.dat") == expected)
        << "round " << round << ": " << stored << " stored";
  }
  std::printf("refused in 20 rounds: %d\n", refusals);
}

// A lock that cannot be taken refuses the program with a message naming the
// lock file, never lets it run unlocked; only a file system without locks at
// all runs without one.
TEST(DirectoryLock, ALockThatCannotBeTakenRefuses) {
  struct Case {
    std::string failure;
    bool runs;
  };
  for (const Case& c :
       {Case{"open:" + std::to_string(EACCES), false}, Case{"open:" + std::to_string(EIO), false},
        Case{"flock:" + std::to_string(ENOLCK), false}, Case{"flock:" + std::to_string(EOPNOTSUPP), true}}) {
    const fs::path dir = freshCopy("lock-failure");
    const Files before = dataFilesIn(dir);
    DriverOptions options;
    options.failLock = c.failure;
    const DriverRun run = runDriver(dir, "draws", options);
    if (c.runs) {
      EXPECT_EQ(run.exitCode, 0) << c.failure << ": " << run.output;
      continue;
    }
    EXPECT_EQ(run.exitCode, 5) << c.failure << ": " << run.output;
    EXPECT_NE(run.output.find(".lotto49.lock"), std::string::npos) << c.failure << ": " << run.output;
    EXPECT_TRUE(dataFilesIn(dir) == before) << c.failure;
  }
}

}  // namespace

#else

TEST(CrashConsistency, NeedsABuildWithoutSanitizers) {
  GTEST_SKIP() << "the kill points are preloaded, which the sanitizer runtime does not allow";
}

#endif
