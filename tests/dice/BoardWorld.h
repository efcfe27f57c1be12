/*
 * Prepares a board test in a fixed order: SetUp lays out the content and registers the panels, the
 * test edits rows or diceawards, and OpenBoard turns them into tables, boots the game and opens
 * the board. Edits made after the tables are written do not reach that boot. The accessors for
 * board, piece and tiles read the game's live singletons, so they need an open board.
 */
#pragma once
// The game booted over a content folder with the board's own layouts and
// tile templates, a board map of 20 tiles whose kinds a test can set, the
// dice panels registered, stand-ins for the windows the board opens (they
// record their arguments) and, on request, adverts on the scripted network.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "TitleWorld.h"
#include "dice/DiceData.h"
#include "dice/DiceGridBase.h"
#include "dice/DicePanel.h"
#include "dice/DiceRole.h"
#include "foundation/ports/Adverts.h"
#include "foundation/progress/DiceGameData.h"
#include "foundation/progress/GameData.h"
#include "foundation/progress/PlayerProgress.h"
#include "foundation/tables/CommonData.h"
#include "support/RecordingAdverts.h"

namespace dice::testing_support {

// These names are also template arguments of DestinationPanel, which is why they are arrays with
// static storage and not pointers to literals.
inline constexpr char kBookReward[] = "BookRewardPanel";
inline constexpr char kSuitReward[] = "BookRewardSuitPanel";
inline constexpr char kTurnReward[] = "TurnRewardPanel";
inline constexpr char kTurn[] = "TurnPanel";

// One tile of the test map: its kind and payout.
struct TileRow {
  // Picks the kind of tile to build; an unknown kind leaves a null entry in the board's list. A
  // braced row may stop early: {2, 2, 5, 0} keeps ceiling true and the default group.
  int gridType = 1;
  // Names the daily count a landing goes to. Tiles with the same awardType share one count.
  int awardType = 1;
  // Rewarded landings a day for that count, applied when ceiling is true.
  int maxValue = 12;
  // Amount paid by the gold, spin and ticket tiles. The dress tile pays 50 even with 0 here.
  int value = 20;
  bool ceiling = true;
  // Weights of the die faces from 1 up, as JSON text that goes into the table unquoted. They add
  // up to 13, so a roll draws a number from 1 to 12.
  std::string group = "[3,2,2,2,2,2]";
};

class BoardWorld : public TitleWorld {
 protected:
  // Must match the slots of the board layout: with 19 rows for 20 slots no board is built.
  static constexpr int kTiles = 20;

  void SetUp() override {
    TitleWorld::SetUp();
    rows.assign(kTiles, TileRow{});
    // The start tile pays nothing and has no cap.
    rows[0] = {0, 0, 0, 0, false};
    for (const char* layout : {"DicePanel", "DiceRole", "GridStart", "GridGold", "GridGoldMore", "GridTurn", "GridWish",
                               "GridDress", "GridSuit", "GridAppoint", "GridGame", "AddappointPanel",
                               "AddappointAdsPanel"})
      content.GameLayout(layout);
    for (const char* name : {kBookReward, kSuitReward, kTurnReward, kTurn, "WishPanel", "BookPanel"})
      content.Template(name, Destination(name));
    content.Picture("dicestaticui");
    std::vector<std::string> die;
    for (int i = 1; i <= 6; ++i) die.push_back("dice" + std::to_string(i));
    // Frames of the tumbling die; the tests look for them by exact sprite name.
    for (int i = 1; i <= 8; ++i) die.push_back("骰子转动" + std::to_string(i));
    for (const char* s : {"金币组", "金币1", "金币3", "转盘券", "许愿券"}) die.push_back(s);
    content.Sheet("dicecommon", die);
    content.Sheet("diceui", {"tile", "startFlag", "restIcon", "dressIcon", "giftBox", "appointIcon", "flowShine", "piece",
                             "goButton", "stepButton", "roundButton", "goldBar", "goldFlash", "hand", "boardFrame"});
    content.Sheet("common", {"mask", "clickRing1", "clickRing2", "clickStar", "clickHeart", "star", "heart", "shine",
                             "close", "coin", "ads", "arrowLeft"});
    // Suit pictures are named by suit id and match the ids in diceawards.
    content.Sheet("bookSuit", {"101", "102"});
    // WishPanel has a template above but no class here, so opening it leaves a line in the log
    // that a test looks for.
    foundation::PanelRegistry::Register<DestinationPanel<kBookReward>>();
    foundation::PanelRegistry::Register<DestinationPanel<kSuitReward>>();
    foundation::PanelRegistry::Register<DestinationPanel<kTurnReward>>();
    foundation::PanelRegistry::Register<DestinationPanel<kTurn>>();
  }

  void TearDown() override {
    TitleWorld::TearDown();
  }

