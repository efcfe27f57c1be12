/*
 * Boots a headless game over hand-written tables and lets book tests tap cells, answer adverts and
 * ask which screens were opened. SetUp writes the tables, layouts and sprite sheets; Start, which
 * a test calls itself, then builds the engine and the game over them, so saved data can be
 * prepared in between. From there OpenBook shows the book, Tap and TapCell press its buttons, and
 * WatchAdvert runs a callback held in ads. The record of opened screens is one list shared with
 * the support code, emptied in SetUp and again at the end of Start.
 */
#pragma once
// The game booted over a small catalogue with the book's own layouts, the
// real dress-up screen, stand-ins for the screens the book leads to (which
// record how they were opened) and a hand-held advert: a test decides when,
// and whether, a watched advert reports back.
#include <functional>
#include <string>
#include <vector>

#include "collection/BookItem.h"
#include "collection/BookPanel.h"
#include "collection/RegisterBookPanels.h"
#include "dressup/DressData.h"
#include "dressup/DressItem.h"
#include "dressup/DressItemMgr.h"
#include "dressup/DressPanel.h"
#include "dressup/Registration.h"
#include "foundation/app/GameWorld.h"
#include "foundation/panels/PanelBase.h"
#include "foundation/panels/PanelController.h"
#include "foundation/panels/PanelRegistry.h"
#include "foundation/progress/GameData.h"
#include "foundation/progress/PlayerProgress.h"
#include "foundation/rewards/RewardInfo.h"
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "support/OpenedPanels.h"
#include "support/RecordingAdverts.h"

namespace collection::testing_support {

using ::testing_support::Opened;
// Returned by reference, so clear() through this name empties the shared list itself and not a
// copy.
inline std::vector<Opened>& OpenedScreens() { return ::testing_support::OpenedPanels(); }
template <const char* Name>
using StandIn = ::testing_support::StandInPanel<Name>;

// These are arrays because a pointer template argument may point at a named static array but not
// at a string literal. Each name yields its own StandIn type.
inline constexpr char kBookReward[] = "BookRewardPanel";
inline constexpr char kSuitReward[] = "BookRewardSuitPanel";
inline constexpr char kSignin[] = "SigninPanel";
inline constexpr char kTask[] = "TaskPanel";
inline constexpr char kWish[] = "WishPanel";
inline constexpr char kRoom[] = "RoomPanel";
inline constexpr char kDice[] = "DicePanel";
inline constexpr char kTitle[] = "DiceStartPanel";

// Book 101 sign-in, 102 task, 103 wish (theme 0); 104 three adverts, 105 one
// advert (theme 1); 106 a starter suit listed by the container 901 (theme
// 2); 107 an advert suit of theme 1 with hidden pieces.
class BookWorld : public foundation::testing_support::GameWorld {
 protected:
  // Both bodies share category 1, slot 1 and layer 10. The global row DefaultBodyID names 20102,
  // so 20101 is a body that differs from the default.
  static constexpr int kBody = 20101, kDefaultBody = 20102;

