#pragma once
// The prize wheel. A spin costs a free spin; free spins come back one per
// half hour up to six, three more come with a rewarded advert. The segments
// and weights come from "draw" (keys 0 … 7, the rare suit segment at 7); a
// pity counter forces the rare segment on the first spin and then at
// growing gaps. Rewards are granted here and announced by "TurnRewardPanel"
// or, for a suit, "BookRewardSuitPanel". "BG/Odds" shows the chances the
// next spin is drawn with.
#include <map>
#include <optional>
#include <string>

#include "foundation/panels/PanelBase.h"
#include "platform/routine/RoutineHandle.h"
#include "wheelwish/TurnDraw.h"
#include "wheelwish/TurnItem.h"
#include "wheelwish/TurnPity.h"

namespace platform {
class Node;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui
}  // namespace platform

namespace foundation {
struct TurnRewardType;
}

namespace wheelwish {

class TurnPanel : public foundation::PanelBase {
 public:
  static constexpr const char* kName = "TurnPanel";
  static constexpr const char* kTable = "draw";
  static constexpr int kTitleId = 10197;
  static constexpr int kAdsCaptionId = 10227;
  static constexpr int kRateId = 10220;
  static constexpr int kFirstRateId = 10230;
  static constexpr int kTimerId = 10221;
  static constexpr int kTimerFullId = 10222;
  static constexpr int kNoSpinToastId = 10228;
  static constexpr int kAllSuitsOwnedId = 10224;
  static constexpr int kDressGoldId = 10225;
  static constexpr int kWishTicketsId = 10226;
  static constexpr int kOddsTitleId = 10930;
  static constexpr int kOddsCaptionId = 10932;
  static constexpr int kOddsGoldId = 10936;
  static constexpr int kAdsSpins = 3;
  static constexpr int kDressGold = 50;
  static constexpr int kNoSuitGold = 300;
  static constexpr float kSlideSeconds = 0.2f;
  static constexpr double kBlinkSeconds = 0.1;

  void OnInit() override;
  void Inited() override;
  void OpenAnimation() override;
  void CloseAnimation() override;
  void OnClosed() override;
  // Also runs when the scene goes down without a close.
  void OnDestroy() override;

  void OnClickGo();
  void OnClickAdsButton();
  void OnClickOdds();
  void SubTime();

  void OnGoldChange(int gold);
  void OnTimeChange(std::string time);
  void OnTurnFreeChange(int free);
  void OnRateNumChange(int value);

  TurnTableMap TurnTableObject;
  std::map<int, TurnItem> TurnItemList;
  int AllWeight = 0;
  // The drawn segment's key.
  int index = 1;
  platform::ui::Button* PointerButton = nullptr;
  platform::ui::Button* AdsButton = nullptr;
  platform::ui::Text* goldText = nullptr;
  platform::ui::Text* FreeNumText = nullptr;
  platform::ui::Text* FreeTimer = nullptr;
  platform::ui::Text* RateText = nullptr;
  platform::ui::Image* bright = nullptr;
  platform::Node* BG = nullptr;

 private:
  void ToTurn();
  void TurnCallBack();
  void OnDressItem();
  void OnWishRareItem();
  void OpenTurnReward(int num, std::string des, const std::string& sprite);
  void StopBlinking();
  TurnPity LoadPity();
  void StorePity(const TurnPity& pity);

  // Why the table cannot drive the wheel; spins are refused while set.
  std::optional<std::string> tableProblem_;
  platform::RoutineHandle subTime_;
  platform::RoutineHandle blink_;
  bool closing_ = false;
};

}  // namespace wheelwish
