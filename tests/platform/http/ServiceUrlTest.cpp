/*
 * Runs IsAllowedServiceUrl over a table of addresses and names the one that fails.
 */
#include <gtest/gtest.h>

#include "platform/http/ServiceUrl.h"

namespace platform {
namespace {

TEST(ServiceUrlTest, HttpsAnywhereHttpOnlyOnThisMachine) {
  struct Case {
    const char* url;
    bool allowed;
  };
  const Case cases[] = {
      {"https://config.example.com/api", true},
      {"HTTPS://config.example.com", true},
      {"https://[2001:db8::1]:8443/x", true},
      {"http://127.0.0.1:8080/api", true},
      {"http://localhost/api", true},
      {"http://LOCALHOST:9/", true},
      {"http://[::1]:8080/", true},
      {"http://config.example.com/api", false},
      {"http://127.0.0.2/", false},
      {"http://localhost.example.com/", false},
      {"http://localhost@evil.example.com/", false},
      {"http://127.0.0.1@evil.example.com/", false},
      {"http://[::1/", false},
      {"https://", false},
      {"ftp://localhost/", false},
      {"file:///etc/passwd", false},
      {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsAllowedServiceUrl(c.url), c.allowed) << c.url;
}

}  // namespace
}  // namespace platform
