#pragma once
// The real terminal on ncursesw: shows the 80 x 25 Screen at the top left of
// the terminal (only changed cells are drawn) and delivers keys in the
// program's form. One object per process; it restores the terminal when it
// is destroyed and when the process is ended by a signal.
#include <cstdint>
#include <deque>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>

#include "console/plain_row.h"
#include "console/terminal.h"

namespace lotto49 {

// Facts about the process environment, read once at start-up and passed in,
// so that the terminal itself reads no environment variables.
struct TerminalEnvironment {
  bool noColor = false;      // NO_COLOR is set (and not empty)
  std::string term;          // TERM
  bool utf8Locale = false;   // the locale's character set is UTF-8
  bool escDelaySet = false;  // ESCDELAY is set: leave the Esc delay to curses

  // Reads the variables and the locale (calls setlocale(LC_ALL, "")).
  static TerminalEnvironment fromProcess();
};

// The terminal cannot show the program (unknown, or unable to address the
// cursor); what() is the German message for the user. Nothing has been
// written to the terminal then.
class TerminalRefused : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class CursesTerminal : public Terminal {
 public:
  // Throws TerminalRefused when TERM names no terminal the program can draw
  // on, or when curses cannot set it up.
  explicit CursesTerminal(const TerminalEnvironment& environment);
  ~CursesTerminal() override;
  CursesTerminal(const CursesTerminal&) = delete;
  CursesTerminal& operator=(const CursesTerminal&) = delete;

  void present(const Screen& screen) override;
  Key pollKey() override;
  bool waitForKey(std::optional<std::chrono::milliseconds> timeout) override;
  void beep(int ticks) override;
  bool isMonochrome() const override { return monochrome_; }

 private:
  // One read from curses with the given timeout (-1 for ever): a key in the
  // program's form, or nothing (timeout, unmappable key, resize).
  enum class ReadResult { key, nothing, timeout };
  // Throws TerminalGone when the input has ended or the terminal was closed.
  ReadResult readOne(int timeoutMs, Key& key);
  // After get_wch answered ERR: whether that was the end of the input
  // rather than a timeout (a key that came meanwhile goes to `key`).
  bool inputEnded(bool waited, Key& key);
  // A resize: while the terminal is too small show the notice and wait.
  void handleResize();
  bool tooSmall() const;
  void showTooSmallNotice();
  void draw(bool everything);
  // A cell in a UTF-8 locale: its glyph as Unicode.
  void drawCell(int row, int column, const Cell& cell);
  // A screen row without a UTF-8 locale, laid out by plain_row.h.
  void drawPlainRow(int row, const PlainRow& line);
  // The curses attributes (attr_t) and colour pair of a cell's colours.
  struct Look {
    std::uint32_t attributes = 0;
    short pair = 0;
  };
  Look lookOf(const Cell& cell);
  short pairFor(short fg, short bg);

  TerminalEnvironment environment_;
  void* screenHandle_ = nullptr;  // SCREEN*
  bool monochrome_ = false;
  int colourCount_ = 8;
  std::map<std::pair<short, short>, short> pairs_;
  short nextPair_ = 1;
  Screen wanted_;  // the screen the program last asked to show
  Screen shown_;   // what the terminal shows now
  bool everShown_ = false;
  int cursorState_ = -1;  // last curs_set value
  std::deque<Key> pushedBack_;
};

}  // namespace lotto49
