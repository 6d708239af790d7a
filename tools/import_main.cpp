// lotto49-import: builds or extends the evaluation file from a draw archive.
#include <sys/stat.h>

#include <cerrno>
#include <ctime>
#include <exception>
#include <iostream>
#include <new>

#include "archive_file.h"
#include "edges/posix_file_system.h"
#include "formats/io_error.h"
#include "import_command.h"
#include "text/printable.h"

#ifndef LOTTO49_VERSION
#define LOTTO49_VERSION "0"
#endif

namespace {

using namespace lotto49::importer;

void complain(const std::string& text) {
  std::cerr << "lotto49-import: " << lotto49::printableText(text) << "\n";
}

int run(const std::vector<std::string>& args) {
  ParsedCommandLine parsed = parseCommandLine(args);
  if (!parsed.commandLine) {
    complain(parsed.error);
    std::cerr << "Hilfe: lotto49-import --help\n";
    return kExitUsage;
  }
  CommandLine& command = *parsed.commandLine;
  std::time_t now = std::time(nullptr);
  std::tm local{};
  if (localtime_r(&now, &local) != nullptr) command.currentYear = local.tm_year + 1900;
  if (command.help) {
    std::cout << usageText();
    return kExitOk;
  }
  if (command.version) {
    std::cout << "lotto49-import " << LOTTO49_VERSION << "\n";
    return kExitOk;
  }
  ArchiveFile archive = readArchiveFile(command.archivePath);
  if (!archive.error.empty()) {
    complain(archive.error);
    return kExitRefused;
  }
  struct stat info {};
  if (stat(command.directory.c_str(), &info) != 0) {
    int error = errno;
    complain("Verzeichnis " + command.directory +
             (error == ENOENT ? std::string(" nicht gefunden") : ": " + lotto49::errnoDescription(error)));
    return kExitRefused;
  }
  if (!S_ISDIR(info.st_mode)) {
    complain(command.directory + " ist kein Verzeichnis");
    return kExitRefused;
  }
  lotto49::PosixFileSystem fs(command.directory);
  // One program at a time works on a directory, the import included; what
  // an interrupted run left half replaced is made whole before any reading.
  const lotto49::DirectoryLock lock = fs.lockDirectory("lotto49-import");
  if (!lock.taken) {
    std::cerr << lotto49::directoryBusyMessage("lotto49-import", lock);
    return kExitRefused;
  }
  const lotto49::RecoveryReport recovery = fs.recoverInterruptedWrites();
  if (recovery.setAside()) complain(lotto49::setAsideMessage(recovery));
  if (!recovery.completed.empty()) std::cout << lotto49::completedMessage(recovery) << "\n";
  return runImport(command, fs, archive.bytes, std::cout, std::cerr);
}

}  // namespace

int main(int argc, char** argv) {
  // Whatever goes wrong ends the program with a German message and status 1,
  // never with an uncaught exception.
  try {
    return run(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const lotto49::IoError& error) {
    complain(lotto49::germanDescription(error));
  } catch (const std::bad_alloc&) {
    complain("zu wenig Speicher; nichts geändert");
  } catch (const std::exception& error) {
    complain(std::string("unerwarteter Fehler (") + error.what() + ")");
  }
  return kExitRefused;
}
