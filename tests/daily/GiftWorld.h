/*
 * Writes a complete small content folder in SetUp, then leaves booting to the test's call of Boot,
 * so tables can be replaced before the game reads them. The princess list feeds two places that
 * must agree: the "infanta" rows, which name a doll file, and the files that Ship encodes under
 * those names. Windows are opened through the panel controller and inspected by node path, and
 * doll drawings are checked through the data a DollProbe holds. The princess draw is seeded, and
 * the seed and the panel call log are set afresh for each test.
 */
#pragma once
// The game booted over a small content folder with the gift box's and the
// quiz's own layouts, three advert suits listed for the gift box and three
// princesses whose dolls ship with the content. The suit window is a probe
// panel; "RoomRole" (the room's doll view, in a library these tests do not
// link) is a stand-in that keeps the doll it was asked to draw.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "WindowNames.h"
#include "daily/AirPanel.h"
#include "daily/PrincessRandom.h"
#include "daily/RegisterGiftPanels.h"
#include "foundation/app/GameWorld.h"
#include "foundation/panels/PanelController.h"
#include "foundation/panels/PanelRegistry.h"
#include "foundation/panels/ProbePanels.h"
#include "foundation/progress/GameData.h"
#include "foundation/progress/PlayerProgress.h"
#include "foundation/save/DollView.h"
#include "foundation/save/LocalDataManager.h"
#include "foundation/save/SaveRecordCodec.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace daily::testing_support {

// Draws nothing; remembers the doll.
class DollProbe : public platform::Behaviour, public foundation::DollView {
 public:
  // Keeps only the latest doll; a second call replaces the first.
  void CreateRole(const foundation::LocalRoleData& data) override { drawn = data; }
  foundation::LocalRoleData drawn;
};

using SuitWindow = foundation::testing_support::ProbePanel<kSuitWindow, foundation::CacheType::RealTime>;

// One row of test data used twice: `id`, `namelang` and `file` go into the table row, `layers`
// goes into the doll file and is what tests compare a drawn doll with.
struct Princess {
  int id;
  int namelang;
  std::string file;
  std::vector<int> layers;
};

class GiftWorld : public foundation::testing_support::GameWorld {
 protected:
  void SetUp() override {
    GameWorld::SetUp();
    // The call log is shared between tests, and SuitWindowsOpened counts its entries, so old ones
    // have to go.
    foundation::testing_support::PanelCalls().clear();
    // A fixed seed makes the order of drawn princesses the same on each run of a test.
    PrincessRandom::Seed(7);
    // Only stored here; it takes effect when the game boots. The factory adds a DollProbe wherever
    // a layout names "RoomRole", so PrincessRole can be built without the real doll view.
    features.registerFeatures = [](platform::ComponentRegistry& registry) {
      registry.Register("RoomRole", [](platform::Node& node, const nlohmann::json&, const platform::TemplateContext&) {
        node.Add<DollProbe>();
      });
      RegisterGiftPanels();
      foundation::PanelRegistry::Register<SuitWindow>();
    };
    // Writes the default tables. A test that wants others calls WriteTables again before Boot.
    WriteTables();
    for (const char* layout :
         {"AirPanel", "TestPrincessPanel", "ResultPrincessPanel", "PrincessRewarPanel", "PrincessRole"})
      content.GameLayout(layout);
    content.Template(kSuitWindow, foundation::testing_support::ProbeLayout(kSuitWindow));
    content.Sheet("common",
                  {"mask", "clickRing1", "clickRing2", "clickStar", "clickHeart", "star", "heart", "shine", "close"});
    content.Sheet("giftui", {"airBox", "quizCard", "sparkle", "cardFrame"});
    content.Sheet("titleui", {"openButton"});
    content.Sheet("wheelui", {"titleRibbon"});
    content.Sheet("bookSuit", {"5", "8", "9"});
    for (const Princess& p : princesses) Ship(p);
  }

  // The data manager still points at this test's folder after the game has ended, so it is reset
  // to keep the next test from using it.
  void TearDown() override {
    GameWorld::TearDown();
    foundation::LocalDataManager::Reset();
  }

