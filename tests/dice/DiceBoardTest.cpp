/*
 * Checks the dice board from the odds of the die through walks, payouts and daily caps to chosen
 * rolls and the power countdown, mostly by calling the board and its tiles directly and moving the
 * clock by hand. Positions are stored from 1 and tiles are numbered from 0, so position 4 means
 * tile 3. A walk stores the new position when it ends and triggers the tile it landed on, which
 * pays and opens a window whose arguments the tests read back. Many checks sit just before and
 * just after a timed event, so changing a hop or jump duration means changing the numbers here.
 */
#include <gtest/gtest.h>

#include <any>
#include <map>
#include <string>
#include <vector>

#include "BoardWorld.h"
#include "dice/AddappointPanel.h"
#include "dice/AppointSource.h"
#include "dice/DiceGridSuit.h"
#include "foundation/panels/Toast.h"
#include "foundation/rewards/RewardInfo.h"
#include "foundation/rewards/TurnRewardType.h"
#include "foundation/store/PrefsData.h"
#include "platform/scene/Node.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {

using dice::DiceData;
using dice::DicePanel;
using namespace dice::testing_support;

// ---------------------------------------------------------------- die odds

struct OddsCase {
  const char* what;
  std::vector<int> weights;
  // A face that no draw gives must be left out, not listed with 0, because the counting map holds
  // just the faces that came up.
  std::map<int, int> faces;  // face -> draws giving it, over every r in [1, total)
};

// Counting every value of the draw shows the exact odds of a weight list.
TEST(DieOdds, EveryDrawOfAWeightListGivesTheFaceItsRunningSumSays) {
  // The face is the first one whose running sum is greater than the draw. For {1, 3} the sums are
  // 1 and 4: draws 1, 2 and 3 all miss the first and give face 2. For {2, 1, 1, 1, 1, 1} draw 1 is
  // below the first sum 2, so face 1 becomes possible.
  const OddsCase cases[] = {
      {"one weight", {0, 0, 5, 0, 0, 0}, {{3, 4}}},
      {"even weights never roll 1", {1, 1, 1, 1, 1, 1}, {{2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}}},
      {"a 2 first makes every face even", {2, 1, 1, 1, 1, 1}, {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}}},
      {"the map's weights", {3, 2, 2, 2, 2, 2}, {{1, 2}, {2, 2}, {3, 2}, {4, 2}, {5, 2}, {6, 2}}},
      {"two faces", {1, 3}, {{2, 3}}},
  };
  for (const OddsCase& c : cases) {
    int total = 0;
    for (int w : c.weights) total += w;
    std::map<int, int> faces;
    // Covers the same range a real roll asks for: from 1 up to, but not including, the total.
    for (int r = 1; r < total; ++r) ++faces[DicePanel::FaceFor(c.weights, r)];
    EXPECT_EQ(faces, c.faces) << c.what;
  }
  // Face 0 means that no face was found; the board has to refuse the roll then.
  EXPECT_EQ(DicePanel::FaceFor({}, 1), 0);
  EXPECT_EQ(DicePanel::FaceFor({1}, 1), 0) << "no running sum exceeds the draw";
}

// ---------------------------------------------------------------- the board

class DiceBoardTest : public BoardWorld {
 protected:
  // Puts the piece on tile `id` (position id + 1) of an open board.
  void StandOn(int id) {
    // Changes the stored position and nothing else; the next walk counts its steps from there.
    Counters().SetCurrentPos(id + 1);
  }
  // Replaces tile `id` with one that records its pass-overs and landings.
  struct Recorder : dice::DiceGridBase {
    Recorder(platform::Node& slot, int id, std::vector<std::string>& log) : DiceGridBase(slot, id), log_(log) {}
    void PassBy() override { log_.push_back("pass " + std::to_string(m_table.ID)); }
    void OnTrigger() override { log_.push_back("land " + std::to_string(m_table.ID)); }
    std::vector<std::string>& log_;
  };
  // Call this after the board is open, since opening builds the tiles it replaces. Each entry must
  // be non-null, because its slot is read from the old tile.
  std::vector<std::string>& RecordEveryTile() {
    auto& list = DiceData::Instance().DiceGridList;
    for (std::size_t id = 0; id < list.size(); ++id) {
      platform::Node* slot = list[id]->slot();
      // The new tile takes over the old one's slot and id; the assignment then destroys the old
      // tile.
      list[id] = std::make_unique<Recorder>(*slot, static_cast<int>(id), walkLog);
    }
    return walkLog;
  }
  std::string Text(std::string_view panel, std::string_view path) const {
    return PanelNode(panel, path)->Get<platform::ui::Text>()->text();
  }
  std::string Text(std::string_view path) const { return Text(DicePanel::kName, path); }
  std::vector<std::string> walkLog;
};

