/*
 * Checks that a save is replaced as a whole or not at all: the bytes go to a temporary file beside
 * the target, which is then renamed over it. The tests break that sequence at different points, by
 * stopping before the rename, killing a writing process, or taking away space or write permission,
 * and then read the target back. Others put symbolic links at the target or temporary name to show
 * where writes and reads end up. Each test works in its own scratch folder or small disk, so
 * nothing carries over between them.
 */
#include "platform/files/AtomicFile.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <random>
#include <string>

#include "platform/files/ScratchFolder.h"
#include "platform/files/SmallDisk.h"

namespace platform {
namespace {

TEST(AtomicFileTest, WritesReplacesAndReadsBack) {
  ScratchFolder folder;
  const std::string path = folder / "save.data";
  // The explicit length of 11 keeps the zero byte and what follows it; a plain literal would end
  // at "first".
  ASSERT_TRUE(WriteFileAtomically(path, std::string("first\0bytes", 11)));
  EXPECT_EQ(ReadTextFile(path), std::string("first\0bytes", 11));
  ASSERT_TRUE(WriteFileAtomically(path, "second"));
  EXPECT_EQ(ReadTextFile(path), "second");
  ASSERT_TRUE(WriteFileAtomically(path, ""));
  // An empty file reads as an empty vector, which is distinct from the missing value that a failed
  // read gives.
  EXPECT_EQ(ReadWholeFile(path), std::vector<std::uint8_t>{});
  EXPECT_FALSE(std::filesystem::exists(TemporaryPathFor(path)));
}

TEST(AtomicFileTest, CrashBeforeTheRenameLeavesTheOldFile) {
  ScratchFolder folder;
  const std::string path = folder / "RoomSave_0.data";
  ASSERT_TRUE(WriteFileAtomically(path, "old room"));
  // The process dies here: the new bytes are flushed but never renamed.
  ASSERT_TRUE(WriteTemporaryFile(path, "new room, half way"));
  EXPECT_EQ(ReadTextFile(path), "old room");
  // The next save overwrites the leftover and goes through.
  ASSERT_TRUE(WriteFileAtomically(path, "newer room"));
  EXPECT_EQ(ReadTextFile(path), "newer room");
  EXPECT_FALSE(std::filesystem::exists(TemporaryPathFor(path)));
}

TEST(AtomicFileTest, KilledWriterLeavesAWholeVersion) {
  ScratchFolder folder;
  const std::string path = folder / "doll.data";
  // Versions of very different sizes, so a torn file could not pass for one.
  const std::string small(10, 'a'), large(300000, 'b');
  // Gives the path a whole version before the first child starts.
  ASSERT_TRUE(WriteFileAtomically(path, small));
  std::mt19937 random(std::random_device{}());
  for (int round = 0; round < 5; ++round) {
    int reports[2];
    // The child sends one byte for each finished save, so the parent knows how many are done
    // before it kills.
    ASSERT_EQ(pipe(reports), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(reports[0]);
      // Runs until killed. The child leaves through _exit on failure, so it never returns into the
      // test framework or runs the destructor that would delete the folder.
      for (int i = 0;; ++i) {
        if (!WriteFileAtomically(path, i % 2 ? small : large)) _exit(1);
        const char tick = 1;
        if (write(reports[1], &tick, 1) != 1) _exit(1);
      }
    }
    // With the parent's write end closed, a child that dies early makes the read return 0 and fail
    // the assertion; otherwise the read would block forever.
    close(reports[1]);
    // A random count makes the kill land at different points of a save. A leftover temporary file
    // is no obstacle to the next round.
    const int writes = std::uniform_int_distribution<int>(1, 40)(random);
    char tick;
    for (int i = 0; i < writes; ++i) ASSERT_EQ(read(reports[0], &tick, 1), 1);
    kill(child, SIGKILL);
    // The child must be gone before the file is read, or it could still be saving; this also reaps
    // it.
    waitpid(child, nullptr, 0);
    close(reports[0]);
    const auto text = ReadTextFile(path);
    ASSERT_TRUE(text);
    EXPECT_TRUE(*text == small || *text == large) << "torn file of " << text->size() << " bytes";
  }
}

TEST(AtomicFileTest, FailuresLeaveTheOldFileAndSayFalse) {
  ScratchFolder folder;
  // Missing parent folders are not created; the write just fails.
  EXPECT_FALSE(WriteFileAtomically(folder / "missing/folder/file", "x"));
  EXPECT_FALSE(ReadWholeFile(folder / "missing/file"));

  const std::string path = folder / "kept";
  ASSERT_TRUE(WriteFileAtomically(path, "kept"));
  // Without write permission on the folder no temporary can be created in it. The scratch folder
  // restores the permission when it is destroyed.
  std::filesystem::permissions(folder.path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  if (access(folder.path().c_str(), W_OK) == 0) GTEST_SKIP() << "running as root: folders are always writable";
  EXPECT_FALSE(WriteFileAtomically(path, "lost"));
  EXPECT_EQ(ReadTextFile(path), "kept");
}

TEST(AtomicFileTest, AFullOrReadOnlyDiskLeavesTheOldFileAndNoTemporary) {
  SmallDisk disk(128 * 1024);
  SKIP_WITHOUT(disk);
  const std::string path = disk / "BodySave_1.data";
  ASSERT_TRUE(WriteFileAtomically(path, "old doll"));
  disk.Fill();
  // 64 KiB would fit on the empty 128 KiB disk, so it is the filler that makes this fail.
  EXPECT_FALSE(WriteFileAtomically(path, std::string(64 * 1024, 'n')));
  EXPECT_EQ(ReadTextFile(path), "old doll");
  EXPECT_FALSE(std::filesystem::exists(TemporaryPathFor(path)));
  // Frees the space again, so the next failure can only come from the read-only mount.
  disk.Empty();
  ASSERT_TRUE(disk.ReadOnly(true));
  EXPECT_FALSE(WriteFileAtomically(path, "new doll"));
  EXPECT_EQ(ReadTextFile(path), "old doll");
  ASSERT_TRUE(disk.ReadOnly(false));
}

TEST(AtomicFileTest, ALinkPlantedAtTheTemporaryNameIsNotWrittenThrough) {
  ScratchFolder folder, outside;
  const std::string victim = outside / "victim";
  ASSERT_TRUE(WriteFileAtomically(victim, "not yours"));
  const std::string path = folder / "BodySave_1.data";
  // Sits exactly where the save puts its temporary file; opening that name and following the link
  // would overwrite the victim.
  std::filesystem::create_symlink(victim, TemporaryPathFor(path));
  ASSERT_TRUE(WriteFileAtomically(path, "doll"));
  EXPECT_EQ(ReadTextFile(victim), "not yours");
  EXPECT_EQ(ReadTextFile(path), "doll");
  // Also rules out that the link itself was renamed into place.
  EXPECT_FALSE(std::filesystem::is_symlink(path));
}

TEST(AtomicFileTest, ASaveThatIsALinkIsNotReadWhenLinksAreRefused) {
  ScratchFolder folder;
  const std::string target = folder / "elsewhere";
  ASSERT_TRUE(WriteFileAtomically(target, "secret"));
  const std::string link = folder / "BodySave_2.data";
  std::filesystem::create_symlink(target, link);
  EXPECT_FALSE(ReadWholeFile(link, Links::Refuse));
  EXPECT_TRUE(ReadWholeFile(link, Links::Follow)) << "content may be installed as links";
  // Replacing the save replaces the link itself, never its target.
  ASSERT_TRUE(WriteFileAtomically(link, "doll"));
  EXPECT_EQ(ReadTextFile(target), "secret");
}

TEST(AtomicFileTest, StaleTemporariesOfSavesAreRemovedAndNothingElse) {
  ScratchFolder folder, outside;
  const std::string victim = outside / "victim";
  ASSERT_TRUE(WriteFileAtomically(victim, "kept"));
  ASSERT_TRUE(WriteFileAtomically(folder / "RoomSave_0.data.tmp", "half a room"));
  ASSERT_TRUE(WriteFileAtomically(folder / "RoomSave_0.data", "room"));
  ASSERT_TRUE(WriteFileAtomically(folder / "prefs.db", "store"));
  // The ending .tmp alone is not enough to be removed.
  ASSERT_TRUE(WriteFileAtomically(folder / "notes.tmp", "not ours"));
  std::filesystem::create_symlink(victim, folder / "BodySave_3.data.tmp");
  RemoveStaleTemporaryFiles(folder.path());
  EXPECT_FALSE(std::filesystem::exists(folder / "RoomSave_0.data.tmp"));
  // Looks at the link itself, where exists() would follow it to the victim.
  EXPECT_FALSE(std::filesystem::is_symlink(folder / "BodySave_3.data.tmp"));
  EXPECT_EQ(ReadTextFile(victim), "kept");
  for (const char* name : {"RoomSave_0.data", "prefs.db", "notes.tmp"})
    EXPECT_TRUE(std::filesystem::exists(folder / name)) << name;
}

}  // namespace
}  // namespace platform
