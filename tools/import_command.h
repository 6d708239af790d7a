#pragma once
// The command line of lotto49-import and one whole run on a FileSystem, so
// that a run can be tested on FakeFileSystem exactly as the program does it.
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "edges/file_system.h"
#include "import_plan.h"

namespace lotto49::importer {

struct CommandLine {
  PlanOptions plan;
  std::string archivePath;  // "-" reads standard input
  std::string directory = ".";
  // Decides the century of two-digit years in the archive; 0 refuses them.
  // Not an option: the program sets it from the system clock.
  int currentYear = 0;
  bool dryRun = false;
  // The archive holds payouts, for "quoten.dat" (payout_import.h).
  bool payouts = false;
  bool help = false;
  bool version = false;
};

struct ParsedCommandLine {
  std::optional<CommandLine> commandLine;
  std::string error;  // German, when commandLine is empty
};

// `args` without the program name.
ParsedCommandLine parseCommandLine(const std::vector<std::string>& args);

// The German text of --help (UTF-8).
std::string usageText();

// 0: the history is complete or up to date (a dry run: it would be).
inline constexpr int kExitOk = 0;
// 1: refused (bad archive, bad files, no usable draw), or a read or write
// failure; nothing is half-changed.
inline constexpr int kExitRefused = 1;
inline constexpr int kExitUsage = 2;

// Reads the current files through `fs`, plans, reports on `out` (errors on
// `err`) and, unless it is a dry run, writes the planned files in order.
// The run ends with one summary line on `out`. Every line passes through printableText, so no byte of
// the archive or of a file reaches the terminal raw.
int runImport(const CommandLine& commandLine, FileSystem& fs, std::string_view archiveBytes,
              std::ostream& out, std::ostream& err);

}  // namespace lotto49::importer
