// A placed doll: hit and framed only where she is drawn, her handles kept
// where a finger can reach them, fitted into the free room when placed, and
// her animated layers playing.
#include <cmath>

#include "RoomWorld.h"
#include "foundation/loading/LayerAnimation.h"
#include "foundation/save/LocalRoleData.h"
#include "platform/ui/Image.h"
#include "room/ItemScale.h"
#include "room/RoomRole.h"

namespace room::testing_support {
namespace {

// Builds a doll whose drawn part is much smaller than her canvas, so that code measuring the
// canvas gives other results than code measuring the drawn pixels. The pictures are set up before
// a room opens; tests then place her with PlaceDoll, or save her first and click her catalogue
// cell. Expected positions are worked out in her own space from kDrawn and taken to the world
// through her node, which carries her scale and mirroring.
class RoomDollTest : public RoomWorld {
 protected:
  void SetUp() override {
    RoomWorld::SetUp();
    // Full 800 x 1400 canvases, mostly transparent: the body is 200 wide in
    // the middle, the hair 400 wide and off to her right side of the canvas.
    content.TrimmedPicture("20101", 800, 1400, {300, 200, 200, 1000});
    // Picture rectangles count from the canvas's top left, her own space from its middle at (400,
    // 700), with y upward. The hair's x of 150 to 550 becomes -250 to 150 and its top 700 - 100 =
    // 600; the body's bottom becomes 700 - 1200 = -500. Together they give kDrawn.
    content.TrimmedPicture("20201", 800, 1400, {150, 100, 400, 600});
  }
  static foundation::LocalRoleData Doll() {
    foundation::LocalRoleData doll;
    doll.SaveNameID = 1;
    doll.BodyColor = 1;
    doll.HairColor = "8A5A3C";
    doll.NickName = "Ann";
    doll.roleData = {20101, 20201, 20401};
    return doll;
  }
  // A failed ASSERT leaves only this helper; the calling test goes on.
  void SaveDoll() { ASSERT_TRUE(foundation::LocalDataManager::Instance().SaveData(Doll(), "BodyDir/BodySave_")); }
  // Her drawn pixels in her own space: x -250 .. 150, y -500 .. 600.
  static constexpr platform::Rect kDrawn{-250, -500, 400, 1100};

