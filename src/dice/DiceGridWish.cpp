/*
 * Places a tile with an animated picture and stars, and adds the map record's Value to the free
 * wishes on landing. The constructor starts the stars and the wiggle separately, so the stars do
 * not depend on the picture being found. OnTrigger stores the new count first and then announces
 * it with the path of the button that DicePanel wires to WishPanel.
 */
#include "dice/DiceGridWish.h"

#include "dice/DiceData.h"
#include "foundation/progress/GameData.h"
#include "foundation/progress/PlayerProgress.h"
#include "platform/Engine.h"
#include "platform/scene/Node.h"
#include "platform/tween/TweenManager.h"
#include "foundation/helpers/TwinkleStars.h"
#include "platform/core/SaturatingAdd.h"

namespace dice {

namespace {

constexpr float kWiggleDegrees = -10;
constexpr float kWiggleSeconds = 0.1f;
constexpr float kStarFade = 0.5f;
constexpr float kStarSpacing = 0.3f;

}  // namespace

DiceGridWish::DiceGridWish(platform::Node& parentTransform, int id) : DiceGridBase(parentTransform, id) {
  Place(kTemplate);
  flow = Part("showImage");
  if (platform::Engine* e = engine()) foundation::TwinkleStars(*e, Part("star"), kStarFade, kStarSpacing);
  platform::Engine* e = engine();
  if (!flow || !e) return;
  platform::tween::TweenManager& tweens = e->tweens();
  platform::tween::Sequence wiggle = tweens.NewSequence();
  // Each round ends at 0 degrees, so the picture is already upright when the pause begins; three
  // rounds take 0.6 s.
  for (int i = 0; i < 3; ++i) {
    wiggle.Append(tweens.Rotate(*flow, kWiggleDegrees, kWiggleSeconds));
    wiggle.Append(tweens.Rotate(*flow, 0, kWiggleSeconds));
  }
  wiggle.AppendInterval(static_cast<float>(DiceData::Instance().Random(10, 21)));
  wiggle.SetLoops(-1, platform::tween::LoopType::Restart).SetDecorative();
}

// The base handling runs first, so it also happens for a landing that isMax() then leaves unpaid.
void DiceGridWish::OnTrigger() {
  DiceGridBase::OnTrigger();
  if (isMax()) return;
  foundation::GameData& progress = foundation::PlayerProgress::Instance().GameData();
  progress.SetWishFreeNum(platform::SaturatingAdd(progress.WishFreeNum(), m_table.Value));
  AnnounceAmount(kDesId, kPicture, kTarget);
}

}  // namespace dice
