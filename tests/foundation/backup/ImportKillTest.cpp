// An import killed at any of its steps leaves, once the next start-up has
// recovered, either everything as it was or everything imported.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>

#include "BackupFixture.h"
#include "foundation/backup/BackupArchive.h"
#include "foundation/backup/ImportJournal.h"

namespace foundation::testing_support {
namespace {

class ImportKillTest : public BackupFixture {};

TEST_F(ImportKillTest, NeverLeavesAMix) {
  ScratchFolder source;
  BackupContents incoming;
  {
    platform::Store store(source / "prefs.db");
    Fill(source.path(), store, {2, 5, 6, 8}, 9);
    incoming = BackupArchive::Collect(source.path(), store, "today");
  }
  SavedState imported;
  {
    // An uninterrupted import into an empty folder gives the reference for "everything imported".
    ScratchFolder target;
    platform::Store store(target / "prefs.db");
    std::string error;
    ASSERT_TRUE(ImportJournal::Apply(target.path(), store, incoming, error)) << error;
    imported = StateOf(target.path(), store);
  }

  int steps = 0, sawOld = 0, sawNew = 0;
  // Forty rounds try each kill point from 0 to 19 twice; round 23, for example, kills after step
  // 3.
  for (int round = 0, killAfter = 0; round < 2 * 20; ++round, killAfter = round % 20) {
    ScratchFolder target;
    SavedState old;
    {
      platform::Store store(target / "prefs.db");
      Fill(target.path(), store, {1, 2, 3}, 2);
      old = StateOf(target.path(), store);
    }
    int reports[2];
    ASSERT_EQ(pipe(reports), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(reports[0]);
      platform::Store store(target / "prefs.db");
      std::string error;
      ImportJournal::Apply(target.path(), store, incoming, error, [&] {
        const std::uint8_t done = 1;
        if (write(reports[1], &done, 1) != 1) _exit(1);
      });
      // Leaves without running the destructors and exit handlers that the child inherited from the
      // test process.
      _exit(0);
    }
    // While the parent holds a write end, the draining read after the kill would never meet
    // end-of-file and would block.
    close(reports[1]);
    // Killed right after its killAfter-th step reached the disk (or during the next).
    int seen = 0;
    std::uint8_t done;
    while (seen < killAfter && read(reports[0], &done, 1) == 1) ++seen;
    kill(child, SIGKILL);
    // The child must be gone before its store is opened again. Bytes it wrote before dying stay in
    // the pipe and are still counted below.
    waitpid(child, nullptr, 0);
    while (read(reports[0], &done, 1) == 1) ++seen;
    close(reports[0]);
    steps = std::max(steps, seen);

    platform::Store store(target / "prefs.db");
    ImportJournal::Recover(target.path(), store);
    const SavedState now = StateOf(target.path(), store);
    if (now == old)
      ++sawOld;
    else if (now == imported)
      ++sawNew;
    else
      ADD_FAILURE() << "a mix after a kill at step " << killAfter;
  }
  EXPECT_GT(steps, 10) << "the import reports its steps";
  // Both outcomes have to occur, or the kills all fell on one side of the switch and the test
  // shows little.
  EXPECT_GT(sawOld, 0);
  EXPECT_GT(sawNew, 0);
}

}  // namespace
}  // namespace foundation::testing_support
