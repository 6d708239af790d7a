#pragma once
// An in-memory FileSystem for tests. It counts every operation and can fail
// chosen ones with any FailureKind, to drive every path of the error handler.
//
// A group write runs the steps of the real one, each a counted operation
// that a fault can hit: every new content to its temporary ("write:<name>"),
// the journal ("journal:.lotto49.journal"), the renames ("rename:<name>").
// Temporaries and the journal are entries of files() like any file, so a
// test sees what an interruption leaves, and recoverInterruptedWrites
// replays it by the rules of edges/write_journal.h.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "edges/file_system.h"
#include "formats/io_error.h"

namespace lotto49 {

class FakeFileSystem : public FileSystem {
 public:
  enum class Op { read, write, exists, journal, rename };
  struct Fault {
    std::optional<Op> op;             // any operation when empty
    std::optional<std::string> name;  // any file when empty
    FailureKind kind;
    int remaining = 1;  // how many matching operations fail
    int skip = 0;       // matching operations to let pass first
  };

  std::string readFile(const std::string& name) override;
  void writeFile(const std::string& name, std::string_view bytes) override;
  void writeFiles(const std::vector<FileBytes>& group) override;
  bool exists(const std::string& name) override;
  DirectoryLock lockDirectory(const std::string& program) override;
  RecoveryReport recoverInterruptedWrites() override;

  // Direct access for tests (not counted, never failing).
  std::map<std::string, std::string>& files() { return files_; }
  const std::map<std::string, std::string>& files() const { return files_; }
  void put(const std::string& name, std::string bytes) { files_[name] = std::move(bytes); }
  bool has(const std::string& name) const { return files_.count(name) != 0; }
  const std::string& get(const std::string& name) const { return files_.at(name); }
  // Something that is no plain file stands under `name` (`kind` as the real
  // file system names it, "eine benannte Pipe (FIFO)"): reading and writing
  // it fail with notRegularFile.
  void putSpecial(const std::string& name, std::string kind) { special_[name] = std::move(kind); }

  void addFault(Fault fault) { faults_.push_back(std::move(fault)); }
  // Fails the n-th operation from now on (1-based), whatever it is.
  void failOperation(int n, FailureKind kind) { faults_.push_back({{}, {}, kind, 1, n - 1}); }
  void clearFaults() { faults_.clear(); }
  int operationCount() const { return operations_; }
  // The flushes the real file system makes for the writes so far (one data
  // directory on one file system): a single file write 2 (its temporary, the
  // directory after the rename), a group 3 whatever its size (the
  // temporaries, the journal, the directory after the renames). Not
  // operations: no fault hits them.
  int flushCount() const { return flushes_; }
  // Every operation in order, as "read:name", "write:name", "exists:name",
  // "journal:name", "rename:name".
  const std::vector<std::string>& log() const { return log_; }
  // Called before every counted operation (a test's hook).
  std::function<void()> beforeEachOperation;

 private:
  void count(Op op, const std::string& name);
  void refuseSpecial(const std::string& name) const;
  // Completes a whole leftover journal, discards a torn one, sets aside one
  // that names anything else, by the rules of the real file system.
  RecoveryReport finishJournal();

  std::map<std::string, std::string> files_;
  std::map<std::string, std::string> special_;
  std::vector<Fault> faults_;
  std::vector<std::string> log_;
  int operations_ = 0;
  int flushes_ = 0;
  unsigned long temporaryCounter_ = 0;
};

}  // namespace lotto49
