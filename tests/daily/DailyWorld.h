/*
 * Prepares content in SetUp and boots it in Start, so a test can change the `tables` member or the
 * stored values in between and have them count from the first frame. After Start, a test opens
 * windows by name, taps buttons by node path and reads texts and visibility back. Windows that the
 * daily ones lead to are not built for real: their openings land in one list shared by the whole
 * test program, which Opens and Last search. SetUp and Start both empty that list, so a count
 * covers what the test itself caused.
 */
#pragma once
// The game booted over small tables with the daily windows' own layouts and
// stand-ins for the windows and screens they lead to, which record how they
// were opened. Dates are pinned; letters are drawn by a test-chosen pick.
#include <any>
#include <map>
#include <string>
#include <vector>

#include "WindowNames.h"
#include "daily/RegisterDailyPanels.h"
#include "daily/WordCollection.h"
#include "foundation/app/GameWorld.h"
#include "foundation/panels/PanelBase.h"
#include "foundation/panels/PanelController.h"
#include "foundation/panels/PanelRegistry.h"
#include "foundation/progress/GameData.h"
#include "foundation/progress/PlayerProgress.h"
#include "foundation/rewards/RewardQueue.h"
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "support/OpenedPanels.h"

namespace daily::testing_support {

using ::testing_support::Opened;
inline std::vector<Opened>& OpenedScreens() { return ::testing_support::OpenedPanels(); }
// The name is a template argument, so each window gets a type of its own to register. A string
// literal cannot be passed here; it has to be a named constant with static storage, as in
// WindowNames.h.
template <const char* Name>
using StandIn = ::testing_support::StandInPanel<Name>;

// Sign-in rewards 20201, 20301, 20302 (day 3 gives all three); the book's
// sign-in suit 101, task suit 102 and advert suits 104, 105; boxes 1 .. 6.
class DailyWorld : public foundation::testing_support::GameWorld {
 protected:
  // Fills the tables in memory only. They reach the content folder in Start, while layouts,
  // templates and sheets are written right here.
  void SetUp() override {
    GameWorld::SetUp();
    // The list outlives the fixture, so openings recorded by an earlier test would otherwise be
    // counted in this one.
    OpenedScreens().clear();
    tables = {
        {"default_language", {R"({"ID":11,"stringID":"English","jsonName":"language_en"})"}},
        {"language_en",
         {R"({"ID":10124,"text":"Sign In"})", R"({"ID":10199,"text":"Come back tomorrow"})",
          R"({"ID":10134,"text":"Signed {0}/{1}"})", R"({"ID":10125,"text":"Day 1"})",
          R"({"ID":10301,"text":"Sign in {1}/{2}"})", R"({"ID":10302,"text":"Spin {0}: {1}/{2}"})",
          R"({"ID":10307,"text":"Watch {1}/{2}"})", R"({"ID":10224,"text":"Gold instead"})"}},
        {"global",
         {R"({"ID":1,"stringID":"BGsmallID","param1":"12001"})", R"({"ID":2,"stringID":"BGbigId","param1":"12002"})",
          R"({"ID":3,"stringID":"signsuit","param1":"101"})", R"({"ID":4,"stringID":"tasksuit","param1":"102"})",
          R"({"ID":5,"stringID":"collectiontask","param1":"101#104#105"})",
          R"({"ID":11,"stringID":"1day","param1":"20201"})", R"({"ID":12,"stringID":"2day","param1":"20301"})",
          R"({"ID":13,"stringID":"3day","param1":"20201#20301#20302"})",
          R"({"ID":14,"stringID":"4day","param1":"20302"})", R"({"ID":15,"stringID":"5day","param1":"20302"})",
          R"({"ID":16,"stringID":"6day","param1":"20302"})", R"({"ID":17,"stringID":"7day","param1":"20301"})",
          R"({"ID":21,"stringID":"task1","param1":"20201"})", R"({"ID":22,"stringID":"task2","param1":"20301"})",
          R"({"ID":23,"stringID":"task3","param1":"20302"})", R"({"ID":24,"stringID":"task4","param1":"20201"})",
          R"({"ID":25,"stringID":"task5","param1":"20301"})", R"({"ID":26,"stringID":"task6","param1":"20302"})"}},
        {"signin",
         {R"({"ID":20201,"BigEquipTypeID":2})", R"({"ID":20301,"BigEquipTypeID":3})",
          R"({"ID":20302,"BigEquipTypeID":3})"}},
        {"filepath",
         {R"({"ID":2,"stringID":"FrontHair","path":"thumb/fronthair","DeleteID":20200,"picName":"fronthair","lockTab":0})",
          R"({"ID":3,"stringID":"BackHair","path":"thumb/backhair","DeleteID":20300,"picName":"backhair","lockTab":0})"}},
        {"deploy_book",
         {Book(101, 0), Book(102, 0), Book(104, 1), Book(105, 1), R"({"ID":901,"stringID":"c","isSuit":1,"group":{"suitId":[]},"AdvUnlockNum":0,"istype":0})"}},
        {"tasklist",
         {Task(1), Task(2), Task(3), Task(4), Task(5), Task(6)}},
        {"task",
         {Goal(0, 0, 0, 10301, 1), Goal(1, 1, 1, 10302, 3), Goal(2, 0, 2, 10302, 2), Goal(3, 0, 3, 10302, 1),
          Goal(4, 1, 4, 10302, 5), Goal(5, 0, 5, 10302, 1), Goal(6, 0, 6, 10307, 1)}},
    };
    for (const char* layout : {"SigninPanel", "TaskPanel", "TaskItem", "CollectTextPanel", "CollectItem",
                               "WordRewardPanel", "DetailsPanel"})
      content.GameLayout(layout);
    for (const char* name : {kAdsWindow, kSuitWindow, kTurnWindow, kDress, kRoom, kBook, kTurn, kWish, kDice, kQuiz,
                             kTitle})
      content.Template(name, R"({"name": ")" + std::string(name) + R"(", "components": [{"type": "CanvasGroup"}]})");
    content.Sheet("dailyui", {"frame", "dayCell", "signed", "glow", "light", "boxLocked", "boxOpen", "boxClaimed",
                              "barTrack", "barFill", "rowFrame", "button", "letterSlot", "titleEn", "titleCn"});
    content.Sheet("dicecommon", {"Q", "U", "I", "L", "E", "T", "金币3"});
    content.Sheet("bookSuit", {"101", "102", "104", "105"});
    // Item pictures follow the tables: 20201 has BigEquipTypeID 2, the "filepath" row with ID 2
    // names "fronthair", and that sheet holds a picture called 20201. A new reward id needs its
    // "signin" row and its picture in the matching sheet.
    content.Sheet("fronthair", {"20201"});
    content.Sheet("backhair", {"20301", "20302"});
    // The pick is read at each draw, so a test may change it while the game runs. It is capped at
    // the last candidate: with `pick` 5 and three candidates the draw gives index 2.
    SetPickIndex([this](int count) { return std::min(pick, count - 1); });
  }

