// lotto49-import: builds or extends the evaluation file from a draw archive.
#include <cerrno>
#include <cstring>
#include <ctime>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>

#include <sys/stat.h>

#include "edges/posix_file_system.h"
#include "import_command.h"

#ifndef LOTTO49_VERSION
#define LOTTO49_VERSION "0"
#endif

namespace {

bool readArchive(const std::string& path, std::string& bytes) {
  if (path == "-") {
    std::ostringstream buffer;
    buffer << std::cin.rdbuf();
    bytes = buffer.str();
    return !std::cin.bad();
  }
  std::ifstream file(path, std::ios::binary);
  if (!file) return false;
  bytes.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
  return !file.bad();
}

}  // namespace

int main(int argc, char** argv) {
  using namespace lotto49::importer;
  std::vector<std::string> args(argv + 1, argv + argc);
  ParsedCommandLine parsed = parseCommandLine(args);
  if (!parsed.commandLine) {
    std::cerr << "lotto49-import: " << parsed.error << "\n"
              << "Hilfe: lotto49-import --help\n";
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
  std::string archive;
  if (!readArchive(command.archivePath, archive)) {
    std::cerr << "lotto49-import: " << command.archivePath
              << " kann nicht gelesen werden: " << std::strerror(errno) << "\n";
    return kExitRefused;
  }
  struct stat info {};
  if (stat(command.directory.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) {
    std::cerr << "lotto49-import: Verzeichnis " << command.directory << " nicht gefunden\n";
    return kExitRefused;
  }
  lotto49::PosixFileSystem fs(command.directory);
  // One program at a time works on a directory, the import included; what
  // an interrupted run left half replaced is made whole before any reading.
  try {
    const lotto49::DirectoryLock lock = fs.lockDirectory("lotto49-import");
    if (!lock.taken) {
      std::cerr << lotto49::directoryBusyMessage("lotto49-import", lock);
      return kExitRefused;
    }
    fs.recoverInterruptedWrites();
  } catch (const lotto49::IoError& error) {
    std::cerr << "lotto49-import: " << lotto49::germanDescription(error) << "\n";
    return kExitRefused;
  }
  return runImport(command, fs, archive, std::cout, std::cerr);
}
