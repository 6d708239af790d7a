#pragma once
// An in-memory FileSystem for tests. It counts every operation and can fail
// chosen ones with any FailureKind, to drive every path of the error handler.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "edges/file_system.h"
#include "formats/io_error.h"

namespace lotto49 {

class FakeFileSystem : public FileSystem {
 public:
  enum class Op { read, write, exists };
  struct Fault {
    std::optional<Op> op;           // any operation when empty
    std::optional<std::string> name;  // any file when empty
    FailureKind kind;
    int remaining = 1;              // how many matching operations fail
    int skip = 0;                   // matching operations to let pass first
  };

  std::string readFile(const std::string& name) override;
  void writeFile(const std::string& name, std::string_view bytes) override;
  bool exists(const std::string& name) override;
  void removeStaleTemporaries() override { ++staleSweeps_; }

  // Direct access for tests (not counted, never failing).
  std::map<std::string, std::string>& files() { return files_; }
  const std::map<std::string, std::string>& files() const { return files_; }
  void put(const std::string& name, std::string bytes) { files_[name] = std::move(bytes); }
  bool has(const std::string& name) const { return files_.count(name) != 0; }
  const std::string& get(const std::string& name) const { return files_.at(name); }

  void addFault(Fault fault) { faults_.push_back(std::move(fault)); }
  // Fails the n-th operation from now on (1-based), whatever it is.
  void failOperation(int n, FailureKind kind) { faults_.push_back({{}, {}, kind, 1, n - 1}); }
  void clearFaults() { faults_.clear(); }
  int operationCount() const { return operations_; }
  // How often removeStaleTemporaries was called.
  int staleSweeps() const { return staleSweeps_; }
  // Every operation in order, as "read:name", "write:name", "exists:name".
  const std::vector<std::string>& log() const { return log_; }

 private:
  void count(Op op, const std::string& name);

  std::map<std::string, std::string> files_;
  std::vector<Fault> faults_;
  std::vector<std::string> log_;
  int operations_ = 0;
  int staleSweeps_ = 0;
};

}  // namespace lotto49
