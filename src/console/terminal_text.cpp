/*
 * Composes the German messages in UTF-8 and, where a locale flag is passed and false, turns them
 * into ASCII as a last step through localised and plainGerman. wrapWords measures in characters,
 * not bytes, so umlauts do not shorten a line. notATerminalRefusal and terminalGoneReport take no
 * locale and return UTF-8.
 */
#include "console/terminal_text.h"

#include <algorithm>

#include "console/curses_style.h"
#include "console/plain_row.h"
#include "text/cp437.h"

namespace lotto49 {

namespace {

std::string localised(std::string_view utf8, bool utf8Locale) {
  return utf8Locale ? std::string(utf8) : plainGerman(utf8);
}

// Bytes after the first of a UTF-8 character have the form 10xxxxxx. So ö, the bytes C3 B6, is
// counted once, by its C3.
bool continuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Characters (code points) of UTF-8 text.
int length(std::string_view text) {
  int n = 0;
  for (const char c : text) n += continuationByte(c) ? 0 : 1;
  return n;
}

// The first `count` characters of `text`, as bytes.
std::size_t prefixBytes(std::string_view text, int count) {
  // Stops on the first byte of the character after the last wanted one, so no character is split.
  // The count goes down on first bytes only, because && skips the decrement for the others.
  // Shorter text gives its full size.
  std::size_t i = 0;
  for (; i < text.size(); ++i) {
    if (!continuationByte(text[i]) && count-- == 0) break;
  }
  return i;
}

}  // namespace

std::string plainGerman(std::string_view utf8) {
  const Bytes bytes = cp437FromUtf8(utf8);
  std::string out;
  // The spelling gets access to the whole text because it depends on the neighbours: Ü becomes UE
  // in "MENÜ" but Ue in "Übersicht".
  const auto byteAt = [&](int i) { return bytes[static_cast<std::size_t>(i)]; };
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const char c = bytes[i];
    const auto b = static_cast<unsigned char>(c);
    // Tested first, so that line ends do not reach the glyph fallback, which makes control bytes
    // printable: ESC becomes '<'.
    if (c == '\n') {
      out += c;
    } else if (const std::string_view spelled =
                   umlautSpellingAt(byteAt, static_cast<int>(i), static_cast<int>(bytes.size()));
               !spelled.empty()) {
      out += spelled;
    } else {
      const FallbackGlyph g = fallbackGlyph(b);
      out += g.lineDrawing ? '-' : g.ch;
    }
  }
  return out;
}

std::vector<std::string> wrapWords(std::string_view text, int width) {
  std::vector<std::string> lines;
  std::string line;
  std::size_t start = 0;
  while (start < text.size()) {
    // After the last blank find returns npos, which min turns into the end of the text; start then
    // lies past it and the loop ends.
    const std::size_t end = std::min(text.find(' ', start), text.size());
    std::string_view word = text.substr(start, end - start);
    start = end + 1;
    // Two blanks in a row enclose an empty word; skipping it reduces a run of blanks to one.
    if (word.empty()) continue;
    // The 1 is the joining blank: "Bitte" and "vergrößern." need 5 + 1 + 11 = 17 columns.
    if (!line.empty() && length(line) + 1 + length(word) <= width) {
      line.append(" ").append(word);
      continue;
    }
    if (!line.empty()) lines.push_back(line);
    line.clear();
    // The width must be at least 1, since each round has to take characters off the word for the
    // loop to end. The remainder starts a line that later words may join.
    while (length(word) > width) {
      const std::size_t cut = prefixBytes(word, width);
      lines.emplace_back(word.substr(0, cut));
      word.remove_prefix(cut);
    }
    line = word;
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

std::string terminalRefusal(TerminalFault fault, std::string_view term, bool utf8Locale) {
  // An empty name is answered here whatever the fault, as there is no terminal to name.
  if (term.empty()) {
    return localised(
        "Die Umgebungsvariable TERM ist nicht gesetzt: lotto49 braucht ein "
        "Bildschirm-Terminal (z. B. TERM=xterm).",
        utf8Locale);
  }
  // TERM comes from outside: only its printable ASCII reaches the terminal.
  std::string name;
  // Bytes from 0x80 up become '?' whether char is signed or not: they are either negative or above
  // 0x7F.
  for (const char c : term) name += (c >= 0x20 && c < 0x7F) ? c : '?';
  const std::string text =
      fault == TerminalFault::unknown
          ? "Das Terminal \"" + name + "\" kann nicht verwendet werden (TERM prüfen)."
          : "Das Terminal \"" + name +
                "\" kann den Cursor nicht setzen: lotto49 braucht ein Bildschirm-Terminal mit "
                "mindestens 80 x 25 Zeichen (TERM prüfen, z. B. TERM=xterm).";
  return localised(text, utf8Locale);
}

std::string notATerminalRefusal(bool inputIsTerminal) {
  return std::string(inputIsTerminal ? "Die Ausgabe" : "Die Eingabe") +
         " ist kein Terminal: lotto49 ist ein Bildschirmprogramm (80 x 25) und braucht ein Terminal für "
         "Tastatur und Bildschirm. Es wurde nichts geändert.";
}

std::string terminalGoneReport() {
  return "Das Terminal ist nicht mehr erreichbar (Ende der Eingabe); das Programm wurde beendet. "
         "Alle Dateien sind vollständig.";
}

std::vector<std::string> tooSmallNotice(int columns, int rows, bool utf8Locale) {
  const std::string text = "Das Terminal ist zu klein: mindestens 80 x 25 Zeichen nötig (jetzt " +
                           std::to_string(columns) + " x " + std::to_string(rows) + "). Bitte vergrößern.";
  // Converted before wrapping, because spelling out makes words longer: "nötig" has 5 characters,
  // "noetig" 6.
  return wrapWords(localised(text, utf8Locale), columns);
}

}  // namespace lotto49
