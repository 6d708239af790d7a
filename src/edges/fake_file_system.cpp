/*
 * Keeps a directory as a map from names to bytes and plays through group writes with a journal and
 * their recovery. Reads, writes, existence checks, the journal step and renames pass through
 * count, where a planned fault can stop them. writeFiles stores temporaries, then the journal,
 * then renames; if it stops during the renames, the journal stays. finishJournal completes, drops
 * or sets aside such a journal, both before the next group and in recoverInterruptedWrites.
 */
#include "edges/fake_file_system.h"

#include <set>

#include "edges/write_journal.h"
#include "formats/file_names.h"
#include "formats/read_limits.h"

namespace lotto49 {

void FakeFileSystem::count(Op op, const std::string& name) {
  if (beforeEachOperation) beforeEachOperation();
  ++operations_;
  // Indexed by the value of op, so the order must match the enumerators of Op.
  static constexpr const char* kNames[] = {"read:", "write:", "exists:", "journal:", "rename:"};
  log_.push_back(kNames[static_cast<int>(op)] + name);
  for (auto& fault : faults_) {
    // An unset op or name matches everything. Only matching operations use up skip and then
    // remaining: with skip 2 and remaining 1 the first two pass, the third fails and later ones
    // pass again.
    if (fault.remaining <= 0) continue;
    if (fault.op && *fault.op != op) continue;
    if (fault.name && *fault.name != name) continue;
    if (fault.skip > 0) {
      --fault.skip;
      continue;
    }
    --fault.remaining;
    throw IoError(fault.kind, name);
  }
}

void FakeFileSystem::refuseSpecial(const std::string& name) const {
  const auto it = special_.find(name);
  if (it != special_.end()) throw IoError(FailureKind::notRegularFile, name, it->second);
}

std::string FakeFileSystem::readFile(const std::string& name) {
  count(Op::read, name);
  refuseSpecial(name);
  auto it = files_.find(name);
  if (it == files_.end()) throw IoError(FailureKind::fileNotFound, name);
  // A file of exactly the limit is still read.
  if (it->second.size() > readLimit(name))
    throw IoError(FailureKind::malformed, name, readLimitDetail(readLimit(name)));
  return it->second;
}

void FakeFileSystem::writeFile(const std::string& name, std::string_view bytes) {
  // A planned fault is thrown before the map changes, so a failed write leaves the old content in
  // place.
  count(Op::write, name);
  refuseSpecial(name);
  files_[name] = std::string(bytes);
  flushes_ += 2;  // the temporary, the directory after the rename
}

void FakeFileSystem::writeFiles(const std::vector<FileBytes>& group) {
  if (group.empty()) return;
  (void)finishJournal();
  // An older journal has been dealt with by now, so the new one cannot overwrite it. All targets
  // are tested before the first temporary is stored, so a refusal leaves nothing behind.
  for (const FileBytes& file : group) refuseSpecial(file.name);
  std::vector<JournalEntry> entries;
  try {
    for (const FileBytes& file : group) {
      count(Op::write, file.name);
      // The counter gives each temporary a new name. The size and hash stored with it let recovery
      // recognise the content.
      const std::string temporary = temporaryFileName(file.name, 0, ++temporaryCounter_);
      files_[temporary] = file.bytes;
      entries.push_back({temporary, file.name, file.bytes.size(), contentHash(file.bytes)});
    }
    count(Op::journal, kWriteJournalFile);
  } catch (const IoError&) {
    // An entry is added only once its temporary is stored, so this removes exactly those of this
    // call. No target has been touched yet.
    for (const JournalEntry& entry : entries) files_.erase(entry.temporary);
    throw;
  }
  files_[kWriteJournalFile] = encodeJournal(entries);
  flushes_ += 2;  // the temporaries, then the journal
  // From here on the group counts as written; a failed rename leaves the
  // journal for the next call or start to complete.
  for (const JournalEntry& entry : entries) {
    try {
      count(Op::rename, entry.target);
    } catch (IoError& error) {
      // Caught by reference and rethrown with a bare throw, so the flag reaches the caller on the
      // same exception.
      error.completedLater = true;
      throw;
    }
    files_[entry.target] = std::move(files_[entry.temporary]);
    files_.erase(entry.temporary);
  }
  flushes_ += 1;  // the directory after the renames
  // Removed last: without the journal, renames still outstanding could not be completed.
  files_.erase(kWriteJournalFile);
}

RecoveryReport FakeFileSystem::finishJournal() {
  RecoveryReport report;
  const auto journal = files_.find(kWriteJournalFile);
  if (journal == files_.end()) return report;
  const ParsedJournal parsed = parseJournal(journal->second);
  // Keeps the refused journal under another name, so the next call finds none and is not refused
  // again.
  const auto setAside = [&](std::string reason) {
    report.setAsideReason = std::move(reason);
    files_[kSetAsideJournalFile] = std::move(files_[kWriteJournalFile]);
    files_.erase(kWriteJournalFile);
    return report;
  };
  // An in-memory directory has no links: the targets are the data files.
  AllowedTargets allowed;
  for (const std::string& name : dataFileNames()) allowed[name] = name;
  std::set<std::string> targets;
  for (const JournalEntry& entry : parsed.entries) {
    // Tested even for an incomplete journal, because the temporaries it names are erased below. A
    // target named twice is refused too: insert then reports false.
    if (!entryNamesAllowed(entry, allowed) || !targets.insert(entry.target).second) {
      return setAside("nennt eine fremde Datei");
    }
  }
  // Renames start only after the whole journal is stored, so with an incomplete one the targets
  // still hold their old content. Dropping the temporaries undoes the group.
  if (!parsed.complete) {
    for (const JournalEntry& entry : parsed.entries) files_.erase(entry.temporary);
    files_.erase(kWriteJournalFile);
    return report;
  }
  const auto find = [&](const std::string& name, const JournalEntry& entry, bool temporary) {
    if (special_.count(name) != 0) return temporary ? Found::other : Found::notFile;
    const auto it = files_.find(name);
    if (it == files_.end()) return Found::missing;
    return it->second.size() == entry.size && contentHash(it->second) == entry.hash ? Found::newContent
                                                                                    : Found::other;
  };
  std::vector<EntryFindings> findings;
  for (const JournalEntry& entry : parsed.entries) {
    // All entries are examined before any file is moved, so a refusal leaves every target as it
    // was.
    findings.push_back({find(entry.temporary, entry, true), find(entry.target, entry, false)});
  }
  const ReplayDecision decision = decideReplay(findings);
  if (!decision.complete) return setAside(decision.refusal);
  // The indices refer to parsed.entries because findings was filled in the same order.
  for (const std::size_t i : decision.pending) {
    const JournalEntry& entry = parsed.entries[i];
    files_[entry.target] = std::move(files_[entry.temporary]);
    files_.erase(entry.temporary);
  }
  // Reports all targets of the group, even those renamed before the interruption. With nothing
  // pending the report stays empty and only the journal goes.
  if (!decision.pending.empty()) {
    for (const JournalEntry& entry : parsed.entries) report.completed.push_back(entry.target);
  }
  files_.erase(kWriteJournalFile);
  return report;
}

bool FakeFileSystem::exists(const std::string& name) {
  count(Op::exists, name);
  // Special entries count as existing, although reading or writing them is refused.
  return files_.count(name) != 0 || special_.count(name) != 0;
}

// No other process shares an in-memory directory: the lock is always taken.
DirectoryLock FakeFileSystem::lockDirectory(const std::string& /*program*/) {
  DirectoryLock lock;
  lock.directory = "/fake";
  lock.taken = true;
  return lock;
}

RecoveryReport FakeFileSystem::recoverInterruptedWrites() {
  // Must come before the sweep, since completing a group needs its temporaries. Those still there
  // afterwards belong to no open journal.
  RecoveryReport report = finishJournal();
  for (auto it = files_.begin(); it != files_.end();) {
    // erase returns the next position, which keeps the iterator valid while entries are removed.
    it = isTemporaryFileName(it->first) ? files_.erase(it) : std::next(it);
  }
  return report;
}

}  // namespace lotto49
