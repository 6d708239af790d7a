#pragma once
// A whole program on fakes for fault injection. Keys are not typed ahead but
// stepped: the terminal hands out one scripted key each time the program
// blocks waiting for a key. So when an operation is made to fail, the answer
// to the error prompt can be given at exactly that point, and the rest of the
// script follows unchanged.
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "console/console.h"
#include "console/fake_terminal.h"
#include "console/screen.h"
#include "edges/clock.h"
#include "edges/fake_file_system.h"
#include "edges/fake_printer.h"
#include "edges/memory_probe.h"
#include "frame/app.h"
#include "support/test_app.h"

namespace lotto49::faults {

using Files = std::map<std::string, std::string>;

// Watches a stepped FakeTerminal (the keys come from FakeTerminal::step):
// from watchFromHere on, every presented screen is kept, and the screens
// shown at the next two blocking waits. The first of them gets `answer`
// (when given) before the script goes on.
class WaitWatch {
 public:
  explicit WaitWatch(FakeTerminal& terminal) : terminal_(terminal) {}
  WaitWatch(const WaitWatch&) = delete;
  WaitWatch& operator=(const WaitWatch&) = delete;

  void watchFromHere(std::optional<Key> answer) {
    answer_ = std::move(answer);
    watch_ = 2;
    terminal_.onPresent = [this](const Screen& screen) { presented_.push_back(screen); };
    terminal_.onWait = [this](const Screen& screen) {
      if (watch_ == 2) promptScreen_ = screen;
      if (watch_ == 1) afterPromptScreen_ = screen;
      if (watch_ > 0) --watch_;
      if (answer_) {
        terminal_.stepFirst(*answer_);
        answer_.reset();
      }
    };
  }

  bool scriptUsedUp() const { return terminal_.stepsUsedUp() && !answer_; }
  const std::optional<Screen>& promptScreen() const { return promptScreen_; }
  const std::optional<Screen>& afterPromptScreen() const { return afterPromptScreen_; }
  const std::vector<Screen>& presentedSinceWatch() const { return presented_; }

 private:
  FakeTerminal& terminal_;
  std::optional<Key> answer_;
  int watch_ = 0;
  std::optional<Screen> promptScreen_;
  std::optional<Screen> afterPromptScreen_;
  std::vector<Screen> presented_;
};

// Calls `onFault` just before the operation that failOperation makes fail.
// Keeps the files after every whole write (the states a run passes through).
class HookedFileSystem : public FakeFileSystem {
 public:
  void failAt(int n, FailureKind kind, std::function<void()> onFault) {
    failOperation(n, kind);
    beforeEachOperation = [this, n, onFault = std::move(onFault)] {
      if (operationCount() + 1 == n && onFault) onFault();
    };
  }
  void writeFile(const std::string& name, std::string_view bytes) override {
    FakeFileSystem::writeFile(name, bytes);
    states_.push_back(files());
  }
  void writeFiles(const std::vector<FileBytes>& group) override {
    FakeFileSystem::writeFiles(group);
    states_.push_back(files());
  }
  // The files as they were before the first write and after each one.
  std::vector<Files> states() const {
    std::vector<Files> all = states_;
    all.insert(all.begin(), initial_);
    return all;
  }
  void seeded() { initial_ = files(); }

 private:
  Files initial_;
  std::vector<Files> states_;
};

// Counts opens, writes and closes; calls `onFault` before the one failNext
// fails.
class HookedPrinter : public FakePrinter {
 public:
  void failAt(int n, FailureKind kind, std::function<void()> onFault) {
    failAt_ = n;
    onFault_ = std::move(onFault);
    failNext(kind, 1, n - 1);
  }
  void open() override {
    hook();
    FakePrinter::open();
  }
  void write(std::string_view bytes) override {
    hook();
    FakePrinter::write(bytes);
  }
  void close() override {
    if (!isOpen()) return;
    hook();
    FakePrinter::close();
  }
  int operationCount() const { return operations_; }

 private:
  void hook() {
    if (++operations_ == failAt_ && onFault_) onFault_();
  }
  int operations_ = 0;
  int failAt_ = 0;
  std::function<void()> onFault_;
};

// The test app on the watching fakes, with a watch on its terminal.
struct FaultApp : testing::BasicTestApp<HookedFileSystem, HookedPrinter> {
  WaitWatch watch{terminal};
};

}  // namespace lotto49::faults
