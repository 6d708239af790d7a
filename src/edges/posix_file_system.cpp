#include "edges/posix_file_system.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>

#include "formats/file_names.h"

namespace lotto49 {

namespace {

[[noreturn]] void fail(int error, const std::string& name) {
  throw IoError(failureKindForErrno(error), name, std::strerror(error));
}

// Closes a descriptor once, on every path out of a scope.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() { close(); }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }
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

constexpr std::string_view kTemporaryMarker = ".tmp-";

// The pid inside a temporary name, or -1 when the name is not one of ours.
long temporaryOwner(std::string_view name) {
  if (name.size() < 2 || name[0] != '.') return -1;
  const std::size_t marker = name.rfind(kTemporaryMarker);
  if (marker == std::string_view::npos || marker < 2) return -1;
  const std::string_view tail = name.substr(marker + kTemporaryMarker.size());
  const std::size_t dash = tail.find('-');
  if (dash == std::string_view::npos || dash == 0 || dash + 1 == tail.size()) return -1;
  long pid = 0;
  unsigned long n = 0;
  const auto [pidEnd, pidError] = std::from_chars(tail.data(), tail.data() + dash, pid);
  const auto [nEnd, nError] = std::from_chars(tail.data() + dash + 1, tail.data() + tail.size(), n);
  if (pidError != std::errc{} || pidEnd != tail.data() + dash) return -1;
  if (nError != std::errc{} || nEnd != tail.data() + tail.size()) return -1;
  return pid;
}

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

}  // namespace

FailureKind failureKindForErrno(int error) {
  switch (error) {
    case ENOENT: return FailureKind::fileNotFound;
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return FailureKind::diskFull;
    case EROFS:
    case EACCES:
    case EPERM:
    // A directory where the file should be denies access like a protected
    // disk: the user can move it away and repeat.
    case EISDIR: return FailureKind::writeProtected;
    case EIO:
    case ENXIO:
    case ENODEV:
    case EBUSY: return FailureKind::driveNotReady;
    case ENOMEM: return FailureKind::outOfMemory;
    default: return FailureKind::unrecoverable;
  }
}

bool isTemporaryFileName(std::string_view fileName) { return temporaryOwner(fileName) >= 0; }

PosixFileSystem::PosixFileSystem(std::string directory) : directory_(std::move(directory)) {
  if (directory_.empty()) directory_ = ".";
}

std::string PosixFileSystem::path(const std::string& name) const { return directory_ + "/" + name; }

std::string PosixFileSystem::readFile(const std::string& name) {
  Descriptor fd(::open(path(name).c_str(), O_RDONLY | O_CLOEXEC));
  if (fd.get() < 0) fail(errno, name);
  struct stat info {};
  if (::fstat(fd.get(), &info) != 0) fail(errno, name);
  if (S_ISDIR(info.st_mode)) fail(EISDIR, name);

  std::string bytes;
  if (info.st_size > 0) bytes.reserve(static_cast<std::size_t>(info.st_size));
  char buffer[65536];
  for (;;) {
    const ssize_t got = ::read(fd.get(), buffer, sizeof buffer);
    if (got < 0) {
      if (errno == EINTR) continue;
      fail(errno, name);
    }
    if (got == 0) break;
    bytes.append(buffer, static_cast<std::size_t>(got));
  }
  return bytes;
}

void PosixFileSystem::writeFile(const std::string& name, std::string_view bytes) {
  const std::string target = path(name);

  // A read-only file stays protected: renaming over it would bypass that.
  mode_t mode = 0666;
  struct stat info {};
  if (::stat(target.c_str(), &info) == 0) {
    if (S_ISDIR(info.st_mode)) fail(EISDIR, name);
    if (::access(target.c_str(), W_OK) != 0) fail(errno, name);
    mode = info.st_mode & 07777;
  } else if (errno != ENOENT) {
    fail(errno, name);
  }

  const std::string temporaryName =
      "." + name + std::string(kTemporaryMarker) + std::to_string(::getpid()) + "-" + std::to_string(++temporaryCounter_);
  const std::string temporary = path(temporaryName);
  Descriptor fd(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
  if (fd.get() < 0) fail(errno, name);
  try {
    if (mode != 0666 && ::fchmod(fd.get(), mode) != 0) fail(errno, name);
    writeAll(fd.get(), bytes, name);
    if (::fsync(fd.get()) != 0) fail(errno, name);
    if (const int error = fd.close(); error != 0) fail(error, name);
    if (::rename(temporary.c_str(), target.c_str()) != 0) fail(errno, name);
  } catch (...) {
    fd.close();
    ::unlink(temporary.c_str());
    throw;
  }

  // The rename is durable only once the directory is synced. Some file
  // systems cannot sync a directory (EINVAL); the data are in place anyway.
  Descriptor dir(::open(directory_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.get() >= 0 && ::fsync(dir.get()) != 0 && errno != EINVAL && errno != ENOTSUP) {
    fail(errno, name);
  }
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
    const std::string initial = dir + "/" + evaluationInitialName(kSaturdayEvaluationFile);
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
    const long owner = temporaryOwner(entry->d_name);
    if (owner < 0) continue;
    // A temporary of a live process (another instance in this directory, or
    // this one) may be about to be renamed; leave it.
    if (owner == ::getpid() || (owner > 0 && (::kill(static_cast<pid_t>(owner), 0) == 0 || errno == EPERM))) {
      continue;
    }
    ::unlink(path(entry->d_name).c_str());
  }
  ::closedir(dir);
}

}  // namespace lotto49
