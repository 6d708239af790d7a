#pragma once
// Texts the real terminal writes itself, outside the screen model: the
// refusal of a terminal the program cannot draw on, and the notice shown
// while the terminal is too small. UTF-8 where the locale is UTF-8, else
// ASCII with the umlauts spelled out (ae, oe, ue, ss).
#include <string>
#include <string_view>
#include <vector>

namespace lotto49 {

// UTF-8 text as ASCII: umlauts and sharp s as two letters, other letters
// without their accent; line ends stay, other control characters become
// printable stand-ins.
std::string plainGerman(std::string_view utf8);

// The text in lines of at most `width` characters (code points), broken
// between words only; a word longer than a whole line is cut.
std::vector<std::string> wrapWords(std::string_view text, int width);

enum class TerminalFault {
  unknown,             // no terminal description, or one too vague to use
  noCursorAddressing,  // the terminal cannot put the cursor on a given cell
};

// Why the program does not start on the terminal `term` (the value of TERM).
std::string terminalRefusal(TerminalFault fault, std::string_view term, bool utf8Locale);

// Why the program does not start when its input or output is no terminal
// (a pipe, a file, /dev/null): it would wait for keys that never come.
std::string notATerminalRefusal(bool inputIsTerminal);

// The report after the terminal went away while the program ran.
std::string terminalGoneReport();

// The notice for a terminal of `columns` x `rows`, in lines of its width.
std::vector<std::string> tooSmallNotice(int columns, int rows, bool utf8Locale);

}  // namespace lotto49
