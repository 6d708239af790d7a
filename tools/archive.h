#pragma once
// Draw archives as players download them, read into plain draws. Reading is
// strict about everything that identifies a draw (date, six winning numbers)
// and lenient about the supplementary number and the Superzahl, which many
// archives leave out for some draws: what they mean depends on the draw's
// date and is judged later, when draws are selected.
#include <array>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "archive_date.h"

namespace lotto49::importer {

struct ArchiveDraw {
  int line = 0;  // 1-based line of the archive where the draw starts
  ArchiveDate date;
  std::array<int, 6> numbers{};  // 1..49, distinct, in the archive's order
  // The supplementary number as the archive writes it, trimmed; empty when
  // the archive has none for this draw. This is the column or key named for
  // it, one named for both it and the Superzahl ("ZZ/SZ"), or the seventh
  // number by position.
  std::string supplementary;
  // The value of a column or key named for the Superzahl alone, trimmed.
  std::string superzahl{};
};

struct LineProblem {
  int line = 0;
  std::string text;  // German, UTF-8
};

// How many problems and passed-over lines an archive keeps to show; the rest
// are only counted, so that a large damaged archive costs no memory for them.
inline constexpr std::size_t kKeptLines = 20;

struct ArchiveContents {
  // In archive order. A deque grows without moving what it holds, so a large
  // archive never needs its draws twice in memory.
  std::deque<ArchiveDraw> draws;
  // Lines that are not a readable draw, the first kKeptLines of them. Any
  // problem refuses the whole import.
  std::vector<LineProblem> problems;
  int problemsLeftOut = 0;
  // Lines passed over without a draw: title lines above the header, sum
  // rows and remarks. They only matter when no draw was read at all, to show
  // the user what the archive looked like.
  std::vector<LineProblem> unread;
  int unreadLeftOut = 0;
  // The line of the header that named the columns (0: none); it is no
  // unreadable line.
  int headerLine = 0;

  void addProblem(int line, std::string text);
  void addUnread(int line, std::string text);
};

// `currentYear` decides the century of two-digit years (see
// parseArchiveDate); 0 refuses them.
//
// CSV: comma, semicolon or tab separated (the line with the header or the
// first draw decides), quotes allowed, with or without a header line, which
// may follow title lines. The date is one column or three (day, month, year).
ArchiveContents parseCsvArchive(std::string_view bytes, int currentYear = 0);
// JSON: a list of draw objects, an object holding such lists up to three
// levels deep, or an object keyed by date.
ArchiveContents parseJsonArchive(std::string_view bytes, int currentYear = 0);
// JSON when the first character that is not white space is '[' or '{'.
ArchiveContents parseArchive(std::string_view bytes, int currentYear = 0);

// The longest line a CSV archive may have; a longer one is a problem of its
// own and is not split into fields.
inline constexpr std::size_t kMaxLineLength = 4096;

// Shared by both readers: a winning number field and the six as a set.
// Each returns an empty text when valid, else the German reason.
std::string checkWinningNumbers(const std::array<int, 6>& numbers);
// "1 Gewinnzahl", "5 Gewinnzahlen", for the reasons of both readers.
std::string winningNumbersText(std::size_t count);
// Strips a UTF-8 byte order mark.
std::string_view withoutByteOrderMark(std::string_view bytes);
// "12" -> 12; anything but 1..2 decimal digits (blanks around allowed) -> -1.
int parseSmallNumber(std::string_view text);

}  // namespace lotto49::importer
