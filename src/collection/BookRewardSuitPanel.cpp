#include "collection/BookRewardSuitPanel.h"

#include <any>

#include "collection/RewardWindowParts.h"
#include "foundation/currency/UICurrentcyCollect.h"
#include "foundation/dicedata/DiceGameData.h"
#include "foundation/helpers/Helper.h"
#include "foundation/localization/LanguageManager.h"
#include "foundation/localization/TextFormat.h"
#include "foundation/ports/Adverts.h"
#include "platform/core/Log.h"
#include "platform/scene/CanvasGroup.h"
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "foundation/helpers/TwinkleStars.h"

namespace collection {

namespace {

constexpr float kStarFade = 0.5f;
constexpr float kStarSpacing = 0.3f;

}  // namespace

void BookRewardSuitPanel::OnInit() {
  PanelPath = "BookRewardSuitPanel";
  panelOrder = foundation::PanelOrder::CanvasWindows;
  cacheType = foundation::CacheType::RealTime;
}

void BookRewardSuitPanel::Inited() {
  AdsButton = FindNode("BG/YesButton");
  DefaultButton = FindNode("BG/defaultButton");
  rota = FindNode("BG/shan");
  if (platform::Node* node = FindNode("BG/YesButton/Text")) AdsButtonText = node->Get<platform::ui::Text>();
  if (platform::Node* node = FindNode("BG/defaultButton/Text")) defaultText = node->Get<platform::ui::Text>();
  SetText("BG/title/Text", foundation::LanguageManager::Instance().Text(10067));
  if (auto* button = AdsButton ? AdsButton->Get<platform::ui::Button>() : nullptr)
    OnClickEventForButton(*button, [this] { OnClickAds(); });
  if (auto* button = DefaultButton ? DefaultButton->Get<platform::ui::Button>() : nullptr)
    OnClickEventForButton(*button, [this] { Close(); });
  foundation::TwinkleStars(engine(), FindNode("BG/star"), kStarFade, kStarSpacing);
}

void BookRewardSuitPanel::SetText(const char* path, const std::string& text) {
  if (platform::Node* node = FindNode(path))
    if (auto* label = node->Get<platform::ui::Text>()) label->SetText(text);
}

void BookRewardSuitPanel::OnShow(const foundation::PanelArgs& para) {
  const auto* reward = para.empty() ? nullptr : std::any_cast<foundation::RewardInfo>(&para[0]);
  if (!reward) platform::Log::Error("BookRewardSuitPanel: opened without a RewardInfo");
  ri = reward ? *reward : foundation::RewardInfo{};
  GetSuit = false;
  if (platform::Node* node = FindNode("BG/show"))
    if (auto* image = node->Get<platform::ui::Image>()) {
      image->SetSprite(ri.showImage);
      image->SetNativeSize();
    }
  foundation::LanguageManager& language = foundation::LanguageManager::Instance();
  const bool offer = static_cast<bool>(ri.callBack);
  if (AdsButton) AdsButton->SetActive(offer);
  if (AdsButtonText) AdsButtonText->SetText(language.Text(kWatchId));
  if (defaultText) defaultText->SetText(language.Text(offer ? kLaterId : kGreatId));
  SetText("BG/Des", offer ? foundation::FormatText(language.Text(kWatchMoreId), {"1"}) : language.Text(kNewSuitId));
}

void BookRewardSuitPanel::Update() {
  if (rota) rota->rect().SetRotation(rota->rect().rotation() + kShineDegreesPerFrame);
}

void BookRewardSuitPanel::OnClickAds() {
  GetSuit = true;
  // The reward comes after the advert closes: the window may be gone then,
  // but the suit is still granted.
  foundation::ports::Adverts::Get().ShowRewarded([window = node().GetRef<BookRewardSuitPanel>(), grant = ri.callBack] {
    if (BookRewardSuitPanel* live = window.get()) live->Close();
    foundation::DiceGameData::Instance().StimulateNum = 0;
    if (grant) grant();
  });
}

void BookRewardSuitPanel::CloseAnimation() {
  OnClosing();
  if (canvasGroup) foundation::Helper::SetActive(*canvasGroup, false);
  OnClosed();
  platform::Node* target = ri.isMoveToIcon && GetSuit ? BoardNode(ri.target) : nullptr;
  platform::Node* picture = target ? FindNode("BG/show") : nullptr;
  if (foundation::UICurrentcyCollect* widget = foundation::UICurrentcyCollect::_instance; widget && picture)
    if (auto* image = picture->Get<platform::ui::Image>()) widget->FlyIconGameObj(*image, *target);
  DestroyThisPanelObj();
}

}  // namespace collection