  // Takes the least and greatest of all four corners, because mirroring swaps left and right; the
  // width stays positive either way.
  static platform::Rect WorldRect(const platform::Node& node) {
    platform::Vec2 q[4];
    node.rect().WorldCorners(q);
    float x0 = std::min({q[0].x, q[1].x, q[2].x, q[3].x}), x1 = std::max({q[0].x, q[1].x, q[2].x, q[3].x});
    float y0 = std::min({q[0].y, q[1].y, q[2].y, q[3].y}), y1 = std::max({q[0].y, q[1].y, q[2].y, q[3].y});
    return {x0, y0, x1 - x0, y1 - y0};
  }
  // Half a unit of slack on each side lets a node that sits exactly on the border pass despite
  // float rounding.
  static bool Inside(const platform::Rect& inner, const platform::Rect& outer) {
    constexpr float e = 0.5f;
    return inner.x >= outer.x - e && inner.y >= outer.y - e && inner.x + inner.w <= outer.x + outer.w + e &&
           inner.y + inner.h <= outer.y + outer.h + e;
  }
};

TEST_F(RoomDollTest, SheIsHitOnlyWhereSheIsDrawnAtAnySizeAndMirrored) {
  RoomPanel& room = OpenRoom();
  room.Flex();  // the controls out of the way of the taps
  Frames(1);
  struct Case {
    platform::Vec2 at;  // in her own space
    bool hits;
  };
  // The misses all lie on her canvas (x within 400, y within 700 of the middle) but outside
  // kDrawn. {130, -480} is a hit although neither picture covers it: the body ends at x 100 and
  // the hair at y 0. What counts is the rectangle round all her layers, not the single pixel.
  const Case taps[] = {
      {{0, 0}, true},       {{-230, 580}, true},  {{130, -480}, true}, {{-320, 0}, false},
      {{220, 300}, false},  {{0, -560}, false},   {{0, 660}, false},   {{380, -600}, false},
  };
  for (float scale : {0.8f, 0.6f}) {
    for (bool mirrored : {false, true}) {
      RoomMoveItem* doll = room.PlaceDoll(Doll());
      ASSERT_NE(doll, nullptr);
      doll->node().rect().SetAnchoredPosition({0, 150});
      doll->node().rect().SetLocalScale(platform::Vec3{scale, scale, 0});
      // Turned after the scale is set, since writing a positive x scale would undo the mirroring.
      if (mirrored) doll->Turn();
      Frames(1);
      for (const Case& tap : taps) {
        SCOPED_TRACE(testing::Message() << "scale " << scale << (mirrored ? " mirrored" : "") << " at ("
                                        << tap.at.x << ", " << tap.at.y << ")");
        // The point goes through her node, so each case taps the same spot of her. At scale 0.6,
        // {-230, 580} lies 138 to the left of her middle and 348 above it, and 138 to the right
        // once she is mirrored.
        Tap(doll->node().rect().LocalToWorld(tap.at));
        EXPECT_EQ(doll->assistShown(), tap.hits);
        if (tap.hits) {
          EXPECT_EQ(RoomItemMgr::Instance().CurrentMoveItem.get(), doll);
        }
        // Hides the handles again. Otherwise a miss that follows a hit would still find them shown
        // and fail.
        room.ClickBG();
      }
      // Each combination of scale and mirroring gets a fresh doll, so no earlier one is left to
      // take the taps.
      doll->Delete();
      Frames(1);
    }
  }
}

TEST_F(RoomDollTest, AnItemBesideHerStaysWithinReach) {
  RoomPanel& room = OpenRoom();
  room.Flex();
  TapCell(13001);
  RoomMoveItem* sofa = Items().back();
  sofa->node().rect().SetSizeDelta({120, 120});
  // The sofa spans x -320 to -200. At a scale of 0.8 the doll's canvas reaches left to -320 but
  // her drawn part only to -200, so the tap at -260 is on her canvas and beside her. She is placed
  // later and so lies in front.
  sofa->node().rect().SetAnchoredPosition({-260, 150});
  RoomMoveItem* doll = room.PlaceDoll(Doll());
  doll->node().rect().SetAnchoredPosition({0, 150});
  Frames(1);
  Tap(sofa->node().rect().worldPosition());
  EXPECT_EQ(RoomItemMgr::Instance().CurrentMoveItem.get(), sofa) << "her empty canvas took the tap";
}

TEST_F(RoomDollTest, HerFrameFitsWhatIsDrawn) {
  RoomPanel& room = OpenRoom();
  RoomMoveItem* doll = room.PlaceDoll(Doll());
  Frames(1);
  doll->AutoSetLine();
  // Each line sits at the middle of its side of kDrawn: x is (-250 + 150) / 2 = -50 for the upper
  // and lower lines, y is (-500 + 600) / 2 = 50 for the side lines.
  const std::pair<const char*, platform::Vec2> lines[] = {
      {"Line/horup", {-50, 600}}, {"Line/hordown", {-50, -500}}, {"Line/verleft", {-250, 50}}, {"Line/verright", {150, 50}}};
  for (auto [path, at] : lines) {
    platform::Vec2 p = doll->node().Find(path)->rect().anchoredPosition();
    EXPECT_NEAR(p.x, at.x, 0.01f) << path;
    EXPECT_NEAR(p.y, at.y, 0.01f) << path;
  }
  // A line is stretched by scale, drawn length over line length: 400 wide gives 4 and 1100 high
  // gives 11.
  EXPECT_FLOAT_EQ(doll->node().Find("Line/horup")->rect().localScale().x, 4);
  EXPECT_FLOAT_EQ(doll->node().Find("Line/verleft")->rect().localScale().y, 11);
}

TEST_F(RoomDollTest, HandlesStayInTheFreeAreaAndReturnToTheCornersWhenThereIsRoom) {
  RoomPanel& room = OpenRoom();
  RoomMoveItem* doll = room.PlaceDoll(Doll());
  // Pushed against the left hub buttons and down under the catalogue.
  doll->node().rect().SetAnchoredPosition({-420, -300});
  doll->node().rect().SetLocalScale(platform::Vec3{0.8f, 0.8f, 0});
  Frames(1);
  doll->AutoSetLine();
  Frames(1);
  const char* handles[] = {"Btn/leftup", "Btn/rightup", "Btn/leftdown", "Btn/rightdown"};
  for (bool collapsed : {false, true}) {
    if (collapsed) room.Flex();
    Frames(1);
    // Read after the fold and a frame, so each pass compares the handles with the free area of its
    // own state.
    platform::Rect area = RoomItemMgr::Instance().freeArea();
    for (const char* handle : handles)
      EXPECT_TRUE(Inside(WorldRect(*doll->node().Find(handle)), area)) << handle << (collapsed ? " collapsed" : "");
  }

  // With room all round, the handles sit on her frame's corners.
  doll->node().rect().SetAnchoredPosition({0, 150});
  // AutoSetLine is not called again here: after a move, one frame has to be enough for the handles
  // to find their new places.
  Frames(1);
  // Her frame's top left corner, {-250, 600} in her own space.
  platform::Vec2 corner = doll->node().rect().LocalToWorld({kDrawn.x, kDrawn.y + kDrawn.h});
  platform::Vec2 leftup = doll->node().Find("Btn/leftup")->rect().worldPosition();
  EXPECT_NEAR(leftup.x, corner.x, 0.5f);
  EXPECT_NEAR(leftup.y, corner.y, 0.5f);
}

TEST_F(RoomDollTest, ANewDollStandsWholeInTheFreeArea) {
  SaveDoll();
  RoomPanel& room = OpenRoom();
  // Goes through the catalogue cell as a player would, which is why her file has to exist before
  // the room opens.
  Click("UI/Scroll/Vertical/RoomBodyVerticalItem(Clone)/Viewport/Content/RoomGridBodyItem(Clone)");
  ASSERT_EQ(Items().size(), 1u);
  RoomMoveItem* doll = Items()[0];
  // An upper bound, not an equality: she may be made smaller than kDollScale to fit.
  EXPECT_LE(doll->node().rect().localScale().y, ItemScale::kDollScale);
  platform::Rect area = RoomItemMgr::Instance().freeArea();
  EXPECT_TRUE(Inside(WorldRect(*doll->node().Find(RoomRole::kHitNode)), area));
  EXPECT_FALSE(room.flexState);
}

TEST_F(RoomDollTest, HerAnimatedLayersPlayAndTheCellThumbnailStaysStill) {
  SaveDoll();
  RoomPanel& room = OpenRoom();
  // She is needed twice: the saved file gives the list a cell with a thumbnail, and this call puts
  // an animated copy in the room.
  RoomMoveItem* doll = room.PlaceDoll(Doll());
  platform::ui::Image* eyes = nullptr;
  for (std::size_t i = 0; i < doll->node().childCount(); ++i)
    if (doll->node().child(i)->Get<foundation::LayerAnimation>()) eyes = doll->node().child(i)->Get<platform::ui::Image>();
  ASSERT_NE(eyes, nullptr) << "no layer animates";
  Frames(1);
  // Time adds up over the checks: first frame at the start, second at 0.15 s, still the second at
  // 0.70 s, and the first again at 1.25 s.
  EXPECT_EQ(eyes->sprite().name, "20401");
  Advance(0.15);
  EXPECT_EQ(eyes->sprite().name, "20401_1");
  Advance(0.55);  // the pause after the pass holds the last frame
  EXPECT_EQ(eyes->sprite().name, "20401_1");
  Advance(0.55);  // the next pass
  EXPECT_EQ(eyes->sprite().name, "20401");

  platform::Node* thumbnail =
      Node("UI/Scroll/Vertical/RoomBodyVerticalItem(Clone)/Viewport/Content/RoomGridBodyItem(Clone)/Player");
  ASSERT_NE(thumbnail, nullptr);
  // A std::function, because the lambda calls itself by name and an auto variable cannot be used
  // in its own initializer.
  std::function<bool(const platform::Node&)> animates = [&](const platform::Node& n) {
    if (n.Get<foundation::LayerAnimation>()) return true;
    for (std::size_t i = 0; i < n.childCount(); ++i)
      if (animates(*n.child(i))) return true;
    return false;
  };
  EXPECT_FALSE(animates(*thumbnail));
}

TEST_F(RoomDollTest, TheFoldButtonDoesNothingWhileAQuestionIsAsked) {
  RoomPanel& room = OpenRoom();
  Click("UI/ClearButton");
  Click("Flex");
  EXPECT_FALSE(room.flexState);
  // Answering "No" closes the question and deletes nothing; the same click on the fold button then
  // works, so it was the question that blocked it.
  Click("UI/DeleteTip/bg/No");
  Click("Flex");
  EXPECT_TRUE(room.flexState);
}

TEST_F(RoomDollTest, ATapOnTheEmptyFoldedRoomUnfoldsItButNotInPhotoMode) {
  RoomPanel& room = OpenRoom();
  Click("Flex");
  ASSERT_TRUE(room.flexState);
  Click("BG");
  EXPECT_FALSE(room.flexState);
  ASSERT_NE(Node("UI")->Get<platform::CanvasGroup>(), nullptr);
  EXPECT_GT(Node("UI")->Get<platform::CanvasGroup>()->alpha, 0) << "the controls are back";

  // The room is still empty and folds again, so photo mode is the one difference from the tap
  // above.
  Click("UI/Screen");
  ASSERT_TRUE(room.flexState) << "photo mode folds the room";
  Click("BG");
  EXPECT_TRUE(room.flexState);
}

}  // namespace
}  // namespace room::testing_support