  void TearDown() override {
    // The pick function holds a pointer to this fixture, so it has to go before the fixture does.
    SetPickIndex(nullptr);
    GameWorld::TearDown();
  }

  // Makes one "deploy_book" row. The second argument becomes AdvUnlockNum: 0 for suits 101 and
  // 102, 1 for the advert suits 104 and 105.
  static std::string Book(int id, int adverts) {
    return R"({"ID":)" + std::to_string(id) + R"(,"stringID":"s","isSuit":0,"group":{"suitId":[]},"AdvUnlockNum":)" +
           std::to_string(adverts) + R"(,"istype":0})";
  }
  // The title's text id is worked out from the task id, so Task(3) points at text 10313; the
  // button text id is the same for all tasks.
  static std::string Task(int id) {
    return R"({"ID":)" + std::to_string(id) + R"(,"stringID":"t","taskLangid":)" + std::to_string(10310 + id) +
           R"(,"buttonLangid":10321})";
  }
  // Arguments go in the order ID, type, task, nameId, param. Goal(4, 1, 4, 10302, 5) is therefore
  // row 4 of type 1 for task 4, with the "Spin" text and a param of 5.
  static std::string Goal(int key, int type, int task, int text, int param) {
    return R"({"ID":)" + std::to_string(key) + R"(,"type":)" + std::to_string(type) + R"(,"task":)" +
           std::to_string(task) + R"(,"nameId":)" + std::to_string(text) + R"(,"param":)" + std::to_string(param) + "}";
  }

