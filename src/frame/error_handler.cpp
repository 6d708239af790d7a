#include "frame/error_handler.h"

#include <algorithm>
#include <string>

#include "console/keys.h"
#include "console/screen_elements.h"
#include "formats/draw_history.h"
#include "formats/file_names.h"
#include "formats/program_parameters.h"
#include "frame/control.h"
#include "frame/history_files.h"
#include "text/cp437.h"

namespace lotto49 {

namespace {

Bytes padded(Bytes text, std::size_t width = 80) {
  if (text.size() < width) text.append(width - text.size(), ' ');
  return text;
}

const Bytes kBlankRow(80, ' ');

enum class PromptAnswer { escape, enter };

PromptAnswer errorPrompt(
    App& app, const Bytes& errorMessage,
    std::u8string_view keyLine = u8" <ESC> = Abbruch / <RETURN> = Weiter, wenn Fehler behoben  !") {
  Console& con = app.console;
  con.setAlert();
  con.beep();
  con.writeAt(24, 1, padded(errorMessage));
  const Bytes keyText = cp437(keyLine);
  con.writeAt(25, 1, padded(keyText));
  // One column of space behind the key line (column 62 for the usual one).
  con.moveCursor(25, std::min(static_cast<int>(keyText.size()) + 2, 80), true);
  for (;;) {
    Key key = Console::upperCase(con.waitKey());
    if (key == keys::kEscape) {
      con.setNormal();
      return PromptAnswer::escape;
    }
    if (key == keys::kEnter) {
      con.setNormal();
      con.writeAt(24, 1, kBlankRow);
      con.writeAt(25, 1, kBlankRow);
      return PromptAnswer::enter;
    }
  }
}

// The prompt of a failure that Enter may repeat. Once a group's journal is
// written the group counts as stored: the prompt says that it will be
// completed (Enter now, or the next start after Esc), so that nobody enters
// it again.
PromptAnswer retryPrompt(App& app, const IoError& error, const Bytes& usual) {
  if (!error.completedLater) return errorPrompt(app, usual);
  return errorPrompt(app, " " + error.fileName + ": " + cp437FromUtf8(failureKindText(error.kind)) + " !",
                     u8" Wird beim nächsten Start abgeschlossen: <ESC> = Ende / <RETURN> = Wiederholen");
}

// The user gave the device up (Esc): the job that used it decides where it
// goes on; rows 24 and 25 keep the message until it does.
[[noreturn]] void giveUp(const IoError& error) { throw OperationGivenUp{error.fileName, error.kind}; }

[[noreturn]] void noRecoveryNotice(App& app) {
  Console& con = app.console;
  con.beep();
  const Bytes blanks(78, ' ');
  for (int row = 2; row <= 6; ++row) con.writeAt(row, 2, blanks);
  con.writeAt(2, 12, cp437(u8"Keine Auswertedatei im aktuellen Verzeichnis vorhanden !"));
  con.writeAt(4, 9, cp437(u8"Kein Recover möglich, da entsprechende Backup Dateien fehlen !"));
  con.writeAt(6, 28, cp437(u8"Programm wird beendet !"));
  con.timedWait(15);
  con.resetScrollRegion();
  con.clearRegion();
  con.present();
  throw ProgramEnd{1,
                   "lotto49: Keine Auswertedatei (" + app.state.evaluationFileName +
                       ") und keine Sicherungskopie\nin diesem Verzeichnis.\n",
                   true};
}

[[noreturn]] void framedNoticeThenEnd(App& app, std::u8string_view text) {
  Console& con = app.console;
  con.beep();
  con.setNormal();
  con.resetScrollRegion();
  con.clearRegion();
  drawNoticeBox(con, 13, 22, 36, {cp437(text)});
  con.timedWait(5);
  endProgram(app, 1);
}

// A parameter file is written anew from the values in memory.
void recreateParameterFile(App& app, const std::string& name) {
  ProgramState& s = app.state;
  if (name == kReductionParameterFile) {
    app.fs.writeFile(name, encodeReductionParameters(s.programParameters));
  } else if (name == kCombinedParameterFile) {
    app.fs.writeFile(name, encodeCombinedParameters(s.programParameters));
  } else if (name == kGenerationParameterFile) {
    app.fs.writeFile(name, encodeGenerationParameters(s.programParameters, s.reducedSet));
  } else if (name == kResultTagFile) {
    app.fs.writeFile(name, encodeTags(s.resultTags));
  }
}

bool isParameterFile(const std::string& name) {
  return name == kReductionParameterFile || name == kCombinedParameterFile ||
         name == kGenerationParameterFile || name == kResultTagFile;
}

bool isInitialPair(const ProgramState& s, const std::string& name) {
  return name == evaluationInitialName(s.evaluationFileName) || name == kDateInitialFile;
}

bool isHistoryFile(const ProgramState& s, const std::string& name) {
  return name == s.evaluationFileName || name == evaluationBackupName(s.evaluationFileName) ||
         name == kDateFile || name == kDateBackupFile || isInitialPair(s, name);
}

// Writes the history in memory back to the evaluation file: after start-up it
// holds every stored draw, including those of this run that the backup lacks.
void rewriteHistoryFromMemory(App& app) {
  const Bytes bytes = formatHistory(app.state.history);
  guarded(app, [&] { app.fs.writeFile(app.state.evaluationFileName, bytes); });
  app.state.historyOnDisk = bytes;
}

void handleFileNotFound(App& app, const std::string& name) {
  ProgramState& s = app.state;
  if (name == s.evaluationFileName) {
    if (s.historyLoaded) {
      rewriteHistoryFromMemory(app);
    } else if (!restoreMissingHistory(app)) {
      Console& con = app.console;
      con.resetScrollRegion();
      con.clearRegion();
      con.present();
      throw ProgramEnd{1, "lotto49: " + name + " fehlt; die Sicherungskopie wurde nicht eingesetzt.\n"};
    }
    return;  // the failed operation is repeated
  }
  if (name == kDateBackupFile || name == evaluationBackupName(s.evaluationFileName)) {
    noRecoveryNotice(app);
  }
  if (isParameterFile(name)) {
    guarded(app, [&] { recreateParameterFile(app, name); });
    return;
  }
  if (name == kDateFile) {
    if (s.evaluationFileDateRead) {
      // The date is known: write it back rather than restoring an older history.
      const Bytes bytes = formatDateFile(s.evaluationFileDate);
      guarded(app, [&] { app.fs.writeFile(kDateFile, bytes); });
      s.dateOnDisk = bytes;
    } else {
      // The history stays; only its date is looked for.
      recoverMissingDateFile(app);
    }
    return;
  }
  // The initial pair, read only to put the history back, has no copy of its
  // own: the nearest rule is that of the missing backups.
  if (isInitialPair(s, name)) noRecoveryNotice(app);
  // A file of a job: the job decides where it goes on.
  showFileCornerMessage(app.console, name, "nicht vorhanden!");
  throw OperationGivenUp{name, FailureKind::fileNotFound};
}

void handleMalformed(App& app, const IoError& error) {
  ProgramState& s = app.state;
  const std::string& name = error.fileName;
  // "Zeile 17" follows the name; any other detail stands in brackets.
  const Bytes detail = cp437FromUtf8(error.detail);
  const Bytes where = detail.empty()                  ? Bytes{}
                      : detail.rfind("Zeile", 0) == 0 ? ", " + detail
                                                      : " (" + detail + ")";
  if (isHistoryFile(s, name)) {
    Console& con = app.console;
    con.beep();
    drawNoticeBox(con, 13, 24, 32, {" ...Fehler in Auswertedatei !   "});
    con.setAlert();
    con.writeAt(
        24, 1,
        padded(cp437(u8" Datei ") + name + where + cp437(u8" ist fehlerhaft; es wurde nichts geändert.")));
    con.writeAt(
        25, 1,
        padded(cp437(u8" Bitte die Datei prüfen oder mit \"R\" aus der Sicherungskopie wiederherstellen.")));
    con.setNormal();
    con.timedWait(8);
    endProgram(app, 1);
  }
  if (isParameterFile(name)) {
    Bytes message = cp437(u8" Datei ") + name + where + cp437(u8" ist fehlerhaft !");
    if (errorPrompt(app, message, u8" <ESC> = Abbruch / <RETURN> = Datei mit aktuellen Werten neu anlegen") ==
        PromptAnswer::enter) {
      guarded(app, [&] { recreateParameterFile(app, name); });
      return;
    }
    // "refa.dat" is read only at start-up, before there is a menu to go back to.
    if (name == kResultTagFile) endProgram(app, 1);
    app.console.writeAt(24, 1, kBlankRow);
    app.console.writeAt(25, 1, kBlankRow);
    throw MenuReentry{};
  }
  // A damaged file of a job: say so; the job decides where it goes on.
  Console& con = app.console;
  showFileCornerMessage(con, name, cp437(u8"beschädigt!"));
  con.setAlert();
  con.writeAt(
      24, 1, padded(cp437(u8" Datei ") + name + where + cp437(u8" ist beschädigt und wird nicht gelesen !")));
  con.setNormal();
  throw OperationGivenUp{name, FailureKind::malformed};
}

[[noreturn]] void handlerSwitchedOffFailure(App& app, const IoError& error) {
  Console& con = app.console;
  con.setAlert();
  con.beep();
  con.writeAt(24, 1,
              padded(" Fehler bei " + error.fileName + ": " + cp437FromUtf8(failureKindText(error.kind))));
  con.writeAt(25, 1, padded(cp437(u8" Programm wird beendet !")));
  con.setNormal();
  con.timedWait(5);
  throw ProgramEnd{1, "lotto49: Fehler während der Berechnung, " + germanDescription(error) + "\n"};
}

Bytes notRegularFileMessage(const IoError& error) {
  const Bytes what = error.detail.empty() ? Bytes("keine normale Datei")
                                          : cp437FromUtf8(error.detail) + ", keine normale Datei";
  return " Datei " + error.fileName + " ist " + what + " !";
}

}  // namespace

void handleIoError(App& app, const IoError& error) {
  ProgramState& s = app.state;
  if (!s.errorHandlerEnabled) handlerSwitchedOffFailure(app, error);

  switch (error.kind) {
    case FailureKind::driveNotReady:
      if (retryPrompt(app, error, cp437(u8" Angefordertes Laufwerk (Diskette/Festplatte) nicht bereit ! ")) ==
          PromptAnswer::escape)
        endProgram(app, 1);
      return;
    case FailureKind::diskFull:
      // Like the other failures of a disk: room can be made and the write
      // repeated; nothing was replaced by the failed write.
      if (retryPrompt(app, error, cp437(u8" Angeforderter Datenträger ist voll ! ")) == PromptAnswer::escape)
        endProgram(app, 1);
      return;
    case FailureKind::deviceUnavailable:
      if (errorPrompt(app, cp437(u8" Angefordertes Gerät nicht verfügbar ! ")) == PromptAnswer::escape)
        giveUp(error);
      return;
    case FailureKind::writeProtected:
      if (retryPrompt(app, error, cp437(u8" Angeforderter Datenträger ist schreibgeschützt ! ")) ==
          PromptAnswer::escape)
        endProgram(app, 1);
      return;
    case FailureKind::printerOutOfPaper:
    case FailureKind::deviceFault:
      if (errorPrompt(app, cp437(u8" Drucker nicht betriebsbereit ! ")) == PromptAnswer::escape)
        giveUp(error);
      return;
    case FailureKind::deviceTimeout:
      if (errorPrompt(app, cp437(u8" Angefordertes Gerät nicht angeschlossen ! ")) == PromptAnswer::escape)
        giveUp(error);
      return;
    case FailureKind::fileNotFound:
      handleFileNotFound(app, error.fileName);
      return;
    case FailureKind::outOfMemory:
    case FailureKind::outOfTextMemory:
      framedNoticeThenEnd(app, u8"...Speicherplatz reicht nicht aus ! ");
    case FailureKind::malformed:
      handleMalformed(app, error);
      return;
    case FailureKind::notRegularFile:
      // A directory, a FIFO or a device where a data file belongs: named for
      // what it is; Enter repeats once the user has put it away.
      if (retryPrompt(app, error, notRegularFileMessage(error)) == PromptAnswer::escape) endProgram(app, 1);
      return;
    case FailureKind::unrecoverable:
      break;
  }
  framedNoticeThenEnd(app, u8"...nicht behebbarer Programmfehler! ");
}

std::string readFileGuarded(App& app, const std::string& name) {
  return guarded(app, [&] { return app.fs.readFile(name); });
}

void writeFileGuarded(App& app, const std::string& name, std::string_view bytes) {
  guarded(app, [&] { app.fs.writeFile(name, bytes); });
}

void writeFilesGuarded(App& app, const std::vector<FileBytes>& group) {
  guarded(app, [&] { app.fs.writeFiles(group); });
}

bool existsGuarded(App& app, const std::string& name) {
  return guarded(app, [&] { return app.fs.exists(name); });
}

void endProgram(App& app, int exitCode) {
  Console& con = app.console;
  con.setNormal();
  con.resetScrollRegion();
  con.clearRegion();
  con.beep();
  drawNoticeBox(con, 13, 22, 36, {" P r o g r a m m  wird beendet..!!! "});
  con.timedWait(1);
  con.clearRegion();
  con.setColours(ColourPair{7, 0});
  con.moveCursor(1, 1, false);
  for (int i = 0; i < 2000; ++i) con.write(" ");
  con.clearRegion();
  con.present();
  if (app.printer.isOpen()) app.printer.close();
  throw ProgramEnd{exitCode, {}};
}

}  // namespace lotto49
