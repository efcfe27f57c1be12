/*
 * Checks that ParseLaunchOptions turns a list of arguments into options, or into an error message
 * that names the argument at fault. One test passes a full set of flags together, the other goes
 * through a table of bad ones.
 */
#include <gtest/gtest.h>

#include "platform/driver/LaunchOptions.h"

using namespace platform;

TEST(LaunchOptions, ReadsEveryFlag) {
  // The flags that need a value take the argument after them; --headless and --debug stand alone.
  auto r = ParseLaunchOptions({"--headless", "--debug", "--data-dir", "/tmp/d", "--content-dir", "c", "--lang", "zh-Hans",
                               "--region", "CN", "--screen", "1536x2048", "--script", "s.txt", "--screenshot-dir", "shots"});
  ASSERT_EQ(r.error, "");
  EXPECT_TRUE(r.options.headless);
  EXPECT_TRUE(r.options.debug);
  EXPECT_EQ(r.options.dataDir, "/tmp/d");
  EXPECT_EQ(r.options.contentDir, "c");
  EXPECT_EQ(r.options.lang, "zh-Hans");
  EXPECT_EQ(r.options.region, "CN");
  EXPECT_EQ(r.options.script, "s.txt");
  EXPECT_EQ(r.options.screenshotDir, "shots");
  ASSERT_TRUE(r.options.screen);
  EXPECT_EQ(*r.options.screen, (Vec2{1536, 2048}));
  // The developer tools stay hidden unless asked for.
  EXPECT_FALSE(ParseLaunchOptions({"--headless"}).options.debug);
}

TEST(LaunchOptions, RejectsBadFlags) {
  struct Case {
    std::vector<std::string> args;
    const char* error;
  };
  // A following flag does not count as a value, so --lang cannot swallow --headless. A size must
  // match to its last character, and 10x10 is refused although its form is right.
  const Case cases[] = {
      {{"--fly"}, "unknown option --fly"},
      {{"--script"}, "--script needs a value"},
      {{"--lang", "--headless"}, "--lang needs a value"},
      {{"--screen", "1080"}, "--screen wants WIDTHxHEIGHT, got 1080"},
      {{"--screen", "10x10"}, "--screen wants WIDTHxHEIGHT, got 10x10"},
      {{"--screen", "1080x1920px"}, "--screen wants WIDTHxHEIGHT, got 1080x1920px"},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseLaunchOptions(c.args).error, c.error);
}
