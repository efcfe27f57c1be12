// A store process killed at a random moment keeps every value whose set had
// returned.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <random>
#include <string>

#include "platform/files/ScratchFolder.h"
#include "platform/store/Store.h"

namespace platform {
namespace {

// More than a child can reach before it is killed.
constexpr int kValues = 10000000;

std::string KeyOf(int i) { return "key" + std::to_string(i); }
std::string TextOf(int i) { return "value " + std::to_string(i * 31); }

// The child: sets values in turn and reports each index once its set returned.
[[noreturn]] void SetUntilKilled(const std::string& path, int firstIndex, int report) {
  Store store(path);
  for (int i = firstIndex; i < kValues; ++i) {
    if (i % 2)
      store.SetString(KeyOf(i), TextOf(i));
    else
      store.SetInt(KeyOf(i), i);
    const std::int32_t done = i;
    if (write(report, &done, sizeof done) != sizeof done) _exit(1);
  }
  _exit(0);
}

TEST(StoreKillTest, EveryReportedValueSurvivesSigkill) {
  ScratchFolder folder;
  const std::string path = folder / "prefs.db";
  std::mt19937 random(std::random_device{}());
  int next = 0;
  // Several rounds on one file: each reopen also recovers the last one's log.
  for (int round = 0; round < 4; ++round) {
    int reports[2];
    ASSERT_EQ(pipe(reports), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(reports[0]);
      SetUntilKilled(path, next, reports[1]);
    }
    close(reports[1]);
    const int wanted = std::uniform_int_distribution<int>(500, 5000)(random);
    int lastReported = -1;
    for (int i = 0; i < wanted; ++i) {
      std::int32_t done;
      ASSERT_EQ(read(reports[0], &done, sizeof done), static_cast<ssize_t>(sizeof done));
      lastReported = done;
    }
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    close(reports[0]);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended before it was killed";

    Store store(path);
    for (int i = 0; i <= lastReported; ++i) {
      if (i % 2)
        ASSERT_EQ(store.GetString(KeyOf(i), "missing"), TextOf(i)) << KeyOf(i) << " in round " << round;
      else
        ASSERT_EQ(store.GetInt(KeyOf(i), -1), i) << KeyOf(i) << " in round " << round;
    }
    next = lastReported + 1;
  }
}

}  // namespace
}  // namespace platform
