/*
 * Places a tile whose picture shakes in a loop and pays a fixed sum of gold when the piece lands
 * on it. The constructor sets up the animation and keeps only the placed node. OnTrigger runs when
 * DiceRole::MoveTo has finished its hops; it does not use that node, so a tile without a picture
 * can still pay.
 */
#include "dice/DiceGridDress.h"

#include "dice/DiceData.h"
#include "foundation/loading/Assets.h"
#include "foundation/localization/LanguageManager.h"
#include "foundation/panels/PanelController.h"
#include "foundation/progress/GameData.h"
#include "foundation/progress/PlayerProgress.h"
#include "foundation/rewards/TurnRewardType.h"
#include "platform/Engine.h"
#include "platform/scene/Node.h"
#include "platform/tween/TweenManager.h"
#include "platform/core/SaturatingAdd.h"

namespace dice {

namespace {

constexpr float kShakeDegrees = 30;
constexpr float kShakeSeconds = 0.1f;

}  // namespace

DiceGridDress::DiceGridDress(platform::Node& parentTransform, int id) : DiceGridBase(parentTransform, id) {
  flow = Place(kTemplate);
  platform::Engine* e = engine();
  if (!flow || !e) return;
  platform::tween::TweenManager& tweens = e->tweens();
  // Three swings to 30 and -30 degrees take 0.6 s, and the closing turn to 0 leaves the picture
  // upright for the pause. The pause of 10 to 20 s is drawn once, so it is the same in each loop
  // of this tile.
  platform::tween::Sequence shake = tweens.NewSequence();
  for (int i = 0; i < 3; ++i) {
    shake.Append(tweens.Rotate(*flow, kShakeDegrees, kShakeSeconds));
    shake.Append(tweens.Rotate(*flow, -kShakeDegrees, kShakeSeconds));
  }
  shake.Append(tweens.Rotate(*flow, 0, kShakeSeconds));
  shake.AppendInterval(static_cast<float>(DiceData::Instance().Random(10, 21)));
  shake.SetLoops(-1, platform::tween::LoopType::Restart).SetDecorative();
}

void DiceGridDress::OnTrigger() {
  DiceGridBase::OnTrigger();
  if (isMax()) return;
  foundation::GameData& progress = foundation::PlayerProgress::Instance().GameData();
  // The gold is stored before the window opens, so the payment does not wait for the player to
  // close it.
  progress.SetWishGold(platform::SaturatingAdd(progress.WishGold(), kGold));
  foundation::TurnRewardType reward;
  reward.num = kGold;
  reward.des = foundation::LanguageManager::Instance().Text(kDesId);
  reward.sprite = foundation::SheetSprite(DiceData::DiceAssetsBundle, kPicture);
  foundation::PanelController::Instance().Open("TurnRewardPanel", {reward});
}

}  // namespace dice
