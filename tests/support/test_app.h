#pragma once
// A whole program on fakes: scripted keys, in-memory files, a fixed clock and
// a printer that keeps its bytes. Tests drive it and read screen rows and files.
#include <optional>
#include <string>

#include "console/console.h"
#include "console/fake_terminal.h"
#include "edges/clock.h"
#include "edges/fake_file_system.h"
#include "edges/fake_printer.h"
#include "edges/memory_probe.h"
#include "frame/app.h"

namespace lotto49::testing {

// The text of row r from column c, `length` characters, as UTF-8.
std::string screenText(const Console& console, int r, int c, int length);

// `Files` and `Printer` may be fakes that watch or break what the program
// does with them (they derive from FakeFileSystem and FakePrinter).
template <class Files = FakeFileSystem, class Printer = FakePrinter>
struct BasicTestApp {
  explicit BasicTestApp(bool monochrome = false, DateTime now = {2026, 12, 22, 14, 30, 5})
      : terminal(monochrome), console(terminal), clock(now), memory(64LL << 20), app{console, fs,     clock,
                                                                                     printer, memory, {},
                                                                                     {}} {
    console.chooseColourScheme();
  }

  // Row text (80 characters) as UTF-8, with trailing blanks kept.
  std::string row(int r) const { return console.screen().rowUtf8(r); }
  // The text of row r from column c, `length` characters, as UTF-8.
  std::string text(int r, int c, int length) const { return screenText(console, r, c, length); }

  FakeTerminal terminal;
  Console console;
  Files fs;
  FixedClock clock;
  Printer printer;
  FixedMemoryProbe memory;
  App app;
};

using TestApp = BasicTestApp<>;

// A complete history in a directory: `history` as the evaluation file
// fsa49.dat and its backup fsa49.bak, `date` as datum.dat and datum.bak.
void putHistoryWithBackups(FakeFileSystem& fs, const std::string& history,
                           const std::string& date = "19-12-2026\r\n");

// The directory of the real draw histories, or empty when it is absent
// (tests then GTEST_SKIP()).
std::string sharedDataDir();
// Reads a file from the shared data directory; nullopt when absent.
std::optional<std::string> readSharedData(const std::string& name);
// A file read whole; empty when it is absent.
std::string readWhole(const std::string& path);
// What a test that needs them says when it skips.
inline constexpr const char* kNoSharedData = "the real draws of ../shared/data are absent";

}  // namespace lotto49::testing
