// Ports: the null implementation answers until something is bound, bindings
// nest, and banner holds are counted.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "foundation/ports/BannerHold.h"
#include "foundation/ports/Links.h"
#include "platform/core/Log.h"
#include "support/RecordingAdverts.h"
#include "support/RecordingLinks.h"

namespace {

using foundation::ports::Adverts;
using foundation::ports::BannerHold;
using foundation::ports::Links;
using testing_support::RecordingAdverts;
using testing_support::RecordingLinks;

// With no binding alive, Get() still returns something callable. It logs the address and never
// runs the callback, which would fail the test.
TEST(PortsTest, UnboundTheNullImplementationLogsAndOpensNothing) {
  std::vector<std::string> logs;
  platform::Log::Sink previous =
      platform::Log::SetSink([&logs](platform::LogLevel, std::string_view m) { logs.emplace_back(m); });
  Links::Get().Open("https://example.org/a", [] { FAIL() << "nothing opened"; });
  // The old sink goes back before the assertions, because ASSERT_EQ can leave the test early and
  // the sink writes to the local `logs`.
  platform::Log::SetSink(std::move(previous));
  ASSERT_EQ(logs.size(), 1u);
  EXPECT_NE(logs[0].find("https://example.org/a"), std::string::npos);
}

TEST(PortsTest, ABindingLastsAsLongAsItLivesAndRestoresTheOneBefore) {
  RecordingLinks outer, inner;
  {
    Links::Binding bound{outer};
    Links::Get().Open("https://example.org/1");
    {
      // The inner binding takes over until its scope ends, so the second address goes to `inner`
      // and the third to `outer` again. The fourth, opened with nothing bound, reaches neither.
      Links::Binding nested{inner};
      Links::Get().Open("https://example.org/2");
    }
    Links::Get().Open("https://example.org/3");
  }
  Links::Get().Open("https://example.org/4");
  EXPECT_EQ(outer.opened, (std::vector<std::string>{"https://example.org/1", "https://example.org/3"}));
  EXPECT_EQ(inner.opened, (std::vector<std::string>{"https://example.org/2"}));
}

TEST(PortsTest, TheBannerComesBackOnlyWhenTheLastHoldGoes) {
  RecordingAdverts ads;
  Adverts::Binding bound{ads};
  // Optionals let each hold end at a chosen moment.
  std::optional<BannerHold> photo, webGame;
  photo.emplace();
  webGame.emplace();
  photo.reset();
  // Two holds cause one switch: `true` is recorded when the count leaves zero, `false` when it
  // returns there.
  EXPECT_EQ(ads.bannerSwitches, (std::vector<bool>{true})) << "one holder must not release the other";
  webGame.reset();
  EXPECT_EQ(ads.bannerSwitches, (std::vector<bool>{true, false}));
  photo.emplace();
  photo.reset();
  EXPECT_EQ(ads.bannerSwitches, (std::vector<bool>{true, false, true, false}));
}

}  // namespace
