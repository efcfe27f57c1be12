#include "dice/DiceGridTurn.h"

#include "dice/DiceData.h"
#include "foundation/progress/GameData.h"
#include "foundation/tables/CommonData.h"
#include "platform/Engine.h"
#include "platform/routine/Wait.h"
#include "platform/scene/Node.h"
#include "platform/core/SaturatingAdd.h"

namespace dice {

DiceGridTurn::DiceGridTurn(platform::Node& parentTransform, int id) : DiceGridBase(parentTransform, id) {
  show = Place(kTemplate);
  if (platform::Engine* e = engine(); show && e) e->routines().Start(*show, Spin());
}

platform::Routine DiceGridTurn::Spin() {
  DiceData& data = DiceData::Instance();
  const float pause = static_cast<float>(data.Random(10, 21));
  const float length = static_cast<float>(data.Random(2, 5));
  // Hosted on the clone: it ends with the tile's node.
  platform::Engine* e = engine();
  while (e) {
    co_await platform::Seconds(pause);
    for (float spun = 0; spun <= length;) {
      co_await platform::NextFrame();
      platform::Node* node = clone();
      if (!node) co_return;
      float dt = e->clock().deltaTime();
      spun += dt;
      node->rect().SetRotation(node->rect().rotation() - kDegreesPerSecond * dt);
    }
  }
}

void DiceGridTurn::OnTrigger() {
  DiceGridBase::OnTrigger();
  if (isMax()) return;
  foundation::GameData& progress = foundation::CommonData::Instance().GameData();
  progress.SetTurnFreeNum(platform::SaturatingAdd(progress.TurnFreeNum(), m_table.Value));
  AnnounceAmount(kDesId, kPicture, kTarget);
}

}  // namespace dice
