#pragma once
// Files in the program's working directory. Abstract so that tests run on
// FakeFileSystem. Every operation throws IoError on failure (errno mapped to a
// FailureKind); nothing is returned as an error code.
//
// Files are read and written whole: they are small, and whole-file writes are
// made atomic by the real implementation (temporary file in the same
// directory as the file itself, fdatasync, rename, directory sync), so a crash or
// a full disk leaves either the old or the new file, never a torn one. Files
// that belong together are written as one group (writeFiles), through an
// intent journal that the next start replays, so that the group is wholly
// old or wholly new.
//
// Only plain files are data files: anything else in a data file's place (a
// directory, a FIFO, a device) is refused with FailureKind::notRegularFile,
// before it is opened in a way that could block. Every read is limited to
// readLimit(name) bytes (formats/read_limits.h).
#include <string>
#include <string_view>
#include <vector>

#include "edges/write_journal.h"
#include "formats/file_bytes.h"

namespace lotto49 {

// The process that holds a directory's lock, as far as its lock file says.
struct LockHolder {
  long pid = 0;         // 0 when unknown
  std::string program;  // as the lock file has it (outside bytes); empty when unknown
};

// The answer of lockDirectory.
struct DirectoryLock {
  bool taken = false;     // this process may work on the directory now
  std::string directory;  // the directory, for messages
  LockHolder holder;      // when not taken: who works on it
};

// The German refusal of a second instance, naming the directory and the
// other process (its text made safe for a terminal), one line and a line end.
std::string directoryBusyMessage(const std::string& program, const DirectoryLock& lock);

class FileSystem {
 public:
  virtual ~FileSystem() = default;

  // The whole contents. Throws IoError(fileNotFound) when the file is
  // missing, IoError(notRegularFile) for what is no plain file, and
  // IoError(malformed) when it is larger than its read limit.
  virtual std::string readFile(const std::string& name) = 0;
  // Replaces the file (or creates it) atomically with `bytes`. A symbolic
  // link stays: the file it points to is replaced, in its own directory.
  virtual void writeFile(const std::string& name, std::string_view bytes) = 0;
  // Replaces every file of `group` as one step: should the process die at
  // any point, the next recoverInterruptedWrites leaves all of them old or
  // all of them new. When it throws, the group is wholly old, or it has been
  // written and only its last renames are outstanding (the next writeFiles or
  // start completes them).
  virtual void writeFiles(const std::vector<FileBytes>& group) = 0;
  // Whether anything stands under that name (a failure to look is an IoError too).
  virtual bool exists(const std::string& name) = 0;

  // Takes the exclusive lock of the directory for the rest of the process's
  // life (released by the system when the process ends in any way). Only
  // one program or import works on a directory at a time. A directory that
  // nobody may change (no lock file and no right to create one) needs no
  // lock and counts as taken.
  virtual DirectoryLock lockDirectory(const std::string& program) = 0;
  // What an interrupted process left: completes or discards a leftover
  // group journal, then removes temporary files of writes that never ended.
  // A journal that names anything this program would not have written, or
  // whose group cannot be completed whole, changes nothing: it is set aside
  // (kSetAsideJournalFile) and the report says why. Never throws for what
  // the journal holds.
  virtual RecoveryReport recoverInterruptedWrites() = 0;

  // Where the files shipped with the program (the initial pair) are
  // installed, for the hint to a user who has no history yet. This is the
  // directory the build installs them to; the real file system looks beside
  // the running program first.
  virtual std::string installedDataDirectory();
};

}  // namespace lotto49
