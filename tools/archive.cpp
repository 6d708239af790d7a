// What both archive readers share: the kept problems, the checks of the
// winning numbers, and the choice of the reader for an archive.
#include "archive.h"

namespace lotto49::importer {

void ArchiveContents::addProblem(int line, std::string text) {
  if (problems.size() < kKeptLines) {
    problems.push_back({line, std::move(text)});
  } else {
    // Past kKeptLines only the count grows, so the total is problems.size() + problemsLeftOut: an
    // archive with 25 bad lines keeps 20 and counts 5.
    ++problemsLeftOut;
  }
}

void ArchiveContents::addUnread(int line, std::string text) {
  if (unread.size() < kKeptLines) {
    unread.push_back({line, std::move(text)});
  } else {
    ++unreadLeftOut;
  }
}

std::string checkWinningNumbers(const std::array<int, 6>& numbers) {
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    // Compares each number only with those before it, so {3, 7, 7, ...} is reported at the second
    // 7. The range 1..49 is not checked here.
    for (std::size_t j = 0; j < i; ++j) {
      if (numbers[i] == numbers[j]) {
        return "Gewinnzahl " + std::to_string(numbers[i]) + " doppelt";
      }
    }
  }
  return {};
}

std::string winningNumbersText(std::size_t count) {
  return std::to_string(count) + (count == 1 ? " Gewinnzahl" : " Gewinnzahlen");
}

std::string_view withoutByteOrderMark(std::string_view bytes) {
  if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
  return bytes;
}

int parseSmallNumber(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  // More than two characters are refused before any arithmetic, so the value stays within 0..99;
  // "007" gives -1.
  if (text.empty() || text.size() > 2) return -1;
  int value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return -1;
    value = value * 10 + (c - '0');
  }
  return value;
}

ArchiveContents parseArchive(std::string_view bytes, int currentYear) {
  std::string_view rest = withoutByteOrderMark(bytes);
  std::size_t first = rest.find_first_not_of(" \t\r\n");
  // The npos test must come first: an archive of nothing but white space has no character to look
  // at and goes to the CSV reader, which finds no draws in it.
  if (first != std::string_view::npos && (rest[first] == '[' || rest[first] == '{')) {
    return parseJsonArchive(bytes, currentYear);
  }
  return parseCsvArchive(bytes, currentYear);
}

}  // namespace lotto49::importer
