#include "console/curses_terminal.h"

#ifndef NCURSES_WIDECHAR
#define NCURSES_WIDECHAR 1
#endif
#include <curses.h>
#include <term.h>
// term.h defines macros with everyday names; the ones that clash go.
#undef lines
#undef columns

#include <langinfo.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <clocale>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "console/curses_keys.h"
#include "console/curses_style.h"
#include "console/plain_row.h"
#include "console/terminal_text.h"
#include "text/cp437.h"

namespace lotto49 {

namespace {

// What a fatal signal needs to give the user a usable terminal back. A signal
// handler can reach nothing else, so this is the one file-level variable; it
// is written only while no handler is installed.
struct EmergencyRestore {
  termios saved{};
  bool haveSaved = false;
  std::array<char, 512> reset{};
  std::size_t resetLength = 0;
};
EmergencyRestore gEmergency;

constexpr std::array<int, 5> kFatalSignals = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGABRT};
std::array<struct sigaction, kFatalSignals.size()> gPreviousActions{};

// Only async-signal-safe calls: no endwin(), no allocation.
extern "C" void restoreTerminalAndReraise(int signalNumber) {
  if (gEmergency.haveSaved) tcsetattr(STDIN_FILENO, TCSANOW, &gEmergency.saved);
  if (gEmergency.resetLength > 0) {
    const ssize_t written = write(STDOUT_FILENO, gEmergency.reset.data(), gEmergency.resetLength);
    (void)written;
  }
  // SA_RESETHAND has put the default action back; the signal is blocked
  // while this handler runs and takes effect as soon as it returns.
  raise(signalNumber);
}

void appendCapability(const char* name) {
  char* value = tigetstr(const_cast<char*>(name));
  // tigetstr answers (char*)-1 for a name that is no string capability.
  if (value == nullptr || reinterpret_cast<std::intptr_t>(value) == -1) return;
  const std::size_t length = std::strlen(value);
  if (gEmergency.resetLength + length > gEmergency.reset.size()) return;
  std::memcpy(gEmergency.reset.data() + gEmergency.resetLength, value, length);
  gEmergency.resetLength += length;
}

// The actions from before the terminal was set up (curses installs handlers
// of its own in newterm; those must not outlive the curses screen).
void saveSignalActions() {
  for (std::size_t i = 0; i < kFatalSignals.size(); ++i) {
    sigaction(kFatalSignals[i], nullptr, &gPreviousActions[i]);
  }
}

void installSignalHandlers() {
  struct sigaction action {};
  action.sa_handler = restoreTerminalAndReraise;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESETHAND;
  for (std::size_t i = 0; i < kFatalSignals.size(); ++i) {
    // A signal the caller ignores (nohup) stays ignored.
    if (gPreviousActions[i].sa_handler == SIG_IGN) continue;
    sigaction(kFatalSignals[i], &action, nullptr);
  }
}

void restoreSignalHandlers() {
  for (std::size_t i = 0; i < kFatalSignals.size(); ++i) {
    sigaction(kFatalSignals[i], &gPreviousActions[i], nullptr);
  }
}

// Whether curses can draw on `term` at all, asked of its terminfo entry
// before anything is sent to the terminal. The entry is dropped again:
// newterm loads its own.
std::optional<TerminalFault> terminalFault(const std::string& term) {
  int status = 0;
  if (setupterm(term.empty() ? nullptr : term.c_str(), STDOUT_FILENO, &status) == ERR) {
    // 1: a printing terminal; 0: no entry, or a generic one.
    return status == 1 ? TerminalFault::noCursorAddressing : TerminalFault::unknown;
  }
  const char* cup = tigetstr(const_cast<char*>("cup"));
  const bool addressable = cup != nullptr && reinterpret_cast<std::intptr_t>(cup) != -1;
  del_curterm(cur_term);
  if (!addressable) return TerminalFault::noCursorAddressing;
  return std::nullopt;
}

bool envSet(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0';
}

}  // namespace

TerminalEnvironment TerminalEnvironment::fromProcess() {
  TerminalEnvironment env;
  env.noColor = envSet("NO_COLOR");
  const char* term = std::getenv("TERM");
  env.term = term != nullptr ? term : "";
  env.escDelaySet = std::getenv("ESCDELAY") != nullptr;
  std::setlocale(LC_ALL, "");
  const char* codeset = nl_langinfo(CODESET);
  env.utf8Locale =
      codeset != nullptr && (std::strcmp(codeset, "UTF-8") == 0 || std::strcmp(codeset, "utf8") == 0);
  return env;
}

