#include "edges/fake_file_system.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace lotto49 {
namespace {

// Runs five operations and returns which of them failed, as "-" or the kind's
// first letter: d(iskFull), w(riteProtected), n(ot found) ...
std::string failures(FakeFileSystem& fs) {
  const std::function<void()> ops[] = {
      [&] { fs.writeFile("a.dat", "1"); }, [&] { fs.readFile("a.dat"); }, [&] { fs.exists("b.dat"); },
      [&] { fs.writeFile("b.dat", "2"); }, [&] { fs.readFile("a.dat"); },
  };
  std::string pattern;
  for (const auto& op : ops) {
    try {
      op();
      pattern += '-';
    } catch (const IoError& e) {
      pattern += e.kind == FailureKind::diskFull ? 'd' : e.kind == FailureKind::writeProtected ? 'w' : '?';
    }
  }
  return pattern;
}

TEST(FakeFileSystem, FaultsHitTheChosenOperations) {
  struct Case {
    const char* name;
    std::function<void(FakeFileSystem&)> arm;
    const char* pattern;
  };
  const Case cases[] = {
      {"none", [](FakeFileSystem&) {}, "-----"},
      {"third operation", [](FakeFileSystem& fs) { fs.failOperation(3, FailureKind::diskFull); }, "--d--"},
      {"every write",
       [](FakeFileSystem& fs) {
         fs.addFault({FakeFileSystem::Op::write, std::nullopt, FailureKind::writeProtected, 99});
       },
       "w--w-"},
      {"second read of a.dat",
       [](FakeFileSystem& fs) {
         fs.addFault({FakeFileSystem::Op::read, std::string("a.dat"), FailureKind::diskFull, 1, 1});
       },
       "----d"},
      {"b.dat twice", [](FakeFileSystem& fs) { fs.addFault({{}, std::string("b.dat"), FailureKind::diskFull, 2}); },
       "--dd-"},
  };
  for (const auto& c : cases) {
    FakeFileSystem fs;
    fs.put("a.dat", "0");
    c.arm(fs);
    EXPECT_EQ(failures(fs), c.pattern) << c.name;
    EXPECT_EQ(fs.operationCount(), 5) << c.name;
  }
}

TEST(FakeFileSystem, AFailedWriteChangesNothingAndMissingFilesAreNotFound) {
  FakeFileSystem fs;
  fs.put("fsa49.dat", "old");
  fs.failOperation(1, FailureKind::diskFull);
  EXPECT_THROW(fs.writeFile("fsa49.dat", "new"), IoError);
  EXPECT_EQ(fs.get("fsa49.dat"), "old");
  try {
    fs.readFile("datum.dat");
    ADD_FAILURE();
  } catch (const IoError& e) {
    EXPECT_EQ(e.kind, FailureKind::fileNotFound);
    EXPECT_EQ(e.fileName, "datum.dat");
  }
  EXPECT_EQ(fs.log(), (std::vector<std::string>{"write:fsa49.dat", "read:datum.dat"}));
}

}  // namespace
}  // namespace lotto49
