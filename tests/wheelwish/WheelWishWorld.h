/*
 * Supplies the fixture under the wheel and wish tests. SetUp fills the content folder and stores
 * the registration callback but does not start the game, so a test can call WriteTables with its
 * own rows before BootAndStart. After the start, tests act through Open and Press, which also move
 * time on, and read results from Progress(), OpenedAs and the panel nodes. TearDown ends the game
 * and then drops a pinned random source.
 */
#pragma once
// The game booted over a small content folder with the wheel's and the
// wish's own layouts and a little catalogue: eight wheel segments, two
// wish suits a week apart. The reward and odds windows are stand-ins that
// record how they were opened; adverts are held until the test ends them;
// the random source can be pinned.
#include <any>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "foundation/app/GameWorld.h"
#include "foundation/panels/PanelBase.h"
#include "foundation/panels/PanelController.h"
#include "foundation/panels/PanelRegistry.h"
#include "foundation/progress/GameData.h"
#include "foundation/progress/PlayerProgress.h"
#include "platform/ui/Button.h"
#include "wheelwish/RegisterWheelWishPanels.h"
#include "wheelwish/WheelRandom.h"
#include "support/OpenedPanels.h"
#include "support/RecordingAdverts.h"
#include "support/RecordingAnalytics.h"

namespace wheelwish::testing_support {

using ::testing_support::Opened;
// The list lives outside the fixture, so SetUp clears it lest a test see the windows of the one
// before.
inline std::vector<Opened>& OpenedWindows() { return ::testing_support::OpenedPanels(); }
template <const char* Name>
using RecordingPanel = ::testing_support::StandInPanel<Name>;

// Named arrays because a string literal cannot be a template argument; as inline constexpr
// variables they can stand for Name above.
inline constexpr char kTurnReward[] = "TurnRewardPanel";
inline constexpr char kSuitReward[] = "BookRewardSuitPanel";
inline constexpr char kOdds[] = "OddsPanel";

class WheelWishWorld : public foundation::testing_support::GameWorld {
 protected:
  void SetUp() override {
    GameWorld::SetUp();
    OpenedWindows().clear();
    // Only stored here, to be run later with the game's component registry. The recording panels
    // take the names of the real reward and odds windows, so what the wheel passes to Open ends up
    // in OpenedWindows().
    features.registerFeatures = [](platform::ComponentRegistry& registry) {
      RegisterWheelWishComponents(registry);
      RegisterWheelWishPanels();
      foundation::PanelRegistry::Register<RecordingPanel<kTurnReward>>();
      foundation::PanelRegistry::Register<RecordingPanel<kSuitReward>>();
      foundation::PanelRegistry::Register<RecordingPanel<kOdds>>();
    };
    WriteTables();
    for (const char* layout : {"TurnPanel", "WishPanel", "WishDetailsPanel", "WishVerticalItem", "WishVerticalItemTwo",
                               "WishItem", "WishRareItem", "WishRewardPanel"})
      content.GameLayout(layout);
    for (const char* window : {kTurnReward, kSuitReward, kOdds}) content.Template(window, Window(window));
    content.Sheet("common", {"mask", "clickRing1", "clickRing2", "clickStar", "clickHeart", "star", "heart", "shine",
                             "close", "coin", "ads", "arrowLeft", "arrowRight"});
    content.Sheet("titleui", {"windowFrame", "ribbon", "openButton", "tag"});
    content.Sheet("wheelui", {"plate", "base", "bright", "pointer", "rareGlow", "pill", "titleRibbon"});
    content.Sheet("wishui", {"frameCommon", "frameRare", "cellCommon", "cellRare", "buttonFree", "buttonVideo",
                             "buttonGold", "buttonGrey", "tabOn", "tabOff"});
    // The pic values of the default draw rows are names from this sheet, so a new pic has to be
    // added here too.
    content.Sheet("dicecommon", {"金币1", "金币3", "金币组", "许愿券", "转盘券", "wheelSuit"});
    content.Sheet("WeekBg", {"112", "115", "120"});
    content.Sheet("bookSuit", {"103", "108"});
    // Sheet and sprite names follow the filepath and wish tables: item 20201 has category 2, whose
    // picName is fronthair, and its sprite bears the item id.
    content.Sheet("fronthair", {"20201", "20202", "20203"});
    content.Sheet("dress", {"21101", "21102", "21103"});
  }

