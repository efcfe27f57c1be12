#pragma once
// The game with the outreach panels, their real layouts and texts, and the
// parental gate bound as the links port, opening into a fake that
// records links. The gate's questions come from a fixed sequence.
#include <deque>
#include <string>
#include <vector>

#include "foundation/app/GameWorld.h"
#include "foundation/helpers/Tools.h"
#include "foundation/panels/PanelBase.h"
#include "foundation/panels/PanelController.h"
#include "outreach/GatePorts.h"
#include "outreach/ParentalGate.h"
#include "outreach/ParentalGatePanel.h"
#include "outreach/RegisterPanels.h"
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace outreach::testing_support {

// Stands in for the title, which the welcome and the icon strip belong to.
class TitleStandIn : public foundation::PanelBase {
 public:
  static constexpr const char* kName = "DiceStartPanel";
};

class OutreachWorld : public foundation::testing_support::GameWorld {
 protected:
  void SetUp() override {
    GameWorld::SetUp();
    content.Tables({
        {"default_language",
         {R"({"ID":7,"stringID":"Chinese","jsonName":"language_cn"})",
          R"({"ID":11,"stringID":"English","jsonName":"language_en"})",
          R"({"ID":41,"stringID":"ChineseSimplified","jsonName":"language_cn"})",
          R"({"ID":42,"stringID":"ChineseTraditional","jsonName":"language_tw"})"}},
        {"language_en", LanguageRows()},
        {"language_cn", LanguageRows()},
        {"language_tw", LanguageRows()},
        {"global", {R"({"ID":1,"stringID":"BGsmallID","param1":"12001"})"}},
    });
    content.GameLayout("ParentalGatePanel");
    content.Sheet("titleui", {"windowFrame", "openButton"});
    content.Sheet("common",
                  {"mask", "close", "clickRing1", "clickRing2", "clickStar", "clickHeart", "star", "heart", "shine"});
    content.Sheet("outreach",
                  {"padKey", "okKey", "answerBox", "starOff", "starOn", "cloud", "sparkle1", "sparkle2", "sparkle3",
                   "webIcon", "mailIcon", "videoIcon", "iconFrame", "gameCard", "ageButton", "ageMark", "enterMask"});
    outreach::RegisterPanels();
    ParentalGate::Reset();
    ParentalGate& gate = ParentalGate::Instance();
    gate.SetRandomSource([this](int low, int high) {
      const int next = numbers.empty() ? low : numbers.front();
      if (!numbers.empty()) numbers.pop_front();
      EXPECT_TRUE(next >= low && next < high) << next;
      return next;
    });
    gate.SetLinkOpener([this](const std::string& url) {
      opened.push_back(url);
      return openerSucceeds;
    });
  }
  void TearDown() override {
    GameWorld::TearDown();
    foundation::Tools::Reset();
    ParentalGate::Reset();
  }

  // Texts the outreach panels show, with the ids they use.
  virtual std::vector<std::string> LanguageRows() const {
    return {R"({"ID":11020,"text":"Ask a grown-up"})", R"({"ID":11021,"text":"What is {0} times {1}?"})",
            R"({"ID":11022,"text":"Wait {0} s"})",     R"({"ID":11023,"text":"Not quite"})",
            R"({"ID":11025,"text":"three"})",          R"({"ID":11026,"text":"four"})",
            R"({"ID":11027,"text":"five"})",           R"({"ID":11028,"text":"six"})",
            R"({"ID":11029,"text":"seven"})",          R"({"ID":11030,"text":"eight"})",
            R"({"ID":11031,"text":"nine"})",           R"({"ID":11035,"text":"Copied"})",
            R"({"ID":10047,"text":"Thanks"})",         R"({"ID":10052,"text":"Rate"})"};
  }

  platform::Node* PanelNode(std::string_view panel, std::string_view path) {
    platform::Node* root = foundation::PanelController::Instance().PanelRoot(panel);
    return root ? root->Find(path) : nullptr;
  }
  // Clicks a button of a live panel as a tap would, then lets the press tween run.
  void Press(std::string_view panel, std::string_view path) {
    platform::Node* node = PanelNode(panel, path);
    ASSERT_NE(node, nullptr) << panel << ":" << path;
    auto* button = node->Get<platform::ui::Button>();
    ASSERT_NE(button, nullptr) << path;
    button->Click();
    Frames(2);
  }
  std::string TextOf(std::string_view panel, std::string_view path) {
    platform::Node* node = PanelNode(panel, path);
    auto* text = node ? node->Get<platform::ui::Text>() : nullptr;
    return text ? text->text() : "<missing " + std::string(path) + ">";
  }
  bool GateOpen() { return foundation::PanelController::Instance().Find(ParentalGatePanel::kName) != nullptr; }
  // Types an answer on the gate's pad and presses OK.
  void Answer(int value) {
    for (char digit : std::to_string(value)) Press(ParentalGatePanel::kName, std::string("Pad/") + digit);
    Press(ParentalGatePanel::kName, "Pad/OK");
  }
  void AnswerRight() {
    const ParentalGate::Question& q = ParentalGate::Instance().question();
    Answer(q.left * q.right);
  }

  std::deque<int> numbers;
  std::vector<std::string> opened;
  bool openerSucceeds = true;
  // Every link goes through the gate, as in the game.
  GatePorts gatePorts;
  foundation::ports::Links::Binding linksBound{gatePorts};
};

}  // namespace outreach::testing_support
