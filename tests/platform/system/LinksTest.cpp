/*
 * Pins down which strings may be opened as links. Two tables feed IsOpenableUrl with accepted and
 * refused strings, and a last test sends a refused one to OpenUrl and reads back the single log
 * entry it leaves.
 */
#include "platform/system/Links.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Log.h"

namespace platform {
namespace {

TEST(LinksTest, OnlyWebStoreAndMailAddressesOpen) {
  const char* allowed[] = {
      "http://example.com/",
      "https://example.com/games?id=1&x=%20",
      "HTTPS://EXAMPLE.COM",
      "market://details?id=com.tinyowl.dollhouse",
      "itms-apps://itunes.apple.com/app/id123",
      "mailto:hello@studio.example",
      "MAILTO:hello@studio.example?subject=Hi",
  };
  for (const char* url : allowed) EXPECT_TRUE(IsOpenableUrl(url)) << url;

  // Most of these differ from an accepted form in one detail: one slash for two, a space or line
  // break inside, or nothing after the scheme.
  const char* refused[] = {
      "file:///etc/passwd",
      "javascript:alert(1)",
      "mailto:",
      "mailto:a b@example.com",
      "/usr/bin/xterm",
      "--help",
      "http://",
      "https:/example.com",
      "ftp://example.com",
      "https://example.com/a b",
      "https://example.com/\n--version",
      "",
  };
  for (const char* url : refused) EXPECT_FALSE(IsOpenableUrl(url)) << url;
}

TEST(LinksTest, RefusalIsLoggedAndNothingOpens) {
  std::vector<std::string> logged;
  auto previous = Log::SetSink([&logged](LogLevel, std::string_view message) { logged.emplace_back(message); });
  EXPECT_FALSE(OpenUrl("file:///etc/passwd"));
  // The sink captures a local vector, so it goes before the ASSERT below can leave the test early.
  Log::SetSink(previous);
  ASSERT_EQ(logged.size(), 1u);
  EXPECT_NE(logged[0].find("file:///etc/passwd"), std::string::npos);
}

}  // namespace
}  // namespace platform