  void TearDown() override {
    GameWorld::TearDown();
    // The pinned source is static and would otherwise carry over into the next test.
    WheelRandom::SetForTesting(nullptr);
  }

  // The tables; each argument replaces the default rows of its table.
  void WriteTables(std::vector<std::string> draw = {}, std::vector<std::string> globals = {},
                   std::vector<std::string> wish = {}, std::vector<std::string> wishSuits = {}) {
    // An empty argument means the default rows, so a table cannot be made empty this way. In the
    // rows, type 0 pays param gold, 2 gives wish tickets, 1 is a dress item and 3 a suit; the
    // equal weights of 10 make each of the eight segments 1 in 8.
    if (draw.empty())
      draw = {R"({"ID":0,"type":0,"param":30,"weight":10,"pic":"金币1","desc":0})",
              R"({"ID":1,"type":2,"param":1,"weight":10,"pic":"许愿券","desc":10332})",
              R"({"ID":2,"type":0,"param":60,"weight":10,"pic":"金币组","desc":0})",
              R"({"ID":3,"type":1,"param":0,"weight":10,"pic":"金币1","desc":10332})",
              R"({"ID":4,"type":0,"param":100,"weight":10,"pic":"金币3","desc":0})",
              R"({"ID":5,"type":0,"param":40,"weight":10,"pic":"金币1","desc":0})",
              R"({"ID":6,"type":2,"param":2,"weight":10,"pic":"许愿券","desc":10332})",
              R"({"ID":7,"type":3,"param":0,"weight":10,"pic":"wheelSuit","desc":10333})"};
    // These rows are kept whatever a test passes: 200 is the price of a gold wish, 30 the highest
    // roll that draws a rare item, and 103#108 the suits the wheel can pay.
    std::vector<std::string> global = {R"({"ID":1,"stringID":"BGsmallID","param1":"12001"})",
                                       R"({"ID":2,"stringID":"BGbigId","param1":"12002"})",
                                       R"({"ID":3,"stringID":"wheelsuitbasis","param1":"10"})",
                                       R"({"ID":4,"stringID":"wheelsuitadd","param1":"5"})",
                                       R"({"ID":5,"stringID":"wheelsuitmax","param1":"20"})",
                                       R"({"ID":6,"stringID":"turntablereward","param1":"103#108"})",
                                       R"({"ID":7,"stringID":"wishcostcoin","param1":"200"})",
                                       R"({"ID":8,"stringID":"seniorwishcommon","param1":"30"})"};
    // A test that passes its own rows replaces both week lists together, so it has to give both.
    if (globals.empty())
      globals = {R"({"ID":9,"stringID":"wishweek1suit","param1":"112"})",
                 R"({"ID":10,"stringID":"wishweek2suit","param1":"115"})"};
    global.insert(global.end(), globals.begin(), globals.end());
    // rareList 1 marks a rare item. The first list thus has the common 20201 and 21101 and the
    // rare 21102, the second the common 20202 and the rare 21103; the ids have to agree with the
    // suitId lists below.
    if (wish.empty())
      wish = {R"({"ID":20201,"BigEquipTypeID":2,"rareList":0,"appearWeek":1})",
              R"({"ID":21101,"BigEquipTypeID":11,"rareList":0,"appearWeek":1})",
              R"({"ID":21102,"BigEquipTypeID":11,"rareList":1,"appearWeek":1})",
              R"({"ID":20202,"BigEquipTypeID":2,"rareList":0,"appearWeek":2})",
              R"({"ID":21103,"BigEquipTypeID":11,"rareList":1,"appearWeek":2})"};
    if (wishSuits.empty())
      wishSuits = {R"({"ID":112,"name":10412,"group":{"suitId":[20201,21101,21102]}})",
                   R"({"ID":115,"name":10415,"group":{"suitId":[20202,21103]}})"};
    content.Tables({
        {"default_language",
         {R"({"ID":7,"stringID":"Chinese","jsonName":"language_cn"})",
          R"({"ID":11,"stringID":"English","jsonName":"language_en"})"}},
        {"language_en",
         {R"({"ID":10175,"text":"This Week"})", R"({"ID":10176,"text":"Next Week"})",
          R"({"ID":10179,"text":"Free Wish"})", R"({"ID":10196,"text":"All used"})",
          R"({"ID":10220,"text":"Sure within {0}"})", R"({"ID":10221,"text":"Next: {0}"})",
          R"({"ID":10222,"text":"Full"})", R"({"ID":10226,"text":"Tickets!"})",
          R"({"ID":10230,"text":"First spin wins a suit"})", R"({"ID":10231,"text":"Video Wish"})",
          R"({"ID":10224,"text":"All suits"})", R"({"ID":10332,"text":"Wish Ticket"})",
          R"({"ID":10333,"text":"Rare Suit"})", R"({"ID":10412,"text":"Picnic"})", R"({"ID":10415,"text":"Wizard"})",
          R"({"ID":10933,"text":"Free: {0}"})", R"({"ID":10934,"text":"Gold: {0}"})",
          R"({"ID":10935,"text":"{0} rare"})", R"({"ID":10936,"text":"{0} gold"})",
          R"({"ID":20201,"text":"Bangs"})", R"({"ID":21102,"text":"Gown"})"}},
        {"language_cn", {R"({"ID":10175,"text":"本周"})"}},
        {"global", global},
        {"draw", draw},
        {"wish", wish},
        {"wishrewards", wishSuits},
        // Two items with a name; the odds list names the others by their suit.
        {"deploy_dressup",
         {R"({"ID":20201,"stringID":"Bangs","namelang":20201,"BigEquipTypeID":2})",
          R"({"ID":21102,"stringID":"Gown","namelang":21102,"BigEquipTypeID":11})"}},
        {"filepath",
         {R"({"ID":2,"stringID":"FrontHair","path":"thumb/fronthair","DeleteID":20200,"picName":"fronthair","lockTab":0})",
          R"({"ID":11,"stringID":"Dress","path":"thumb/dress","DeleteID":21100,"picName":"dress","lockTab":0})"}},
    });
  }

