/*
 * Boots the game world and checks the press effect and the background music that go with the
 * common object. Effect tests send pointer input through the engine, advance time and then read
 * position, alpha and scale from the nodes, so they depend on the animation's timing. Stored
 * settings are written before the boot where a test is about how the game starts with them. Music
 * checks are skipped when there is no audio device.
 */
#include "foundation/startup/CommonObject.h"

#include <gtest/gtest.h>

#include <memory>

#include "foundation/app/GameWorld.h"
#include "foundation/progress/GameData.h"
#include "foundation/progress/PlayerProgress.h"
#include "foundation/settings/ParentSettings.h"
#include "platform/audio/Music.h"
#include "platform/ui/Image.h"

namespace {

using foundation::CommonObject;

class CommonObjectTest : public foundation::testing_support::GameWorld {
 protected:
  platform::Vec2 EffectAt() const { return Effect()->rect().worldPosition(); }
  platform::Node* Effect() const { return CommonObject::_instance->clickPtc.get(); }
  // A frame runs between down and up, so the game gets an update in which the pointer is held.
  void Press(platform::Vec2 at) {
    engine->input().PointerDown(at);
    Frames(1);
    engine->input().PointerUp(at);
  }
  float Ring(int n) const { return (n == 1 ? CommonObject::_instance->clickEff_1 : CommonObject::_instance->clickEff_2)->alpha(); }
};

TEST_F(CommonObjectTest, TheEffectIsBuiltFromItsTemplateAndParkedOffScreen) {
  BootAndStart();
  CommonObject& common = *CommonObject::_instance;
  ASSERT_TRUE(Effect());
  EXPECT_EQ(Effect()->parent(), Find("CanvasRoot/CanvasTips"));
  EXPECT_EQ(&common.clickEff_1->node(), Effect()->Find("img_1"));
  EXPECT_EQ(&common.clickEff_2->node(), Effect()->Find("img_2"));
  // The two rings are the first children and every further child is a star, hence the minus two
  // and the first star at index 2.
  ASSERT_EQ(common.clickStars.size(), Effect()->childCount() - 2);
  EXPECT_EQ(&common.clickStars.front()->node(), Effect()->child(2));
  EXPECT_EQ(EffectAt(), (platform::Vec2{1920, 1920}));
}

TEST_F(CommonObjectTest, APressPlaysRingsAndStarsThenFadesThem) {
  BootAndStart();
  CommonObject& common = *CommonObject::_instance;
  Press({300, 500});
  EXPECT_EQ(EffectAt(), (platform::Vec2{300, 500}));
  EXPECT_FLOAT_EQ(Ring(1), 0.5f);
  EXPECT_FLOAT_EQ(Ring(2), 1.0f);

  // At 0.6 s the stars are still under way and neither fade has begun, so their alpha must be
  // exactly 1.
  Advance(0.6);
  for (platform::ui::Image* star : common.clickStars) {
    float travelled = star->node().rect().localPosition().Length();
    EXPECT_GT(travelled, 100.0f);
    EXPECT_LT(travelled, 250.0f);
    EXPECT_FLOAT_EQ(star->alpha(), 1.0f);
  }
  EXPECT_GT(common.clickEff_2->node().rect().localScale().x, 0.5f);

  Advance(0.5);  // rings fade from 0.7 s, stars from 0.85 s, both gone by 1 s
  EXPECT_FLOAT_EQ(Ring(1), 0.0f);
  EXPECT_FLOAT_EQ(Ring(2), 0.0f);
  for (platform::ui::Image* star : common.clickStars) EXPECT_FLOAT_EQ(star->alpha(), 0.0f);
}

TEST_F(CommonObjectTest, ASecondPressRestartsTheEffectAtTheSecondPoint) {
  BootAndStart();
  CommonObject& common = *CommonObject::_instance;
  Press({300, 500});
  Advance(0.5);
  Press({800, 1200});
  EXPECT_EQ(EffectAt(), (platform::Vec2{800, 1200}));
  EXPECT_FLOAT_EQ(Ring(1), 0.5f);
  // By 0.5 s the first burst had carried the stars outwards, so a short distance shows that they
  // went back to the centre.
  for (platform::ui::Image* star : common.clickStars) EXPECT_LT(star->node().rect().localPosition().Length(), 40.0f);
  // The first press would have faded the rings from 0.7 s on.
  Advance(0.5);
  // This is 1.0 s after the first press but only 0.5 s after the second. Full alpha therefore
  // means the first press's fade was cancelled, not left running beside the new one.
  EXPECT_FLOAT_EQ(Ring(2), 1.0f);
}

TEST_F(CommonObjectTest, HoldingThePointerDoesNotReplayTheEffect) {
  BootAndStart();
  engine->input().PointerDown({300, 500});
  Frames(1);
  // 0.8 s is past the start of the ring fade at 0.7 s. If a held pointer restarted the effect, the
  // alpha would still be 1.
  Advance(0.8);
  EXPECT_LT(Ring(2), 1.0f) << "fading, not restarted";
  engine->input().PointerUp({300, 500});
}

TEST_F(CommonObjectTest, SetActiveShowsAndHidesTheEffect) {
  BootAndStart();
  CommonObject::_instance->SetActive(false);
  EXPECT_FALSE(Effect()->activeSelf());
  Press({300, 500});
  CommonObject::_instance->SetActive(true);
  EXPECT_TRUE(Effect()->activeSelf());
}

TEST_F(CommonObjectTest, TheMusicSwitchPlaysAndStopsTheBackgroundMusic) {
  BootAndStart();
  platform::Music& music = engine->music();
  // The opening is completed first so that the availability and playing checks see its outcome.
  music.FinishOpening();
  if (!music.available()) GTEST_SKIP() << "no audio device";
  EXPECT_TRUE(music.playing());
  foundation::PlayerProgress::Instance().GameData().SetMusicSwitch(false);
  EXPECT_FALSE(music.playing());
  foundation::PlayerProgress::Instance().GameData().SetMusicSwitch(true);
  EXPECT_TRUE(music.playing());
}

TEST_F(CommonObjectTest, MusicStaysOffWhenThePlayerSwitchedItOff) {
  // A stored 1 means music off, the reverse of the bool that SetMusicSwitch takes.
  store().SetInt("MusicSwitch", 1);
  BootAndStart();
  engine->music().FinishOpening();
  if (!engine->music().available()) GTEST_SKIP() << "no audio device";
  EXPECT_FALSE(engine->music().playing());
}

}  // namespace

