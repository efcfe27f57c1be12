/*
 * Drives the wardrobe by clicking cells or by calling the managers and the role directly, then
 * checks the outcome in the worn state, the selected remove cells and the parts on the doll, which
 * RoleItemDict holds by item id. Each test starts with the wardrobe built and body 20101 on.
 * Changes made by clicks are checked after one or two frames, while those made through
 * DressItemMgr or the role can be read back at once.
 */
#include "DressFixture.h"

#include "dressup/RoleItem.h"
#include "foundation/rewards/NewDressMarks.h"
#include "foundation/store/PrefsData.h"
#include "foundation/tables/CommonData.h"
#include "platform/scene/Node.h"
#include "platform/ui/Image.h"

namespace dressup::test {

class WardrobeTest : public DressFixture {
 protected:
  void SetUp() override {
    DressFixture::SetUp();
    BuildWardrobe();
    Click(20101);
    Frames(2);
  }
};

TEST_F(WardrobeTest, ClickingAWornHatTakesItOffAndAgainPutsItBack) {
  // Clicks toggle. Putting on is checked after one frame, taking off after two, and the remove
  // cell of category 15 is selected just while the hat is off.
  Click(21501);
  Frames(1);
  EXPECT_TRUE(Worn(21501));
  EXPECT_FALSE(RemoveSelected(15));
  Click(21501);
  Frames(2);
  EXPECT_FALSE(Worn(21501));
  EXPECT_TRUE(RemoveSelected(15));
  EXPECT_FALSE(DressData::Instance().RoleItemDict.contains(21501));
  Click(21501);
  Frames(1);
  EXPECT_TRUE(Worn(21501));
  EXPECT_TRUE(DressData::Instance().RoleItemDict.contains(21501));
}

TEST_F(WardrobeTest, AWonItemIsMarkedNewUntilItsCellIsFirstTapped) {
  foundation::MarkDressNew(21501);
  platform::Node* cell = loader->GetABGO("DressItem")->Instantiate(*host);
  ASSERT_NE(cell, nullptr);
  DressItem item(*cell, *foundation::CommonData::Instance().DressTableData.Find(21501));
  ASSERT_NE(cell->Find("new"), nullptr);
  EXPECT_TRUE(cell->Find("new")->activeSelf());
  item.OnClickItem();
  EXPECT_FALSE(cell->Find("new")->activeSelf());
  EXPECT_FALSE(foundation::IsDressNew(21501));

  // A damaged list of marks marks nothing and starts over.
  foundation::PrefsData::Instance().SetString(foundation::kNewDressMarkKey, "x,1");
  // 1 does stand in the list, but the bad entry beside it voids the whole list, not just itself.
  EXPECT_FALSE(foundation::IsDressNew(1));
  foundation::MarkDressNew(21501);
  EXPECT_TRUE(foundation::IsDressNew(21501));
}

TEST_F(WardrobeTest, ADressReplacesASkirtOfTheSameSlotWithoutTouchingTheSkirtRemoveCell) {
  Click(21001);
  Frames(1);
  ASSERT_FALSE(RemoveSelected(10));
  Click(21101);
  Frames(2);
  EXPECT_FALSE(Worn(21001));
  EXPECT_TRUE(Worn(21101));
  // The skirt was replaced, not removed, so its remove cell stays unselected although 21001 is
  // off.
  EXPECT_FALSE(RemoveSelected(10));
  EXPECT_FALSE(DressData::Instance().RoleItemDict.contains(21001));
}

TEST_F(WardrobeTest, AReplacedItemLeavesInTheFrameTheNewOneComes) {
  struct Case {
    int worn, next;
    const char* what;
  };
  const Case cases[] = {
      {21001, 21101, "a skirt replaced by a dress on a higher layer"},
      {20101, 20102, "a body replaced on its own layer"},
      {21702, 21701, "an item replaced by one on a lower layer"},
  };
  for (const Case& c : cases) {
    // A click on a worn item would take it off, so it is skipped, as for 20101, which SetUp has
    // already put on.
    if (!Worn(c.worn)) {
      Click(c.worn);
      Frames(1);
    }
    ASSERT_TRUE(Worn(c.worn)) << c.what;
    Click(c.next);
    Frames(1);  // the frame of the tap draws the outcome
    const std::vector<int> drawn = role->DrawnItems();
    // Counting catches both a frame that draws old and new together and one that draws neither.
    EXPECT_EQ(std::count(drawn.begin(), drawn.end(), c.worn), 0) << c.what;
    EXPECT_EQ(std::count(drawn.begin(), drawn.end(), c.next), 1) << c.what;
    EXPECT_TRUE(Worn(c.next)) << c.what;
  }
}

TEST_F(WardrobeTest, TheBodyStays) {
  Click(20100);  // the body's remove cell
  Frames(2);
  EXPECT_TRUE(Worn(20101));
  Click(20101);  // a second click on the worn body
  Frames(2);
  EXPECT_TRUE(Worn(20101));
  Click(21501);
  Click(21001);
  Frames(2);
  // With false the body is spared while hat and skirt go, and the result can be read without a
  // frame passing.
  DressItemMgr::Instance().ClearAll(false);
  EXPECT_TRUE(Worn(20101));
  EXPECT_FALSE(Worn(21501));
  EXPECT_FALSE(Worn(21001));
  Click(20102);  // another body replaces it
  Frames(2);
  EXPECT_FALSE(Worn(20101));
  EXPECT_TRUE(Worn(20102));
  EXPECT_EQ(role->BodyColorID(), 2);
}

TEST_F(WardrobeTest, ARemoveCellClearsItsCategoryOnly) {
  Click(21501);
  Click(20201);
  Frames(2);
  // 21500 is the remove cell of category 15, so hair 20201 in category 2 must stay.
  Click(21500);
  Frames(1);
  EXPECT_FALSE(Worn(21501));
  EXPECT_TRUE(Worn(20201));
  EXPECT_TRUE(RemoveSelected(15));
}

TEST_F(WardrobeTest, ARebuildSkipsIdsWithoutACellAndReplacesInPlace) {
  DressItemMgr::Instance().CreateByData(DressData::Instance().Cell(21001));
  DressItemMgr::Instance().CreateByData(DressData::Instance().Cell(99999));  // no cell: ignored
  EXPECT_TRUE(Worn(21001));
  DressItemMgr::Instance().CreateByData(DressData::Instance().Cell(21000 + 1));  // same cell again: taken off
  EXPECT_FALSE(Worn(21001));
  EXPECT_TRUE(RemoveSelected(10));
}

TEST_F(WardrobeTest, LayersStayInNumericOrderAndShareOnePartPerLayer) {
  DressItemMgr::Instance().ClearAll(true);
  Frames(1);
  // The layers arrive as 5, 20, 35, 10 and must be placed by number; sorted as text, 10 would come
  // before 5.
  role->CreateItem(21701);  // layer 5
  role->CreateItem(21702);  // layer 20
  role->CreateItem(21001);  // layer 35
  role->CreateItem(20101);  // layer 10
  std::vector<std::string> names;
  for (std::size_t i = 0; i < role->node().childCount(); ++i) names.push_back(role->node().child(i)->name());
  EXPECT_EQ(names, (std::vector<std::string>{"5", "10", "20", "35"}));
  RoleItem* skirt = DressData::Instance().RoleItemDict.at(21001);
  role->CreateItem(21000 + 100 + 1);  // a dress: layer 40, a new layer
  role->CreateItem(21000);            // same layer as the skirt: reuses its part
  // The part object survives the change of item: only its key moves from 21001 to 21000, which is
  // why the skirt pointer can still be used below.
  EXPECT_EQ(DressData::Instance().RoleItemDict.at(21000), skirt);
  EXPECT_FALSE(DressData::Instance().RoleItemDict.contains(21001));
  EXPECT_EQ(skirt->m_table().ID, 21000);
}

TEST_F(WardrobeTest, HairIsTintedAndItsHighlightIsNot) {
  role->SetHairColorID("FF0000");
  Click(20201);
  Frames(1);
  RoleItem* hair = DressData::Instance().RoleItemDict.at(20201);
  EXPECT_EQ(hair->image()->color(), (platform::Color{1, 0, 0, 1}));
  ASSERT_EQ(hair->node().childCount(), 1u);
  auto* light = hair->node().child(0)->Get<platform::ui::Image>();
  EXPECT_TRUE(light->enabled());
  EXPECT_EQ(light->color(), platform::Color::White());
  // A new colour reaches the part already drawn, without a frame; one that cannot be parsed leaves
  // the last good colour.
  role->SetHairColorID("00FF00");
  EXPECT_EQ(hair->image()->color(), (platform::Color{0, 1, 0, 1}));
  role->SetHairColorID("nonsense");
  EXPECT_EQ(hair->image()->color(), (platform::Color{0, 1, 0, 1}));
}

TEST_F(WardrobeTest, AMissingOverlaySpriteOnlyDisablesTheOverlay) {
  loader->missing = {"21601line", "20301light"};
  Click(21601);
  Click(20301);
  Frames(1);
  RoleItem* bag = DressData::Instance().RoleItemDict.at(21601);
  ASSERT_EQ(bag->node().childCount(), 1u);
  auto* line = bag->node().child(0)->Get<platform::ui::Image>();
  // The overlay node exists and gets its tint even when its sprite is missing; only the image is
  // disabled.
  EXPECT_FALSE(line->enabled());
  // The hand overlay carries the skin colour of body 20101 (colour 1).
  EXPECT_NEAR(line->color().g, 0xE8 / 255.f, 1e-3);
  auto* light = DressData::Instance().RoleItemDict.at(20301)->node().child(0)->Get<platform::ui::Image>();
  EXPECT_FALSE(light->enabled());
  EXPECT_TRUE(DressData::Instance().RoleItemDict.at(20301)->image()->sprite().valid());
}

}  // namespace dressup::test