  // The name is pasted into the JSON unescaped, so it must hold no quotes or backslashes. The
  // rectangle stretches over the whole parent.
  static std::string Window(const std::string& name) {
    return R"({"name": ")" + name + R"(", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
      "components": [{"type": "CanvasGroup"}]})";
  }

  foundation::GameData& Progress() { return foundation::PlayerProgress::Instance().GameData(); }
  platform::Node* PanelNode(std::string_view panel, std::string_view path) const {
    platform::Node* root = foundation::PanelController::Instance().PanelRoot(panel);
    return root ? root->Find(path) : nullptr;
  }
  // Null if the panel, the node or the component is missing.
  template <class T>
  T* Get(std::string_view panel, std::string_view path) const {
    platform::Node* node = PanelNode(panel, path);
    return node ? node->Get<T>() : nullptr;
  }
  // Taps a button of a live panel and lets its press animation finish.
  void Press(std::string_view panel, std::string_view path) {
    auto* button = Get<platform::ui::Button>(panel, path);
    // The assertion leaves only Press: the calling test runs on with the failure recorded.
    ASSERT_NE(button, nullptr) << panel << ":" << path;
    button->Click();
    Advance(0.3);
  }
  bool Live(std::string_view panel) const { return foundation::PanelController::Instance().Find(panel) != nullptr; }
  void Open(const char* panel) {
    foundation::PanelController::Instance().Open(panel);
    Advance(0.5);
  }
  // Every value the draws ask for comes from `values`, in order, then the
  // range's low end.
  void PinRandom(std::vector<int> values) {
    // Held by shared_ptr so that copies of the lambda draw from one queue and no value is handed
    // out twice.
    auto queue = std::make_shared<std::deque<int>>(values.begin(), values.end());
    WheelRandom::SetForTesting([queue](int min, int) {
      // Pinned values are passed on without a range check. After PinRandom({31, 0}) the first draw
      // gets 31, the second 0 and a third its own minimum.
      if (queue->empty()) return min;
      int v = queue->front();
      queue->pop_front();
      return v;
    });
  }
  // Copies in the order of opening, so back() is the newest.
  std::vector<Opened> OpenedAs(const std::string& name) const {
    std::vector<Opened> found;
    for (const Opened& o : OpenedWindows())
      if (o.name == name) found.push_back(o);
    return found;
  }

  ::testing_support::RecordingAdverts ads;
  // Declared after ads: members are destroyed in reverse order, so the binding ends while the
  // object it refers to still exists. The analytics pair below depends on the same order.
  foundation::ports::Adverts::Binding adsBound{ads};
  ::testing_support::RecordingAnalytics analytics;
  foundation::ports::Analytics::Binding analyticsBound{analytics};
};

}  // namespace wheelwish::testing_support
