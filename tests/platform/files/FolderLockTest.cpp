/*
 * Checks that a folder's lock has one holder at a time, first inside one process and then against
 * a forked child that is killed while holding it. The pipe orders the two processes: the parent
 * tries the folder only once the child has reported its own attempt.
 */
#include "platform/files/FolderLock.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/files/ScratchFolder.h"

namespace platform {
namespace {

TEST(FolderLockTest, OneHolderAtATimeUntilReleased) {
  ScratchFolder folder;
  auto first = FolderLock::Acquire(folder.path());
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(FolderLock::Acquire(folder.path()), nullptr);
  first.reset();
  EXPECT_NE(FolderLock::Acquire(folder.path()), nullptr);
}

TEST(FolderLockTest, AKilledHolderFreesTheFolder) {
  ScratchFolder folder;
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    auto held = FolderLock::Acquire(folder.path());
    const char byte = held ? 'y' : 'n';
    (void)!write(ready[1], &byte, 1);
    pause();
    _exit(0);
  }
  char byte = 0;
  ASSERT_EQ(read(ready[0], &byte, 1), 1);
  ASSERT_EQ(byte, 'y');
  EXPECT_EQ(FolderLock::Acquire(folder.path()), nullptr);
  kill(child, SIGKILL);
  // kill() only sends the signal; waiting makes sure the child is gone before the last attempt.
  waitpid(child, nullptr, 0);
  close(ready[0]);
  close(ready[1]);
  EXPECT_NE(FolderLock::Acquire(folder.path()), nullptr);
}

}  // namespace
}  // namespace platform
