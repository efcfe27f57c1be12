/*
 * Places a wheel picture that spins at intervals and adds free wheel spins on landing. The
 * constructor calls Spin() only when the picture was placed, since the rotation callback uses that
 * node without a null test. OnTrigger does not depend on the animation: it stores the new count,
 * then announces it with the path of the button that DicePanel wires to TurnPanel.
 */
#include "dice/DiceGridTurn.h"

#include "dice/DiceData.h"
#include "foundation/progress/GameData.h"
#include "foundation/progress/PlayerProgress.h"
#include "platform/Engine.h"
#include "platform/tween/TweenManager.h"
#include "platform/scene/Node.h"
#include "platform/core/SaturatingAdd.h"

namespace dice {

DiceGridTurn::DiceGridTurn(platform::Node& parentTransform, int id) : DiceGridBase(parentTransform, id) {
  show = Place(kTemplate);
  if (show) Spin();
}

// A decoration: it steps at the decoration rate, rests when nobody plays,
// and ends with the tile's node.
void DiceGridTurn::Spin() {
  platform::Engine* e = engine();
  if (!e) return;
  DiceData& data = DiceData::Instance();
  const float pause = static_cast<float>(data.Random(10, 21));
  const float length = static_cast<float>(data.Random(2, 5));
  platform::tween::TweenManager& tweens = e->tweens();
  platform::Node* node = show;
  platform::tween::Sequence spin = tweens.NewSequence();
  spin.AppendInterval(pause);
  // The value runs linearly from 0 to length in length seconds, so it is the time spun so far. The
  // callback turns by the difference from its last step: 0.1 s gives 30 degrees. A restarted loop
  // begins below last; without the reset, going from 3 s to 0.1 s would throw the wheel back by
  // 870 degrees.
  spin.Append(tweens
                  .Value(*node, 0, length, length,
                         [node, last = 0.0f](float spun) mutable {
                           if (spun < last) last = 0;  // the next turn
                           node->rect().SetRotation(node->rect().rotation() - kDegreesPerSecond * (spun - last));
                           last = spun;
                         })
                  .SetEase(platform::tween::Ease::Linear));
  spin.SetLoops(-1, platform::tween::LoopType::Restart).SetDecorative();
}

void DiceGridTurn::OnTrigger() {
  DiceGridBase::OnTrigger();
  if (isMax()) return;
  foundation::GameData& progress = foundation::PlayerProgress::Instance().GameData();
  progress.SetTurnFreeNum(platform::SaturatingAdd(progress.TurnFreeNum(), m_table.Value));
  AnnounceAmount(kDesId, kPicture, kTarget);
}

}  // namespace dice
