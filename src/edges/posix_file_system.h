#pragma once
// The real FileSystem: files in one directory of the POSIX file system.
//
// A whole-file write goes to a temporary file in the same directory
// (".<name>.tmp-<pid>-<n>"), is flushed with fsync, renamed over the old file
// and the directory is synced, so a crash or a full disk leaves either the
// old or the new contents, never a torn or empty file. A failed write (fsync
// included) removes its temporary file; temporaries that a crash left behind
// are removed by removeStaleTemporaries at start-up.
#include <string>
#include <string_view>

#include "edges/file_system.h"
#include "formats/io_error.h"

namespace lotto49 {

// How an errno value is reported: ENOENT file not found, ENOSPC/EDQUOT/EFBIG
// disk full, EROFS/EACCES/EPERM write-protected, EIO/ENXIO/ENODEV/EBUSY drive
// not ready, EISDIR access denied (write-protected), ENOMEM out of memory, anything else
// unrecoverable.
FailureKind failureKindForErrno(int error);

// Whether `fileName` has the form of one of our temporary files.
bool isTemporaryFileName(std::string_view fileName);

class PosixFileSystem : public FileSystem {
 public:
  // Names are taken relative to `directory`.
  explicit PosixFileSystem(std::string directory = ".");

  std::string readFile(const std::string& name) override;
  void writeFile(const std::string& name, std::string_view bytes) override;
  bool exists(const std::string& name) override;
  // Removes the temporaries of processes that no longer run.
  void removeStaleTemporaries() override;
  // share/lotto49 beside the program's bin directory when it holds the
  // initial pair (a package under /usr, a build installed under /usr/local),
  // else the directory the build was configured for.
  std::string installedDataDirectory() override;

 private:
  std::string path(const std::string& name) const;

  std::string directory_;
  unsigned long temporaryCounter_ = 0;
};

}  // namespace lotto49
