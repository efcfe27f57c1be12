/*
 * Covers colour from text to doll: reading and writing hex tints, blending a gradient, and keeping
 * the hair tint with the worn items through a save. The save test dresses the doll, writes the
 * file, wipes the doll, and rebuilds it from that file, so what it finds at the end must have come
 * from disk.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include "DressFixture.h"
#include "dressup/ColorText.h"
#include "foundation/progress/PlayerProgress.h"
#include "foundation/save/LocalDataManager.h"
#include "platform/ui/Gradient.h"

namespace dressup::test {

TEST(ColorTextTest, ReadsAndWritesHairTints) {
  platform::Color c;
  ASSERT_TRUE(ColorText::TryParse("#80FF00", c));
  EXPECT_EQ(ColorText::ToHex(c), "80FF00");
  // Alpha is dropped and channels are rounded: 0.5 * 255 = 127.5 becomes 128, which is 80.
  EXPECT_EQ(ColorText::ToHex({0.5f, 0, 1, 0.2f}), "8000FF");
  // A tint needs the leading # and six hex digits after it.
  for (const char* bad : {"", "#", "80FF00", "#80FF0", "#GGFF00"}) EXPECT_FALSE(ColorText::TryParse(bad, c)) << bad;
}

TEST(GradientTest, BlendsAlongTheAxis) {
  platform::ui::Gradient g;
  g.startColor = {1, 0, 0, 1};
  g.endColor = {0, 0, 1, 1};
  g._gradientType = platform::ui::Gradient::Type1::Vertical;
  g._blendMode = platform::ui::Gradient::Blend1::Override;
  std::vector<platform::Vertex> v(2);
  v[0].position = {0, 0};
  v[1].position = {0, 10};
  v[0].color = v[1].color = SDL_Color{255, 255, 255, 255};
  // A component without a node is not active: nothing changes.
  g.ModifyVertices(v, {});
  EXPECT_EQ(v[1].color.r, 255);
  EXPECT_FLOAT_EQ(g.Evaluate(0.5f).r, 0.5f);
  // Positions below 0 are held at the start colour; plain interpolation would give a red of 2.
  EXPECT_EQ(g.Evaluate(-1).r, 1.f);
}

TEST_F(DressFixture, SavingAndRebuildingKeepsTheDollAndItsNumber) {
  // The process id keeps test runs at the same time out of each other's folder.
  auto dir = std::filesystem::temp_directory_path() / ("dressup_save_" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  foundation::LocalDataManager::Instance().SetRoot(dir.string());
  BuildWardrobe();
  Click(20101);
  Click(21001);
  Frames(2);
  role->SetHairColorID("123456");
  foundation::PlayerProgress::Instance().currentSaveID = 3;
  ASSERT_TRUE(role->SaveRole());
  EXPECT_TRUE(std::filesystem::exists(dir / "BodyDir" / "BodySave_3.data"));
  auto saved = foundation::LocalDataManager::Instance().ReadData<foundation::LocalRoleData>("/BodyDir/BodySave_3.data");
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->SaveNameID, 3);
  EXPECT_EQ(saved->RoleDataIDList(), (std::vector<int>{20101, 21001}));
  EXPECT_EQ(saved->HairColor, "123456");
  // Wiping the clothes and the tint makes sure that the checks below see loaded values.
  DressItemMgr::Instance().ClearAll(false);
  role->SetHairColorID("FFFFFF");
  // The unknown id must be passed over while the rest of the doll is rebuilt.
  saved->roleData.push_back(424242);  // a damaged save naming an unknown item
  ASSERT_TRUE(foundation::LocalDataManager::Instance().SaveData(*saved, "//BodyDir/BodySave_"));
  ASSERT_TRUE(role->CreateBuyLocalData(3));
  EXPECT_TRUE(Worn(21001));
  EXPECT_EQ(role->HairColorID(), "123456");
  std::filesystem::remove_all(dir);
}

}  // namespace dressup::test