TEST_F(DiceBoardTest, TheBoardBuildsATilePerSlotStartLastAndFliesThemIn) {
  rows[3] = {2, 2, 5, 0};
  WriteTables();
  BootAndStart();
  // Opened by hand instead of through OpenBoard, which would let the flight finish before the
  // corners can be checked.
  foundation::PanelController::Instance().Open(DicePanel::kName);
  auto& list = DiceData::Instance().DiceGridList;
  ASSERT_EQ(list.size(), 20u);
  platform::Node* grid = PanelNode(DicePanel::kName, "BG/Grid");
  // Tile 0 in child 19 and tile 19 in child 0 pin both ends of the reversed order.
  EXPECT_EQ(Tile(0).slot(), grid->child(19)) << "tile 0 sits in the last slot";
  EXPECT_EQ(Tile(19).slot(), grid->child(0));
  EXPECT_EQ(Tile(3).clone()->name(), "GridDress(Clone)");
  // Every slot starts in its quadrant's corner and flies back in a second.
  const platform::Vec3 home = Tile(5).myPos;
  platform::Vec2 start = Tile(5).slot()->rect().anchoredPosition();
  EXPECT_EQ(std::abs(start.x), 1000.0f);
  EXPECT_EQ(std::abs(start.y), 1000.0f);
  // The corner lies on the same side as the home position: a tile that belongs left of the centre
  // starts at -1000, not 1000.
  EXPECT_EQ(start.x > 0, home.x > 0);
  Advance(1.1);
  EXPECT_EQ(Tile(5).slot()->rect().anchoredPosition(), (platform::Vec2{home.x, home.y}));
  // The piece waits off the board until the tiles are in, then stands on the start.
  const platform::Vec2 piece = Piece().node()->rect().anchoredPosition();
  EXPECT_NEAR(piece.x, Tile(0).myPos.x, 1.0f);
  EXPECT_NEAR(piece.y, Tile(0).myPos.y, 1.0f);
}

TEST_F(DiceBoardTest, AnUnknownTileKindBuildsNothingAndAShortLayoutBuildsNoBoard) {
  rows[4].gridType = 9;
  OpenBoard();
  // The unknown kind keeps its place as a null entry, so an index into the list still equals the
  // tile's id.
  EXPECT_EQ(DiceData::Instance().DiceGridList.size(), 20u);
  EXPECT_EQ(DiceData::Instance().DiceGridList[4], nullptr);
  EXPECT_TRUE(Logged("unknown gridType 9"));
  // Landing there does nothing and frees the piece.
  ASSERT_TRUE(Board().Walk(4));
  // Three hops of 0.5 s and a landing jump of 0.8 s take 2.3 s. The piece must be freed although
  // there is no tile object to trigger.
  Advance(2.5);
  EXPECT_EQ(Counters().CurrentPos(), 5);
  EXPECT_FALSE(Piece().isMove);

  foundation::PanelController::Instance().Close(DicePanel::kName);
  Frames(1);
  // One row fewer than the layout has slots. The board refuses to build and leaves the list empty
  // instead of filling it partly.
  rows.pop_back();
  OpenBoard();
  EXPECT_TRUE(DiceData::Instance().DiceGridList.empty());
  EXPECT_TRUE(Logged("has 20 slots for 19 tiles"));
  Board().OnClickGo();  // no piece: nothing to roll
  EXPECT_FALSE(Board().rolling());
}

TEST_F(DiceBoardTest, AStoredPositionOffTheBoardStartsAgainAtOne) {
  WriteTables();
  BootAndStart();
  // Set after the boot and before the opening, because the check happens when the board opens. The
  // corrected value must also reach the store, or the next start would find 57 again.
  Counters().SetCurrentPos(57);
  foundation::PanelController::Instance().Open(DicePanel::kName);
  Advance(1.1);
  EXPECT_EQ(Counters().CurrentPos(), 1);
  EXPECT_EQ(store().GetInt("CurrentPos"), 1);
  EXPECT_TRUE(Logged("stored CurrentPos 57 is off the board"));
}

