#pragma once
// The game booted over a content folder with the title screen's and the
// lucky box's own layouts, the dice panels registered, and stand-ins for the
// screens the title leads to that record how they were opened.
#include <optional>
#include <string>
#include <vector>

#include "foundation/app/GameWorld.h"
#include "dice/DiceData.h"
#include "dice/RegisterPanels.h"
#include "foundation/panels/PanelController.h"
#include "foundation/panels/PanelRegistry.h"
#include "platform/ui/Button.h"
#include "support/OpenedPanels.h"

namespace dice::testing_support {

// Destination screens record how they were opened and stay on the screens
// layer, as the real ones do.
using ::testing_support::Opened;
using ::testing_support::OpenedPanels;
template <const char* Name>
using DestinationPanel = ::testing_support::StandInPanel<Name, foundation::PanelOrder::Canvas>;

// Named arrays, because a string literal cannot be passed directly as a const char* template
// argument.
inline constexpr char kDressName[] = "DressPanel";
inline constexpr char kRoomName[] = "RoomPanel";

class TitleWorld : public foundation::testing_support::GameWorld {
 protected:
  // The base class goes first because it prepares the content folder filled below. DiceData and
  // the list of opened panels outlive a single test, so both are emptied here.
  void SetUp() override {
    GameWorld::SetUp();
    DiceData::Reset();
    OpenedPanels().clear();
    // The ids tie these tables together. Item 20207 has BigEquipTypeID 2, which is the filepath
    // record with picName fronthair, and its thumbnail is the sprite 20207 in the fronthair sheet.
    // Item 21107 leads to the dress sheet in the same way through 11.
    content.Tables({
        {"default_language",
         {R"({"ID":7,"stringID":"Chinese","jsonName":"language_cn"})",
          R"({"ID":11,"stringID":"English","jsonName":"language_en"})",
          R"({"ID":41,"stringID":"ChineseSimplified","jsonName":"language_cn"})"}},
        {"language_en", {R"({"ID":10071,"text":"All won"})", R"({"ID":10246,"text":"Dice"})",
                         R"({"ID":10950,"text":"Privacy Policy"})", R"({"ID":10957,"text":"New: {0}!"})",
                         R"({"ID":10958,"text":"hair"})", R"({"ID":10965,"text":"dress"})"}},
        {"language_cn", {R"({"ID":10071,"text":"都有了"})", R"({"ID":10246,"text":"骰子"})",
                         R"({"ID":10950,"text":"隐私政策"})"}},
        {"global", {R"({"ID":1,"stringID":"BGsmallID","param1":"12001"})",
                    R"({"ID":2,"stringID":"BGbigId","param1":"12002"})",
                    R"({"ID":3,"stringID":"PrivacyURL","param1":"https://example.com/policy.html"})"}},
        {"filepath", {R"({"ID":2,"stringID":"FrontHair","path":"thumb/fronthair","DeleteID":20200,"picName":"fronthair","lockTab":0})",
                      R"({"ID":11,"stringID":"Dress","path":"thumb/dress","DeleteID":21100,"picName":"dress","lockTab":0})"}},
        {"proportion_dressup", {R"({"ID":20207,"BigEquipTypeID":2,"prop_dressup":1})",
                                R"({"ID":21107,"BigEquipTypeID":11,"prop_dressup":3})"}},
    });
    // These two layouts are the game's own, so node paths used in the tests must match them.
    for (const char* layout : {"DiceStartPanel", "LuckyPanel"}) content.GameLayout(layout);
    content.Template(kDressName, Destination(kDressName));
    content.Template(kRoomName, Destination(kRoomName));
    for (const char* picture : {"TitleBackground", "TitleLogoCn", "TitleLogoEn"}) content.Picture(picture);
    content.Sheet("titleui", {"startButton", "diceButton", "flash", "luckyBox", "boxClosed", "boxEmpty", "bookButton",
                              "badge", "tag", "gmButton", "windowFrame", "barFrame", "barFill", "openButton", "ribbon"});
    content.Sheet("common", {"mask", "clickRing1", "clickRing2", "clickStar", "clickHeart", "star", "heart", "shine",
                             "close"});
    content.Sheet("fronthair", {"20207"});
    content.Sheet("dress", {"21107"});
    RegisterPanels();
    foundation::PanelRegistry::Register<DestinationPanel<kDressName>>();
    foundation::PanelRegistry::Register<DestinationPanel<kRoomName>>();
  }

  // DiceData is reset after the game is torn down, so whatever the closing game leaves in it is
  // dropped too.
  void TearDown() override {
    GameWorld::TearDown();
    DiceData::Reset();
  }

  static std::string Destination(const std::string& name) {
    return R"({"name": ")" + name + R"(", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
      "components": [{"type": "CanvasGroup"}]})";
  }

  // Gives null when the panel has no root, so a caller that cannot be sure the panel is open has
  // to check the result, as Press does.
  platform::Node* PanelNode(std::string_view panel, std::string_view path) const {
    platform::Node* root = foundation::PanelController::Instance().PanelRoot(panel);
    return root ? root->Find(path) : nullptr;
  }
  // Taps a button of a live panel and lets its press animation finish.
  void Press(std::string_view panel, std::string_view path) {
    platform::Node* node = PanelNode(panel, path);
    ASSERT_NE(node, nullptr) << panel << "/" << path;
    ASSERT_NE(node->Get<platform::ui::Button>(), nullptr) << path;
    node->Get<platform::ui::Button>()->Click();
    // This also moves every other timer by 0.3 s, so a test of shorter timings needs another way
    // to open or click.
    Advance(0.3);
  }
  bool Live(std::string_view panel) const { return foundation::PanelController::Instance().Find(panel) != nullptr; }
};

}  // namespace dice::testing_support