CursesTerminal::CursesTerminal(const TerminalEnvironment& environment) : environment_(environment) {
  std::setlocale(LC_ALL, "");
  // Numbers are formatted by the program itself; keep the C forms anyway.
  std::setlocale(LC_NUMERIC, "C");
  // A terminal that cannot address the cursor (TERM=dumb) would get a
  // blank screen; it is refused like an unknown one, before any output.
  if (const auto fault = terminalFault(environment_.term)) {
    throw TerminalRefused(terminalRefusal(*fault, environment_.term, environment_.utf8Locale));
  }
  gEmergency = EmergencyRestore{};
  gEmergency.haveSaved = tcgetattr(STDIN_FILENO, &gEmergency.saved) == 0;
  saveSignalActions();

  // newterm, unlike initscr, reports a failure instead of ending the process.
  SCREEN* screen = newterm(environment_.term.empty() ? nullptr : environment_.term.c_str(), stdout, stdin);
  if (screen == nullptr) {
    throw TerminalRefused(
        terminalRefusal(TerminalFault::unknown, environment_.term, environment_.utf8Locale));
  }
  screenHandle_ = screen;
  set_term(screen);
  if (!environment_.escDelaySet) set_escdelay(25);
  cbreak();
  noecho();
  nonl();
  keypad(stdscr, TRUE);
  intrflush(stdscr, FALSE);
  leaveok(stdscr, FALSE);

  monochrome_ = environment_.noColor || !has_colors() || start_color() == ERR;
  if (!monochrome_) colourCount_ = COLORS;

  appendCapability("sgr0");
  appendCapability("cnorm");
  appendCapability("rmcup");
  installSignalHandlers();

  erase();
  refresh();
}

CursesTerminal::~CursesTerminal() {
  restoreSignalHandlers();
  endwin();
  delscreen(static_cast<SCREEN*>(screenHandle_));
  gEmergency = EmergencyRestore{};
}

bool CursesTerminal::tooSmall() const {
  int rows = 0;
  int cols = 0;
  getmaxyx(stdscr, rows, cols);
  return rows < Screen::kRows || cols < Screen::kColumns;
}

void CursesTerminal::showTooSmallNotice() {
  int rows = 0;
  int cols = 0;
  getmaxyx(stdscr, rows, cols);
  erase();
  attrset(A_NORMAL);
  int row = 0;
  for (const std::string& line : tooSmallNotice(cols, rows, environment_.utf8Locale)) {
    if (row >= rows) break;
    mvaddstr(row++, 0, line.c_str());
  }
  curs_set(0);
  cursorState_ = 0;
  refresh();
}

void CursesTerminal::handleResize() {
  while (tooSmall()) {
    showTooSmallNotice();
    // Keys typed at the notice are dropped: nothing of the program is visible.
    timeout(-1);
    wint_t ch = 0;
    Key dropped;
    if (get_wch(&ch) == ERR && inputEnded(true, dropped)) throw TerminalGone(terminalGoneReport());
  }
  draw(true);
}

void CursesTerminal::present(const Screen& screen) {
  wanted_ = screen;
  if (tooSmall()) {
    handleResize();
  } else {
    draw(!everShown_);
  }
}

void CursesTerminal::draw(bool everything) {
  if (everything) {
    erase();
    clearok(curscr, TRUE);
  }
  int cursorColumn = wanted_.cursorColumn();
  for (int r = 1; r <= Screen::kRows; ++r) {
    if (environment_.utf8Locale) {
      for (int c = 1; c <= Screen::kColumns; ++c) {
        const Cell& cell = wanted_.cell(r, c);
        if (everything || !(cell == shown_.cell(r, c))) drawCell(r, c, cell);
      }
      continue;
    }
    // A spelled-out umlaut moves its neighbours: the row is laid out anew
    // whenever a cell of it changed (curses sends only what differs), and
    // the cursor's row for the column the cursor moved to.
    bool changed = everything;
    for (int c = 1; c <= Screen::kColumns && !changed; ++c)
      changed = !(wanted_.cell(r, c) == shown_.cell(r, c));
    const bool cursorRow = r == wanted_.cursorRow();
    if (!changed && !cursorRow) continue;
    const PlainRow line = plainRow(wanted_, r);
    if (changed) drawPlainRow(r, line);
    if (cursorRow) cursorColumn = line.terminalColumn[static_cast<std::size_t>(cursorColumn - 1)];
  }
  const int visible = wanted_.cursorVisible() ? 1 : 0;
  if (visible != cursorState_) {
    curs_set(visible);
    cursorState_ = visible;
  }
  move(wanted_.cursorRow() - 1, cursorColumn - 1);
  refresh();
  shown_ = wanted_;
  everShown_ = true;
}

