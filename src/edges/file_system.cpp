/*
 * Supplies the default data directory, fixed at build time, and words the German refusal, which
 * describes the other process only as far as the lock's holder is known.
 */
#include "edges/file_system.h"

#include "text/printable.h"

#ifndef LOTTO49_DATA_DIR
#define LOTTO49_DATA_DIR "/usr/local/share/lotto49"
#endif

namespace lotto49 {

std::string FileSystem::installedDataDirectory() { return LOTTO49_DATA_DIR; }

std::string directoryBusyMessage(const std::string& program, const DirectoryLock& lock) {
  std::string other;
  if (!lock.holder.program.empty()) other = printableText(lock.holder.program);
  if (lock.holder.pid > 0) {
    // With pid 42, a known program x gives "x, Prozess 42", an unknown one "Prozess 42".
    other += (other.empty() ? "Prozess " : ", Prozess ") + std::to_string(lock.holder.pid);
  }
  return program + ": Im Verzeichnis " + printableText(lock.directory) +
         " arbeitet schon ein anderes Programm" + (other.empty() ? std::string() : " (" + other + ")") +
         ". Es wurde nichts geändert; bitte zuerst das andere Programm beenden.\n";
}

}  // namespace lotto49
