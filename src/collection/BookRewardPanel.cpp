/*
 * Fills a reward window from a RewardInfo and plays the matching effects when it closes. OnShow
 * copies the reward into `ri`, and CloseAnimation reads that copy later to choose between a coin
 * burst, a flying picture, both or neither. The two main buttons close through CloseWithDefault,
 * which can also reset the dice counter; "BG/Close" just closes.
 */
#include "collection/BookRewardPanel.h"

#include <any>

#include "collection/RewardWindowParts.h"
#include "foundation/currency/UICurrentcyCollect.h"
#include "foundation/dicedata/DiceGameData.h"
#include "foundation/helpers/Helper.h"
#include "foundation/localization/LanguageManager.h"
#include "platform/Engine.h"
#include "platform/core/Log.h"
#include "platform/scene/CanvasGroup.h"
#include "platform/scene/Node.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "foundation/helpers/TwinkleStars.h"

namespace collection {

namespace {

// Starting scale: 30% of the width and 10% of the height, so the window grows out of a flat strip.
constexpr platform::Vec3 kOpenFrom{0.3f, 0.1f, 0};
constexpr float kOpenSeconds = 0.3f;
constexpr float kStarFade = 0.5f;
constexpr float kStarSpacing = 0.3f;

}  // namespace

void BookRewardPanel::OnInit() {
  PanelPath = "BookRewardPanel";
  panelOrder = foundation::PanelOrder::CanvasWindows;
  cacheType = foundation::CacheType::RealTime;
}

void BookRewardPanel::Inited() {
  BG = FindNode("BG");
  AdsButton = FindNode("BG/YesButton");
  DefaultButton = FindNode("BG/defaultButton");
  rota = FindNode("BG/Image/shan");
  foundation::LanguageManager& language = foundation::LanguageManager::Instance();
  if (platform::Node* node = FindNode("BG/YesButton/Text")) AdsButtonText = node->Get<platform::ui::Text>();
  if (platform::Node* node = FindNode("BG/defaultButton/Text")) defaultText = node->Get<platform::ui::Text>();
  if (AdsButtonText) AdsButtonText->SetText(language.Text(10066));
  if (platform::Node* node = FindNode("BG/title/Text"))
    if (auto* text = node->Get<platform::ui::Text>()) text->SetText(language.Text(10067));
  // "Collect" closes like the default button: a button that does nothing
  // would leave the player stuck guessing.
  for (platform::Node* node : {DefaultButton, AdsButton})
    if (auto* button = node ? node->Get<platform::ui::Button>() : nullptr)
      OnClickEventForButton(*button, [this] { CloseWithDefault(); });
  if (platform::Node* node = FindNode("BG/Close"))
    if (auto* button = node->Get<platform::ui::Button>()) OnClickEventForButton(*button, [this] { Close(); });
  foundation::TwinkleStars(engine(), FindNode("BG/Image/star"), kStarFade, kStarSpacing);
}

void BookRewardPanel::OnShow(const foundation::PanelArgs& para) {
  // The pointer form of any_cast gives null for a wrong type instead of throwing, so wrong and
  // absent arguments share the error path.
  const auto* reward = para.empty() ? nullptr : std::any_cast<foundation::RewardInfo>(&para[0]);
  if (!reward) {
    platform::Log::Error("BookRewardPanel: opened without a RewardInfo");
    // Resetting keeps a previous reward from being shown or animated again.
    ri = {};
  } else {
    ri = *reward;
  }
  if (platform::Node* node = FindNode("BG/des"))
    if (auto* text = node->Get<platform::ui::Text>()) text->SetText(ri.des);
  if (platform::Node* node = FindNode("BG/Image/Text"))
    if (auto* text = node->Get<platform::ui::Text>()) text->SetText(ri.info);
  if (platform::Node* node = FindNode("BG/Image/Gold"))
    if (auto* image = node->Get<platform::ui::Image>()) {
      image->SetSprite(ri.showImage);
      // Must follow SetSprite, since the native size comes from the sprite just set.
      image->SetNativeSize();
    }
}

void BookRewardPanel::Update() {
  // One degree per call, so a full turn takes 360 calls and the speed follows the frame rate.
  if (rota) rota->rect().SetRotation(rota->rect().rotation() + kShineDegreesPerFrame);
}

void BookRewardPanel::OpenAnimation() {
  OnShowing();
  // The last sibling is drawn on top of the others under the same parent.
  node().SetAsLastSibling();
  if (canvasGroup) foundation::Helper::SetActive(*canvasGroup, true);
  if (BG) {
    BG->rect().SetLocalScale(kOpenFrom);
    // OutBack overshoots full size briefly before settling at 1. OnShowed below doesn't wait for
    // these 0.3 seconds.
    engine().tweens().Scale(*BG, 1.0f, kOpenSeconds).SetEase(platform::tween::Ease::OutBack);
  }
  OnShowed();
}

void BookRewardPanel::CloseAnimation() {
  OnClosing();
  if (canvasGroup) foundation::Helper::SetActive(*canvasGroup, false);
  OnClosed();
  // Without the board's widget the gold is paid all the same; only the burst is skipped.
  if (foundation::UICurrentcyCollect* widget = foundation::UICurrentcyCollect::_instance) {
    // The burst is a fixed 10 coins, whatever amount `ri.info` displays.
    if (ri.isGold) widget->BoombToCollectCurrency(kCoins);
    platform::Node* picture = FindNode("BG/Image/Gold");
    // Null when the reward doesn't fly, the board isn't there or the path finds no node; the
    // flight is then skipped.
    platform::Node* target = ri.isMoveToIcon ? BoardNode(ri.target) : nullptr;
    if (picture && target)
      if (auto* image = picture->Get<platform::ui::Image>()) widget->FlyIconGameObj(*image, *target);
  }
  // Comes last because the picture is looked up inside this panel.
  DestroyThisPanelObj();
}

void BookRewardPanel::CloseWithDefault() {
  Close();
  foundation::DiceGameData& dice = foundation::DiceGameData::Instance();
  // The counter returns to 0 from 5 upwards; at 4 it stays 4. After Close, this touches only the
  // shared dice data and no member of the window.
  if (dice.StimulateNum >= kStimulateReset) dice.StimulateNum = 0;
}

}  // namespace collection