  void SetUp() override {
    GameWorld::SetUp();
    OpenedScreens().clear();
    // The rows refer to each other by id, so change them together: signsuit and tasksuit name
    // books 101 and 102, wishrewards has a row for 103, and the pieces listed by books 101 to 107
    // have their rows in deploy_dressup.
    content.Tables({
        {"default_language", {R"({"ID":11,"stringID":"English","jsonName":"language_en"})"}},
        {"language_en",
         {R"({"ID":10053,"text":"Videos {1}/{2}"})", R"({"ID":10132,"text":"Signed {0}/{1}"})",
          R"({"ID":10146,"text":"Tasks"})", R"({"ID":10174,"text":"Wishes"})",
          R"({"ID":10207,"text":"{0} more"})", R"({"ID":11142,"text":"1 more"})", R"({"ID":10210,"text":"Tip"})",
          R"({"ID":10920,"text":"{0}/{1}"})", R"({"ID":10248,"text":"Party"})"}},
        {"global",
         {R"({"ID":1,"stringID":"BGsmallID","param1":"12001"})", R"({"ID":2,"stringID":"BGbigId","param1":"12002"})",
          R"({"ID":3,"stringID":"signsuit","param1":"101"})", R"({"ID":4,"stringID":"tasksuit","param1":"102"})",
          R"({"ID":5,"stringID":"DefaultBodyID","param1":"20102"})",
          R"({"ID":6,"stringID":"handSmall","param1":"16"})"}},
        {"filepath",
         {R"({"ID":1,"stringID":"Body","path":"thumb/body","DeleteID":20100,"picName":"body","lockTab":0})",
          R"({"ID":2,"stringID":"FrontHair","path":"thumb/fronthair","DeleteID":20200,"picName":"fronthair","lockTab":0})",
          R"({"ID":3,"stringID":"BackHair","path":"thumb/backhair","DeleteID":20300,"picName":"backhair","lockTab":0})"}},
        {"deploy_dressup",
         {Item(20100, 1, 1, 10, false), Item(kBody, 1, 1, 10, false), Item(kDefaultBody, 1, 1, 10, false),
          Item(20200, 2, 2, 70, false), Item(20201, 2, 2, 70, false), Item(20202, 2, 2, 70, true),
          Item(20203, 2, 2, 70, true), Item(20300, 3, 3, 8, false), Item(20301, 3, 3, 8, false),
          Item(20302, 3, 3, 8, true), Item(20303, 3, 3, 8, true)}},
        {"total_color", {R"({"ID":1,"type":1,"colorLabel":"FFE8DA"})"}},
        {"deploy_book",
         {Book(101, 0, 0, 0, {20201}), Book(102, 0, 0, 0, {20301}, "E8B860"), Book(103, 0, 0, 0, {20201}, "golden"),
          Book(104, 0, 3, 1, {20201, 20301}), Book(105, 0, 1, 1, {20301}), Book(106, 0, 0, 2, {20202}),
          // Visible, won on sign-in, won on the dice board, and one not yet had.
          Book(107, 0, 2, 1, {20201, 20303, 20203, 20302}), Book(901, 1, 0, 0, {106}), Book(902, 2, 0, 0, {})}},
        {"deploy_shopsuit",
         {R"({"ID":901,"stringID":"Starter","namelang":0,"isNew":false,"group":{"suitId":[106]}})"}},
        {"wishrewards", {R"({"ID":103,"name":0,"group":{"suitId":[20201]}})"}},
    });
    for (const char* layout : {"BookPanel", "BookItem", "DressPanel", "DressVerticalItem", "DressHorizontalItem",
                               "DressItem", "Role", "RoleItem", "AddImage", "ColorItem"})
      content.GameLayout(layout);
    for (const char* name : {kBookReward, kSuitReward, kSignin, kTask, kWish, kRoom, kDice, kTitle})
      content.Template(name, R"({"name": ")" + std::string(name) + R"(", "components": [{"type": "CanvasGroup"}]})");
    // The sprites are named after book ids; 901 and 902 have none.
    content.Sheet("bookSuit", {"101", "102", "103", "104", "105", "106", "107"});
    content.Sheet("dicecommon", {"金币组"});
    content.Sheet("bookui", {"windowFrame", "listBack", "viewTabOn", "viewTabOff", "themeTab", "themeTabSelect",
                             "cellFrame", "buyButton", "dressButton", "countBadge", "hanger", "tipBubble"});
  }

  // The game goes down first and the dress-up singletons are reset after it, so what this test
  // left in them does not reach the next one.
  void TearDown() override {
    GameWorld::TearDown();
    // A dress-up screen still open when the game goes down keeps its model.
    dressup::DressData::Reset();
    dressup::DressItemMgr::Reset();
  }

  // The hidden flag goes into isShowStore unchanged, so true marks a hidden piece whatever the
  // field's name suggests. Item(20202, 2, 2, 70, true) gives
  // {"ID":20202,"BigEquipTypeID":2,"SmallEquipType":2,"layerIndex01":70,"isShowStore":true}.
  static std::string Item(int id, int category, int slot, int layer, bool hidden) {
    return R"({"ID":)" + std::to_string(id) + R"(,"BigEquipTypeID":)" + std::to_string(category) +
           R"(,"SmallEquipType":)" + std::to_string(slot) + R"(,"layerIndex01":)" + std::to_string(layer) +
           R"(,"isShowStore":)" + (hidden ? "true" : "false") + "}";
  }
  // The kind goes into isSuit, the adverts into AdvUnlockNum and the theme into istype. Book(104,
  // 0, 3, 1, {20201, 20301}) thus gets isSuit 0, suitId [20201,20301], AdvUnlockNum 3 and istype
  // 1. Without a hair argument the hairColor key is left out altogether.
  static std::string Book(int id, int kind, int adverts, int theme, const std::vector<int>& items,
                          const std::string& hair = "") {
    std::string list;
    // The comma goes before each id but the first, so one id needs none and an empty list, as in
    // book 902, still gives a valid [].
    for (int item : items) list += (list.empty() ? "" : ",") + std::to_string(item);
    return R"({"ID":)" + std::to_string(id) + R"(,"stringID":"s","isSuit":)" + std::to_string(kind) +
           R"(,"group":{"suitId":[)" + list + R"(]},"AdvUnlockNum":)" + std::to_string(adverts) +
           R"(,"istype":)" + std::to_string(theme) + (hair.empty() ? "" : R"(,"hairColor":")" + hair + "\"") + "}";
  }