// From position 1, three steps: two hops over tiles 1 and 2 of 0.5 s each,
// then the landing jump onto tile 3, 0.8 s, and its landing.
TEST_F(DiceBoardTest, AWalkHopsTileByTileAndLandsOnTheLast) {
  OpenBoard();
  RecordEveryTile();
  ASSERT_TRUE(Board().Walk(3));
  EXPECT_TRUE(Piece().isMove);
  // The first pass-over is recorded by the Walk call itself, before any time passes; the second
  // comes when the first hop ends at 0.5 s.
  EXPECT_EQ(walkLog, (std::vector<std::string>{"pass 1"}));
  Advance(0.52);
  EXPECT_EQ(walkLog, (std::vector<std::string>{"pass 1", "pass 2"}));
  Advance(0.5);
  EXPECT_EQ(walkLog.size(), 2u) << "the landing jump adds no pass-over";
  // Time is now 1.77 s, just short of the 1.8 s that two hops and the jump need. The stored
  // position must still be the old one.
  Advance(0.75);
  EXPECT_EQ(Counters().CurrentPos(), 1) << "0.8 s for the last step";
  Advance(0.1);
  EXPECT_EQ(Counters().CurrentPos(), 4);
  EXPECT_EQ(walkLog, (std::vector<std::string>{"pass 1", "pass 2", "land 3"}));
  EXPECT_FALSE(Piece().isMove);
}

// From position N - 1 four steps wrap: tiles 19, 0, 1, 2 with a pass-over
// each, 0.5 s each, ending at position 3 with tile 2's landing.
TEST_F(DiceBoardTest, AWalkPastTheLastTileWrapsThroughTheStart) {
  OpenBoard();
  StandOn(18);
  RecordEveryTile();
  ASSERT_TRUE(Board().Walk(4));
  // Four even hops end at 2.0 s. With a landing jump at the end it would be 2.3 s, so the wrapped
  // walk is told apart by its time as well as by the extra "pass 2".
  Advance(1.95);
  EXPECT_EQ(Counters().CurrentPos(), 19);
  Advance(0.1);
  // 19 + 4 = 23, less the 20 tiles gives 3.
  EXPECT_EQ(Counters().CurrentPos(), 3);
  EXPECT_EQ(walkLog, (std::vector<std::string>{"pass 19", "pass 0", "pass 1", "pass 2", "land 2"}));
}

TEST_F(DiceBoardTest, ARollTumblesShowsTheFaceAndWalksByIt) {
  OpenBoard();
  RecordEveryTile();
  std::vector<std::pair<int, int>> asked;
  DiceData::Instance().SetRandom([&](int min, int max) {
    asked.emplace_back(min, max);
    return 5;  // weights 3,2,2,2,2,2: sums 3, 5, 7 … so 5 is face 3
  });
  auto* die = PanelNode(DicePanel::kName, "BG/DiceGO/GOButton/dice")->Get<platform::ui::Image>();
  Board().OnClickGo();
  Board().OnClickGo();  // a second tap during the roll is ignored
  // One entry shows that the second tap drew no number. The upper bound 13 is the sum of the
  // weights and is itself excluded.
  EXPECT_EQ(asked, (std::vector<std::pair<int, int>>{{1, 13}}));
  EXPECT_EQ(Counters().StimulateNum, 1);
  EXPECT_EQ(die->sprite().name, "骰子转动1");
  // Long enough for the tumbling to end and the rolled face to replace the last frame.
  Advance(1.65);
  EXPECT_EQ(die->sprite().name, "dice3");
  EXPECT_EQ(Progress().GetCollectItem(4), 1);
  EXPECT_TRUE(walkLog.empty()) << "the face shows for a second first";
  // One second of showing the face, two hops and the 0.8 s landing jump, with 0.05 s to spare.
  Advance(1.0 + 0.5 + 0.5 + 0.85);
  EXPECT_EQ(walkLog, (std::vector<std::string>{"pass 1", "pass 2", "land 3"}));
  EXPECT_EQ(Counters().CurrentPos(), 4);
  EXPECT_FALSE(Board().rolling());
}

TEST_F(DiceBoardTest, WeightsThatGiveNoFaceRefuseTheRollAndFreeThePiece) {
  // The piece stands on tile 0, so that tile's weights are used. In none of the three lists does a
  // running sum exceed a draw of 1 or more, so the face is 0. Walking 0 steps would trigger the
  // current tile a second time.
  for (const char* group : {"[1]", "[]", "[0,0,0,0,0,0]"}) {
    rows[0].group = group;
    OpenBoard();
    RecordEveryTile();
    Board().OnClickGo();
    EXPECT_FALSE(Board().rolling()) << group;
    EXPECT_FALSE(Piece().isMove) << group;
    EXPECT_TRUE(walkLog.empty()) << group << ": no landing fires again";
    EXPECT_TRUE(Logged("give no face")) << group;
    // Cleared so that the message has to appear anew for each group.
    logs.clear();
    Shutdown();
  }
}

