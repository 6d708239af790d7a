/*
 * Puts an IoError into words twice: in English for what(), built once in the constructor, and in
 * German for the user, built by germanDescription from the fields. Each form takes its wording for
 * the kind from a switch of its own, so a new FailureKind needs a case in both. A system error
 * number other than 0 adds the text of strerror in square brackets.
 */
#include "formats/io_error.h"

#include <cstring>
#include <utility>

namespace lotto49 {

const char* failureKindName(FailureKind kind) {
  switch (kind) {
    case FailureKind::driveNotReady:
      return "drive not ready";
    case FailureKind::diskFull:
      return "disk full";
    case FailureKind::deviceUnavailable:
      return "device unavailable";
    case FailureKind::writeProtected:
      return "write-protected";
    case FailureKind::printerOutOfPaper:
      return "printer out of paper";
    case FailureKind::deviceFault:
      return "device fault";
    case FailureKind::deviceTimeout:
      return "device timeout";
    case FailureKind::fileNotFound:
      return "file not found";
    case FailureKind::outOfMemory:
      return "out of memory";
    case FailureKind::outOfTextMemory:
      return "out of text memory";
    case FailureKind::malformed:
      return "malformed file";
    case FailureKind::notRegularFile:
      return "not a regular file";
    case FailureKind::unrecoverable:
      return "unrecoverable";
  }
  // Reached only by a value that is none of the enumerators; the switch has no default, so a
  // compiler can warn of a missing case.
  return "unknown";
}

const char* failureKindText(FailureKind kind) {
  switch (kind) {
    case FailureKind::driveNotReady:
      return "Laufwerk nicht bereit";
    case FailureKind::diskFull:
      return "Datenträger voll";
    case FailureKind::deviceUnavailable:
      return "Gerät nicht verfügbar";
    case FailureKind::writeProtected:
      return "schreibgeschützt oder keine Berechtigung";
    case FailureKind::printerOutOfPaper:
      return "Drucker ohne Papier";
    case FailureKind::deviceFault:
      return "Gerätefehler";
    case FailureKind::deviceTimeout:
      return "Gerät antwortet nicht";
    case FailureKind::fileNotFound:
      return "Datei nicht vorhanden";
    // Both memory kinds read the same to the user; only the English names tell them apart.
    case FailureKind::outOfMemory:
    case FailureKind::outOfTextMemory:
      return "zu wenig Arbeitsspeicher";
    case FailureKind::malformed:
      return "Inhalt fehlerhaft";
    case FailureKind::notRegularFile:
      return "keine normale Datei";
    case FailureKind::unrecoverable:
      return "Ein-/Ausgabefehler";
  }
  return "Ein-/Ausgabefehler";
}

IoError malformedAtLine(const std::string& fileName, int line) {
  return IoError(FailureKind::malformed, fileName, "Zeile " + std::to_string(line));
}

std::string germanDescription(const IoError& error) {
  std::string text = error.fileName.empty() ? std::string() : error.fileName + ": ";
  if (error.kind == FailureKind::notRegularFile && !error.detail.empty()) {
    // The detail says what the file is instead: "eine benannte Pipe (FIFO)".
    text += error.detail + ", " + failureKindText(error.kind);
  } else {
    // Kind first, then the detail: malformedAtLine("fsa49.dat", 17) reads "fsa49.dat: Inhalt
    // fehlerhaft (Zeile 17)".
    text += failureKindText(error.kind);
    if (!error.detail.empty()) text += " (" + error.detail + ")";
  }
  if (error.errorNumber != 0) text += std::string(" [") + std::strerror(error.errorNumber) + "]";
  return text;
}

// The base class is initialised before the members, so the message is composed from name and d
// while they still hold their text; only afterwards are they moved into the fields. completedLater
// starts false, as no argument sets it.
IoError::IoError(FailureKind k, std::string name, std::string d, int error)
    : std::runtime_error(std::string(failureKindName(k)) + ": " + name + (d.empty() ? "" : " (" + d + ")") +
                         (error != 0 ? std::string(" [") + std::strerror(error) + "]" : std::string())),
      kind(k),
      fileName(std::move(name)),
      detail(std::move(d)),
      errorNumber(error) {}

}  // namespace lotto49