  // Boots with the dress-up components, the book and the stand-ins.
  void Start() {
    Frames(0);  // lets go of a store opened before the game
    // Any earlier game is taken down before the next engine is built, so a test can call Start
    // again. The data directory stays the same, which lets saved progress carry over.
    Shutdown();
    platform::EngineOptions options;
    options.headless = true;
    options.screenSize = {1080, 1920};
    // With a manual clock, animations and timers follow the steps a test asks for and not real
    // time.
    options.clock = platform::Clock::Mode::Manual;
    options.dataDir = data.path();
    options.contentDir = content.path();
    options.lang = "en";
    engine = std::make_unique<platform::Engine>(options);
    foundation::GameFeatures features;
    features.registerFeatures = [](platform::ComponentRegistry& registry) {
      dressup::RegisterComponents(registry);
      dressup::RegisterPanels();
      RegisterBookPanels();
      foundation::PanelRegistry::Register<StandIn<kBookReward>>();
      foundation::PanelRegistry::Register<StandIn<kSuitReward>>();
      foundation::PanelRegistry::Register<StandIn<kSignin>>();
      foundation::PanelRegistry::Register<StandIn<kTask>>();
      foundation::PanelRegistry::Register<StandIn<kWish>>();
      foundation::PanelRegistry::Register<StandIn<kRoom>>();
      foundation::PanelRegistry::Register<StandIn<kDice>>();
      foundation::PanelRegistry::Register<StandIn<kTitle>>();
    };
    game = std::make_unique<foundation::Game>(*engine, std::move(features));
    Frames(6);
    Close(kTitle);
    Advance(0.1);
    OpenedScreens().clear();
  }

  foundation::PanelController& Panels() { return foundation::PanelController::Instance(); }
  foundation::GameData& Progress() { return foundation::PlayerProgress::Instance().GameData(); }
  void OpenBook() {
    Panels().Open(BookPanel::kName);
    // Opening takes game time, so the clock moves on before a test looks at the cells. Close()
    // alone does not do this, which is why CloseBook also advances.
    Advance(0.4);
  }
  void Close(const char* name) { Panels().Close(name); }
  void CloseBook() {
    Close(BookPanel::kName);
    Advance(0.3);
  }
  bool Live(std::string_view name) { return Panels().Find(name) != nullptr; }
  BookPanel* BookOpen() { return Panels().Find<BookPanel>(); }

  platform::Node* Node(std::string_view path) {
    platform::Node* root = Panels().PanelRoot(BookPanel::kName);
    return root ? root->Find(path) : nullptr;
  }
  // Cells hang under these two nodes, each named by its book id.
  static constexpr const char* kOwnedList = "BG/SuitPanel/Scroll ViewAlready/Viewport/mask2d/Content";
  static constexpr const char* kToCollectList = "BG/SuitPanel/Scroll View/Viewport/mask2d/Content";
  // The owned list is searched first, then the one still to collect, so Cell(104) tries
  // ".../Scroll ViewAlready/.../104" before ".../Scroll View/.../104". The result is null when
  // neither holds the book. It does not tell which list matched; InOwnedList and InToCollectList
  // do.
  platform::Node* Cell(int bookId) {
    for (const char* list : {kOwnedList, kToCollectList})
      if (platform::Node* cell = Node(std::string(list) + "/" + std::to_string(bookId))) return cell;
    return nullptr;
  }
  bool InToCollectList(int bookId) { return Node(std::string(kToCollectList) + "/" + std::to_string(bookId)) != nullptr; }
  bool InOwnedList(int bookId) { return Node(std::string(kOwnedList) + "/" + std::to_string(bookId)) != nullptr; }
  std::string CellText(int bookId, std::string_view path) {
    platform::Node* cell = Cell(bookId);
    platform::Node* node = cell ? cell->Find(path) : nullptr;
    auto* text = node ? node->Get<platform::ui::Text>() : nullptr;
    return text ? text->text() : "<none>";
  }
  // A tap through the button's listeners, with its press animation done.
  void Tap(platform::Node* node) {
    // A failed ASSERT leaves this helper only; the calling test runs on.
    ASSERT_NE(node, nullptr);
    ASSERT_NE(node->Get<platform::ui::Button>(), nullptr) << node->name();
    node->Get<platform::ui::Button>()->Click();
    Advance(0.25);
  }
  // A missing cell is handed on as null, so the assertion in Tap reports it.
  void TapCell(int bookId, const char* button) { Tap(Cell(bookId) ? Cell(bookId)->Find(button) : nullptr); }
  // The advert asked for last reports that it was watched.
  void WatchAdvert() {
    ASSERT_FALSE(ads.rewarded.empty());
    // The callback is moved out and removed before it runs, because it may ask for another advert
    // and so change the vector it came from.
    auto watched = std::move(ads.rewarded.back());
    ads.rewarded.pop_back();
    watched();
  }
  int Opens(std::string_view name) const {
    int n = 0;
    for (const Opened& o : OpenedScreens()) n += o.name == name;
    return n;
  }
  // Walks from the newest record back to the first one of that name opened with exactly one
  // argument. If that argument is not a RewardInfo, the pointer cast gives null and older records
  // are not tried. The pointer leads into the shared list, so use it before another screen opens
  // or the list is cleared.
  const foundation::RewardInfo* LastReward(std::string_view name) const {
    for (auto it = OpenedScreens().rbegin(); it != OpenedScreens().rend(); ++it)
      if (it->name == name && it->args.size() == 1) return std::any_cast<foundation::RewardInfo>(&it->args[0]);
    return nullptr;
  }

  ::testing_support::RecordingAdverts ads;
  // Declared after ads on purpose: members are destroyed in reverse order, so the binding goes
  // before the service it refers to.
  foundation::ports::Adverts::Binding adsBound{ads};
};

}  // namespace collection::testing_support
