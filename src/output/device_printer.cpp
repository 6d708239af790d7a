/*
 * Sends printout bytes to a file, a device or the input of a shell command, and turns system
 * errors into IoError kinds. Opening stores one non-blocking descriptor, plus a child process for
 * a command, and writing and closing work on these. A failed write leaves its bytes and the count
 * already sent in the object; a repeated write resumes from them, and closing takes them as a sign
 * to stay silent. For a command, closing ends its input first and only then waits for the exit
 * status.
 */
#include "output/device_printer.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <thread>

#include "formats/io_error.h"

extern char** environ;

namespace lotto49 {

namespace {

// The shell's exit statuses for a command that was found but could not be run, and for one that
// was not found.
constexpr int kCannotExecute = 126;
constexpr int kCommandNotFound = 127;

[[noreturn]] void fail(FailureKind kind, const std::string& detail) {
  throw IoError(kind, kPrinterDevice, detail);
}

std::string errnoText(int error) { return std::strerror(error); }

FailureKind openFailureKind(int error) {
  switch (error) {
    case ENOENT:
    case ENODEV:
    case ENXIO:
    case ENOTDIR:
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
      return FailureKind::deviceUnavailable;
    case ENOSPC:
      return FailureKind::printerOutOfPaper;
    default:
      return FailureKind::deviceFault;
  }
}

FailureKind writeFailureKind(int error) {
  switch (error) {
    case ENOSPC:  // a USB printer out of paper; never taken for a full disk
    // The command no longer reads. failWrite checks first whether it could not be run at all,
    // which is reported as an unavailable device instead.
    case EPIPE:
      return FailureKind::printerOutOfPaper;
    case ENODEV:
    case ENXIO:
      return FailureKind::deviceUnavailable;
    default:
      return FailureKind::deviceFault;
  }
}

// A write to a pipe whose reader has gone must fail with EPIPE, not kill the
// program; the previous disposition is restored afterwards.
class SigpipeIgnored {
 public:
  // The disposition belongs to the whole process, not to one thread, so it is changed only for the
  // length of a write.
  SigpipeIgnored() {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGPIPE, &ignore, &previous_);
  }
  ~SigpipeIgnored() { sigaction(SIGPIPE, &previous_, nullptr); }
  SigpipeIgnored(const SigpipeIgnored&) = delete;
  SigpipeIgnored& operator=(const SigpipeIgnored&) = delete;

 private:
  struct sigaction previous_ {};
};

std::string_view trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

}  // namespace

PrinterSetting parsePrinterSetting(std::string_view value) {
  PrinterSetting setting;
  const std::string_view text = trimmed(value);
  if (text.empty()) return setting;
  if (text.front() == '|') {
    // Trimmed again behind the bar: " | cat > out.txt " gives "cat > out.txt", and a bar alone
    // leaves the kind at none.
    const std::string_view command = trimmed(text.substr(1));
    if (command.empty()) return setting;
    setting.kind = PrinterSetting::Kind::command;
    setting.target = std::string(command);
    return setting;
  }
  setting.kind = PrinterSetting::Kind::path;
  setting.target = std::string(text);
  return setting;
}

bool executableOnPath(std::string_view name, std::string_view pathList) {
  std::size_t start = 0;
  // The <= lets a trailing colon yield one last empty entry, which stands for the current
  // directory: "/bin:" searches /bin and then ".".
  while (start <= pathList.size()) {
    const std::size_t end = std::min(pathList.find(':', start), pathList.size());
    std::string dir(pathList.substr(start, end - start));
    if (dir.empty()) dir = ".";
    const std::string candidate = dir + "/" + std::string(name);
    struct stat info {};
    // The regular-file check keeps out directories, for which X_OK means only that they may be
    // searched.
    if (::stat(candidate.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
        ::access(candidate.c_str(), X_OK) == 0) {
      return true;
    }
    start = end + 1;
  }
  return false;
}

PrinterSetting printerSettingFromEnvironment(const char* value, const char* pathList) {
  if (value != nullptr) {
    PrinterSetting setting = parsePrinterSetting(value);
    if (setting.kind != PrinterSetting::Kind::none) return setting;
  }
  if (pathList != nullptr && executableOnPath("lp", pathList)) {
    return parsePrinterSetting(std::string("|") + kDefaultPrinterCommand);
  }
  return {};
}

DevicePrinter::DevicePrinter(PrinterSetting setting) : setting_(std::move(setting)) {}

// Closing the descriptor first gives the command its end of input. It then has 200 ms to finish
// before it is stopped, and its status is not reported.
DevicePrinter::~DevicePrinter() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  if (child_ > 0 && !reapChild(std::chrono::milliseconds(200))) stopChild();
}

