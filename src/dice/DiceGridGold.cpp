/*
 * Places a gold tile with a moving shine and adds the map record's Value to the gold on landing.
 * The protected constructor only places a template; the public one delegates to it and then starts
 * the shine. DiceGridGoldMore uses the protected one, so its flow stays null, while it inherits
 * OnTrigger unchanged.
 */
#include "dice/DiceGridGold.h"

#include "dice/DiceData.h"
#include "foundation/progress/GameData.h"
#include "foundation/progress/PlayerProgress.h"
#include "platform/Engine.h"
#include "platform/scene/Node.h"
#include "platform/tween/TweenManager.h"
#include "platform/core/SaturatingAdd.h"

namespace dice {

namespace {

constexpr platform::Vec2 kFlowTarget{65, 70};
constexpr float kFlowSeconds = 0.5f;

}  // namespace

DiceGridGold::DiceGridGold(platform::Node& parentTransform, int id, const char* templateName)
    : DiceGridBase(parentTransform, id) {
  Place(templateName);
}

DiceGridGold::DiceGridGold(platform::Node& parentTransform, int id) : DiceGridGold(parentTransform, id, kTemplate) {
  flow = Part("Image/flow");
  platform::Engine* e = engine();
  if (!flow || !e) return;
  platform::tween::TweenManager& tweens = e->tweens();
  platform::tween::Sequence sweep = tweens.NewSequence();
  sweep.Append(tweens.LocalMove(*flow, kFlowTarget, kFlowSeconds));
  sweep.AppendInterval(static_cast<float>(DiceData::Instance().Random(10, 21)));
  // Restart puts the shine back at its starting point for the next sweep; during the pause it
  // rests at the target.
  sweep.SetLoops(-1, platform::tween::LoopType::Restart).SetDecorative();
}

void DiceGridGold::OnTrigger() {
  DiceGridBase::OnTrigger();
  if (isMax()) return;
  foundation::GameData& progress = foundation::PlayerProgress::Instance().GameData();
  progress.SetWishGold(platform::SaturatingAdd(progress.WishGold(), m_table.Value));
  AnnounceAmount(kDesId, kPicture, "");
}

}  // namespace dice
