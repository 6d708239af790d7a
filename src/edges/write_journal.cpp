/*
 * Turns the entries of a group write into journal text and back, recognises the temporary names
 * that belong to a target, and decides from given findings whether a group can still be finished.
 * encodeJournal closes its text with a hash over what precedes the end mark, and parseJournal
 * calls a journal complete only when that hash matches and nothing follows it. entryNamesAllowed
 * judges the names before decideReplay weighs the group as a whole. The code works on strings and
 * values alone; it opens and renames no file.
 */
#include "edges/write_journal.h"

#include <charconv>
#include <cstdio>

#include "formats/file_names.h"

namespace lotto49 {

namespace {

constexpr std::string_view kTemporaryMarker = ".tmp-";
constexpr std::string_view kHeader = "lotto49 journal 1\n";
constexpr std::string_view kEndMark = "end ";

// 17 bytes hold the 16 zero-padded digits and the closing NUL. The cast gives %llx the exact type
// it demands, whatever type std::uint64_t is on the platform.
std::string hex16(std::uint64_t value) {
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
  return text;
}

std::string_view baseName(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

std::string_view directoryPart(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string_view::npos ? std::string_view() : path.substr(0, slash);
}

// Reads the fields of a journal one by one; any deviation makes it fail.
class Fields {
 public:
  explicit Fields(std::string_view text) : text_(text) {}

  bool literal(std::string_view expected) {
    // Near the end substr yields a shorter piece, which compares unequal, so a torn text fails
    // here without reading past it. pos_ moves on success only.
    if (text_.substr(pos_, expected.size()) != expected) return false;
    pos_ += expected.size();
    return true;
  }
  bool number(std::uint64_t& value, int base = 10) {
    const char* begin = text_.data() + pos_;
    // from_chars skips no blanks, takes no sign for an unsigned value and reports overflow as an
    // error.
    const auto [end, error] = std::from_chars(begin, text_.data() + text_.size(), value, base);
    if (error != std::errc{} || end == begin) return false;
    pos_ += static_cast<std::size_t>(end - begin);
    return true;
  }
  // "<length>:<bytes>"
  bool counted(std::string& value) {
    std::uint64_t length = 0;
    // The length is compared with what is left, since adding it to pos_ could wrap for a huge
    // number. With "5:ab", 5 exceeds the 2 bytes left and the read fails.
    if (!number(length) || !literal(":") || length > text_.size() - pos_) return false;
    value.assign(text_.substr(pos_, static_cast<std::size_t>(length)));
    pos_ += static_cast<std::size_t>(length);
    return true;
  }
  std::size_t position() const { return pos_; }
  bool atEnd() const { return pos_ == text_.size(); }

 private:
  std::string_view text_;
  std::size_t pos_ = 0;
};

// The order mirrors the line encodeJournal writes. Both paths carry their length, so a space or
// line end inside one cannot shift the fields after it.
bool readEntry(Fields& fields, JournalEntry& entry) {
  return fields.number(entry.size) && fields.literal(" ") && fields.number(entry.hash, 16) &&
         fields.literal(" ") && fields.counted(entry.temporary) && fields.literal(" ") &&
         fields.counted(entry.target) && fields.literal("\n");
}

}  // namespace

std::string temporaryFileName(std::string_view name, long pid, unsigned long n) {
  return "." + std::string(name) + std::string(kTemporaryMarker) + std::to_string(pid) + "-" +
         std::to_string(n);
}

std::optional<long> temporaryOwner(std::string_view name) {
  if (name.size() < 2 || name[0] != '.') return std::nullopt;
  // The last marker counts, because the file's own name may contain one: ".x.tmp-1-2.tmp-7-0"
  // yields pid 7. A marker before index 2 would leave no name between the dot and it.
  const std::size_t marker = name.rfind(kTemporaryMarker);
  if (marker == std::string_view::npos || marker < 2) return std::nullopt;
  const std::string_view tail = name.substr(marker + kTemporaryMarker.size());
  const std::size_t dash = tail.find('-');
  if (dash == std::string_view::npos || dash == 0 || dash + 1 == tail.size()) return std::nullopt;
  long pid = 0;
  unsigned long n = 0;
  const auto [pidEnd, pidError] = std::from_chars(tail.data(), tail.data() + dash, pid);
  const auto [nEnd, nError] = std::from_chars(tail.data() + dash + 1, tail.data() + tail.size(), n);
  // Each number must fill its part entirely; "12x-3" stops at the x and is no temporary.
  if (pidError != std::errc{} || pidEnd != tail.data() + dash || pid < 0) return std::nullopt;
  if (nError != std::errc{} || nEnd != tail.data() + tail.size()) return std::nullopt;
  return pid;
}

bool isTemporaryFileName(std::string_view name) { return temporaryOwner(name).has_value(); }

bool isTemporaryOf(std::string_view temporary, std::string_view target) {
  if (directoryPart(temporary) != directoryPart(target)) return false;
  const std::string_view name = baseName(temporary);
  const std::string_view targetName = baseName(target);
  // The marker must follow directly, or ".ab.tmp-1-2" would pass for target "a". The name
  // comparison has to come first: it proves the name long enough for the second substr, which
  // throws when its start lies past the end.
  return isTemporaryFileName(name) && name.substr(1, targetName.size()) == targetName &&
         name.substr(1 + targetName.size(), kTemporaryMarker.size()) == kTemporaryMarker;
}

std::uint64_t contentHash(std::string_view bytes) {
  std::uint64_t hash = 14695981039346656037ULL;
  for (const char c : bytes) {
    // Without the cast, a signed char from 0x80 up would be sign-extended and change the upper
    // bits of the hash.
    hash ^= static_cast<unsigned char>(c);
    hash *= 1099511628211ULL;
  }
  return hash;
}

std::string encodeJournal(const std::vector<JournalEntry>& entries) {
  std::string text(kHeader);
  text += std::to_string(entries.size()) + "\n";
  for (const JournalEntry& e : entries) {
    // Size 5, temporary ".a.tmp-1-0" and target "a" give "5 ", 16 hex digits, then " 10:.a.tmp-1-0
    // 1:a".
    text += std::to_string(e.size) + " " + hex16(e.hash) + " " + std::to_string(e.temporary.size()) + ":" +
            e.temporary + " " + std::to_string(e.target.size()) + ":" + e.target + "\n";
  }
  // The hash is taken before the end mark is appended, so it covers the header, the count and the
  // entry lines.
  text += std::string(kEndMark) + hex16(contentHash(text)) + "\n";
  return text;
}

ParsedJournal parseJournal(std::string_view bytes) {
  ParsedJournal parsed;
  Fields fields(bytes);
  std::uint64_t count = 0;
  if (!fields.literal(kHeader) || !fields.number(count) || !fields.literal("\n")) return parsed;
  for (std::uint64_t i = 0; i < count; ++i) {
    JournalEntry entry;
    // The count is only a claim of the text; the first unreadable entry ends the loop, with
    // complete still false and the earlier entries kept.
    if (!readEntry(fields, entry)) return parsed;
    parsed.entries.push_back(std::move(entry));
  }
  // Remembered before the end mark is read, so the sum is checked over the same bytes
  // encodeJournal hashed.
  const std::size_t end = fields.position();
  std::uint64_t sum = 0;
  parsed.complete = fields.literal(kEndMark) && fields.number(sum, 16) && fields.literal("\n") &&
                    fields.atEnd() && sum == contentHash(bytes.substr(0, end));
  return parsed;
}

bool isCleanJournalPath(std::string_view path) {
  if (path.empty()) return false;
  for (const char c : path) {
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return false;
  }
  // Skipping a leading slash keeps an absolute path from starting with an empty component. "/"
  // alone still fails, as does "a/", whose last part is empty.
  std::size_t start = path[0] == '/' ? 1 : 0;
  for (;;) {
    const std::size_t slash = path.find('/', start);
    const std::string_view part = path.substr(start, slash == std::string_view::npos ? slash : slash - start);
    if (part.empty() || part == "." || part == "..") return false;
    if (slash == std::string_view::npos) return true;
    start = slash + 1;
  }
}

bool entryNamesAllowed(const JournalEntry& entry, const AllowedTargets& allowed) {
  return isCleanJournalPath(entry.target) && isCleanJournalPath(entry.temporary) &&
         allowed.count(entry.target) != 0 && isTemporaryOf(entry.temporary, entry.target);
}

ReplayDecision decideReplay(const std::vector<EntryFindings>& findings) {
  ReplayDecision decision;
  for (std::size_t i = 0; i < findings.size(); ++i) {
    const EntryFindings& f = findings[i];
    if (f.target == Found::notFile) {
      decision.refusal = "Ziel ist keine normale Datei";
      return decision;
    }
    // A temporary with the new content is pending whatever the target holds, short of notFile.
    // Without one, the target must already have the new content, as after an earlier rename.
    // Findings (missing, newContent) and (newContent, other) give pending {1}.
    if (f.temporary == Found::newContent) {
      decision.pending.push_back(i);
    } else if (f.target != Found::newContent) {
      decision.refusal =
          f.temporary == Found::missing ? "Teil der Gruppe fehlt" : "Teil der Gruppe verändert";
      // Indices gathered so far stay in pending, so complete must be checked before pending is
      // used.
      return decision;
    }
  }
  decision.complete = true;
  return decision;
}

std::string setAsideMessage(const RecoveryReport& report) {
  return std::string(kWriteJournalFile) + " abgelehnt (" + report.setAsideReason + "), aufbewahrt als " +
         kSetAsideJournalFile + (report.filesUnchanged ? "; keine Datei geändert" : "");
}

std::string completedMessage(const RecoveryReport& report) {
  if (report.completed.empty()) return {};
  std::string names;
  // Each name brings its own leading space, which also separates the first from the colon.
  for (const std::string& name : report.completed) names += " " + name;
  return "Unterbrochene Speicherung abgeschlossen:" + names;
}

}  // namespace lotto49