void DevicePrinter::open() {
  // Opening an open printer keeps the running job; only a fresh open forgets an earlier failed
  // write.
  if (fd_ >= 0) return;
  failurePending_ = false;
  resumeBytes_.clear();
  resumeOffset_ = 0;
  switch (setting_.kind) {
    case PrinterSetting::Kind::none:
      fail(FailureKind::deviceUnavailable, "kein Drucker eingestellt");
    case PrinterSetting::Kind::path:
      openPath();
      return;
    case PrinterSetting::Kind::command:
      openCommand();
      return;
  }
}

void DevicePrinter::openPath() {
  // O_NONBLOCK makes a stalled device answer EAGAIN, so that write can limit its wait with poll.
  int flags = O_WRONLY | O_APPEND | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
  // A missing device must be reported, not replaced by a plain file.
  if (setting_.target.rfind("/dev/", 0) != 0) flags |= O_CREAT;
  const int fd = ::open(setting_.target.c_str(), flags, 0644);
  if (fd < 0) {
    // Saved at once, because building the message may change errno.
    const int error = errno;
    fail(openFailureKind(error), setting_.target + ": " + errnoText(error));
  }
  fd_ = fd;
}

void DevicePrinter::openCommand() {
  int fds[2];
  // Both ends close on exec, while the dup2 copy on standard input stays open. A write end left in
  // the child would keep the command from ever seeing the end of its input.
  if (::pipe2(fds, O_CLOEXEC) != 0) {
    const int error = errno;
    fail(FailureKind::deviceFault, "pipe: " + errnoText(error));
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fds[0], STDIN_FILENO);
  // The command's messages (e.g. a spooler's job number) must not write over
  // the full-screen display.
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t defaults;
  sigemptyset(&defaults);
  // An ignored signal stays ignored across exec, so SIGPIPE is set back to its default for the
  // command.
  sigaddset(&defaults, SIGPIPE);
  posix_spawnattr_setsigdefault(&attributes, &defaults);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);

  // The command is the user's own setting, run as it stands; no file
  // contents ever become part of it.
  std::string shell = "/bin/sh";
  std::string dashC = "-c";
  char* argv[] = {shell.data(), dashC.data(), setting_.target.data(), nullptr};
  pid_t pid = -1;
  const int rc = posix_spawn(&pid, shell.c_str(), &actions, &attributes, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  ::close(fds[0]);
  // posix_spawn returns its error rather than setting errno. An unknown command does not show
  // here, since the shell itself starts; it appears later as exit status 127.
  if (rc != 0) {
    ::close(fds[1]);
    fail(rc == ENOENT || rc == EACCES ? FailureKind::deviceUnavailable : FailureKind::deviceFault,
         "/bin/sh: " + errnoText(rc));
  }
  ::fcntl(fds[1], F_SETFL, ::fcntl(fds[1], F_GETFL) | O_NONBLOCK);
  fd_ = fds[1];
  child_ = pid;
  childEnded_ = false;
  childStatus_ = 0;
}

void DevicePrinter::write(std::string_view bytes) {
  if (fd_ < 0) fail(FailureKind::deviceFault, "Drucker nicht geöffnet");
  // Resumes only when the same bytes come again: if 65536 of 1048576 were sent, the retry starts
  // at offset 65536. Other bytes start at 0.
  std::size_t sent = failurePending_ && bytes == resumeBytes_ ? resumeOffset_ : 0;
  SigpipeIgnored sigpipeIgnored;
  while (sent < bytes.size()) {
    const ssize_t n = ::write(fd_, bytes.data() + sent, bytes.size() - sent);
    if (n > 0) {
      sent += static_cast<std::size_t>(n);
      continue;
    }
    // A write that takes nothing is handled like a full device, so the loop waits in poll instead
    // of spinning.
    const int error = n < 0 ? errno : EAGAIN;
    if (error == EINTR) continue;
    if (error != EAGAIN && error != EWOULDBLOCK) failWrite(error, bytes, sent);
    pollfd waitFor{fd_, POLLOUT, 0};
    // The full timeout applies anew after each accepted part, so it limits a stall and not the
    // length of the whole printout.
    const int ready = ::poll(&waitFor, 1, static_cast<int>(setting_.timeout.count()));
    if (ready == 0) failWrite(ETIMEDOUT, bytes, sent);
    if (ready < 0 && errno != EINTR) failWrite(errno, bytes, sent);
    // Ready, or an error that the next write reports.
  }
  failurePending_ = false;
  resumeBytes_.clear();
  resumeOffset_ = 0;
}