  // Boots with the daily windows and the stand-ins; the title is closed.
  void Start() {
    Frames(0);
    // Ends a game that is still running, which lets one test call Start several times with other
    // stored values.
    Shutdown();
    content.Tables(tables);
    platform::EngineOptions options;
    options.headless = true;
    options.screenSize = {1080, 1920};
    // Time moves only when a test asks for it through Frames or Advance, so waits and animations
    // come out the same on every run.
    options.clock = platform::Clock::Mode::Manual;
    // Each Start passes the fixture's data folder again, so a second Start meets what was stored
    // before it.
    options.dataDir = data.path();
    options.contentDir = content.path();
    options.lang = "en";
    engine = std::make_unique<platform::Engine>(options);
    foundation::GameFeatures features;
    // The component registry is not needed here: the windows are entered in PanelRegistry, which
    // is reached through static calls.
    features.registerFeatures = [](platform::ComponentRegistry&) {
      RegisterDailyPanels();
      foundation::PanelRegistry::Register<StandIn<kAdsWindow>>();
      foundation::PanelRegistry::Register<StandIn<kSuitWindow>>();
      foundation::PanelRegistry::Register<StandIn<kTurnWindow>>();
      foundation::PanelRegistry::Register<StandIn<kDress>>();
      foundation::PanelRegistry::Register<StandIn<kRoom>>();
      foundation::PanelRegistry::Register<StandIn<kBook>>();
      foundation::PanelRegistry::Register<StandIn<kTurn>>();
      foundation::PanelRegistry::Register<StandIn<kWish>>();
      foundation::PanelRegistry::Register<StandIn<kDice>>();
      foundation::PanelRegistry::Register<StandIn<kQuiz>>();
      foundation::PanelRegistry::Register<StandIn<kTitle>>();
    };
    // The engine has to exist first and outlive the game, because the game is built on a reference
    // to it.
    game = std::make_unique<foundation::Game>(*engine, std::move(features));
    // The frames let the game boot as far as the title, which is then closed so that it does not
    // sit among the daily windows. Clearing comes last because the title's own opening has been
    // recorded by then.
    Frames(6);
    Close(kTitle);
    Advance(0.1);
    OpenedScreens().clear();
  }

  foundation::PanelController& Panels() { return foundation::PanelController::Instance(); }
  foundation::GameData& Progress() { return foundation::PlayerProgress::Instance().GameData(); }
  // Waits 0.4 seconds after opening, so the window has had time to appear before the test looks at
  // it or taps it.
  void Open(const char* name) {
    Panels().Open(name);
    Advance(0.4);
  }
  void Close(const char* name) { Panels().Close(name); }
  // Use this rather than Close when the same window is opened again next: the extra 0.3 seconds
  // let the old one go away first.
  void CloseAndWait(const char* name) {
    Close(name);
    Advance(0.3);
  }
  bool Live(std::string_view name) { return Panels().Find(name) != nullptr; }

  // Gives null both when the window is not open and when the path leads nowhere; the helpers below
  // build on that and do not crash on a wrong path.
  platform::Node* Node(const char* panel, std::string_view path) {
    platform::Node* root = Panels().PanelRoot(panel);
    return root ? root->Find(path) : nullptr;
  }
  // Parents count too: an active node under a hidden parent is not shown. A missing node also
  // gives false, so a mistyped path looks the same as a hidden node.
  bool Shown(const char* panel, std::string_view path) {
    platform::Node* node = Node(panel, path);
    return node && node->activeInHierarchy();
  }
  std::string TextOf(const char* panel, std::string_view path) {
    platform::Node* node = Node(panel, path);
    auto* text = node ? node->Get<platform::ui::Text>() : nullptr;
    return text ? text->text() : "<none>";
  }
  bool Interactable(const char* panel, std::string_view path) {
    platform::Node* node = Node(panel, path);
    auto* button = node ? node->Get<platform::ui::Button>() : nullptr;
    return button && button->interactable;
  }
  // A tap through the button's listeners, with its press animation done.
  void Tap(const char* panel, std::string_view path) {
    // A failed ASSERT leaves only this helper, not the test that called it, so the test goes on
    // after a tap that found no button.
    platform::Node* node = Node(panel, path);
    ASSERT_NE(node, nullptr) << path;
    ASSERT_NE(node->Get<platform::ui::Button>(), nullptr) << path;
    node->Get<platform::ui::Button>()->Click();
    Advance(0.25);
  }
  int Opens(std::string_view name) const {
    int n = 0;
    for (const Opened& o : OpenedScreens()) n += o.name == name;
    return n;
  }
  // Searches from the newest opening backwards. The pointer goes into the shared list, so it must
  // not be used after another window has opened or the list has been cleared.
  const Opened* Last(std::string_view name) const {
    for (auto it = OpenedScreens().rbegin(); it != OpenedScreens().rend(); ++it)
      if (it->name == name) return &*it;
    return nullptr;
  }
  // The queued reward items' ids, emptying the queue.
  std::vector<int> TakeQueued() {
    // Works on the game's own queue, so a second call with nothing new in between returns an empty
    // list.
    std::vector<int> ids;
    auto& queue = foundation::RewardQueue::Instance().CacheReward;
    for (; !queue.empty(); queue.pop()) ids.push_back(queue.front().id);
    return ids;
  }

  // The content's tables, written at each Start; a test may change one first.
  std::map<std::string, std::vector<std::string>> tables;
  // With 0 the first candidate is drawn each time.
  int pick = 0;
};

}  // namespace daily::testing_support
