/*
 * Gives the board's tiles their shared movement, pulses, daily cap and reward announcement. The
 * constructor copies the map record and moves the slot out, a subclass then calls Place to fill
 * it, and MovePos brings it in. When the piece lands, an override of OnTrigger can play the base
 * pulse, ask isMax and pay only on false. Slot and clone are weak references, so the animations do
 * nothing once the slot is gone.
 */
#include "dice/DiceGridBase.h"

#include "dice/DiceData.h"
#include "dice/DiceDataError.h"
#include "foundation/loading/Assets.h"
#include "foundation/localization/LanguageManager.h"
#include "foundation/localization/TextFormat.h"
#include "foundation/panels/PanelController.h"
#include "foundation/panels/Toast.h"
#include "foundation/panels/ToastType.h"
#include "foundation/progress/GameData.h"
#include "foundation/progress/PlayerProgress.h"
#include "foundation/rewards/RewardInfo.h"
#include "platform/Engine.h"
#include "platform/core/Log.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Image.h"

namespace dice {

namespace {

constexpr float kLandScale = 1.2f;
constexpr float kLandSeconds = 0.1f;
constexpr int kLandLoops = 4;
constexpr float kPassScale = 0.8f;
constexpr float kPassSeconds = 0.15f;
constexpr float kPassStart = 0.16f;

}  // namespace

DiceGridBase::DiceGridBase(platform::Node& parentTransform, int id) : transform(parentTransform.ref()) {
  const foundation::DiceMapJsonObject* record = DiceData::Instance().GridMapTable.Find(id);
  if (!record) throw DiceDataError("sieve_map has no tile " + std::to_string(id));
  m_table = *record;
  // The layout position has to be saved before the slot is moved, since MovePos flies back to it.
  // A slot at (-200, 150) goes to (-1000, 1000) and later returns to (-200, 150).
  platform::Vec2 at = parentTransform.rect().anchoredPosition();
  myPos = {at.x, at.y, 0};
  // A slot on an axis has no quadrant and stays where it is.
  if (at.x != 0 && at.y != 0)
    parentTransform.rect().SetAnchoredPosition({at.x < 0 ? -kCorner : kCorner, at.y < 0 ? -kCorner : kCorner});
}

platform::Engine* DiceGridBase::engine() const {
  platform::Node* node = transform.get();
  return node ? node->scene().engine() : nullptr;
}

// Part searches the clone remembered here, so Place has to succeed before Part can find anything.
platform::Node* DiceGridBase::Place(const std::string& templateName) {
  platform::Node* node = transform.get();
  platform::Node* made = node ? foundation::InstantiateTemplate(templateName, *node) : nullptr;
  if (made) clone_ = made->ref();
  return made;
}

platform::Node* DiceGridBase::Part(const std::string& path) const {
  platform::Node* root = clone_.get();
  platform::Node* found = root ? root->Find(path) : nullptr;
  if (!found) platform::Log::Warn("Dice tile " + std::to_string(m_table.ID) + ": no node " + path);
  return found;
}

void DiceGridBase::MovePos() {
  platform::Node* node = transform.get();
  platform::Engine* e = engine();
  if (node && e) e->tweens().AnchorPos(*node, {myPos.x, myPos.y}, kFlySeconds);
}

// Each yoyo loop is one way, up or down, so the four loops make two pulses in 0.4 seconds. The
// number must stay even for the slot to end at the scale it started from.
void DiceGridBase::OnTrigger() {
  platform::Node* node = transform.get();
  platform::Engine* e = engine();
  if (node && e)
    e->tweens().Scale(*node, kLandScale, kLandSeconds).SetLoops(kLandLoops, platform::tween::LoopType::Yoyo);
}

// After a wait of 0.16 seconds the slot shrinks, holds and grows back, 0.15 seconds each, so the
// pulse ends about 0.61 seconds after the call.
void DiceGridBase::PassBy() {
  platform::Node* node = transform.get();
  platform::Engine* e = engine();
  if (!node || !e) return;
  platform::tween::TweenManager& tweens = e->tweens();
  platform::tween::Sequence pulse = tweens.NewSequence();
  pulse.Append(tweens.Scale(*node, kPassScale, kPassSeconds));
  pulse.AppendInterval(kPassSeconds);
  pulse.Append(tweens.Scale(*node, 1.0f, kPassSeconds));
  pulse.SetDelay(kPassStart);
}

int DiceGridBase::TodayCount() const {
  return foundation::PlayerProgress::Instance().GameData().GetDiceReardSum(m_table.awardType);
}

// Asking also counts the landing, so call this once per landing and before paying. With a cap of
// 3, counts of 0, 1 and 2 return false and a count of 3 opens the toast. A record without ceiling
// is not counted here and is not refused, whatever its maxValue.
bool DiceGridBase::isMax() {
  foundation::GameData& progress = foundation::PlayerProgress::Instance().GameData();
  if (TodayCount() < m_table.maxValue) {
    if (m_table.ceiling) progress.SetDiceReardSum(m_table.awardType, 1);
    return false;
  }
  if (!m_table.ceiling) return false;
  foundation::PanelController::Instance().Open(foundation::Toast::kName,
                                                {foundation::ToastType::LangID, kCappedToastId});
  return true;
}

// The count is read here, so after isMax has counted a capped landing the text includes it. The
// target is dereferenced to test for an empty string, so it must not be null.
void DiceGridBase::AnnounceAmount(int desId, const char* sprite, const char* target) const {
  foundation::RewardInfo reward;
  reward.des = foundation::FormatText(foundation::LanguageManager::Instance().Text(desId),
                                      {std::to_string(TodayCount()), std::to_string(m_table.maxValue)});
  reward.info = foundation::AmountText(m_table.Value);
  reward.showImage = foundation::SheetSprite(DiceData::DiceAssetsBundle, sprite);
  reward.gridType = m_table.gridType;
  if (*target) {
    reward.target = target;
    reward.isMoveToIcon = true;
  } else {
    reward.isGold = true;
  }
  foundation::PanelController::Instance().Open("BookRewardPanel", {reward});
}


}  // namespace dice