void DevicePrinter::failWrite(int error, std::string_view bytes, std::size_t sent) {
  failurePending_ = true;
  // The whole text is kept, not just the rest, because write compares it with the complete
  // argument of the next call.
  resumeBytes_.assign(bytes);
  resumeOffset_ = sent;
  if (error == ETIMEDOUT) fail(FailureKind::deviceTimeout, "keine Antwort");
  // A broken pipe alone does not tell why the command ended. If its status arrives within 200 ms,
  // 126 or 127 separates a command that could not run from one that stopped early.
  if (error == EPIPE && child_ > 0 && reapChild(std::chrono::milliseconds(200)) && WIFEXITED(childStatus_)) {
    const int code = WEXITSTATUS(childStatus_);
    if (code == kCannotExecute || code == kCommandNotFound) {
      fail(FailureKind::deviceUnavailable, setting_.target + ": Befehl nicht ausführbar");
    }
  }
  fail(writeFailureKind(error), errnoText(error));
}

// Polls with WNOHANG every 5 ms so that the wait can end at the deadline; even a wait of zero asks
// once. After the child is collected, the answer comes from the stored fields, since a second
// waitpid would find no such child.
bool DevicePrinter::reapChild(std::chrono::milliseconds wait) {
  if (child_ <= 0) return false;
  if (childEnded_) return true;
  const auto deadline = std::chrono::steady_clock::now() + wait;
  for (;;) {
    int status = 0;
    const pid_t done = ::waitpid(child_, &status, WNOHANG);
    if (done == child_) {
      childEnded_ = true;
      childStatus_ = status;
      return true;
    }
    if (done < 0 && errno != EINTR) {
      // Not our child any more (reaped elsewhere): nothing to report.
      childEnded_ = true;
      childStatus_ = 0;
      return true;
    }
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

// Needs child_ > 0, because kill with -1 would signal every process the user may signal. The
// command gets 500 ms to obey SIGTERM; after SIGKILL the blocking waitpid collects it so that no
// zombie stays behind.
void DevicePrinter::stopChild() {
  ::kill(child_, SIGTERM);
  if (!reapChild(std::chrono::milliseconds(500))) {
    ::kill(child_, SIGKILL);
    int status = 0;
    while (::waitpid(child_, &status, 0) < 0 && errno == EINTR) {
    }
  }
  child_ = -1;
}

void DevicePrinter::close() {
  if (fd_ < 0) return;
  // After a failed write the output has been given up: the user was told
  // already, so the device is only released.
  const bool quiet = failurePending_;
  failurePending_ = false;
  resumeBytes_.clear();
  resumeOffset_ = 0;
  // Must come before the wait: a command such as cat ends only at the end of its input, so waiting
  // first would run into the timeout.
  const int rc = ::close(fd_);
  const int closeError = rc < 0 ? errno : 0;
  fd_ = -1;

  if (child_ <= 0) {
    if (!quiet && closeError != 0 && closeError != EINTR) {
      fail(writeFailureKind(closeError), errnoText(closeError));
    }
    return;
  }
  const bool ended = reapChild(quiet ? std::chrono::milliseconds(200) : setting_.timeout);
  const int status = childStatus_;
  if (!ended) {
    stopChild();
  } else {
    child_ = -1;
  }
  // Descriptor and child are already released here, so an exception below leaves the printer
  // closed and ready for another open.
  if (quiet) return;
  if (!ended) fail(FailureKind::deviceTimeout, setting_.target + ": keine Antwort");
  if (WIFEXITED(status)) {
    const int code = WEXITSTATUS(status);
    if (code == 0) return;
    if (code == kCannotExecute || code == kCommandNotFound) {
      fail(FailureKind::deviceUnavailable, setting_.target + ": Befehl nicht ausführbar");
    }
    fail(FailureKind::printerOutOfPaper, setting_.target + ": Status " + std::to_string(code));
  }
  // Reached when the command did not exit by itself but was ended by a signal.
  fail(FailureKind::deviceFault, setting_.target + ": abgebrochen");
}

}  // namespace lotto49