short CursesTerminal::pairFor(short fg, short bg) {
  const auto key = std::make_pair(fg, bg);
  if (const auto it = pairs_.find(key); it != pairs_.end()) return it->second;
  if (nextPair_ >= COLOR_PAIRS) return 0;
  init_pair(nextPair_, fg, bg);
  pairs_.emplace(key, nextPair_);
  return nextPair_++;
}

CursesTerminal::Look CursesTerminal::lookOf(const Cell& cell) {
  const CellStyle style = cellStyle(cell.fg, cell.bg, monochrome_, colourCount_);
  attr_t attrs = A_NORMAL;
  if (style.bold) attrs |= A_BOLD;
  if (style.reverse) attrs |= A_REVERSE;
  return {attrs, style.colour ? pairFor(style.foreground, style.background) : short{0}};
}

void CursesTerminal::drawCell(int row, int column, const Cell& cell) {
  const Look look = lookOf(cell);
  const wchar_t text[2] = {static_cast<wchar_t>(cp437ToUnicode(cell.ch)), L'\0'};
  cchar_t cc{};
  setcchar(&cc, text, look.attributes, look.pair, nullptr);
  mvadd_wch(row - 1, column - 1, &cc);
}

void CursesTerminal::drawPlainRow(int row, const PlainRow& line) {
  for (int c = 1; c <= Screen::kColumns; ++c) {
    const PlainGlyph& g = line.glyphs[static_cast<std::size_t>(c - 1)];
    const Look look = lookOf(wanted_.cell(row, g.sourceColumn));
    const chtype ch = g.glyph.lineDrawing ? NCURSES_ACS(g.glyph.ch)
                                          : static_cast<chtype>(static_cast<unsigned char>(g.glyph.ch));
    mvaddch(row - 1, c - 1, ch | look.attributes | static_cast<chtype>(COLOR_PAIR(look.pair)));
  }
}

bool CursesTerminal::inputEnded(bool waited, Key& key) {
  pollfd input{STDIN_FILENO, POLLIN, 0};
  if (::poll(&input, 1, 0) < 0) return false;
  // A hang-up, or a descriptor that is no terminal any more.
  if ((input.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0) return true;
  // Readable yet nothing read: the end of the input, unless a key came in
  // between, which a second read then returns. A read that was not to wait
  // answers ERR all the time; only a hang-up tells there.
  if (!waited || (input.revents & POLLIN) == 0) return false;
  timeout(0);
  wint_t ch = 0;
  const int rc = get_wch(&ch);
  if (rc == ERR) return true;
  key = keyFromCurses(rc == KEY_CODE_YES, static_cast<std::uint32_t>(ch));
  return false;
}

CursesTerminal::ReadResult CursesTerminal::readOne(int timeoutMs, Key& key) {
  timeout(timeoutMs);
  wint_t ch = 0;
  const int rc = get_wch(&ch);
  if (rc == ERR) {
    // Without a key a blocking read comes back only at the end of the input
    // (or on a signal); a terminal that is gone would otherwise be asked
    // for keys for ever, at full speed.
    if (inputEnded(timeoutMs != 0, key)) throw TerminalGone(terminalGoneReport());
    return key.empty() ? ReadResult::timeout : ReadResult::key;
  }
  if (rc == KEY_CODE_YES && ch == KEY_RESIZE) {
    handleResize();
    return ReadResult::nothing;
  }
  key = keyFromCurses(rc == KEY_CODE_YES, static_cast<std::uint32_t>(ch));
  return key.empty() ? ReadResult::nothing : ReadResult::key;
}

Key CursesTerminal::pollKey() {
  if (!pushedBack_.empty()) {
    Key key = std::move(pushedBack_.front());
    pushedBack_.pop_front();
    return key;
  }
  for (;;) {
    Key key;
    const ReadResult result = readOne(0, key);
    if (result == ReadResult::key) return key;
    if (result == ReadResult::timeout) return {};
  }
}

bool CursesTerminal::waitForKey(std::optional<std::chrono::milliseconds> limit) {
  using std::chrono::steady_clock;
  if (!pushedBack_.empty()) return true;
  const auto deadline = limit ? steady_clock::now() + *limit : steady_clock::time_point::max();
  for (;;) {
    int ms = -1;
    if (limit) {
      const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - steady_clock::now());
      if (left.count() <= 0) return false;
      ms = static_cast<int>(std::min<long long>(left.count(), 1 << 30));
    }
    Key key;
    const ReadResult result = readOne(ms, key);
    if (result == ReadResult::key) {
      pushedBack_.push_back(std::move(key));
      return true;
    }
    if (result == ReadResult::timeout) {
      if (limit) return false;
    }
  }
}

void CursesTerminal::beep(int /*ticks*/) { ::beep(); }

}  // namespace lotto49
