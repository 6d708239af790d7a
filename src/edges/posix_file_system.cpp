#include "edges/posix_file_system.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <optional>
#include <set>
#include <thread>

#include "edges/write_journal.h"
#include "formats/edition.h"
#include "formats/file_names.h"
#include "formats/read_limits.h"

namespace lotto49 {

namespace {

std::atomic<long> flushes{0};
void countFlush() { flushes.fetch_add(1, std::memory_order_relaxed); }

[[noreturn]] void fail(int error, const std::string& name) {
  if (error == EISDIR) throw IoError(FailureKind::notRegularFile, name, "ein Verzeichnis", error);
  throw IoError(failureKindForErrno(error), name, {}, error);
}

[[noreturn]] void notRegular(mode_t mode, const std::string& name) {
  throw IoError(FailureKind::notRegularFile, name, fileKindText(mode));
}

// Closes a descriptor once, on every path out of a scope.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() { close(); }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }
  int release() {
    const int fd = fd_;
    fd_ = -1;
    return fd;
  }
  void reset(int fd) {
    close();
    fd_ = fd;
  }
  // Returns 0 or the errno of a failed close (which can report a lost write).
  int close() {
    if (fd_ < 0) return 0;
    const int result = ::close(fd_);
    fd_ = -1;
    return result == 0 ? 0 : errno;
  }

 private:
  int fd_;
};

void writeAll(int fd, std::string_view bytes, const std::string& name) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      fail(errno, name);
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
}

std::string parentOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

std::string baseNameOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The file a path names once every symbolic link is followed; it need not
// exist (a link may point to a file yet to be written).
std::string followLinks(const std::string& path, const std::string& name) {
  std::string current = path;
  for (int hops = 0; hops < 40; ++hops) {
    struct stat info {};
    if (::lstat(current.c_str(), &info) != 0) {
      if (errno == ENOENT) return current;
      fail(errno, name);
    }
    if (!S_ISLNK(info.st_mode)) return current;
    char link[PATH_MAX];
    const ssize_t length = ::readlink(current.c_str(), link, sizeof link - 1);
    if (length < 0) fail(errno, name);
    const std::string points(link, static_cast<std::size_t>(length));
    if (!points.empty() && points[0] == '/') {
      current = points;
    } else {
      current = parentOf(current).append("/").append(points);
    }
  }
  fail(ELOOP, name);
}

