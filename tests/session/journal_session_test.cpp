// Whole-program sessions around the write journal: what a start says about a
// journal it sets aside or a store it completes, and a store whose renames
// fail once its journal is written.
#include <gtest/gtest.h>

#include <string>

#include "console/keys.h"
#include "edges/write_journal.h"
#include "formats/file_names.h"
#include "session/session_runner.h"
#include "support/test_app.h"

namespace lotto49 {
namespace {

using testing::TestApp;

const std::string kDrawLine = " 1  2  3  4  5  6  7 \r\n";
// Choice 4: "N", the seven numbers and 7 March, stored with J and Enter.
const std::string kStoreKeys = "x4N40\r3\r17\r22\r8\r31\r12\r7\r3\rJ\r";
const std::string kStoredLine = " 3  8 17 22 31 40 12 \r\n";

std::string padded(std::string text) {
  std::size_t characters = 0;
  for (const unsigned char c : text) characters += (c & 0xC0) != 0x80 ? 1 : 0;
  return text + std::string(characters < 80 ? 80 - characters : 0, ' ');
}

// A journal that names a file the program never writes: the start changes
// nothing, says so naming the journal, and goes on to the menu on Enter.
TEST(JournalSession, AStartSetsAForeignJournalAsideAndSaysSo) {
  const auto seed = [](TestApp& t) {
    testing::putHistoryWithBackups(t.fs, kDrawLine + kDrawLine);
    t.fs.put("notes.txt", "mine");
    const std::string temporary = temporaryFileName("notes.txt", 7, 1);
    t.fs.put(temporary, "planted");
    t.fs.put(kWriteJournalFile, encodeJournal({{temporary, "notes.txt", 7, contentHash("planted")}}));
  };
  TestApp t;
  seed(t);
  const auto before = t.fs.files();
  ASSERT_FALSE(testing::runSession(t.app).ended);
  EXPECT_EQ(t.row(24),
            padded(" .lotto49.journal abgelehnt (nennt eine fremde Datei), keine Datei geändert!"));
  EXPECT_EQ(t.row(25), padded(" Aufbewahrt als .lotto49.journal.abgelehnt - weiter mit <RETURN>"));
  EXPECT_EQ(t.fs.get("notes.txt"), "mine");
  EXPECT_EQ(t.fs.get("fsa49.dat"), before.at("fsa49.dat"));
  EXPECT_EQ(t.fs.get(kSetAsideJournalFile), before.at(kWriteJournalFile));
  EXPECT_FALSE(t.fs.has(kWriteJournalFile));

  TestApp entered;
  seed(entered);
  entered.terminal.type("\r");
  ASSERT_FALSE(testing::runSession(entered.app).ended);
  EXPECT_EQ(entered.text(23, 11, 9), "AUSWAHL >");
  EXPECT_EQ(entered.row(24), padded(""));
}

// A rename of the store fails after its journal is written: the prompt says
// the store will be completed, not that the drive failed; after Esc the next
// start completes it, names the draw, and the menu shows it stored once.
TEST(JournalSession, AFailedRenameIsCompletedByTheNextStart) {
  const FakeFileSystem::Fault fault{FakeFileSystem::Op::rename, std::string(kDateFile),
                                    FailureKind::driveNotReady};
  {
    TestApp t;
    testing::putHistoryWithBackups(t.fs, kDrawLine + kDrawLine);
    t.fs.addFault(fault);
    t.terminal.type(kStoreKeys);
    ASSERT_FALSE(testing::runSession(t.app).ended);
    EXPECT_EQ(t.row(24), padded(" datum.dat: Laufwerk nicht bereit !"));
    EXPECT_EQ(t.row(25),
              padded(" Wird beim nächsten Start abgeschlossen: <ESC> = Ende / <RETURN> = Wiederholen"));
  }
  TestApp t;
  testing::putHistoryWithBackups(t.fs, kDrawLine + kDrawLine);
  t.fs.addFault(fault);
  t.terminal.type(kStoreKeys);
  t.terminal.press(keys::kEscape);
  const testing::SessionOutcome first = testing::runSession(t.app);
  ASSERT_TRUE(first.ended);
  EXPECT_EQ(t.fs.get("datum.dat"), "19-12-2026\r\n");  // the group is not whole yet
  EXPECT_TRUE(t.fs.has(kWriteJournalFile));

  TestApp next;
  next.fs.files() = t.fs.files();
  ASSERT_FALSE(testing::runSession(next.app).ended);
  EXPECT_EQ(next.row(24), padded(" Unterbrochene Speicherung beim Start abgeschlossen:"));
  EXPECT_EQ(next.row(25),
            padded(" fsa49.dat mit der Ziehung vom 07-03-2026 (3 Ziehungen) - weiter mit <RETURN>"));
  EXPECT_EQ(next.fs.get("fsa49.dat"), kDrawLine + kDrawLine + kStoredLine);
  EXPECT_EQ(next.fs.get("datum.dat"), "07-03-2026\r\n");
  EXPECT_FALSE(next.fs.has(kWriteJournalFile));

  next.terminal.type("\r");
  ASSERT_FALSE(testing::runSession(next.app).ended);
  EXPECT_EQ(next.text(22, 53, 28), "AUSWERTEDATEI vom 07-03-2026");
  EXPECT_EQ(next.app.state.drawCount(), 3);
  // Choice 4, where the draw would be entered again, shows it stored.
  next.terminal.type("x4");  // a new run: its first key is discarded
  ASSERT_FALSE(testing::runSession(next.app).ended);
  EXPECT_EQ(next.text(21, 4, 36), "AUSWERTEDATEI ---> 07-03-2026 /    3");
}

}  // namespace
}  // namespace lotto49
