// Preloaded into the crash driver: every call that changes a file (creating
// open, write, fsync, fdatasync, syncfs, rename, unlink) is a pair of kill points,
// one just before and one just after the call. With LOTTO49_KILL_AT=n the
// process kills itself with SIGKILL at point n; LOTTO49_TRACE_FILE receives
// one line per point ("n before|after call name"), so a test can tell which
// calls had completed when the process died. With LOTTO49_SNAPSHOT_DIR each
// renamed file is copied there after its rename, named by the point number,
// so the test knows every content a file goes through. With
// LOTTO49_FAIL_AT=n a sync call at point n (a "before" point) is not made
// and fails with EIO, as a disk that cannot sync would. With
// LOTTO49_FAIL_LOCK=open:<errno> the first creating open of a lock file
// fails with that errno; with LOTTO49_FAIL_LOCK=flock:<errno> every flock
// does.
#define _GNU_SOURCE  // NOLINT(bugprone-reserved-identifier): RTLD_NEXT and O_TMPFILE need it
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

static long killAt = -1;
static long failAt = -1;
static long points = 0;
static int traceFd = -1;
static int ready = 0;
static const char *snapshotDir = NULL;
static int failLockOpen = 0;
static int failFlock = 0;

static void *real(const char *name) { return dlsym(RTLD_NEXT, name); }

