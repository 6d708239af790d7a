#include "edges/fake_file_system.h"

namespace lotto49 {

void FakeFileSystem::count(Op op, const std::string& name) {
  ++operations_;
  static constexpr const char* kNames[] = {"read:", "write:", "exists:"};
  log_.push_back(kNames[static_cast<int>(op)] + name);
  for (auto& fault : faults_) {
    if (fault.remaining <= 0) continue;
    if (fault.op && *fault.op != op) continue;
    if (fault.name && *fault.name != name) continue;
    if (fault.skip > 0) {
      --fault.skip;
      continue;
    }
    --fault.remaining;
    throw IoError(fault.kind, name);
  }
}

std::string FakeFileSystem::readFile(const std::string& name) {
  count(Op::read, name);
  auto it = files_.find(name);
  if (it == files_.end()) throw IoError(FailureKind::fileNotFound, name);
  return it->second;
}

void FakeFileSystem::writeFile(const std::string& name, std::string_view bytes) {
  count(Op::write, name);
  files_[name] = std::string(bytes);
}

bool FakeFileSystem::exists(const std::string& name) {
  count(Op::exists, name);
  return files_.count(name) != 0;
}

}  // namespace lotto49