namespace {

TEST_F(CommonObjectTest, WithSoundEffectsOffAPressShowsNoBurst) {
  store().SetInt(foundation::ParentSettings::kSoundEffectsKey, 0);
  BootAndStart();
  Press({300, 500});
  Advance(0.3);
  // The effect is still at its parking position, so the press never moved it on screen.
  EXPECT_EQ(EffectAt(), (platform::Vec2{1920, 1920}));
}

TEST_F(CommonObjectTest, CalmMotionMakesTheBurstSmaller) {
  store().SetInt(foundation::ParentSettings::kCalmMotionKey, 1);
  BootAndStart();
  CommonObject& common = *CommonObject::_instance;
  Press({300, 500});
  Advance(1.3);  // the stars' moves have ended
  for (platform::ui::Image* star : common.clickStars) {
    // Halving the usual 150 to 249 gives 75 to 124.5, and the bounds leave a little room on either
    // side.
    const float travelled = star->node().rect().localPosition().Length();
    EXPECT_GE(travelled, 74.0f);  // half of 150 .. 249
    EXPECT_LE(travelled, 125.0f);
  }
  // Without calm motion this ring has already grown past 0.5 at 0.6 s, so staying within 0.5 shows
  // the reduced size; the small addend absorbs float rounding.
  EXPECT_LE(common.clickEff_2->node().rect().localScale().x, 0.5f + 1e-4f);
}

}  // namespace
