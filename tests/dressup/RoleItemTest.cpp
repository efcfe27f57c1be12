/*
 * Checks which sprite names an animated part steps through, first as a plain list from FrameNames
 * and then on a live part driven by a hand-stepped clock.
 */
#include "DressFixture.h"

#include "dressup/RoleItem.h"
#include "platform/ui/Image.h"

namespace dressup::test {

struct FrameCase {
  foundation::AnimType type;
  int frames;
  std::vector<std::string> names;
};

TEST(RoleItemFrames, NamesForBothKinds) {
  using A = foundation::AnimType;
  // Yoyo runs up and back without repeating the top: 4 frames give 7 names, 2 give 3.
  const FrameCase cases[] = {
      {A::Restar, 3, {"7", "7_1", "7_2"}},
      {A::Yoyo, 4, {"7", "7_1", "7_2", "7_3", "7_2", "7_1", "7"}},
      {A::Yoyo, 2, {"7", "7_1", "7"}},
      {A::Yoyo, 1, {"7"}},
      {A::Restar, 1, {"7"}},
  };
  for (const auto& c : cases) EXPECT_EQ(RoleItem::FrameNames(7, c.type, c.frames), c.names) << c.frames;
}

TEST_F(DressFixture, AnAnimatedPartPlaysItsFramesOnTheClock) {
  auto& record = foundation::CommonData::Instance().DressTableData.At(21701);
  record.aminType = foundation::AnimType::Restar;
  record.num_frames = 3;
  record.tim_frames = 0.5f;
  record.loop_Sum = 1;
  record.tim_Delay = 1.0f;
  BuildWardrobe();
  // At 0.25 s a step, each 0.5 s picture lasts two frames and the 1 s pause four, so the first
  // picture is back by frame 11, at 2.75 s.
  engine.clock().SetManualStep(0.25);
  role->CreateItem(21701);
  RoleItem* part = DressData::Instance().RoleItemDict.at(21701);
  auto shown = [&] { return part->image()->sprite().name; };
  Frames(1);
  EXPECT_EQ(shown(), "21701");
  Frames(2);
  EXPECT_EQ(shown(), "21701_1");
  Frames(2);
  EXPECT_EQ(shown(), "21701_2");
  Frames(2);  // the pause after the pass
  EXPECT_EQ(shown(), "21701_2");
  Frames(4);
  EXPECT_EQ(shown(), "21701");
}

}  // namespace dressup::test