TEST_F(DiceBoardTest, ClosingTheBoardDuringAWalkDropsItAndTheNextOpeningIsIdle) {
  OpenBoard();
  ASSERT_TRUE(Board().Walk(5));
  // Stops in the middle of the walk, after the first hop has ended and with four steps to go.
  Advance(0.6);
  foundation::PanelController::Instance().Close(DicePanel::kName);
  Frames(2);
  EXPECT_TRUE(DiceData::Instance().DiceGridList.empty());
  EXPECT_EQ(DiceData::Instance().RoleIns, nullptr);
  // The whole walk would have taken 2.8 s, so an animation still alive after closing would have
  // finished by now and stored position 6.
  Advance(3);
  EXPECT_EQ(Counters().CurrentPos(), 1) << "the abandoned walk stores nothing";
  foundation::PanelController::Instance().Open(DicePanel::kName);
  Advance(1.1);
  EXPECT_FALSE(Piece().isMove);
  // Walk returns true when it accepts the steps, so this also shows that no busy state was left
  // over.
  EXPECT_TRUE(Board().Walk(1));
}

// ---------------------------------------------------------------- idle animations

// With the random source at its lowest: pauses of 10 s, spins and floats of
// 2 s, flips every 0.4 s.
TEST_F(DiceBoardTest, TheTilesIdleAnimationsRunOnTheBoardsClock) {
  rows[1] = {6, 6, 3, 0};
  rows[2] = {3, 3, 4, 1};
  rows[3] = {1, 1, 12, 20};
  rows[4] = {4, 4, 3, 1};
  rows[5] = {2, 2, 5, 0};
  rows[6] = {5, 5, 2, 0};
  WriteTables();
  BootAndStart();
  // Set between boot and opening, so that the tiles already draw their first pauses from this
  // source as they are built.
  DiceData::Instance().SetRandom([](int min, int) { return min; });
  foundation::PanelController::Instance().Open(DicePanel::kName);
  platform::Node* appoint = Tile(1).clone();
  platform::Node* turn = Tile(2).clone();
  platform::Node* flow = Tile(3).clone()->Find("Image/flow");
  platform::Node* stars = Tile(4).clone()->Find("star");
  platform::Node* dress = Tile(5).clone();
  platform::Node* suit = Tile(6).clone()->Find("showImage");
  // Read before any time passes, because the float is measured from this height.
  const float suitFrom = suit->rect().localPosition().y;

  Advance(0.1);
  EXPECT_NE(dress->rect().rotation(), 0.0f) << "the dress tile shakes";
  EXPECT_LT(stars->child(0)->Get<platform::ui::Image>()->alpha(), 1.0f);
  EXPECT_FLOAT_EQ(stars->child(1)->Get<platform::ui::Image>()->alpha(), 1.0f) << "the next star starts 0.3 s later";
  Advance(0.35);
  EXPECT_LT(appoint->rect().localScale().x, 0.0f) << "flipped after 0.4 s";
  Advance(0.2);
  EXPECT_NEAR(flow->rect().localPosition().x, 65.0f, 0.5f);
  EXPECT_NEAR(flow->rect().localPosition().y, 70.0f, 0.5f);
  // Time is 0.65 s of a 2 s float towards 23, so the picture has covered 32.5 percent of the way.
  EXPECT_NEAR(suit->rect().localPosition().y, suitFrom + (23 - suitFrom) * 0.65f / 2, 1.0f) << "a linear float over 2 s";
  Advance(0.2);
  EXPECT_GT(appoint->rect().localScale().x, 0.0f) << "and back after 0.8 s";

  EXPECT_EQ(turn->rect().rotation(), 0.0f);
  // Brings the time to 9.85 s, just inside the first pause. The next second reaches 10.85 s, in
  // the middle of the spin that runs from 10 to 12 s.
  Advance(9.0);
  EXPECT_EQ(turn->rect().rotation(), 0.0f) << "the wheel tile waits 10 s";
  Advance(1.0);
  EXPECT_NE(turn->rect().rotation(), 0.0f);
  Advance(1.3);
  const float stopped = turn->rect().rotation();
  // Ends at 17.15 s, well before the second pause of 10 s is over at 22 s.
  Advance(5);
  EXPECT_EQ(turn->rect().rotation(), stopped) << "then rests again";

  // Nobody plays: the flipping tile comes to rest facing its own way.
  Advance(platform::tween::TweenManager::kRestSeconds);
  EXPECT_GT(appoint->rect().localScale().x, 0.0f);
  // A tile that still flipped would stay mirrored for 0.4 s at a time. Samples 0.25 s apart over
  // 1.5 s could not miss that.
  for (int i = 0; i < 6; ++i) {
    Advance(0.25);
    EXPECT_GT(appoint->rect().localScale().x, 0.0f) << "still after " << i;
  }
}

