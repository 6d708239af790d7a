// lotto49-tickets: checks the player's tickets against the stored draws.
#include <sys/stat.h>

#include <cerrno>
#include <exception>
#include <iostream>
#include <new>

#include "edges/posix_file_system.h"
#include "edges/write_journal.h"
#include "formats/io_error.h"
#include "text/printable.h"
#include "tickets_command.h"

#ifndef LOTTO49_VERSION
#define LOTTO49_VERSION "0"
#endif

namespace {

using namespace lotto49::tickets;

void complain(const std::string& text) {
  std::cerr << "lotto49-tickets: " << lotto49::printableText(text) << "\n";
}

int run(const std::vector<std::string>& args) {
  const ParsedCommandLine parsed = parseCommandLine(args);
  if (!parsed.commandLine) {
    complain(parsed.error);
    std::cerr << "Hilfe: lotto49-tickets --help\n";
    return kExitError;
  }
  const CommandLine& command = *parsed.commandLine;
  if (command.help) {
    std::cout << usageText();
    return kExitOk;
  }
  if (command.version) {
    std::cout << "lotto49-tickets " << LOTTO49_VERSION << "\n";
    return kExitOk;
  }
  struct stat info {};
  if (stat(command.directory.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) {
    complain("Verzeichnis " + command.directory + " nicht gefunden");
    return kExitError;
  }
  lotto49::PosixFileSystem fs(command.directory);
  // The lock, as every program that works on the directory takes it: while
  // the program stores a draw the files are read by no one else.
  const lotto49::DirectoryLock lock = fs.lockDirectory("lotto49-tickets");
  if (!lock.taken) {
    std::cerr << lotto49::directoryBusyMessage("lotto49-tickets", lock);
    return kExitError;
  }
  // What the start did with an interrupted group is said as the import says
  // it, on the error output, so that the rows of --csv stay clean.
  const lotto49::RecoveryReport recovery = fs.recoverInterruptedWrites();
  if (recovery.setAside()) complain(lotto49::setAsideMessage(recovery));
  if (!recovery.completed.empty()) complain(lotto49::completedMessage(recovery));
  return runTickets(command, fs, std::cout, std::cerr);
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return run(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const lotto49::IoError& error) {
    complain(lotto49::germanDescription(error));
  } catch (const std::bad_alloc&) {
    complain("zu wenig Speicher");
  } catch (const std::exception& error) {
    complain(std::string("unerwarteter Fehler (") + error.what() + ")");
  }
  return kExitError;
}