__attribute__((constructor)) static void setUp(void) {
  const char *at = getenv("LOTTO49_KILL_AT");
  if (at != NULL && *at != '\0') killAt = strtol(at, NULL, 10);
  const char *fail = getenv("LOTTO49_FAIL_AT");
  if (fail != NULL && *fail != '\0') failAt = strtol(fail, NULL, 10);
  const char *trace = getenv("LOTTO49_TRACE_FILE");
  // The raw system call: the trace itself must not be a kill point.
  if (trace != NULL && *trace != '\0')
    traceFd = (int)syscall(SYS_openat, AT_FDCWD, trace, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  snapshotDir = getenv("LOTTO49_SNAPSHOT_DIR");
  const char *lock = getenv("LOTTO49_FAIL_LOCK");
  if (lock != NULL && strncmp(lock, "open:", 5) == 0) failLockOpen = (int)strtol(lock + 5, NULL, 10);
  if (lock != NULL && strncmp(lock, "flock:", 6) == 0) failFlock = (int)strtol(lock + 6, NULL, 10);
  ready = 1;
}

// Raw system calls again: copying is no kill point.
static void snapshot(const char *name) {
  if (snapshotDir == NULL || *snapshotDir == '\0') return;
  char target[4200];
  snprintf(target, sizeof target, "%s/%ld", snapshotDir, points + 1);  // the point after the rename
  int from = (int)syscall(SYS_openat, AT_FDCWD, name, O_RDONLY | O_CLOEXEC);
  int to = (int)syscall(SYS_openat, AT_FDCWD, target, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  char buffer[65536];
  long got;
  while (from >= 0 && to >= 0 && (got = syscall(SYS_read, from, buffer, sizeof buffer)) > 0)
    syscall(SYS_write, to, buffer, (size_t)got);
  if (from >= 0) syscall(SYS_close, from);
  if (to >= 0) syscall(SYS_close, to);
}

__attribute__((destructor)) static void tearDown(void) {
  if (traceFd >= 0) syscall(SYS_close, traceFd);
  traceFd = -1;
}

// Files whose changes matter: regular files and the directory that holds them.
static int counted(int fd) {
  struct stat info;
  if (fstat(fd, &info) != 0) return 0;
  return S_ISREG(info.st_mode) || S_ISDIR(info.st_mode);
}

static void point(const char *when, const char *call, const char *name) {
  if (!ready) return;
  ++points;
  if (traceFd >= 0) {
    char line[4200];
    int n = snprintf(line, sizeof line, "%ld %s %s %s\n", points, when, call, name != NULL ? name : "-");
    if (n > (int)sizeof line - 1) n = (int)sizeof line - 1;
    if (n > 0) syscall(SYS_write, traceFd, line, (size_t)n);
  }
  if (points == killAt) {
    syscall(SYS_kill, (long)getpid(), SIGKILL);
    for (;;) pause();
  }
}

static const char *fdName(int fd, char *buffer, size_t size) {
  char link[64];
  snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
  ssize_t got = readlink(link, buffer, size - 1);
  if (got < 0) return "?";
  buffer[got] = '\0';
  return buffer;
}

ssize_t write(int fd, const void *data, size_t size) {
  static ssize_t (*next)(int, const void *, size_t);
  if (next == NULL) next = (ssize_t(*)(int, const void *, size_t))real("write");
  if (fd == traceFd || !counted(fd)) return next(fd, data, size);
  char name[4096];
  fdName(fd, name, sizeof name);
  point("before", "write", name);
  ssize_t result = next(fd, data, size);
  point("after", "write", name);
  return result;
}

static int syncCall(const char *call, int fd) {
  int (*next)(int) = (int (*)(int))real(call);
  if (!counted(fd)) return next(fd);
  char name[4096];
  fdName(fd, name, sizeof name);
  point("before", call, name);
  if (points == failAt) {
    point("after", call, name);
    errno = EIO;
    return -1;
  }
  int result = next(fd);
  point("after", call, name);
  return result;
}

int fsync(int fd) { return syncCall("fsync", fd); }
int fdatasync(int fd) { return syncCall("fdatasync", fd); }
int syncfs(int fd) { return syncCall("syncfs", fd); }

int rename(const char *from, const char *to) {
  static int (*next)(const char *, const char *);
  if (next == NULL) next = (int (*)(const char *, const char *))real("rename");
  point("before", "rename", to);
  int result = next(from, to);
  if (result == 0) snapshot(to);
  point("after", "rename", to);
  return result;
}

int renameat(int fromDir, const char *from, int toDir, const char *to) {
  static int (*next)(int, const char *, int, const char *);
  if (next == NULL) next = (int (*)(int, const char *, int, const char *))real("renameat");
  point("before", "rename", to);
  int result = next(fromDir, from, toDir, to);
  if (result == 0 && toDir == AT_FDCWD) snapshot(to);
  point("after", "rename", to);
  return result;
}

int renameat2(int fromDir, const char *from, int toDir, const char *to, unsigned flags) {
  static int (*next)(int, const char *, int, const char *, unsigned);
  if (next == NULL) next = (int (*)(int, const char *, int, const char *, unsigned))real("renameat2");
  point("before", "rename", to);
  int result = next(fromDir, from, toDir, to, flags);
  if (result == 0 && toDir == AT_FDCWD) snapshot(to);
  point("after", "rename", to);
  return result;
}

int unlink(const char *name) {
  static int (*next)(const char *);
  if (next == NULL) next = (int (*)(const char *))real("unlink");
  point("before", "unlink", name);
  int result = next(name);
  point("after", "unlink", name);
  return result;
}

int unlinkat(int dir, const char *name, int flags) {
  static int (*next)(int, const char *, int);
  if (next == NULL) next = (int (*)(int, const char *, int))real("unlinkat");
  point("before", "unlink", name);
  int result = next(dir, name, flags);
  point("after", "unlink", name);
  return result;
}

// Only an open that may create a file is a point; reads pass through.
static int openCall(const char *call, int dir, const char *name, int flags, mode_t mode) {
  const size_t length = strlen(name);
  if ((flags & O_CREAT) && failLockOpen != 0 && length >= 13 &&
      strcmp(name + length - 13, ".lotto49.lock") == 0) {
    errno = failLockOpen;
    failLockOpen = 0;
    return -1;
  }
  if (flags & O_CREAT) point("before", "open", name);
  int result;
  if (dir == AT_FDCWD && strcmp(call, "openat") != 0) {
    int (*next)(const char *, int, ...) = (int (*)(const char *, int, ...))real(call);
    result = next(name, flags, mode);
  } else {
    int (*next)(int, const char *, int, ...) = (int (*)(int, const char *, int, ...))real(call);
    result = next(dir, name, flags, mode);
  }
  if (flags & O_CREAT) point("after", "open", name);
  return result;
}

static mode_t modeArgument(int flags, va_list arguments) {
  return (flags & (O_CREAT | O_TMPFILE)) ? (mode_t)va_arg(arguments, int) : 0;
}

int open(const char *name, int flags, ...) {
  va_list arguments;
  va_start(arguments, flags);
  mode_t mode = modeArgument(flags, arguments);
  va_end(arguments);
  return openCall("open", AT_FDCWD, name, flags, mode);
}

int open64(const char *name, int flags, ...) {
  va_list arguments;
  va_start(arguments, flags);
  mode_t mode = modeArgument(flags, arguments);
  va_end(arguments);
  return openCall("open64", AT_FDCWD, name, flags, mode);
}

int openat(int dir, const char *name, int flags, ...) {
  va_list arguments;
  va_start(arguments, flags);
  mode_t mode = modeArgument(flags, arguments);
  va_end(arguments);
  return openCall("openat", dir, name, flags, mode);
}

int flock(int fd, int operation) {
  static int (*next)(int, int);
  if (next == NULL) next = (int (*)(int, int))real("flock");
  if (failFlock != 0) {
    errno = failFlock;
    return -1;
  }
  return next(fd, operation);
}
