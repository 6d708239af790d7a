#pragma once
// A whole program on fakes for fault injection. Unlike TestApp, keys are not
// typed ahead: the terminal hands out one scripted key each time the program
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

namespace lotto49::faults {

using Files = std::map<std::string, std::string>;

class ScriptTerminal : public FakeTerminal {
 public:
  void script(std::string_view keys) {
    for (char c : keys) script_.push_back(Key(1, c));
  }
  // From now on every presented screen is kept, and the screens shown at the
  // next two blocking waits. The first of them gets `answer` (when given)
  // before the script goes on.
  void watchFromHere(std::optional<Key> answer) {
    answer_ = std::move(answer);
    watch_ = 2;
    keepPresented_ = true;
  }

  void present(const Screen& screen) override {
    FakeTerminal::present(screen);
    if (keepPresented_) presented_.push_back(screen);
  }

  Key pollKey() override {
    if (!released_) return {};
    Key key = std::move(*released_);
    released_.reset();
    return key;
  }
  bool waitForKey(std::optional<std::chrono::milliseconds> timeout) override {
    if (timeout) return false;  // no key comes during a timed wait
    if (watch_ == 2) promptScreen_ = lastPresented();
    if (watch_ == 1) afterPromptScreen_ = lastPresented();
    if (watch_ > 0) --watch_;
    if (answer_) {
      released_ = std::move(answer_);
      answer_.reset();
      return true;
    }
    if (script_.empty()) throw SessionEnd{};
    released_ = std::move(script_.front());
    script_.pop_front();
    return true;
  }

  bool scriptUsedUp() const { return script_.empty() && !answer_; }
  const std::optional<Screen>& promptScreen() const { return promptScreen_; }
  const std::optional<Screen>& afterPromptScreen() const { return afterPromptScreen_; }
  const std::vector<Screen>& presentedSinceWatch() const { return presented_; }

 private:
  std::deque<Key> script_;
  std::optional<Key> answer_;
  std::optional<Key> released_;
  int watch_ = 0;
  std::optional<Screen> promptScreen_;
  std::optional<Screen> afterPromptScreen_;
  bool keepPresented_ = false;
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

struct FaultApp {
  FaultApp() : console(terminal), clock(DateTime{2026, 12, 22, 14, 30, 5}), memory(64LL << 20),
               app{console, fs, clock, printer, memory, {}, {}} {
    console.chooseColourScheme();
  }
  ScriptTerminal terminal;
  Console console;
  HookedFileSystem fs;
  FixedClock clock;
  HookedPrinter printer;
  FixedMemoryProbe memory;
  App app;
};

}  // namespace lotto49::faults
