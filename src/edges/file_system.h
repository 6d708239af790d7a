#pragma once
// Files in the program's working directory. Abstract so that tests run on
// FakeFileSystem. Every operation throws IoError on failure (errno mapped to a
// FailureKind); nothing is returned as an error code.
//
// Files are read and written whole: they are small, and whole-file writes are
// made atomic by the real implementation (temporary file in the same
// directory, fsync, rename, directory sync), so a crash or a full disk leaves
// either the old or the new file, never a torn one.
#include <string>
#include <string_view>

namespace lotto49 {

class FileSystem {
 public:
  virtual ~FileSystem() = default;

  // The whole contents. Throws IoError(fileNotFound) when the file is missing.
  virtual std::string readFile(const std::string& name) = 0;
  // Replaces the file (or creates it) atomically with `bytes`.
  virtual void writeFile(const std::string& name, std::string_view bytes) = 0;
  // Whether the file exists (a failure to look is an IoError too).
  virtual bool exists(const std::string& name) = 0;
  // Removes temporary files that an interrupted write left behind.
  virtual void removeStaleTemporaries() = 0;

  // Where the files shipped with the program (the initial pair) are
  // installed, for the hint to a user who has no history yet. This is the
  // directory the build installs them to; the real file system looks beside
  // the running program first.
  virtual std::string installedDataDirectory();
};

}  // namespace lotto49
