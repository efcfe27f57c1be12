// A screen that leaves for another must never leave the player without a
// screen: it stays when the other cannot open, and comes back when the
// other fails while loading.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "foundation/app/GameWorld.h"
#include "foundation/panels/PanelController.h"
#include "foundation/panels/ProbePanels.h"
#include "platform/ui/Text.h"

namespace {

using namespace foundation::testing_support;
using foundation::CacheType;
using foundation::PanelController;
using foundation::PanelOrder;

constexpr char kHubName[] = "HubPanel";
constexpr char kBrokenName[] = "BrokenPanel";
constexpr char kFailingName[] = "FailingPanel";
using HubPanel = ProbePanel<kHubName, CacheType::RealTime, PanelOrder::Canvas>;
// Its template is not valid JSON.
using BrokenPanel = ProbePanel<kBrokenName, CacheType::RealTime, PanelOrder::Canvas>;

// Loads behind the loading screen and then fails half-way.
class FailingPanel : public ProbePanel<kFailingName, CacheType::RealTime, PanelOrder::Canvas, true> {
 public:
  // Inited runs part-way through loading, when the screen that was left is already closed. The
  // throw therefore tests the way back, not the refusal to leave.
  void Inited() override { throw std::runtime_error("a node the screen needs is missing"); }
};

class PanelDeadEndTest : public GameWorld {
 protected:
  // BrokenPanel is registered like the others, but its template text ends inside the children
  // array, so the class is found and the parse fails. The hub is opened last and asserted, because
  // each test starts from a live screen.
  void SetUp() override {
    GameWorld::SetUp();
    for (const char* name : {kHubName, kFailingName}) content.Template(name, ProbeLayout(name));
    content.Template(kBrokenName, "{\"name\": \"BrokenPanel\", \"children\": [");
    foundation::PanelRegistry::Register<HubPanel>();
    foundation::PanelRegistry::Register<BrokenPanel>();
    foundation::PanelRegistry::Register<FailingPanel>();
    BootAndStart();
    panels().Open(kHubName);
    Frames(1);
    ASSERT_NE(panels().Find(kHubName), nullptr);
  }
  PanelController& panels() { return PanelController::Instance(); }
  // Gives an empty string when the toast, its text node or the text component is missing, so a
  // test fails with a readable mismatch and not on a null pointer.
  std::string ToastText() const {
    platform::Node* root = PanelController::Instance().PanelRoot("Toast");
    platform::Node* text = root ? root->Find("Text") : nullptr;
    return text && text->Get<platform::ui::Text>() ? text->Get<platform::ui::Text>()->text() : "";
  }
};

TEST_F(PanelDeadEndTest, AScreenStaysWhenTheNextCannotBeOpened) {
  // Two ways of failing at once: a name with no registered class, and a class whose template
  // cannot be parsed.
  for (const char* next : {"NoSuchPanel", kBrokenName}) {
    SCOPED_TRACE(next);
    // Without this the second round could pass on the message logged in the first.
    logs.clear();
    EXPECT_FALSE(panels().SwitchTo(kHubName, next));
    Frames(1);
    EXPECT_NE(panels().Find(kHubName), nullptr);
    EXPECT_EQ(panels().Find(next), nullptr);
    EXPECT_TRUE(Logged("HubPanel stays open"));
    // The toast shows the id itself as digits, as it does for a language id that has no text.
    EXPECT_EQ(ToastText(), std::to_string(PanelController::kNotLoadedText));
  }
}

TEST_F(PanelDeadEndTest, AScreenComesBackWhenTheNextFailsWhileLoading) {
  // True means only that the next screen began to load; its failure comes later and is not part of
  // this result.
  EXPECT_TRUE(panels().SwitchTo(kHubName, kFailingName));
  Frames(1);
  EXPECT_EQ(panels().Find(kHubName), nullptr) << "it left as the player asked";
  // Loading a probe panel takes about 1 s, so after 1.5 s the failure and the return are both
  // over.
  Advance(1.5);
  EXPECT_EQ(panels().Find(kFailingName), nullptr);
  ASSERT_NE(panels().Find(kHubName), nullptr) << "never a dead screen";
  EXPECT_EQ(panels().LastScreen(), kHubName);
  EXPECT_TRUE(Logged("back to HubPanel"));
}

TEST_F(PanelDeadEndTest, ADamagedTemplateIsToldToThePlayerAndLoggedOnce) {
  panels().Open(kBrokenName);
  panels().Open(kBrokenName);
  EXPECT_EQ(panels().Find(kBrokenName), nullptr);
  EXPECT_NE(panels().Find(kHubName), nullptr);
  EXPECT_EQ(ToastText(), std::to_string(PanelController::kNotLoadedText));
  // Both opens fail on the same file, yet its name may appear in just one log line.
  int lines = 0;
  for (const std::string& line : logs)
    if (line.find("BrokenPanel.json") != std::string::npos) ++lines;
  EXPECT_EQ(lines, 1);
}

}  // namespace