  // Writes the tables with the current rows; call before booting.
  void WriteTables() {
    std::vector<std::string> map;
    // The ID is the row's index, so dropping the last row shortens the board without leaving a
    // gap.
    for (int id = 0; id < static_cast<int>(rows.size()); ++id) {
      const TileRow& r = rows[static_cast<std::size_t>(id)];
      map.push_back("{\"ID\":" + std::to_string(id) + ",\"gridType\":" + std::to_string(r.gridType) +
                    ",\"awardType\":" + std::to_string(r.awardType) + ",\"maxValue\":" + std::to_string(r.maxValue) +
                    ",\"Value\":" + std::to_string(r.value) + ",\"ceiling\":" + (r.ceiling ? "true" : "false") +
                    ",\"language\":[],\"group\":" + r.group + "}");
    }
    std::vector<std::string> texts;
    // Placeholders are filled while the game runs: "Gold {0}/{1}" reads "Gold 1/12" after the
    // first of twelve landings. Both languages get the same texts, so expected strings do not
    // depend on the chosen one.
    for (auto [id, text] : std::initializer_list<std::pair<int, const char*>>{
             {10232, "Capped"}, {10234, "Gold {0}/{1}"}, {10235, "Spins {0}/{1}"}, {10236, "Tickets {0}/{1}"},
             {10225, "Dress gold"}, {10224, "All suits"}, {10062, "Rolls: {0}"}, {10063, "Pick"}, {10229, "Wheel"},
             {10193, "Wish"}, {10012, "Book"}, {10060, "Pick one"}, {10061, "OK"}, {10065, "Watch for {0}"},
             {11172, "Uses a roll"}, {11173, "Free"}})
      texts.push_back("{\"ID\":" + std::to_string(id) + ",\"text\":\"" + text + "\"}");
    content.Tables({
        {"default_language",
         {R"({"ID":7,"stringID":"Chinese","jsonName":"language_cn"})",
          R"({"ID":11,"stringID":"English","jsonName":"language_en"})"}},
        {"language_en", texts},
        {"language_cn", texts},
        {"global", {R"({"ID":1,"stringID":"BGsmallID","param1":"12001"})",
                    R"({"ID":2,"stringID":"BGbigId","param1":"12002"})",
                    "{\"ID\":3,\"stringID\":\"diceawards\",\"param1\":\"" + diceawards + "\"}"}},
        {"sieve_map", map},
    });
  }

  // Boots, opens the board and lets the tiles fly in and the piece appear.
  void OpenBoard() {
    WriteTables();
    BootAndStart();
    foundation::PanelController::Instance().Open(DicePanel::kName);
    // Covers the one-second flight and leaves a little for the piece. Tests that watch the flight
    // or change saved values between boot and opening run these steps themselves.
    Advance(1.1);
  }

  DicePanel& Board() const { return *foundation::PanelController::Instance().Find<DicePanel>(); }
  DiceRole& Piece() const { return *DiceData::Instance().RoleIns; }
  // Dereferences the entry, so the tile must have been built.
  DiceGridBase& Tile(int id) const { return *DiceData::Instance().DiceGridList[static_cast<std::size_t>(id)]; }
  foundation::GameData& Progress() const { return foundation::PlayerProgress::Instance().GameData(); }
  foundation::DiceGameData& Counters() const { return foundation::DiceGameData::Instance(); }
  // The arguments of the last opening of a stand-in window, or null.
  const foundation::PanelArgs* LastOpened(std::string_view name) const {
    // Searches from the newest entry. The pointer leads into the record itself, so copy what is
    // needed before clearing the list.
    for (auto it = OpenedPanels().rbegin(); it != OpenedPanels().rend(); ++it)
      if (it->name == name) return &it->args;
    return nullptr;
  }
  int TimesOpened(std::string_view name) const {
    int n = 0;
    for (const Opened& o : OpenedPanels()) n += o.name == name;
    return n;
  }

  // A recording advert service, bound from then on.
  void StartAdverts() { adsBound.emplace(ads); }
  // Plays the oldest rewarded advert asked for to its end.
  void FinishRewardedAdvert() {
    // A failed assertion leaves just this helper; the calling test goes on.
    ASSERT_FALSE(ads.rewarded.empty());
    // Taken out of the queue before it runs, so a callback that asks for another advert cannot
    // disturb the removal.
    std::function<void()> watched = std::move(ads.rewarded.front());
    ads.rewarded.erase(ads.rewarded.begin());
    watched();
    Frames(1);
  }

  std::vector<TileRow> rows;
  // Suit ids separated by '#', written into the global table by WriteTables.
  std::string diceawards = "101#102";

 private:
  ::testing_support::RecordingAdverts ads;
  // Empty until StartAdverts. Declared after ads so that it is destroyed first and the binding
  // does not outlive its service.
  std::optional<foundation::ports::Adverts::Binding> adsBound;
};

}  // namespace dice::testing_support
