#pragma once
// The real FileSystem: files in one directory of the POSIX file system.
//
// A whole-file write goes to a temporary file beside the file
// (".<name>.tmp-<pid>-<n>", in the directory a symbolic link points into),
// is flushed with fdatasync and renamed over the old file, and the directory
// is synced, so a crash or a full disk leaves either the old or the new
// contents, never a torn or empty file. A failed write (the flush included)
// removes its temporary file. A group write adds the intent journal of
// edges/write_journal.h between the temporaries and the renames; it flushes
// all its temporaries with one syncfs of each file system, then the journal
// with one more (doc/write-journal.md).
// Once a rename is done, a directory sync that fails is tried again and then
// let be: the new contents are in place, and the write is not reported as
// failed.
//
// The lock is an flock on ".lotto49.lock" in the directory, and in every
// directory a data file's symbolic link leads into, so that two directories
// linked to one history exclude each other; the file holds "<pid> <program>"
// of the holder, for the refusal of a second instance.
#include <sys/types.h>

#include <string>
#include <string_view>
#include <vector>

#include "edges/file_system.h"
#include "formats/io_error.h"

namespace lotto49 {

// How an errno value is reported: ENOENT file not found, ENOSPC/EDQUOT/EFBIG
// disk full, EROFS/EACCES/EPERM write-protected, EIO/ENXIO/ENODEV/EBUSY drive
// not ready, EISDIR not a regular file, ENOMEM out of memory, anything else
// unrecoverable.
FailureKind failureKindForErrno(int error);
// The German text of an errno value for a message that names its file
// itself, the system's own words in brackets: "Datei nicht vorhanden [No
// such file or directory]".
std::string errnoDescription(int error);

// What stands in a data file's place, in German ("ein Verzeichnis").
std::string fileKindText(mode_t mode);

class PosixFileSystem : public FileSystem {
 public:
  // Names are taken relative to `directory`.
  explicit PosixFileSystem(std::string directory = ".");
  ~PosixFileSystem() override;
  PosixFileSystem(const PosixFileSystem&) = delete;
  PosixFileSystem& operator=(const PosixFileSystem&) = delete;

  std::string readFile(const std::string& name) override;
  void writeFile(const std::string& name, std::string_view bytes) override;
  void writeFiles(const std::vector<FileBytes>& group) override;
  bool exists(const std::string& name) override;
  DirectoryLock lockDirectory(const std::string& program) override;
  RecoveryReport recoverInterruptedWrites() override;
  // share/lotto49 beside the program's bin directory when it holds the
  // initial pair (a package under /usr, a build installed under /usr/local),
  // else the directory the build was configured for.
  std::string installedDataDirectory() override;

  // Removes the temporaries of processes that no longer run (the second
  // half of recoverInterruptedWrites).
  void removeStaleTemporaries();

  // How many flushes (fdatasync, fsync of a directory, syncfs) every real
  // file system of this process has asked for so far.
  static long flushCount();

 private:
  // Where a write of a data file lands: the file itself, through any links.
  struct Target {
    std::string path;
    std::string directory;
    mode_t mode = 0666;
  };
  Target targetOf(const std::string& name);
  // A new temporary beside the target, written (and flushed when `flush`);
  // its path.
  std::string writeTemporary(const Target& target, std::string_view bytes, const std::string& name,
                             bool flush);
  // Completes a whole leftover journal, discards a torn one, sets aside one
  // that names anything else than what this program writes.
  // Within a run (`atStart` false) a rename that fails leaves the journal
  // and throws, to be tried again; at a start nothing blocks.
  RecoveryReport finishJournal(bool atStart);
  // The targets a journal may name: every data file, or where its link leads.
  AllowedTargets allowedTargets();
  // The directories that hold the data: this one and those the data files'
  // links lead into (each once, by its real path).
  std::vector<std::string> dataDirectories();
  std::string path(const std::string& name) const;
  // A path as the journal holds it: relative to the directory inside it.
  std::string journalForm(const std::string& path) const;
  std::string fromJournalForm(const std::string& stored) const;

  std::string directory_;
  unsigned long temporaryCounter_ = 0;
  std::vector<int> lockFds_;  // one lock per data directory, once taken
  bool locked_ = false;
};

}  // namespace lotto49
