/*
 * Runs the printer against real files, devices and shell commands, and checks how settings are
 * parsed, which bytes arrive and which failure kind comes out. Files go into a temporary directory
 * that is made and removed around each fixture test. Stalls are produced by writing a megabyte
 * into a pipe that nobody reads, with short timeouts so that the failing cases end soon.
 */
#include "output/device_printer.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "formats/io_error.h"

namespace lotto49 {
namespace {

namespace fs = std::filesystem;

class DevicePrinterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A writable array, because mkdtemp replaces the X characters in place with the name it has
    // chosen.
    char pattern[] = "/tmp/lotto49-printer-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    dir_ = pattern;
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::string path(const std::string& name) const { return (dir_ / name).string(); }
  static std::string contents(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
  }
  // Two seconds in place of the default 20, so that a hanging command fails the test quickly.
  static PrinterSetting quick(const std::string& value) {
    PrinterSetting setting = parsePrinterSetting(value);
    setting.timeout = std::chrono::milliseconds(2000);
    return setting;
  }

  fs::path dir_;
};

// Every byte a printout can hold: box drawing, umlauts, form feeds, CR LF.
const std::string kPrintout = std::string("\xCD\xCD title \x81\r\n\r\n") + "line\r\n\x0C\r\n";

// Runs a whole job and returns the kind of the error, whichever step raised it: a missing device
// fails in open, a full one in write, a bad exit status in close. The close in the handler must
// not throw, since it either gives up a failed write quietly or finds nothing open.
FailureKind failureOf(DevicePrinter& printer, const std::string& bytes) {
  try {
    printer.open();
    printer.write(bytes);
    printer.close();
  } catch (const IoError& error) {
    EXPECT_EQ(error.fileName, "lpt1:");
    printer.close();
    return error.kind;
  }
  ADD_FAILURE() << "no failure";
  return FailureKind::unrecoverable;
}

TEST(PrinterSettingParse, CommandsPathsAndNoPrinter) {
  struct Case {
    const char* value;
    PrinterSetting::Kind kind;
    const char* target;
  };
  const std::vector<Case> cases{
      {"|lp -o raw", PrinterSetting::Kind::command, "lp -o raw"},
      {" | cat > out.txt ", PrinterSetting::Kind::command, "cat > out.txt"},
      {"/dev/usb/lp0", PrinterSetting::Kind::path, "/dev/usb/lp0"},
      {"druck.txt", PrinterSetting::Kind::path, "druck.txt"},
      {"", PrinterSetting::Kind::none, ""},
      {"   ", PrinterSetting::Kind::none, ""},
      {"|", PrinterSetting::Kind::none, ""},
  };
  for (const Case& c : cases) {
    const PrinterSetting setting = parsePrinterSetting(c.value);
    EXPECT_EQ(setting.kind, c.kind) << c.value;
    EXPECT_EQ(setting.target, c.target) << c.value;
  }
}

TEST_F(DevicePrinterTest, DefaultIsTheSpoolerWhenItIsOnThePath) {
  const fs::path bin = dir_ / "bin";
  fs::create_directory(bin);
  // One list serves all the checks while lp is first absent, then present without execute
  // permission, then executable.
  const std::string withoutLp = bin.string() + ":" + dir_.string();
  EXPECT_EQ(printerSettingFromEnvironment(nullptr, withoutLp.c_str()).kind, PrinterSetting::Kind::none);

  std::ofstream(bin / "lp") << "#!/bin/sh\n";
  EXPECT_EQ(printerSettingFromEnvironment(nullptr, withoutLp.c_str()).kind, PrinterSetting::Kind::none)
      << "not executable";
  fs::permissions(bin / "lp", fs::perms::owner_all);
  const PrinterSetting found = printerSettingFromEnvironment(nullptr, withoutLp.c_str());
  EXPECT_EQ(found.kind, PrinterSetting::Kind::command);
  EXPECT_EQ(found.target, "lp -o raw");
  // The user's setting wins; an empty one counts as unset.
  EXPECT_EQ(printerSettingFromEnvironment("/dev/usb/lp0", withoutLp.c_str()).kind,
            PrinterSetting::Kind::path);
  EXPECT_EQ(printerSettingFromEnvironment("", withoutLp.c_str()).kind, PrinterSetting::Kind::command);
}

TEST_F(DevicePrinterTest, AFileGetsTheBytesUnchangedJobAfterJob) {
  const std::string file = path("druck.txt");
  // The same object takes both jobs, so open has to work again after close, and the second job
  // must be appended to the first.
  DevicePrinter printer(quick(file));
  for (int job = 0; job < 2; ++job) {
    printer.open();
    EXPECT_TRUE(printer.isOpen());
    printer.write(kPrintout);
    printer.close();
    EXPECT_FALSE(printer.isOpen());
  }
  EXPECT_EQ(contents(file), kPrintout + kPrintout);
}

TEST_F(DevicePrinterTest, CommandReceivesTheBytesOnItsInput) {
  const std::string file = path("piped.txt");
  DevicePrinter printer(quick("|cat > '" + file + "'"));
  printer.open();
  for (int i = 0; i < 3; ++i) printer.write(kPrintout);
  // close waits for cat to end, so the file is complete when it is read below.
  printer.close();
  EXPECT_EQ(contents(file), kPrintout + kPrintout + kPrintout);
}

TEST_F(DevicePrinterTest, FailuresMapOntoThePrinterMessages) {
  const std::string big(1 << 20, 'x');  // more than a pipe holds
  struct Case {
    std::string setting;
    std::string bytes;
    FailureKind kind;
  };
  // A single byte fits into the pipe, so a command's refusal shows only in the exit status that
  // close collects. The big text cannot fit, so there the write itself meets the broken pipe.
  const std::vector<Case> cases{
      {"", "x", FailureKind::deviceUnavailable},                              // no printer set
      {"/dev/lotto49-no-such-printer", "x", FailureKind::deviceUnavailable},  // missing device
      {path("no-dir") + "/file", "x", FailureKind::deviceUnavailable},
      {"/dev/full", "x", FailureKind::printerOutOfPaper},                 // ENOSPC is paper, not disk
      {"|lotto49-no-such-spooler", big, FailureKind::deviceUnavailable},  // command not found
      {"|cat > /dev/null; exit 3", "x", FailureKind::printerOutOfPaper},  // spooler refused
      {"|exit 1", big, FailureKind::printerOutOfPaper},                   // spooler gone mid-job
  };
  for (const Case& c : cases) {
    DevicePrinter printer(quick(c.setting));
    EXPECT_EQ(failureOf(printer, c.bytes), c.kind) << c.setting;
    EXPECT_FALSE(printer.isOpen()) << c.setting;
  }
  // The failed open must not have left a plain file under /dev/.
  EXPECT_FALSE(fs::exists("/dev/lotto49-no-such-printer"));
}

TEST_F(DevicePrinterTest, RepeatingATimedOutWriteSendsOnlyTheRest) {
  const std::string file = path("slow.txt");
  const std::string flag = path("go");
  // The command reads nothing until the test allows it.
  PrinterSetting setting =
      parsePrinterSetting("|while [ ! -e '" + flag + "' ]; do sleep 0.05; done; cat > '" + file + "'");
  setting.timeout = std::chrono::milliseconds(100);
  DevicePrinter printer(setting);
  std::string bytes;
  // Numbered lines give each part its own text, so a part sent twice or out of place shows in the
  // final comparison.
  for (int i = 0; bytes.size() < (1u << 20); ++i) bytes += "line " + std::to_string(i) + "\r\n";

  printer.open();
  try {
    printer.write(bytes);
    FAIL() << "the pipe should have filled";
  } catch (const IoError& error) {
    EXPECT_EQ(error.kind, FailureKind::deviceTimeout);
  }
  // From here the command may read, but its shell looks for the flag only every 0.05 s, so the
  // next attempts can still time out.
  std::ofstream(flag).put('1');
  bool written = false;
  for (int attempt = 0; attempt < 200 && !written; ++attempt) {
    try {
      // Each attempt passes the whole text again; write itself skips what has already gone out.
      printer.write(bytes);
      written = true;
    } catch (const IoError& error) {
      ASSERT_EQ(error.kind, FailureKind::deviceTimeout);
    }
  }
  ASSERT_TRUE(written);
  // Different bytes after a success must start at offset 0, with nothing of them skipped.
  printer.write("end\r\n");
  printer.close();
  EXPECT_EQ(contents(file), bytes + "end\r\n");
}

TEST_F(DevicePrinterTest, CloseAfterAFailureReleasesTheDeviceQuietly) {
  // sleep reads nothing, so the megabyte fills the pipe and the write gives up after 50 ms. close
  // then waits 200 ms and stops the command instead of sitting out the five seconds.
  PrinterSetting setting = parsePrinterSetting("|sleep 5");
  setting.timeout = std::chrono::milliseconds(50);
  DevicePrinter printer(setting);
  printer.open();
  EXPECT_THROW(printer.write(std::string(1 << 20, 'x')), IoError);
  EXPECT_NO_THROW(printer.close());
  EXPECT_FALSE(printer.isOpen());
}

}  // namespace
}  // namespace lotto49
