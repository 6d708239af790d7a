// Wires the real edges and runs the program.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/program.h"
#include "console/console.h"
#include "console/curses_terminal.h"
#include "console/terminal_text.h"
#include "edges/clock.h"
#include "edges/memory_probe.h"
#include "edges/posix_file_system.h"
#include "output/device_printer.h"

#ifndef LOTTO49_VERSION
#define LOTTO49_VERSION "0"
#endif

namespace {

// The release (the build's project version) and the version the screens show.
constexpr const char* kVersion = "lotto49 " LOTTO49_VERSION " (Programmversion V1.01)";

constexpr const char* kUsage =
    "Aufruf: lotto49 [--edition sa|mi] [R | I]\n"
    "\n"
    "Spielzahlen-Generierung für das Zahlenlotto 6 aus 49 im Textbildschirm (80 x 25).\n"
    "Alle Dateien liegen im aktuellen Verzeichnis (fsa49.dat, datum.dat, ...).\n"
    "\n"
    "  --edition sa  LOTTO am SAMSTAG: Auswertedatei fsa49.dat (Vorgabe)\n"
    "  --edition mi  LOTTO am MITTWOCH: Auswertedatei fmi49.dat; ohne --edition\n"
    "                gewählt, wenn das Verzeichnis keine fsa49.dat/.bak/.ini, aber\n"
    "                eine fmi49.dat/.bak/.ini enthält\n"
    "  R             Auswertedatei und datum.dat aus den Sicherungskopien\n"
    "                (fsa49.bak bzw. fmi49.bak, datum.bak) wiederherstellen\n"
    "  I             Auswertedatei und datum.dat aus den Anfangsdateien\n"
    "                (fsa49.ini bzw. fmi49.ini, datum.ini) neu anlegen\n"
    "  -h, --help    diese Hilfe zeigen\n"
    "  -V, --version die Version zeigen\n"
    "\n"
    "Ziehungen ohne Zusatzzahl (seit 4. Mai 2013) stehen mit 99 im siebten Feld;\n"
    "ihre Superzahl steht in fsa49.sz bzw. fmi49.sz, die Endziffer der Losnummer\n"
    "in losnr.dat.\n"
    "\n"
    "Drucker: die Umgebungsvariable LOTTO49_PRINTER nennt ein Gerät oder eine Datei\n"
    "(z. B. /dev/usb/lp0) oder mit \"|\" einen Befehl (z. B. \"|lp -o raw\");\n"
    "ohne Angabe wird \"lp -o raw\" verwendet, wenn lp installiert ist.\n"
    "Eine Ziehungshistorie aus einem Archiv liefert lotto49-import(1).\n";

}  // namespace

int main(int argc, char** argv) {
  const lotto49::TerminalEnvironment environment = lotto49::TerminalEnvironment::fromProcess();
  // What the user reads outside the screen: as it is in a UTF-8 locale, else
  // ASCII with the umlauts spelled out.
  const auto forUser = [&environment](const std::string& text) {
    return environment.utf8Locale ? text : lotto49::plainGerman(text);
  };
  const lotto49::ProgramArguments arguments =
      lotto49::parseProgramArguments(std::vector<std::string>(argv + 1, argv + argc));
  if (!arguments.error.empty()) {
    std::cerr << forUser("lotto49: " + arguments.error + "\nHilfe: lotto49 --help\n");
    return 2;
  }
  if (arguments.help) {
    std::cout << forUser(kUsage);
    return 0;
  }
  if (arguments.version) {
    std::cout << kVersion << "\n";
    return 0;
  }

  // Without a terminal the program would wait for keys that never come.
  const bool inputIsTerminal = ::isatty(STDIN_FILENO) == 1;
  if (!inputIsTerminal || ::isatty(STDOUT_FILENO) != 1) {
    std::fputs(forUser("lotto49: " + lotto49::notATerminalRefusal(inputIsTerminal) + "\n").c_str(), stderr);
    return 1;
  }

  std::string report;
  int exitCode = 1;
  try {
    // One program at a time works on a directory; a second one is refused
    // before anything is shown or read.
    lotto49::PosixFileSystem fs(".");
    const lotto49::DirectoryLock lock = fs.lockDirectory("lotto49");
    if (!lock.taken) {
      std::fputs(forUser(lotto49::directoryBusyMessage("lotto49", lock)).c_str(), stderr);
      return 1;
    }
    lotto49::CursesTerminal terminal(environment);
    lotto49::Console console(terminal);
    lotto49::SystemClock clock;
    lotto49::DevicePrinter printer(
        lotto49::printerSettingFromEnvironment(std::getenv(lotto49::kPrinterVariable), std::getenv("PATH")));
    lotto49::SystemMemoryProbe memory;
    lotto49::App app{console, fs, clock, printer, memory, {}, {}};
    lotto49::applyProgramArguments(app, arguments);
    app.state.workingDirectory = lock.directory;
    exitCode = lotto49::runProgram(app, &report);
  } catch (const lotto49::TerminalRefused& refusal) {  // nothing was drawn
    report = std::string("lotto49: ") + refusal.what() + "\n";
    exitCode = 1;
  } catch (const lotto49::TerminalGone& gone) {  // every file is whole at a key wait
    report = std::string("lotto49: ") + gone.what() + "\n";
    exitCode = 1;
  } catch (const lotto49::IoError& error) {  // outside the handler: taking the lock
    report = "lotto49: " + lotto49::germanDescription(error) + "\n";
    exitCode = 1;
  } catch (const std::exception& error) {  // the terminal is restored by then
    report = std::string("lotto49: nicht behebbarer Programmfehler [") + error.what() + "]\n";
    exitCode = 1;
  }
  if (!report.empty()) std::fputs(forUser(report).c_str(), stderr);
  return exitCode;
}
