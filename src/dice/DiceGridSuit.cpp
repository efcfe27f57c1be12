/*
 * Offers a random suit from a configured list, leaving out those already owned, or pays gold when
 * none is left. OnTrigger applies the isMax() cap and hands over to OnWishRareItem, which can also
 * be called by itself to draw without the cap. The draw rebuilds kachaPool, keeps the chosen index
 * in ran and opens a window; the suit is granted only when the callback given to that window runs.
 */
#include "dice/DiceGridSuit.h"


#include "dice/DiceData.h"
#include "foundation/loading/Assets.h"
#include "foundation/localization/LanguageManager.h"
#include "foundation/panels/PanelController.h"
#include "foundation/progress/GameData.h"
#include "foundation/progress/PlayerProgress.h"
#include "foundation/rewards/BookSuits.h"
#include "foundation/rewards/RewardInfo.h"
#include "foundation/rewards/TurnRewardType.h"
#include "foundation/tables/CommonData.h"
#include "foundation/tables/GlobalParams.h"
#include "platform/Engine.h"
#include "platform/core/Log.h"
#include "platform/scene/Node.h"
#include "platform/tween/TweenManager.h"
#include "foundation/helpers/TwinkleStars.h"
#include "platform/core/SaturatingAdd.h"

namespace dice {

namespace {

constexpr platform::Vec2 kFloatTarget{0, 23};
constexpr float kStarFade = 0.5f;
constexpr float kStarSpacing = 0.3f;

}  // namespace

DiceGridSuit::DiceGridSuit(platform::Node& parentTransform, int id) : DiceGridBase(parentTransform, id) {
  Place(kTemplate);
  flow = Part("showImage");
  if (platform::Engine* e = engine()) foundation::TwinkleStars(*e, Part("star"), kStarFade, kStarSpacing);
  // The picture takes 2 to 4 s to reach its target, and Yoyo plays the same way back, so there is
  // no jump between loops.
  if (platform::Engine* e = engine(); flow && e)
    e->tweens()
        .LocalMove(*flow, kFloatTarget, static_cast<float>(DiceData::Instance().Random(2, 5)))
        .SetEase(platform::tween::Ease::Linear)
        .SetLoops(-1, platform::tween::LoopType::Yoyo)
        .SetDecorative();
}

void DiceGridSuit::OnTrigger() {
  DiceGridBase::OnTrigger();
  if (isMax()) return;
  OnWishRareItem();
}

void DiceGridSuit::OnWishRareItem() {
  // The pool is a member and outlives the call, so it is emptied first and ownership is checked
  // afresh. A suit that was offered but not granted can therefore come up again.
  kachaPool.clear();
  for (int suit : foundation::GlobalIdList(kAwardsKey))
    if (!foundation::IsBookSuitOwned(suit)) kachaPool.push_back(suit);
  foundation::PanelController& panels = foundation::PanelController::Instance();
  if (kachaPool.empty()) {
    foundation::GameData& progress = foundation::PlayerProgress::Instance().GameData();
    progress.SetWishGold(platform::SaturatingAdd(progress.WishGold(), kGold));
    foundation::TurnRewardType reward;
    reward.num = kGold;
    reward.des = foundation::LanguageManager::Instance().Text(kAllOwnedDesId);
    reward.sprite = foundation::SheetSprite(DiceData::DiceAssetsBundle, kGoldPicture);
    panels.Open("TurnRewardPanel", {reward});
    return;
  }
  // Random leaves out its upper bound, so the index fits the pool, which is not empty here. With
  // ids 4, 7 and 9 listed and 7 owned, the pool is 4, 9 and a ran of 1 picks suit 9.
  ran = DiceData::Instance().Random(0, static_cast<int>(kachaPool.size()));
  const int suit = kachaPool[static_cast<std::size_t>(ran)];
  foundation::RewardInfo reward;
  reward.showImage = foundation::SheetSprite(DiceData::BookAssetsBundle, std::to_string(suit));
  reward.isMoveToIcon = true;
  reward.target = kTarget;
  reward.gridType = m_table.gridType;
  // The window runs this after its advert; the suit id is copied, since the
  // tile may be gone by then.
  reward.callBack = [suit] { foundation::GrantBookSuit(suit); };
  panels.Open("BookRewardSuitPanel", {reward});
}

}  // namespace dice