  // The tables: the gift box's suit list and the princess rows can be replaced.
  void WriteTables(const std::string& giftSuits = "5#8#9", std::vector<std::string> infanta = {}) {
    // An empty list stands for the default rows, so it cannot be used to ask for a table with no
    // princesses; pass a row the game rejects instead, as the quiz test does.
    if (infanta.empty())
      for (const Princess& p : princesses)
        infanta.push_back(R"({"ID":)" + std::to_string(p.id) + R"(,"stringID":"p","namelang":)" +
                          std::to_string(p.namelang) + R"(,"Princess":")" + p.file + R"("})");
    content.Tables({
        {"default_language", {R"({"ID":11,"stringID":"English","jsonName":"language_en"})"}},
        {"language_en",
         {R"({"ID":10016,"text":"Great!"})", R"({"ID":10066,"text":"Collect"})", R"({"ID":10071,"text":"All yours"})",
          R"({"ID":10253,"text":"Videos {0}/{1}"})", R"({"ID":10254,"text":"Which princess?"})",
          R"({"ID":10255,"text":"Start"})", R"({"ID":10257,"text":"Again"})", R"({"ID":10341,"text":"Rosy"})",
          R"({"ID":10342,"text":"Snowflake"})", R"({"ID":10343,"text":"Coral"})", R"({"ID":11060,"text":"Not kept"})",
          R"({"ID":11171,"text":"{0} joins your dolls!"})"}},
        {"global",
         {R"({"ID":1,"stringID":"BGsmallID","param1":"12001"})", R"({"ID":2,"stringID":"BGbigId","param1":"12002"})",
          R"({"ID":3,"stringID":"skyfallgiftbox","param1":")" + giftSuits + R"("})"}},
        {"deploy_book",
         {R"({"ID":5,"isSuit":0,"group":{"suitId":[20201]},"AdvUnlockNum":1})",
          R"({"ID":8,"isSuit":0,"group":{"suitId":[20202]},"AdvUnlockNum":1})",
          R"({"ID":9,"isSuit":0,"group":{"suitId":[20203]},"AdvUnlockNum":2})"}},
        {"infanta", infanta},
    });
  }

  // Writes her doll as the content build does.
  void Ship(const Princess& p) {
    // Colours are the same for each princess, so it is the layers that tell one doll from another.
    foundation::LocalRoleData doll;
    doll.BodyColor = 2;
    doll.HairColor = "FF9EC4";
    doll.roleData = p.layers;
    auto bytes = foundation::SaveRecordCodec::Encode(doll);
    // The folder must exist before the stream opens, since opening a file does not create its
    // parents.
    std::filesystem::create_directories(content.File("TestPrincessData"));
    // Binary mode keeps the encoded bytes as they are; in text mode some platforms would alter
    // line-end bytes and spoil the record.
    std::ofstream(content.File("TestPrincessData/" + p.file + ".data"), std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  }

  void Boot() {
    BootAndStart();
    // Directs doll files to the test's data folder, the one where tests look for BodyDir and
    // TestPrincessData. Calling BootAndStart alone would leave this step out.
    foundation::LocalDataManager::Instance().SetRoot(data.path());
  }
  void Open(const char* panel, foundation::PanelArgs args = {}) {
    foundation::PanelController::Instance().Open(panel, std::move(args));
    Frames(2);
  }
  bool Live(std::string_view panel) const { return foundation::PanelController::Instance().Find(panel) != nullptr; }
  platform::Node* PanelNode(std::string_view panel, std::string_view path) const {
    platform::Node* root = foundation::PanelController::Instance().PanelRoot(panel);
    return root ? root->Find(path) : nullptr;
  }
  platform::ui::Button* ButtonOf(std::string_view panel, std::string_view path) const {
    platform::Node* node = PanelNode(panel, path);
    return node ? node->Get<platform::ui::Button>() : nullptr;
  }
  // A missing node reads as an empty string here, so a test that expects "" cannot tell the two
  // apart.
  std::string TextOf(std::string_view panel, std::string_view path) const {
    platform::Node* node = PanelNode(panel, path);
    auto* text = node ? node->Get<platform::ui::Text>() : nullptr;
    return text ? text->text() : "";
  }
  // Counts exact matches with the window's ".OnShow1" entry, so other calls logged for the same
  // window do not add to it.
  int SuitWindowsOpened() const {
    int opened = 0;
    for (const std::string& call : foundation::testing_support::PanelCalls())
      opened += call == std::string(kSuitWindow) + ".OnShow1";
    return opened;
  }
  std::string ToastText() const { return TextOf("Toast", "Text"); }
  foundation::GameData& Progress() { return foundation::PlayerProgress::Instance().GameData(); }

  // Ids run from 1 in list order, and tests rely on it: princess 2 is `princesses[1]`. The file
  // names end in the same number, which lets a test save a copy under "Princess_" plus an id.
  std::vector<Princess> princesses = {{1, 10341, "Princess_1", {20101, 20201}},
                                      {2, 10342, "Princess_2", {20101, 20202}},
                                      {3, 10343, "Princess_3", {20101, 20203}}};
};

}  // namespace daily::testing_support
