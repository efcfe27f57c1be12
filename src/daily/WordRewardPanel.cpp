/*
 * Turns a letter index into a sprite and shows it in a popup that a click on the mask closes.
 * Inited has to run before OnShow, because it finds the image node and fills the index map that
 * OnShow searches.
 */
#include "daily/WordRewardPanel.h"

#include <any>

#include "daily/WordCollection.h"
#include "foundation/loading/Assets.h"
#include "platform/core/Log.h"
#include "platform/scene/Node.h"
#include "platform/ui/Image.h"

namespace daily {

void WordRewardPanel::OnInit() {
  PanelPath = kName;
  cacheType = foundation::CacheType::RealTime;
  panelOrder = foundation::PanelOrder::CanvasWindows;
}

void WordRewardPanel::Inited() {
  InitPopup();
  Wire("mask", [this] { Close(); });
  showWord = FindNode("BG/Word");
  for (int i = 0; i < kLetterCount; ++i) quilletArr[i] = kLetterSprites[i];
}

void WordRewardPanel::OnShow(const foundation::PanelArgs& para) {
  // The pointer form of any_cast gives null when the argument is not exactly an int, so a wrong
  // type ends in the same error branch as a missing one.
  const int* letter = para.empty() ? nullptr : std::any_cast<int>(&para[0]);
  auto found = letter ? quilletArr.find(*letter) : quilletArr.end();
  auto* image = showWord ? showWord->Get<platform::ui::Image>() : nullptr;
  if (found == quilletArr.end()) {
    platform::Log::Error("WordRewardPanel: opened without a letter index 0..6");
    // Hides whatever letter an earlier opening left on the node.
    if (showWord) showWord->SetActive(false);
    return;
  }
  if (!image) return;
  showWord->SetActive(true);
  image->SetSprite(foundation::SheetSprite(kLetterSheet, found->second));
  // Has to follow SetSprite, since the native size is that of the sprite now set.
  image->SetNativeSize();
}

}  // namespace daily
