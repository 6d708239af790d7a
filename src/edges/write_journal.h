#pragma once
// The intent journal of a group write, and the names of the temporary files
// that every write leaves while it runs. Shared by the real and the fake
// file system, so both replay a journal by the same rules. The byte format
// is written down in doc/write-journal.md.
//
// A group of files is replaced in this order: every new content to its
// temporary file (flushed), then the journal naming each temporary and its
// target (flushed: from here on the group counts as written), then the
// renames, then the journal is removed. Whoever finds a journal later
// completes a whole one and discards a torn one, so each group is wholly old
// or wholly new; a journal that names anything this program would not have
// written, or whose group is not whole, is set aside and changes nothing.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lotto49 {

// ".<name>.tmp-<pid>-<n>": the temporary of a write of `name`, in the
// directory of `name`.
std::string temporaryFileName(std::string_view name, long pid, unsigned long n);
// The pid in a temporary's name, or nullopt when `name` is no temporary.
std::optional<long> temporaryOwner(std::string_view name);
bool isTemporaryFileName(std::string_view name);
// Whether `temporary` is a temporary of `target`: both bare names, or both
// paths into the same directory, the temporary's name made from the
// target's. The journal renames nothing else.
bool isTemporaryOf(std::string_view temporary, std::string_view target);

// FNV-1a, 64 bits: tells a complete new content from anything else.
std::uint64_t contentHash(std::string_view bytes);

struct JournalEntry {
  std::string temporary;  // path of the new content
  std::string target;     // path of the file it replaces
  std::uint64_t size = 0;
  std::uint64_t hash = 0;
  friend bool operator==(const JournalEntry&, const JournalEntry&) = default;
};

std::string encodeJournal(const std::vector<JournalEntry>& entries);

struct ParsedJournal {
  // The journal was written to its end: the group counts as written.
  bool complete = false;
  // The entries read; for a torn journal, those before the tear (their
  // temporaries are to be removed).
  std::vector<JournalEntry> entries;
};
ParsedJournal parseJournal(std::string_view bytes);

// The targets a journal may name, in the journal's form of a path, each with
// the data file it stands for: a data file's own name in the directory, or,
// for a data file that is a symbolic link, the file the link leads to.
using AllowedTargets = std::map<std::string, std::string>;

// Whether a journal path is one this program writes: not empty, no control
// byte (NUL included), no empty, "." or ".." component.
bool isCleanJournalPath(std::string_view path);

// Whether the entry names what this program could have written: its target
// one of `allowed`, its temporary that target's own temporary, both clean.
bool entryNamesAllowed(const JournalEntry& entry, const AllowedTargets& allowed);

// What a start found of one entry of a whole journal.
enum class Found {
  missing,     // nothing under the name
  newContent,  // a plain file of this user holding the entry's new content
  other,       // anything else: other bytes, a link, a FIFO, another owner
  notFile,     // (targets only) a directory or another thing no rename may replace
};
struct EntryFindings {
  Found temporary = Found::missing;
  Found target = Found::missing;
};

// The decision about a whole journal whose names are all allowed.
struct ReplayDecision {
  bool complete = false;             // rename every pending entry
  std::vector<std::size_t> pending;  // entries whose temporary is to be renamed
  std::string refusal;               // German, when not complete: why
};
// A group is completed only as a whole: every entry pending or done, and no
// target that a rename could not replace.
ReplayDecision decideReplay(const std::vector<EntryFindings>& findings);

// A journal that is not followed is set aside under this name, kept for
// inspection and never replayed.
inline constexpr const char* kSetAsideJournalFile = ".lotto49.journal.abgelehnt";

// What a start did with a leftover journal.
struct RecoveryReport {
  // The data files of a group an interrupted write had left and the start
  // has now completed (by their names in the directory), every member.
  std::vector<std::string> completed;
  // When the journal was set aside: why, in German (UTF-8); empty otherwise.
  std::string setAsideReason;
  // Whether every file stayed as it was (false only when a rename of the
  // group failed after others were done).
  bool filesUnchanged = true;
  bool setAside() const { return !setAsideReason.empty(); }
};
// One German line (UTF-8, no line end) that names the journal, why it was
// set aside and where it is kept.
std::string setAsideMessage(const RecoveryReport& report);
// One German line (UTF-8, no line end) that names the files whose
// interrupted group the start completed; empty when it completed none.
std::string completedMessage(const RecoveryReport& report);

}  // namespace lotto49
