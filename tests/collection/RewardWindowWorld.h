/*
 * Boots a game in which the shared reward windows can be opened, pressed and watched for what they
 * send to the dice board. Unlike BookWorld, SetUp already boots the game, so a test's own content
 * would come too late for it. The board and the advert service are left out until a test calls
 * OpenBoard or StartAdverts, which lets tests cover their absence as well. Press drives the
 * buttons, and FinishRewardedAdvert plays the part of an advert watched to its end.
 */
#pragma once
// The game booted with the shared reward windows' own layouts, a stand-in
// dice board carrying the coin widget and the nodes rewards fly to, the
// category tables the item window reads, and a recording advert service on
// request.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "collection/RegisterRewardPanels.h"
#include "foundation/app/GameWorld.h"
#include "foundation/currency/UICurrentcyCollect.h"
#include "foundation/panels/PanelBase.h"
#include "foundation/panels/PanelController.h"
#include "foundation/panels/PanelRegistry.h"
#include "foundation/ports/Adverts.h"
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "support/RecordingAdverts.h"

namespace collection::testing_support {

// It has no behaviour of its own: it puts kBoardLayout on the screen under the dice board's name,
// so that the windows find the nodes they look up there.
class StandInBoard : public foundation::PanelBase {
 public:
  static constexpr const char* kName = "DicePanel";
};

// Rewards find their target by path, for instance "BG/Turn", so renaming a node here breaks the
// tests that aim at it. The Currency widget names its child Coin as the template for the coins it
// throws.
inline constexpr const char* kBoardLayout = R"({"name": "DicePanel",
  "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
  "components": [{"type": "CanvasGroup"}],
  "children": [{"name": "BG", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}, "children": [
    {"name": "Gold", "rect": {"anchoredPosition": [300, 800]},
     "children": [{"name": "Image", "active": false}]},
    {"name": "Turn", "rect": {"anchoredPosition": [-300, -600]}},
    {"name": "Currency", "components": [{"type": "UICurrentcyCollect", "template": "Coin"}],
     "children": [{"name": "Coin", "components": [{"type": "Image", "sprite": "thumb/common/coin"}]}]}]}]})";

class RewardWindowWorld : public foundation::testing_support::GameWorld {
 protected:
  void SetUp() override {
    GameWorld::SetUp();
    std::vector<std::string> texts;
    // The texts are pasted into JSON without escaping, so they must hold no quotes or backslashes.
    // {10061, "OK"} becomes {"ID":10061,"text":"OK"}.
    for (auto [id, text] : std::initializer_list<std::pair<int, const char*>>{
             {10066, "Collect"}, {10067, "Reward"}, {10016, "Great!"}, {10223, "A new suit"}, {10034, "Watch"},
             {10207, "Watch {0} more"}, {11142, "Watch 1 more"}, {10912, "Later"}, {10061, "OK"},
             {10957, "New for your wardrobe: {0}!"}, {10958, "hair"}, {10965, "dress"}, {11170, "New for your room!"},
             {21107, "Starry Night Gown"}})
      texts.push_back("{\"ID\":" + std::to_string(id) + ",\"text\":\"" + text + "\"}");
    // The filepath rows cover just categories 2 and 11, and a test relies on category 40 having
    // none.
    content.Tables({
        {"default_language", {R"({"ID":11,"stringID":"English","jsonName":"language_en"})"}},
        {"language_en", texts},
        {"global", {R"({"ID":1,"stringID":"BGsmallID","param1":"12001"})",
                    R"({"ID":2,"stringID":"BGbigId","param1":"12002"})"}},
        {"filepath", {R"({"ID":2,"stringID":"FrontHair","path":"thumb/fronthair","DeleteID":20200,"picName":"fronthair","lockTab":0})",
                      R"({"ID":11,"stringID":"Dress","path":"thumb/dress","DeleteID":21100,"picName":"dress","lockTab":0})"}},
        // Only the gown has a name; the others are named by their kind.
        {"deploy_dressup", {R"({"ID":21107,"stringID":"Starry Night Gown","namelang":21107,"BigEquipTypeID":11})"}},
        {"roomfilepath", {R"({"ID":3,"stringID":"Decorate","path":"thumb/roomdecorate","DeleteID":0,"picName":"roomdecorate","lockTab":0})"}},
    });
    for (const char* layout : {"BookRewardPanel", "BookRewardSuitPanel", "AdsCongratulaWindow"}) content.GameLayout(layout);
    content.Template(StandInBoard::kName, kBoardLayout);
    content.Sheet("titleui", {"windowFrame", "ribbon", "openButton"});
    content.Sheet("common", {"mask", "clickRing1", "clickRing2", "clickStar", "clickHeart", "star", "heart", "shine",
                             "close", "coin"});
    // In these sheets a sprite is named by its item id, which is what the tests read back from the
    // item window.
    content.Sheet("fronthair", {"20207", "20208"});
    content.Sheet("dress", {"21107"});
    content.Sheet("roomdecorate", {"13005"});
    content.Sheet("dicecommon", {"金币组"});
    // Panels and content are in place before BootAndStart, so the game comes up knowing them.
    RegisterRewardPanels();
    foundation::PanelRegistry::Register<StandInBoard>();
    BootAndStart();
  }
  void TearDown() override {
    GameWorld::TearDown();
  }

  void OpenBoard() {
    foundation::PanelController::Instance().Open(StandInBoard::kName);
    Frames(1);
  }
  // Null when the panel is not open or the path leads nowhere, so a test can also check that
  // something is absent.
  platform::Node* Node(std::string_view panel, std::string_view path) const {
    platform::Node* root = foundation::PanelController::Instance().PanelRoot(panel);
    return root ? root->Find(path) : nullptr;
  }
  // The node must carry a Button. The click is followed by 0.3 of game time, so a check made after
  // Press sees the windows that much later.
  void Press(std::string_view panel, std::string_view path) {
    platform::Node* node = Node(panel, path);
    ASSERT_NE(node, nullptr) << panel << "/" << path;
    node->Get<platform::ui::Button>()->Click();
    Advance(0.3);
  }
  bool Live(std::string_view panel) const { return foundation::PanelController::Instance().Find(panel) != nullptr; }

  // Until this call the optional is empty and the fixture binds no advert service.
  void StartAdverts() { adsBound.emplace(ads); }
  void FinishRewardedAdvert() {
    ASSERT_FALSE(ads.rewarded.empty());
    // Takes the oldest waiting advert, where BookWorld takes the newest. It leaves the list before
    // it runs, so the callback may ask for another.
    std::function<void()> watched = std::move(ads.rewarded.front());
    ads.rewarded.erase(ads.rewarded.begin());
    watched();
    Frames(1);
  }

 private:
  ::testing_support::RecordingAdverts ads;
  // Declared after ads so that it is destroyed first, while the service it refers to still exists.
  std::optional<foundation::ports::Adverts::Binding> adsBound;
};

}  // namespace collection::testing_support