// ---------------------------------------------------------------- daily caps

TEST_F(DiceBoardTest, ACappedKindRewardsUpToItsMaximumADayAndAgainTheNextDay) {
  rows[1] = {1, 1, 3, 20, true};
  rows[2] = {1, 1, 3, 20, true};  // same kind: one count for both
  // The same gridType with another awardType and no ceiling, so its landings must leave both
  // counts alone.
  rows[3] = {1, 8, 3, 50, false};
  OpenBoard();
  const int gold = Progress().WishGold();
  // Three landings on two tiles use up the shared maximum of 3 and pay 3 times 20.
  for (int id : {1, 2, 1}) Tile(id).OnTrigger();
  EXPECT_EQ(Progress().WishGold(), gold + 60);
  EXPECT_EQ(Progress().GetDiceReardSum(foundation::DiceAwardType::Gold), 3);
  EXPECT_FALSE(Live(foundation::Toast::kName));
  Tile(2).OnTrigger();
  EXPECT_EQ(Progress().WishGold(), gold + 60) << "the fourth landing of the day pays nothing";
  EXPECT_TRUE(Live(foundation::Toast::kName));
  // The refused landing shows a toast in place of the reward window, so the number of windows
  // stays at 3.
  EXPECT_EQ(TimesOpened(kBookReward), 3);

  // Never capped and never counted.
  for (int i = 0; i < 5; ++i) Tile(3).OnTrigger();
  EXPECT_EQ(Progress().WishGold(), gold + 60 + 250);
  EXPECT_EQ(Progress().GetDiceReardSum(foundation::DiceAwardType::GoldMore), 0);

  // The next calendar day starts the count afresh. The gold is 60 + 250 from before plus 20 for
  // this landing, and the new count is 1.
  PinNow({2024, 4, 26, 9, 0, 0});
  Tile(1).OnTrigger();
  EXPECT_EQ(Progress().WishGold(), gold + 330);
  EXPECT_EQ(Progress().GetDiceReardSum(foundation::DiceAwardType::Gold), 1);
}

// ---------------------------------------------------------------- payouts

struct PayoutCase {
  const char* what;
  TileRow row;
  int gold, spins, tickets;
  // Null when the landing must open nothing.
  const char* window;
};

TEST_F(DiceBoardTest, EachTilePaysItsRewardAndAnnouncesIt) {
  const PayoutCase cases[] = {
      {"gold", {1, 1, 12, 20}, 20, 0, 0, kBookReward},
      {"big gold", {8, 8, 5, 50}, 50, 0, 0, kBookReward},
      {"wheel spins", {3, 3, 4, 2}, 0, 2, 0, kBookReward},
      {"wish tickets", {4, 4, 3, 1}, 0, 0, 1, kBookReward},
      {"dress", {2, 2, 5, 0}, 50, 0, 0, kTurnReward},
      {"start", {0, 0, 0, 0, false}, 0, 0, 0, nullptr},
      {"rest", {7, 0, 0, 0, false}, 0, 0, 0, nullptr},
  };
  for (const PayoutCase& c : cases) {
    rows[1] = c.row;
    OpenBoard();
    // Forgets what opening the board recorded, so that the list holds just the windows of this
    // landing.
    OpenedPanels().clear();
    const int gold = Progress().WishGold(), spins = Progress().TurnFreeNum(), tickets = Progress().WishFreeNum();
    Tile(1).OnTrigger();
    EXPECT_EQ(Progress().WishGold() - gold, c.gold) << c.what;
    EXPECT_EQ(Progress().TurnFreeNum() - spins, c.spins) << c.what;
    EXPECT_EQ(Progress().WishFreeNum() - tickets, c.tickets) << c.what;
    EXPECT_EQ(OpenedPanels().size(), c.window ? 1u : 0u) << c.what;
    if (c.window) {
      EXPECT_EQ(OpenedPanels().back().name, c.window) << c.what;
    }
    Shutdown();
    // Gold, daily counts and other saved values would carry over to the next case, because
    // Shutdown does not empty the store.
    store().DeleteAll();
  }
}

