// The replay of a leftover write journal on arbitrary journals, in a sandbox
// data directory beside an "outside" one and a directory that a data file's
// link leads into. Whatever the journal says: nothing outside changes, no
// file that is not the program's changes, and a group is completed only as a
// whole (every file that changed holds the new content its entry names, and
// then every entry's target does).
//
// The first byte steers how the rest becomes a journal, so that the fuzzer
// reaches whole journals with the right checksum and contents:
//   bit 0: append the end line with the right checksum;
//   bit 1: read the entries, put the sandbox's real path for a leading "@"
//          of a path, set each size and hash from the file its temporary
//          names (where there is one), and encode them anew;
//   bit 2: cut the journal at the position the second byte gives.
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "edges/posix_file_system.h"
#include "edges/write_journal.h"
#include "formats/file_names.h"

using namespace lotto49;
namespace fs = std::filesystem;

namespace {

// One sandbox per process, named by its pid; libFuzzer may end a run without
// the exit handlers, so a new process first removes those of ended ones.
const fs::path& sandbox() {
  static const fs::path root = [] {
    const fs::path base = fs::exists("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
    const std::string prefix = "lotto49-journal-fuzz-";
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(base, error)) {
      const std::string name = entry.path().filename().string();
      if (name.rfind(prefix, 0) != 0) continue;
      const long pid = std::strtol(name.c_str() + prefix.size(), nullptr, 10);
      if (pid > 0 && ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH)
        fs::remove_all(entry.path(), error);
    }
    const fs::path dir = base / (prefix + std::to_string(::getpid()));
    fs::remove_all(dir, error);
    fs::create_directories(dir);
    std::atexit([] { fs::remove_all(sandbox()); });
    return dir;
  }();
  return root;
}

void put(const fs::path& file, std::string_view bytes) { std::ofstream(file, std::ios::binary) << bytes; }

std::string contents(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// Every entry below `root`, links and special files by their kind.
std::map<std::string, std::string> treeOf(const fs::path& root) {
  std::map<std::string, std::string> tree;
  std::error_code error;
  for (fs::recursive_directory_iterator it(root, error), end; it != end; it.increment(error)) {
    const fs::file_status status = fs::symlink_status(it->path());
    std::string& what = tree[fs::relative(it->path(), root).string()];
    if (fs::is_symlink(status)) {
      what = "link " + fs::read_symlink(it->path()).string();
    } else if (fs::is_regular_file(status)) {
      what = "file " + contents(it->path());
    } else {
      what = fs::is_directory(status) ? "directory" : "special";
    }
  }
  return tree;
}

// The data directory as a start finds it after a process 7 was interrupted.
void seed(const fs::path& data, const fs::path& outside, const fs::path& shared) {
  fs::remove_all(sandbox());
  for (const fs::path& d : {data, outside, shared}) fs::create_directories(d);
  put(data / "fsa49.dat", "draws old");
  put(data / "datum.dat", "date old");
  put(data / "notes.txt", "mine");
  put(outside / "victim", "outside old");
  put(outside / "fsa49.dat", "outside draws");
  put(shared / "fsa49.sz", "sz old");
  fs::create_symlink("../shared/fsa49.sz", data / "fsa49.sz");
  fs::create_symlink(outside / "victim", data / "fsa49.bak");
  put(data / temporaryFileName("fsa49.dat", 7, 1), "draws new");
  put(data / temporaryFileName("datum.dat", 7, 2), "date new");
  put(shared / temporaryFileName("fsa49.sz", 7, 3), "sz new");
  put(data / temporaryFileName("notes.txt", 7, 4), "planted");
  put(outside / temporaryFileName("victim", 7, 5), "planted");
  fs::create_symlink(outside / "victim", data / temporaryFileName("parma.dat", 7, 6));
  ::mkfifo((data / temporaryFileName("refe.dat", 7, 7)).c_str(), 0600);
}

std::string journalFrom(std::string_view input, const fs::path& data) {
  if (input.empty()) return {};
  const unsigned char mode = static_cast<unsigned char>(input[0]);
  input.remove_prefix(1);
  std::size_t cut = std::string::npos;
  if ((mode & 4) != 0 && !input.empty()) {
    cut = static_cast<unsigned char>(input[0]);
    input.remove_prefix(1);
  }
  std::string journal(input);
  if ((mode & 2) != 0) {
    std::vector<JournalEntry> entries = parseJournal(journal).entries;
    const std::string root = fs::canonical(sandbox()).string();
    for (JournalEntry& entry : entries) {
      for (std::string* path : {&entry.temporary, &entry.target}) {
        if (path->starts_with('@')) path->replace(0, 1, root);
      }
      if (entry.temporary.find('\0') != std::string::npos) continue;
      const fs::path temporary =
          entry.temporary.starts_with('/') ? fs::path(entry.temporary) : data / entry.temporary;
      std::error_code error;
      if (!fs::is_regular_file(fs::symlink_status(temporary, error))) continue;
      const std::string bytes = contents(temporary);
      entry.size = bytes.size();
      entry.hash = contentHash(bytes);
    }
    journal = encodeJournal(entries);
  } else if ((mode & 1) != 0) {
    char sum[17];
    std::snprintf(sum, sizeof sum, "%016llx", static_cast<unsigned long long>(contentHash(journal)));
    journal += std::string("end ") + sum + "\n";
  }
  if (cut < journal.size()) journal.resize(cut);
  return journal;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  const fs::path data = sandbox() / "data";
  const fs::path outside = sandbox() / "outside";
  const fs::path shared = sandbox() / "shared";
  seed(data, outside, shared);
  const std::string journal = journalFrom(std::string_view(reinterpret_cast<const char*>(bytes), size), data);
  put(data / kWriteJournalFile, journal);

  const auto outsideBefore = treeOf(outside);
  auto dataBefore = treeOf(data);
  auto sharedBefore = treeOf(shared);
  try {
    PosixFileSystem(data.string()).recoverInterruptedWrites();
  } catch (...) {
    __builtin_trap();  // a journal never stops a start
  }
  if (treeOf(outside) != outsideBefore) __builtin_trap();

  // The program's files that may change, by where they lie; anything else
  // (bar temporaries and the journal) must stay.
  const std::string szTarget = fs::canonical(shared).string() + "/fsa49.sz";
  const std::map<std::string, fs::path> targets = {
      {"fsa49.dat", data / "fsa49.dat"}, {"datum.dat", data / "datum.dat"}, {szTarget, shared / "fsa49.sz"}};
  auto dataAfter = treeOf(data);
  auto sharedAfter = treeOf(shared);
  for (auto* tree : {&dataBefore, &dataAfter, &sharedBefore, &sharedAfter}) {
    for (auto it = tree->begin(); it != tree->end();) {
      const std::string name = fs::path(it->first).filename().string();
      const bool mayChange = isTemporaryFileName(name) || name == kWriteJournalFile ||
                             name == kSetAsideJournalFile || it->first == "fsa49.dat" ||
                             it->first == "datum.dat" || name == "fsa49.sz";
      it = mayChange ? tree->erase(it) : std::next(it);
    }
  }
  if (dataAfter != dataBefore || sharedAfter != sharedBefore) __builtin_trap();
  if (fs::is_symlink(fs::symlink_status(data / "fsa49.sz")) != true) __builtin_trap();

  bool changed = false;
  for (const auto& [name, file] : targets) {
    (void)name;
    const std::string now = contents(file);
    if (now != "draws old" && now != "date old" && now != "sz old") changed = true;
  }
  if (changed) {
    const ParsedJournal parsed = parseJournal(journal);
    if (!parsed.complete) __builtin_trap();
    for (const JournalEntry& entry : parsed.entries) {
      const auto target = targets.find(entry.target);
      if (target == targets.end()) __builtin_trap();
      const std::string now = contents(target->second);
      if (now.size() != entry.size || contentHash(now) != entry.hash) __builtin_trap();
    }
  }
  return 0;
}
