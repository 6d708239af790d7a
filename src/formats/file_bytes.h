#pragma once
// A file by name and its whole bytes: one member of a group that is written
// as one (FileSystem::writeFiles).
#include <string>

namespace lotto49 {

struct FileBytes {
  std::string name;
  std::string bytes;
  friend bool operator==(const FileBytes&, const FileBytes&) = default;
};

}  // namespace lotto49
