#pragma once
// The wish draw. Two lists of wish suits take turns as this week's suits,
// switching every 14 days from the first opening; only items of this week's
// suits can be drawn, each once. A wish costs a ticket (a daily allowance
// plus tickets from the board and the wheel), a rewarded advert (three a
// day) or gold; only the gold wish draws rare items. Won items are shown by
// "WishRewardPanel"; "BG/DetailsButton" lists the suits on show with their
// progress and "BG/Odds" the chance of every item.
#include <string>
#include <vector>

#include "foundation/panels/PanelBase.h"
#include "foundation/rewards/OddsEntry.h"
#include "platform/core/Math.h"
#include "wheelwish/WishDraw.h"

namespace platform {
class Node;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui
}  // namespace platform

namespace wheelwish {

class WishPanel : public foundation::PanelBase {
 public:
  static constexpr const char* kName = "WishPanel";
  static constexpr const char* weekBg = "WeekBg";
  static constexpr int kTitleId = 10174;
  static constexpr int kThisWeekId = 10175;
  static constexpr int kNextWeekId = 10176;
  static constexpr int kFreeWishId = 10179;
  static constexpr int kGoldWishId = 10180;
  static constexpr int kNoGoldToastId = 10195;
  static constexpr int kAdsUsedId = 10196;
  static constexpr int kAdsWishId = 10231;
  static constexpr int kOddsTitleId = 10931;
  static constexpr int kOddsCaptionId = 10932;
  static constexpr int kOddsFreeId = 10933;
  static constexpr int kOddsGoldId = 10934;
  static constexpr int kOddsRareId = 10935;
  static constexpr int kDetailsCaptionId = 10937;
  static constexpr int kCommonKind = 2;
  static constexpr int kRareKind = 3;
  // Where the gold wish sits beside the free wish, and alone under the
  // advert wish.
  static constexpr platform::Vec2 kGoldBesideFree{222, -776};
  static constexpr platform::Vec2 kGoldWithAdvert{0, -776};

  void OnInit() override;
  void Inited() override;
  void OpenAnimation() override;
  void CloseAnimation() override;
  void OnClosed() override;
  // Also runs when the scene goes down without a close.
  void OnDestroy() override;

  void OnClickWeekButton(bool thisWeek);
  void OnClickPageButton(int dir);
  void OnClickFreeButton();
  void OnClickGoldButton();
  void OpenDetails();
  void OnClickOdds();
  // A watched advert wish: one advert wish less, one common draw.
  void AdsCallBack();
  void OnGoldChange(int gold);

  std::vector<int> week1, week2, currentWeek, nextWeek, tapWeek;
  int index = 0;
  int weekIndex = 1;
  platform::Node* ThisWeekC = nullptr;
  platform::Node* ThisWeekO = nullptr;
  platform::Node* NextWeekO = nullptr;
  platform::Node* NextWeekC = nullptr;
  platform::Node* ButtonGroup = nullptr;
  platform::Node* FreeWishButton = nullptr;
  platform::Node* FreeAdsWishButton = nullptr;
  platform::Node* GoldWishButton = nullptr;
  platform::Node* CloseButton = nullptr;
  platform::ui::Button* Left = nullptr;
  platform::ui::Button* Right = nullptr;
  platform::ui::Text* suitName = nullptr;
  platform::ui::Text* goldText = nullptr;
  platform::ui::Text* FreeAdsNumText = nullptr;
  platform::ui::Text* FreeWishNumText = nullptr;
  platform::ui::Image* BG = nullptr;

 private:
  void ChooseWeeks();
  void ShowSuit();
  // The three buttons from the tickets, advert wishes and lists left.
  void UpdateText();
  // One common item; false when none is left.
  bool Wish();
  // Records, announces and removes item `at` of `list`.
  void Grant(std::vector<foundation::WishItemTable>& list, std::size_t at, int kind);
  void CheckSuitAll();
  void SetInteractable(platform::Node* button, bool on);
  // The name of the wish suit an item belongs to.
  std::string SuitNameOf(int itemId) const;
  // The item's own name; its suit's for an item without one.
  std::string ItemNameOf(int itemId) const;
  foundation::OddsEntry OddsLine(const foundation::WishItemTable& item, std::string name, double chance) const;

  bool closing_ = false;
};

}  // namespace wheelwish