TEST_F(DiceBoardTest, TheAnnouncementsDescribeTheAmountTodaysCountAndWhereThePictureGoes) {
  rows[1] = {1, 1, 12, 20};
  rows[2] = {3, 3, 4, 1};
  rows[3] = {4, 4, 3, 1};
  rows[4] = {2, 2, 5, 0};
  OpenBoard();
  Tile(1).OnTrigger();
  auto gold = std::any_cast<foundation::RewardInfo>(LastOpened(kBookReward)->at(0));
  EXPECT_EQ(gold.info, "X20");
  // Today's count after this landing and the maxValue of the row, put into the text with id 10234.
  EXPECT_EQ(gold.des, "Gold 1/12");
  EXPECT_TRUE(gold.isGold);
  EXPECT_FALSE(gold.isMoveToIcon);
  EXPECT_EQ(gold.showImage.name, "金币组");

  Tile(2).OnTrigger();
  auto spin = std::any_cast<foundation::RewardInfo>(LastOpened(kBookReward)->at(0));
  EXPECT_EQ(spin.des, "Spins 1/4");
  // The path of a button on the board, where the picture flies to when isMoveToIcon is set. Gold
  // has its own isGold flag and no such flight.
  EXPECT_EQ(spin.target, "BG/Turn");
  EXPECT_TRUE(spin.isMoveToIcon);
  EXPECT_FALSE(spin.isGold);
  EXPECT_EQ(spin.showImage.name, "转盘券");

  Tile(3).OnTrigger();
  auto wish = std::any_cast<foundation::RewardInfo>(LastOpened(kBookReward)->at(0));
  EXPECT_EQ(wish.target, "BG/WishButton");
  EXPECT_EQ(wish.showImage.name, "许愿券");

  Tile(4).OnTrigger();
  // The dress tile sends a different argument type from the other three. any_cast needs the exact
  // type and throws on another.
  auto dress = std::any_cast<foundation::TurnRewardType>(LastOpened(kTurnReward)->at(0));
  EXPECT_EQ(dress.num, 50);
  EXPECT_EQ(dress.des, "Dress gold");
  EXPECT_EQ(dress.sprite.name, "金币1");
}

TEST_F(DiceBoardTest, TheGoldCounterFollowsEveryChange) {
  OpenBoard();
  EXPECT_EQ(Text("BG/Gold/Text"), "0");
  // No frame passes before the check, so the text has to change during the call itself.
  Progress().SetWishGold(340);
  EXPECT_EQ(Text("BG/Gold/Text"), "340");
}

// ---------------------------------------------------------------- the rare suit

TEST_F(DiceBoardTest, TheSuitTileOffersASuitNotOwnedAndGrantsItOnceThroughTheAdvertCallback) {
  rows[1] = {5, 5, 5, 0};
  OpenBoard();
  // Marks suit 101 as owned, which leaves 102 as the single possible offer and makes the result
  // certain without fixing the random source.
  Progress().SetADSDressSuit(101);
  Tile(1).OnTrigger();
  // Valid because row 1 has gridType 5, which builds this class.
  auto& suit = static_cast<dice::DiceGridSuit&>(Tile(1));
  EXPECT_EQ(suit.kachaPool, (std::vector<int>{102}));
  auto offer = std::any_cast<foundation::RewardInfo>(LastOpened(kSuitReward)->at(0));
  EXPECT_EQ(offer.showImage.name, "102");
  EXPECT_EQ(offer.target, "BG/BookButton");
  EXPECT_TRUE(offer.isMoveToIcon);
  EXPECT_EQ(Progress().GetADSDressSuit(), (std::vector<int>{101})) << "shown, not granted yet";
  ASSERT_TRUE(offer.callBack);
  // The landing only makes the offer; the suit is granted by this callback. The second call must
  // add neither a second 102 to the list nor another unlock to the count.
  offer.callBack();
  offer.callBack();
  EXPECT_EQ(Progress().GetADSDressSuit(), (std::vector<int>{101, 102})) << "granted once";
  EXPECT_EQ(Progress().SuitUnlockNum(), 1);

  // With every suit owned the landing pays 300 gold instead.
  OpenedPanels().clear();
  Tile(1).OnTrigger();
  EXPECT_TRUE(suit.kachaPool.empty());
  EXPECT_EQ(Progress().WishGold(), 300);
  auto gold = std::any_cast<foundation::TurnRewardType>(LastOpened(kTurnReward)->at(0));
  EXPECT_EQ(gold.num, 300);
  EXPECT_EQ(gold.sprite.name, "金币3");
  EXPECT_EQ(LastOpened(kSuitReward), nullptr);
}

TEST_F(DiceBoardTest, ABadSuitIdInTheAwardListIsSkippedAndLogged) {
  rows[1] = {5, 5, 5, 0};
  diceawards = "101#x2#102";
  OpenBoard();
  auto& suit = static_cast<dice::DiceGridSuit&>(Tile(1));
  // Fills the pool without a landing. Neither suit is owned here, so both good ids stay in, and
  // the bad one between them must not end the reading early.
  suit.OnWishRareItem();
  EXPECT_EQ(suit.kachaPool, (std::vector<int>{101, 102}));
  EXPECT_TRUE(Logged("global \"diceawards\": \"x2\" is not an id; skipped"));
}