// The bytes of a plain file (no link) of exactly `size` bytes, else nullopt.
std::optional<std::string> contentOfSize(const std::string& path, std::uint64_t size) {
  Descriptor fd(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
  if (fd.get() < 0) return std::nullopt;
  struct stat info {};
  if (::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
  if (static_cast<std::uint64_t>(info.st_size) != size) return std::nullopt;
  std::string bytes(static_cast<std::size_t>(size), '\0');
  std::size_t got = 0;
  while (got < bytes.size()) {
    const ssize_t n = ::read(fd.get(), bytes.data() + got, bytes.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return std::nullopt;
    got += static_cast<std::size_t>(n);
  }
  return bytes;
}

// Where a write of `path` lands: the path itself when it is no link, else the
// file its links lead to, by the real path of its directory (absolute, with
// no "." or ".." and no link left in it), as the journal names it.
std::string resolvedTarget(const std::string& path, const std::string& name) {
  std::string followed = followLinks(path, name);
  if (followed == path) return path;
  char resolved[PATH_MAX];
  if (::realpath(parentOf(followed).c_str(), resolved) == nullptr) return followed;
  const std::string directory = resolved;
  return (directory == "/" ? std::string() : directory) + "/" + baseNameOf(followed);
}

// What stands under a journal's path: missing, a plain file of this user
// with the entry's new content, or anything else (`temporary`: only a plain
// file of this user counts; a target that is no plain file is notFile).
Found findEntryFile(const std::string& path, const JournalEntry& entry, bool temporary) {
  struct stat info {};
  if (::lstat(path.c_str(), &info) != 0) return errno == ENOENT ? Found::missing : Found::other;
  if (!S_ISREG(info.st_mode)) return temporary ? Found::other : Found::notFile;
  if (temporary && info.st_uid != ::geteuid()) return Found::other;
  if (static_cast<std::uint64_t>(info.st_size) != entry.size) return Found::other;
  const std::optional<std::string> bytes = contentOfSize(path, entry.size);
  return bytes && contentHash(*bytes) == entry.hash ? Found::newContent : Found::other;
}

// The directory may be changed by this process (its effective ids).
bool directoryWritable(const std::string& directory) {
  return ::faccessat(AT_FDCWD, directory.c_str(), W_OK, AT_EACCESS) == 0;
}

// 0, or the errno of a directory sync that failed. Some file systems cannot
// sync a directory at all (EINVAL, ENOTSUP); their renames are as durable as
// they get.
int syncDirectory(const std::string& directory) {
  Descriptor dir(::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.get() < 0) return errno;
  countFlush();
  if (::fsync(dir.get()) == 0 || errno == EINVAL || errno == ENOTSUP) return 0;
  return errno;
}

// The file systems of a group's directories, each by one open descriptor.
// Opened before anything of the group is written, so that a write-back
// error of a temporary written after the open is reported by syncfs.
class FileSystemSync {
 public:
  FileSystemSync(const std::set<std::string>& directories, const std::string& name) {
    std::set<dev_t> devices;
    for (const std::string& directory : directories) {
      Descriptor dir(::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
      if (dir.get() < 0) fail(errno, name);
      struct stat info {};
      if (::fstat(dir.get(), &info) != 0) fail(errno, name);
      if (devices.insert(info.st_dev).second) fds_.push_back(dir.release());
    }
  }
  ~FileSystemSync() {
    for (const int fd : fds_) ::close(fd);
  }
  FileSystemSync(const FileSystemSync&) = delete;
  FileSystemSync& operator=(const FileSystemSync&) = delete;
  // One flush of each file system: every content and every name written
  // there so far is on the disk when it returns.
  void sync(const std::string& name) const {
    for (const int fd : fds_) {
      countFlush();
      if (::syncfs(fd) != 0) fail(errno, name);
    }
  }

 private:
  std::vector<int> fds_;
};

// After a good rename the new contents are in place: a failing sync is tried
// a few more times and then let be, never reported as a lost write.
void syncAfterRename(const std::string& directory) {
  for (const int pause : {0, 1, 10, 100}) {
    if (pause > 0) std::this_thread::sleep_for(std::chrono::milliseconds(pause));
    if (syncDirectory(directory) == 0) return;
  }
}

LockHolder parseLockHolder(std::string_view text) {
  LockHolder holder;
  const std::size_t end = std::min(text.find('\n'), text.size());
  text = text.substr(0, end);
  const auto [after, error] = std::from_chars(text.data(), text.data() + text.size(), holder.pid);
  if (error != std::errc{} || holder.pid < 0) return {};
  const std::size_t consumed = static_cast<std::size_t>(after - text.data());
  if (consumed < text.size() && text[consumed] == ' ')
    holder.program = std::string(text.substr(consumed + 1, 64));
  return holder;
}

std::string absoluteDirectory(const std::string& directory) {
  char resolved[PATH_MAX];
  if (::realpath(directory.c_str(), resolved) != nullptr) return resolved;
  return directory;
}

}  // namespace

FailureKind failureKindForErrno(int error) {
  switch (error) {
    case ENOENT:
      return FailureKind::fileNotFound;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return FailureKind::diskFull;
    case EROFS:
    case EACCES:
    case EPERM:
      return FailureKind::writeProtected;
    // A directory where a file should be is no protected disk: it is named
    // for what it is, and the user can move it away and repeat.
    case EISDIR:
      return FailureKind::notRegularFile;
    case EIO:
    case ENXIO:
    case ENODEV:
    case EBUSY:
      return FailureKind::driveNotReady;
    case ENOMEM:
      return FailureKind::outOfMemory;
    default:
      return FailureKind::unrecoverable;
  }
}

std::string errnoDescription(int error) {
  return germanDescription(IoError(failureKindForErrno(error), "", "", error));
}

std::string fileKindText(mode_t mode) {
  if (S_ISDIR(mode)) return "ein Verzeichnis";
  if (S_ISFIFO(mode)) return "eine benannte Pipe (FIFO)";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "eine Gerätedatei";
  if (S_ISSOCK(mode)) return "ein Socket";
  return "keine normale Datei";
}

PosixFileSystem::PosixFileSystem(std::string directory) : directory_(std::move(directory)) {
  if (directory_.empty()) directory_ = ".";
}

PosixFileSystem::~PosixFileSystem() {
  for (const int fd : lockFds_) ::close(fd);
}

std::string PosixFileSystem::path(const std::string& name) const { return directory_ + "/" + name; }

std::string PosixFileSystem::journalForm(const std::string& path) const {
  const std::string prefix = directory_ + "/";
  return path.rfind(prefix, 0) == 0 ? path.substr(prefix.size()) : path;
}

std::string PosixFileSystem::fromJournalForm(const std::string& stored) const {
  return !stored.empty() && stored[0] == '/' ? stored : path(stored);
}

std::string PosixFileSystem::readFile(const std::string& name) {
  // What the name stands for is looked at before anything is opened: a FIFO
  // or a device would block the open or the read, or never end.
  const std::string file = path(name);
  struct stat info {};
  if (::stat(file.c_str(), &info) != 0) fail(errno, name);
  if (!S_ISREG(info.st_mode)) notRegular(info.st_mode, name);
  const std::size_t limit = readLimit(name);
  if (static_cast<std::uint64_t>(info.st_size) > limit) {
    throw IoError(FailureKind::malformed, name, readLimitDetail(limit));
  }
  // Not blocking all the same, should the file be swapped in between.
  Descriptor fd(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
  if (fd.get() < 0) fail(errno, name);
  if (::fstat(fd.get(), &info) != 0) fail(errno, name);
  if (!S_ISREG(info.st_mode)) notRegular(info.st_mode, name);

  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(info.st_size));
  char buffer[65536];
  for (;;) {
    const ssize_t got = ::read(fd.get(), buffer, sizeof buffer);
    if (got < 0) {
      if (errno == EINTR) continue;
      fail(errno, name);
    }
    if (got == 0) break;
    bytes.append(buffer, static_cast<std::size_t>(got));
    if (bytes.size() > limit) throw IoError(FailureKind::malformed, name, readLimitDetail(limit));
  }
  return bytes;
}

PosixFileSystem::Target PosixFileSystem::targetOf(const std::string& name) {
  Target target;
  target.path = resolvedTarget(path(name), name);
  target.directory = parentOf(target.path);
  struct stat info {};
  if (::stat(target.path.c_str(), &info) == 0) {
    if (!S_ISREG(info.st_mode)) notRegular(info.st_mode, name);
    // A read-only file stays protected: renaming over it would bypass that.
    if (::access(target.path.c_str(), W_OK) != 0) fail(errno, name);
    target.mode = info.st_mode & 07777;
  } else if (errno != ENOENT) {
    fail(errno, name);
  }
  return target;
}

std::string PosixFileSystem::writeTemporary(const Target& target, std::string_view bytes,
                                            const std::string& name, bool flush) {
  std::string temporary =
      target.directory + "/" + temporaryFileName(baseNameOf(target.path), ::getpid(), ++temporaryCounter_);
  Descriptor fd(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
  if (fd.get() < 0) fail(errno, name);
  try {
    if (target.mode != 0666 && ::fchmod(fd.get(), target.mode) != 0) fail(errno, name);
    writeAll(fd.get(), bytes, name);
    if (flush) {
      countFlush();
      if (::fdatasync(fd.get()) != 0) fail(errno, name);
    }
    if (const int error = fd.close(); error != 0) fail(error, name);
  } catch (...) {
    fd.close();
    ::unlink(temporary.c_str());
    throw;
  }
  return temporary;
}

void PosixFileSystem::writeFile(const std::string& name, std::string_view bytes) {
  const Target target = targetOf(name);
  const std::string temporary = writeTemporary(target, bytes, name, true);
  if (::rename(temporary.c_str(), target.path.c_str()) != 0) {
    const int error = errno;
    ::unlink(temporary.c_str());
    fail(error, name);
  }
  syncAfterRename(target.directory);
}

void PosixFileSystem::writeFiles(const std::vector<FileBytes>& group) {
  if (group.empty()) return;
  // A group an earlier call could not finish goes first (a journal that
  // cannot be completed is set aside, as at a start).
  (void)finishJournal(false);

  std::vector<Target> targets;
  targets.reserve(group.size());
  for (const FileBytes& file : group) targets.push_back(targetOf(file.name));
  std::vector<std::string> temporaries;
  std::set<std::string> directories;
  for (const Target& target : targets) directories.insert(target.directory);
  const std::string journal = path(kWriteJournalFile);
  const auto discard = [&] {
    ::unlink(journal.c_str());
    for (const std::string& temporary : temporaries) ::unlink(temporary.c_str());
  };
  try {
    const FileSystemSync temporariesSync(directories, group.front().name);
    const FileSystemSync journalSync({directory_}, kWriteJournalFile);
    std::vector<JournalEntry> entries;
    for (std::size_t i = 0; i < group.size(); ++i) {
      temporaries.push_back(writeTemporary(targets[i], group[i].bytes, group[i].name, false));
      entries.push_back({journalForm(temporaries.back()), journalForm(targets[i].path), group[i].bytes.size(),
                         contentHash(group[i].bytes)});
    }
    // The temporaries, their contents and names, are on the disk before the
    // journal names them: one flush of each file system they are on.
    temporariesSync.sync(group.front().name);
    Descriptor fd(::open(journal.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0644));
    if (fd.get() < 0) fail(errno, kWriteJournalFile);
    writeAll(fd.get(), encodeJournal(entries), kWriteJournalFile);
    if (const int error = fd.close(); error != 0) fail(error, kWriteJournalFile);
    // The journal's content and name: from here on the group counts as written.
    journalSync.sync(kWriteJournalFile);
  } catch (...) {
    discard();
    throw;
  }

  // A failed rename leaves the journal for the next call or start to
  // complete.
  for (std::size_t i = 0; i < group.size(); ++i) {
    if (::rename(temporaries[i].c_str(), targets[i].path.c_str()) != 0) {
      IoError error(failureKindForErrno(errno), group[i].name, {}, errno);
      error.completedLater = true;
      throw error;
    }
  }
  // The renames are on the disk before the journal goes. Its removal needs
  // no flush of its own: a journal that comes back after a power cut finds
  // every member done and is removed at the next start (and the next group's
  // flush of this directory, or a write's sync of it, takes the removal along).
  for (const std::string& directory : directories) syncAfterRename(directory);
  ::unlink(journal.c_str());
}

long PosixFileSystem::flushCount() { return flushes.load(std::memory_order_relaxed); }

AllowedTargets PosixFileSystem::allowedTargets() {
  AllowedTargets allowed;
  for (const std::string& name : dataFileNames()) {
    try {
      allowed[journalForm(resolvedTarget(path(name), name))] = name;
    } catch (const IoError&) {
      // A link that leads nowhere (a loop) names no target.
    }
  }
  return allowed;
}

RecoveryReport PosixFileSystem::finishJournal(bool atStart) {
  RecoveryReport report;
  const std::string journal = path(kWriteJournalFile);
  const auto setAside = [&](std::string reason) {
    report.setAsideReason = std::move(reason);
    // Kept for inspection under a name no start replays; should even that
    // fail, it goes, so that it blocks no later start.
    if (::rename(journal.c_str(), path(kSetAsideJournalFile).c_str()) != 0) ::unlink(journal.c_str());
    syncAfterRename(directory_);
    return report;
  };
  struct stat info {};
  if (::lstat(journal.c_str(), &info) != 0) {
    if (errno == ENOENT) return report;
    return setAside("nicht lesbar");
  }
  // Only a plain file of a sane size can be a journal this program wrote.
  if (S_ISLNK(info.st_mode)) return setAside("ein symbolischer Link");
  if (!S_ISREG(info.st_mode)) return setAside(fileKindText(info.st_mode));
  if (static_cast<std::uint64_t>(info.st_size) > readLimit(kWriteJournalFile)) return setAside("zu groß");
  const std::optional<std::string> bytes = contentOfSize(journal, static_cast<std::uint64_t>(info.st_size));
  if (!bytes) return setAside("nicht lesbar");
  const ParsedJournal parsed = parseJournal(*bytes);
  const AllowedTargets allowed = allowedTargets();
  std::set<std::string> targets;
  for (const JournalEntry& entry : parsed.entries) {
    // An entry is acted on only when it names what this program writes, each
    // target once.
    if (!entryNamesAllowed(entry, allowed) || !targets.insert(entry.target).second) {
      return setAside("nennt eine fremde Datei");
    }
  }
  std::set<std::string> directories{directory_};
  if (!parsed.complete) {
    // The group was never written: its temporaries go, every file stays old.
    for (const JournalEntry& entry : parsed.entries) ::unlink(fromJournalForm(entry.temporary).c_str());
    ::unlink(journal.c_str());
    syncAfterRename(directory_);
    return report;
  }
  std::vector<EntryFindings> findings;
  for (const JournalEntry& entry : parsed.entries) {
    findings.push_back({findEntryFile(fromJournalForm(entry.temporary), entry, true),
                        findEntryFile(fromJournalForm(entry.target), entry, false)});
  }
  const ReplayDecision decision = decideReplay(findings);
  if (!decision.complete) return setAside(decision.refusal);
  for (const std::size_t i : decision.pending) {
    const JournalEntry& entry = parsed.entries[i];
    const std::string target = fromJournalForm(entry.target);
    if (::rename(fromJournalForm(entry.temporary).c_str(), target.c_str()) != 0) {
      if (!atStart) {
        IoError error(failureKindForErrno(errno), allowed.at(entry.target), {}, errno);
        error.completedLater = true;
        throw error;
      }
      report.filesUnchanged = i == decision.pending.front();
      return setAside("Umbenennen gescheitert: " + errnoDescription(errno));
    }
    directories.insert(parentOf(target));
  }
  // The group is whole now: every member of it is named.
  if (!decision.pending.empty()) {
    for (const JournalEntry& entry : parsed.entries) report.completed.push_back(allowed.at(entry.target));
  }
  for (const std::string& directory : directories) syncAfterRename(directory);
  ::unlink(journal.c_str());
  syncAfterRename(directory_);
  return report;
}

RecoveryReport PosixFileSystem::recoverInterruptedWrites() {
  RecoveryReport report = finishJournal(true);
  removeStaleTemporaries();
  return report;
}

namespace {

enum class LockState { taken, busy, notNeeded };

// Takes the lock of one directory (its descriptor to `fd`), or tells who
// holds it. Refuses (IoError) whenever the lock can neither be taken nor
// shown to be unneeded: the program never runs unlocked by accident.
LockState lockOne(const std::string& directory, const std::string& program, int& fd, LockHolder& holder) {
  const std::string file = directory + "/" + kLockFile;
  constexpr int kFlags = O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY;
  bool writable = true;
  Descriptor lock(::open(file.c_str(), O_RDWR | O_CREAT | kFlags, 0644));
  if (lock.get() < 0 && (errno == EACCES || errno == EROFS || errno == EPERM) &&
      !directoryWritable(directory)) {
    // A directory this process may not change: a lock file someone else
    // made is still honoured; without one there is nothing to protect.
    writable = false;
    lock.reset(::open(file.c_str(), O_RDONLY | kFlags));
    if (lock.get() < 0 && errno == ENOENT) return LockState::notNeeded;
  }
  if (lock.get() < 0) {
    if (errno == ELOOP) throw IoError(FailureKind::notRegularFile, kLockFile, "ein symbolischer Link");
    fail(errno, kLockFile);
  }
  struct stat info {};
  if (::fstat(lock.get(), &info) != 0) fail(errno, kLockFile);
  if (!S_ISREG(info.st_mode)) notRegular(info.st_mode, kLockFile);

  int rc = 0;
  while ((rc = ::flock(lock.get(), LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
  }
  if (rc != 0 && errno == EWOULDBLOCK) {
    char text[128];
    const ssize_t got = ::pread(lock.get(), text, sizeof text, 0);
    if (got > 0) holder = parseLockHolder(std::string_view(text, static_cast<std::size_t>(got)));
    return LockState::busy;
  }
  // A file system that has no locks at all has nobody to coordinate with;
  // any other failure (ENOLCK included) refuses.
  // (ENOTSUP is the same value as EOPNOTSUPP here.)
  if (rc != 0 && errno != EOPNOTSUPP) fail(errno, kLockFile);
  if (rc == 0 && writable && ::ftruncate(lock.get(), 0) == 0) {
    const std::string text = std::to_string(::getpid()) + " " + program + "\n";
    const ssize_t written = ::pwrite(lock.get(), text.data(), text.size(), 0);
    (void)written;  // only a help for the message of a second instance
  }
  fd = lock.release();
  return LockState::taken;
}

}  // namespace

std::vector<std::string> PosixFileSystem::dataDirectories() {
  std::vector<std::string> directories{absoluteDirectory(directory_)};
  std::set<std::string> linked;
  for (const std::string& name : dataFileNames()) {
    try {
      const std::string target = resolvedTarget(path(name), name);
      if (target != path(name)) linked.insert(absoluteDirectory(parentOf(target)));
    } catch (const IoError&) {
      // A link that leads nowhere: nothing there to lock.
    }
  }
  for (const std::string& directory : linked) {
    if (directory != directories.front()) directories.push_back(directory);
  }
  return directories;
}

DirectoryLock PosixFileSystem::lockDirectory(const std::string& program) {
  DirectoryLock result;
  result.directory = absoluteDirectory(directory_);
  if (locked_) {
    result.taken = true;
    return result;
  }
  std::vector<int> taken;
  const auto release = [&] {
    for (const int fd : taken) ::close(fd);
  };
  try {
    for (const std::string& directory : dataDirectories()) {
      int fd = -1;
      const LockState state = lockOne(directory, program, fd, result.holder);
      if (state == LockState::busy) {
        release();
        result.directory = directory;
        return result;
      }
      if (state == LockState::taken) taken.push_back(fd);
    }
  } catch (...) {
    release();
    throw;
  }
  lockFds_ = std::move(taken);
  locked_ = true;
  result.taken = true;
  return result;
}

std::string PosixFileSystem::installedDataDirectory() {
  char exe[4096];
  const ssize_t length = ::readlink("/proc/self/exe", exe, sizeof exe - 1);
  if (length > 0) {
    std::string dir(exe, static_cast<std::size_t>(length));
    // <prefix>/bin/lotto49 -> <prefix>/share/lotto49
    for (int up = 0; up < 2 && dir.find('/') != std::string::npos; ++up) dir.erase(dir.rfind('/'));
    dir += "/share/lotto49";
    struct stat info {};
    const std::string initial = dir + "/" + Edition::saturday.initialFile();
    if (::stat(initial.c_str(), &info) == 0) return dir;
  }
  return FileSystem::installedDataDirectory();
}

bool PosixFileSystem::exists(const std::string& name) {
  struct stat info {};
  if (::stat(path(name).c_str(), &info) == 0) return true;
  if (errno == ENOENT) return false;
  fail(errno, name);
}

void PosixFileSystem::removeStaleTemporaries() {
  // Best effort: a temporary that cannot be removed is ignored like any other
  // file that no reader asks for.
  DIR* dir = ::opendir(directory_.c_str());
  if (dir == nullptr) return;
  while (const dirent* entry = ::readdir(dir)) {
    const std::optional<long> owner = temporaryOwner(entry->d_name);
    if (!owner) continue;
    // A temporary of a live process (this one, or an older program that
    // takes no lock) may be about to be renamed; leave it.
    if (*owner == ::getpid() ||
        (*owner > 0 && (::kill(static_cast<pid_t>(*owner), 0) == 0 || errno == EPERM))) {
      continue;
    }
    ::unlink(path(entry->d_name).c_str());
  }
  ::closedir(dir);
}

}  // namespace lotto49
