#pragma once
// Every file the program and the import read or write, named once. The names
// are fixed: they are what a user's working directory holds, so changing one
// loses the user's data.
#include <string>
#include <vector>

namespace lotto49 {

// The evaluation file of each edition (one draw per line). One directory
// holds one edition: the date, parameter and result files have one name for
// both. The program works on either (lotto49 --edition sa|mi). Code asks
// the edition (edition.h), never these names, what the draw is.
inline constexpr const char* kSaturdayEvaluationFile = "fsa49.dat";
inline constexpr const char* kWednesdayEvaluationFile = "fmi49.dat";
// The evaluation file's backup and initial copies: its name with ".bak" or
// ".ini" in place of the last four characters ("fsa49.dat" -> "fsa49.bak").
std::string evaluationBackupName(const std::string& evaluationFileName);
std::string evaluationInitialName(const std::string& evaluationFileName);

// The Superzahl of each draw beside the evaluation file ("fsa49.dat" ->
// "fsa49.sz"); its format is in superzahl_file.h.
std::string superzahlFileName(const std::string& evaluationFileName);
// The date of each draw beside the evaluation file ("fsa49.dat" ->
// "fsa49.zd"); its format is in draw_dates_file.h.
std::string drawDatesFileName(const std::string& evaluationFileName);

// The player's own tickets (tickets_file.h) and the official payouts per
// draw date (payouts_file.h); both are described in doc/tickets-file.md.
inline constexpr const char* kTicketsFile = "scheine.dat";
inline constexpr const char* kPayoutsFile = "quoten.dat";

// The last digit of the player's ticket number (Losnummer), which wins with
// the Superzahl. A standing ticket keeps its number, so the digit is kept
// between runs. Its format is in ticket_digit_file.h.
inline constexpr const char* kTicketDigitFile = "losnr.dat";

// The date of the newest draw, with its backup and initial copies.
inline constexpr const char* kDateFile = "datum.dat";
inline constexpr const char* kDateBackupFile = "datum.bak";
inline constexpr const char* kDateInitialFile = "datum.ini";

// The parameters of the forms, and the tags naming which choice last wrote
// each result file.
inline constexpr const char* kReductionParameterFile = "parma.dat";
inline constexpr const char* kCombinedParameterFile = "parmab.dat";
inline constexpr const char* kGenerationParameterFile = "parmb.dat";
// The optional filters of the generation (formats/line_filters.h).
inline constexpr const char* kLineFilterFile = "filter.dat";
inline constexpr const char* kResultTagFile = "refa.dat";

// The result files: the removed numbers, the parameter info report, the
// games and the exclusion combinations.
inline constexpr const char* kReductionListFile = "redu.dat";
inline constexpr const char* kInfoFile = "refe.dat";
inline constexpr const char* kGamesFile = "resu.dat";
inline constexpr const char* kCombinationsFile = "comb.dat";

// The result of the backtest of the statistics menu: how the menu-1 method
// would have fared on the newest draws, against chance.
inline constexpr const char* kBacktestFile = "rueck.dat";
// The statistics and the backtest as one page for a browser, written on request.
inline constexpr const char* kStatisticsPageFile = "statistik.html";
// The coverage report of "resu.dat" as a page for a browser.
inline constexpr const char* kWheelPageFile = "rad.html";
// The money of the player's tickets as a page for a browser.
inline constexpr const char* kTicketsPageFile = "geld.html";

// The lock of a directory's data: while a program or the import works on
// the directory it holds an flock on this file (which names the process).
inline constexpr const char* kLockFile = ".lotto49.lock";
// The intent journal of a group of files being replaced together; its
// format is in doc/write-journal.md.
inline constexpr const char* kWriteJournalFile = ".lotto49.journal";

// Every data file above of both editions (the lock and the journal are no
// data files): the only files a group write, and so a journal, may replace.
const std::vector<std::string>& dataFileNames();

}  // namespace lotto49