// ---------------------------------------------------------------- chosen rolls

TEST_F(DiceBoardTest, TheStepButtonOffersTheAdvertWithoutChosenRollsAndTheChooserWithThem) {
  OpenBoard();
  platform::Node* surplus = PanelNode(DicePanel::kName, "BG/Step/surplus");
  platform::Node* offer = PanelNode(DicePanel::kName, "BG/Step/AdsButton");
  EXPECT_FALSE(surplus->activeSelf());
  EXPECT_TRUE(offer->activeSelf());
  // With no chosen roll left the button opens the advert offer; the same press further down opens
  // the chooser once a roll is there.
  Press(DicePanel::kName, "BG/Step");
  EXPECT_TRUE(Live("AddappointAdsPanel"));

  StartAdverts();
  Press("AddappointAdsPanel", "BG/AdsButton");
  FinishRewardedAdvert();
  EXPECT_EQ(Counters().Appoint(), 1);
  EXPECT_FALSE(Live("AddappointAdsPanel"));
  EXPECT_TRUE(surplus->activeSelf());
  EXPECT_FALSE(offer->activeSelf());
  EXPECT_EQ(Text("BG/Step/surplus/Appoint"), "Rolls: 1");
  // The count stays clear of every tile, even one swelled by a fifth as it spins.
  auto box = [](const platform::Node& node, float grow) {
    platform::Vec2 q[4];
    node.rect().WorldCorners(q);
    const platform::Vec2 centre = (q[0] + q[2]) * 0.5f, half = (q[2] - q[0]) * (0.5f * grow);
    return std::pair{centre - half, centre + half};
  };
  const auto [low, high] = box(*PanelNode(DicePanel::kName, "BG/Step/surplus/Appoint"), 1);
  const platform::Node* grid = PanelNode(DicePanel::kName, "BG/Grid");
  for (std::size_t i = 0; i < grid->childCount(); ++i) {
    const auto [tileLow, tileHigh] = box(*grid->child(i), 1.2f);
    // Two upright rectangles are apart when there is a gap on at least one axis; touching edges
    // still count as apart.
    const bool apart = high.x <= tileLow.x || tileHigh.x <= low.x || high.y <= tileLow.y || tileHigh.y <= low.y;
    EXPECT_TRUE(apart) << grid->child(i)->name();
  }

  Press(DicePanel::kName, "BG/Step");
  ASSERT_TRUE(Live("AddappointPanel"));
  auto* chooser = foundation::PanelController::Instance().Find<dice::AddappointPanel>();
  // The source tells the chooser who opened it, and that decides whether the choice costs a roll.
  EXPECT_EQ(chooser->source, dice::AppointSource::Step);
  EXPECT_EQ(Text("AddappointPanel", "BG/Cost"), "Uses a roll");
}

TEST_F(DiceBoardTest, TheAdvertRewardComesEvenWhenTheOfferWasClosedMeanwhile) {
  OpenBoard();
  StartAdverts();
  foundation::PanelController::Instance().Open("AddappointAdsPanel");
  Press("AddappointAdsPanel", "BG/AdsButton");
  // Closes the offer while the advert is still playing. The reward callback must therefore not
  // depend on the panel being there.
  Press("AddappointAdsPanel", "BG/Close");
  Frames(1);
  FinishRewardedAdvert();
  EXPECT_EQ(Counters().Appoint(), 1);
}

TEST_F(DiceBoardTest, TheChooserWalksByThePickedValueAndTheStepButtonSpendsOneRoll) {
  OpenBoard();
  Counters().SetAppoint(2);
  // Recording tiles keep the landing from opening a reward window during the test.
  RecordEveryTile();
  Press(DicePanel::kName, "BG/Step");
  Press("AddappointPanel", "BG/YesButton");
  EXPECT_TRUE(Live("AddappointPanel")) << "no value picked: it stays open";
  EXPECT_TRUE(walkLog.empty());
  // The second pick replaces the first, so the walk is 5 steps, not 2 or 7.
  for (const char* pick : {"BG/Select/2", "BG/Select/5"}) Press("AddappointPanel", pick);
  Press("AddappointPanel", "BG/YesButton");
  Frames(1);
  EXPECT_FALSE(Live("AddappointPanel"));
  EXPECT_EQ(Counters().Appoint(), 1);
  Press(DicePanel::kName, "BG/Step");
  EXPECT_FALSE(Live("AddappointPanel")) << "ignored during the walk";
  // Four hops and the landing jump take 2.8 s, leading from position 1 to 6, which is tile 5.
  Advance(3);
  EXPECT_EQ(Counters().CurrentPos(), 6);
  EXPECT_EQ(walkLog.back(), "land 5");
}

