#pragma once
// The command line of lotto49-tickets and one whole run on a FileSystem:
// the tickets of "scheine.dat" checked against the stored draws of the
// directory's history, with the payouts of "quoten.dat", printed in German
// or as semicolon-separated rows.
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "edges/file_system.h"
#include "formats/edition.h"

namespace lotto49::tickets {

struct CommandLine {
  std::string directory = ".";
  std::optional<Edition> edition;  // none: chosen by the files present
  bool csv = false;
  bool perDraw = false;  // a line (or row) for every draw each ticket played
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

// 0: the tickets were checked; 1: anything else (a wrong call, a missing or
// damaged file), with a German message on `err` naming the file and line.
inline constexpr int kExitOk = 0;
inline constexpr int kExitError = 1;

// Reads the files through `fs` and reports on `out`. Writes nothing.
int runTickets(const CommandLine& command, FileSystem& fs, std::ostream& out, std::ostream& err);

}  // namespace lotto49::tickets
