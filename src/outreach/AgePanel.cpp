/*
 * Builds the age grid's controls from the panel's nodes and reacts to clicks on them. Inited fills
 * two lists in child order, so one index names a button, its selection mark and its AgeType.
 * Choose moves the mark and unlocks the enter button, whose click runs Enter.
 */
#include "outreach/AgePanel.h"

#include "foundation/loading/Assets.h"
#include "foundation/store/PrefsData.h"
#include "platform/core/Log.h"
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace outreach {

void AgePanel::OnInit() {
  instance = this;
  PanelPath = kName;
  cacheType = foundation::CacheType::RealTime;
  panelOrder = foundation::PanelOrder::CanvasWindows;
}

void AgePanel::Inited() {
  SetText("BG/title/Text", kTitleText);
  EnterGameBtn = Find<platform::ui::Button>("EnterGameBtn");
  SetText("EnterGameBtn/Text", kEnterText);
  mask = FindNode("EnterGameBtn/mask");
  if (EnterGameBtn) {
    EnterGameBtn->interactable = false;
    OnClickEventForButton(*EnterGameBtn, [this] { Enter(); });
  }
  platform::Node* grid = FindNode("BG/Grid");
  if (!grid) return;
  // A wrong count is only logged; the loop below still wires whatever children there are.
  if (grid->childCount() != kButtons)
    platform::Log::Error("AgePanel: " + std::to_string(grid->childCount()) + " age buttons, expected 16");
  for (std::size_t i = 0; i < grid->childCount(); ++i) {
    platform::Node* item = grid->child(i);
    // Pushed even when null, so both lists keep one entry per child and index i stays true for
    // Choose.
    btnArray.push_back(item->Get<platform::ui::Button>());
    selectImgList.push_back(item->Find("Image"));
    if (platform::Node* age = item->Find("age")) {
      if (auto* image = age->Get<platform::ui::Image>()) {
        image->SetSprite(foundation::SheetSprite("num", item->name()));
        image->SetNativeSize();
      }
      const float scale = int(i) == kWideNumber ? kWideNumberScale : kNumberScale;
      age->rect().SetLocalScale(platform::Vec2{scale, scale});
    }
    if (btnArray.back()) btnArray.back()->AddClickListener([this, i] { Choose(int(i)); });
  }
}

void AgePanel::OnDestroy() {
  // A newer panel may have taken the pointer already, and it must not be cleared then.
  if (instance == this) instance = nullptr;
}

void AgePanel::Choose(int index) {
  if (index < 0 || index >= int(selectImgList.size())) return;
  // Clearing every mark first keeps at most one lit, whichever was chosen before.
  for (platform::Node* mark : selectImgList)
    if (mark) mark->SetActive(false);
  if (selectImgList[std::size_t(index)]) selectImgList[std::size_t(index)]->SetActive(true);
  if (EnterGameBtn) EnterGameBtn->interactable = true;
  ageType_ = AgeType(index);
  if (mask) mask->SetActive(false);
}

void AgePanel::Enter() {
  foundation::PrefsData::Instance().SetInt(kSelectAge, 1);
  Close();
}

}  // namespace outreach