TEST_F(DiceBoardTest, TheAppointTileOpensTheChooserFree) {
  rows[1] = {6, 6, 3, 0};
  OpenBoard();
  // One roll is in stock, so a charge made by mistake would show as 0.
  Counters().SetAppoint(1);
  Tile(1).OnTrigger();
  ASSERT_TRUE(Live("AddappointPanel"));
  EXPECT_EQ(Text("AddappointPanel", "BG/Cost"), "Free");
  Press("AddappointPanel", "BG/Select/3");
  Press("AddappointPanel", "BG/YesButton");
  EXPECT_EQ(Counters().Appoint(), 1) << "the tile's choice costs nothing";
}

// ---------------------------------------------------------------- power

TEST_F(DiceBoardTest, ThePowerCountdownGivesAPointEvery601SecondsUpToThirty) {
  WriteTables();
  BootAndStart();
  Counters().SetPower(29);
  engine->clock().SetManualStep(0.25);  // ten minutes in fewer frames
  foundation::PanelController::Instance().Open(DicePanel::kName);
  EXPECT_EQ(Counters().PowerTime(), "2020/7/23 17:09:59") << "the first step runs at once";
  // The first step ran at 0 s and 599 more have followed, so 600 seconds are gone from 17:10:00.
  // The point comes with step 601, which also resets the time.
  Advance(599.5);
  EXPECT_EQ(Counters().PowerTime(), "2020/7/23 17:00:00") << "600 steps";
  EXPECT_EQ(Counters().Power(), 29);
  Advance(1.0);
  EXPECT_EQ(Counters().PowerTime(), "2020/7/23 17:10:00");
  EXPECT_EQ(Counters().Power(), 30);
  // One full round of 601 steps later the time is back at its start, while the power stays at 30.
  Advance(601);
  EXPECT_EQ(Counters().Power(), 30) << "capped, the countdown still runs";
  EXPECT_EQ(Counters().PowerTime(), "2020/7/23 17:10:00");
}

TEST_F(DiceBoardTest, ADamagedPowerTimeIsResetOnceAndLogged) {
  WriteTables();
  BootAndStart();
  Counters().SetPowerTime("soon");
  foundation::PanelController::Instance().Open(DicePanel::kName);
  // The reset uses up the step that runs on opening, so the time still stands at its full value
  // here and two seconds later reads 17:09:58.
  EXPECT_EQ(Counters().PowerTime(), "2020/7/23 17:10:00");
  Advance(2);
  EXPECT_EQ(Counters().PowerTime(), "2020/7/23 17:09:58");
  // Counting the lines shows that the repaired value is stored; otherwise the report would come
  // back with each step.
  int reports = 0;
  for (const std::string& line : logs) reports += line.find("is not a date text") != std::string::npos;
  EXPECT_EQ(reports, 1);
}

// ---------------------------------------------------------------- first visit and leaving

TEST_F(DiceBoardTest, TheHandPointsOnlyOnTheFirstVisitAndReturnLeadsToTheRoom) {
  OpenBoard();
  EXPECT_TRUE(PanelNode(DicePanel::kName, "BG/DiceGO/GOButton/hand")->activeSelf());
  // Opening the board clears the flag at once, without waiting for a roll.
  EXPECT_FALSE(Progress().IsFirstDiceGame());
  Press(DicePanel::kName, "BG/Return");
  Frames(1);
  EXPECT_FALSE(Live(DicePanel::kName));
  // Leaving also drops the loaded tile map, so the next opening has to read it again.
  EXPECT_TRUE(DiceData::Instance().GridMapTable.empty());
  EXPECT_EQ(OpenedPanels().back().name, "RoomPanel");

  foundation::PanelController::Instance().Open(DicePanel::kName);
  EXPECT_FALSE(PanelNode(DicePanel::kName, "BG/DiceGO/GOButton/hand")->activeSelf());
}

TEST_F(DiceBoardTest, TheWheelWishAndBookButtonsOpenTheirScreensByName) {
  OpenBoard();
  Press(DicePanel::kName, "BG/Turn");
  EXPECT_TRUE(Live(kTurn));
  Press(DicePanel::kName, "BG/WishButton");
  // WishPanel has no class in this setup, so the log line is the proof that the button asked for
  // that name.
  EXPECT_TRUE(Logged("No panel class WishPanel"));
}

}  // namespace
