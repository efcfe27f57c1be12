/*
 * Runs the wheel screen from the click to the stored reward. OnInit loads and checks the table,
 * Inited binds the nodes and paints the labels, and OnClickGo guards the spin before ToTurn fixes
 * the winning key and hands Plate a callback. TurnCallBack then pays that key, takes the free spin
 * and advances the pity counter. The counts live in the shared GameData, and the labels follow
 * them through listeners added in OnInit and removed in OnDestroy.
 */
#include "wheelwish/TurnPanel.h"

#include <vector>

#include "foundation/ports/Adverts.h"
#include "foundation/events/EventCenter.h"
#include "foundation/helpers/Helper.h"
#include "foundation/loading/Assets.h"
#include "foundation/localization/LanguageManager.h"
#include "foundation/panels/PanelController.h"
#include "foundation/panels/Toast.h"
#include "foundation/panels/ToastType.h"
#include "foundation/ports/Analytics.h"
#include "foundation/progress/GameData.h"
#include "foundation/progress/PlayerProgress.h"
#include "foundation/rewards/BookSuits.h"
#include "foundation/rewards/OddsEntry.h"
#include "foundation/rewards/RewardInfo.h"
#include "foundation/rewards/TurnRewardType.h"
#include "foundation/tables/CommonData.h"
#include "foundation/tables/GlobalParams.h"
#include "foundation/tables/TableManager.h"
#include "platform/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Verify.h"
#include "platform/scene/CanvasGroup.h"
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "wheelwish/Captions.h"
#include "wheelwish/FreeSpinTimer.h"
#include "wheelwish/Plate.h"
#include "wheelwish/WheelRandom.h"
#include "platform/core/SaturatingAdd.h"
#include "foundation/localization/TextFormat.h"

namespace wheelwish {

namespace {

foundation::GameData& Progress() { return foundation::PlayerProgress::Instance().GameData(); }

}  // namespace

void TurnPanel::OnInit() {
  PanelPath = "TurnPanel";
  panelOrder = foundation::PanelOrder::CanvasWindows;
  foundation::TableManager::Instance().LoadTable(kTable, TurnTableObject);
  tableProblem_ = TurnDraw::Problem(TurnTableObject);
  // A faulty table is only logged here: the screen still opens, and OnClickGo refuses every spin
  // while tableProblem_ is set.
  if (tableProblem_) platform::Log::Error(std::string("Wheel: table ") + kTable + ": " + *tableProblem_);
  using foundation::EventCenter;
  using foundation::EventType;
  EventCenter::AddListener(EventType::GoldChange, this, &TurnPanel::OnGoldChange);
  EventCenter::AddListener(EventType::TurnTimer, this, &TurnPanel::OnTimeChange);
  EventCenter::AddListener(EventType::TurnFreeNum, this, &TurnPanel::OnTurnFreeChange);
  EventCenter::AddListener(EventType::RateNum, this, &TurnPanel::OnRateNumChange);
  // Summed once from the loaded rows, so it has to come after LoadTable; ToTurn uses it as the top
  // of its roll.
  AllWeight = TurnDraw::AllWeight(TurnTableObject);
}

void TurnPanel::Inited() {
  BG = FindNode("BG");
  PointerButton = Find<platform::ui::Button>("BG/pointer");
  AdsButton = Find<platform::ui::Button>("BG/AdsButton");
  goldText = Find<platform::ui::Text>("BG/Gold/Text");
  FreeNumText = Find<platform::ui::Text>("BG/BigReward/Text");
  FreeTimer = Find<platform::ui::Text>("BG/BigReward/Timer");
  RateText = Find<platform::ui::Text>("BG/Rate/Text");
  bright = Find<platform::ui::Image>("BG/bg/bright");
  Wire("BG/Close", [this] { Close(); });
  Wire("BG/pointer", [this] { OnClickGo(); });
  Wire("BG/AdsButton", [this] { OnClickAdsButton(); });
  Wire("BG/Odds", [this] { OnClickOdds(); });
  // A row whose key has no node is passed over and stays off the screen, though ToTurn can still
  // land on it, since the draw reads the table and not the nodes.
  for (const auto& [key, record] : TurnTableObject) {
    platform::Node* segment = FindNode("BG/Plate/" + std::to_string(key));
    if (!segment) continue;
    TurnItem& item = TurnItemList.emplace(key, TurnItem(*segment, record)).first->second;
    item.Init();
  }
  SetText("BG/title/Text", kTitleId);
  SetText("BG/AdsButton/Text", kAdsCaptionId);
  SetText("BG/Odds/Text", kOddsCaptionId);
  // The listeners hear only later changes, so the stored values are pushed through the same
  // handlers once for the first paint.
  foundation::GameData& data = Progress();
  OnGoldChange(data.WishGold());
  OnTurnFreeChange(data.TurnFreeNum());
  OnRateNumChange(data.TurnSum());
  subTime_ = engine().routines().InvokeRepeating(
      *panelTransform, [this] { SubTime(); }, 0, 1);
  // The time spent away is settled before the timer is read, so the label starts from the
  // caught-up value.
  FreeSpinTimer::CatchUp(data, FreeSpinTimer::SecondsAway());
  OnTimeChange(data.TurnTimer());
  foundation::ports::Analytics::Get().UiOpen("TurnPanel");
}

void TurnPanel::OpenAnimation() {
  OnShowing();
  node().SetAsLastSibling();
  if (BG) {
    // The body starts one panel width to the left and slides to x = 0; its y is kept. It is moved
    // before the canvas group is switched on, or it could show in place first.
    const float width = panelTransform->rect().size().x;
    BG->rect().SetAnchoredPosition({-width, BG->rect().anchoredPosition().y});
  }
  if (canvasGroup) foundation::Helper::SetActive(*canvasGroup, true);
  if (!BG) {
    OnShowed();
    return;
  }
  engine().tweens().AnchorPosX(*BG, 0, kSlideSeconds).OnComplete([this] { OnShowed(); });
}

void TurnPanel::CloseAnimation() {
  // A second close during the slide would start another tween and run OnClosed and the destroy
  // twice.
  if (closing_) return;
  closing_ = true;
  OnClosing();
  auto finish = [this] {
    if (canvasGroup) foundation::Helper::SetActive(*canvasGroup, false);
    // OnClosed needs the panel alive, so the destroy comes last.
    OnClosed();
    DestroyThisPanelObj();
  };
  if (!BG) {
    finish();
    return;
  }
  engine().tweens().AnchorPosX(*BG, -panelTransform->rect().size().x, kSlideSeconds).OnComplete(finish);
}

void TurnPanel::OnClosed() {
  foundation::ports::Adverts::Get().ShowInterstitial();
}

void TurnPanel::OnDestroy() {
  using foundation::EventCenter;
  using foundation::EventType;
  EventCenter::RemoveListener(EventType::GoldChange, this, &TurnPanel::OnGoldChange);
  EventCenter::RemoveListener(EventType::TurnTimer, this, &TurnPanel::OnTimeChange);
  EventCenter::RemoveListener(EventType::TurnFreeNum, this, &TurnPanel::OnTurnFreeChange);
  EventCenter::RemoveListener(EventType::RateNum, this, &TurnPanel::OnRateNumChange);
  // The leaving time is written here and not in OnClosed, so it is also kept when the scene goes
  // down without a close.
  Progress().SetLastTime(std::to_string(foundation::ToBinary(foundation::Now())));
}

// The free spin is only taken in TurnCallBack, so until the wheel stops the count still looks
// unspent. The turning() test, together with the disabled pointer button, keeps a second click
// from starting another spin on the same count. A missing Plate passes this test and is caught in
// ToTurn.
void TurnPanel::OnClickGo() {
  if (tableProblem_) {
    platform::Log::Error("Wheel: no spin, table " + std::string(kTable) + ": " + *tableProblem_);
    return;
  }
  if (Plate::_instance && Plate::_instance->turning()) return;
  if (Progress().TurnFreeNum() <= 0) {
    foundation::PanelController::Instance().Open(foundation::Toast::kName,
                                                 {foundation::ToastType::LangID, kNoSpinToastId});
    return;
  }
  ToTurn();
}

void TurnPanel::ToTurn() {
  Plate* plate = Plate::_instance;
  if (!platform::Verify(plate != nullptr, "Wheel: the layout has no Plate on BG/Plate")) return;
  // Range leaves out its end, so AllWeight + 1 makes AllWeight a possible roll. If key 0 weighs
  // 10, key 1 weighs 20 and the rest 0, rolls 1 … 9 give key 0, rolls 10 … 29 give key 1, and 30
  // wraps to 0 and gives key 0: 10 and 20 rolls out of 30.
  const int ran = WheelRandom::Range(1, AllWeight + 1);
  // The result is settled before the wheel moves. When the rare is due the roll is ignored; the
  // counter is only read here and moves on in TurnCallBack.
  index = LoadPity().RareDue() ? TurnDraw::kRareKey : TurnDraw::GetRandomID(TurnTableObject, ran);
  if (PointerButton) PointerButton->interactable = false;
  if (bright) {
    blink_ = engine().routines().InvokeRepeating(
        *panelTransform, [this] { bright->SetEnabled(!bright->enabled()); }, kBlinkSeconds, kBlinkSeconds);
  }
  // The plate is given key + 1, so the rare key 7 goes as 8.
  plate->ToTurn(index + 1, [this] { TurnCallBack(); });
}

// Pays the key that ToTurn left in index, so index must not change while the wheel turns. The
// reward is stored first, then the spin is taken and the pity advanced, and last the button is
// freed for the next spin.
void TurnPanel::TurnCallBack() {
  foundation::GameData& data = Progress();
  data.SetCollectItem(1, false);
  const foundation::TurnTable& segment = TurnTableObject.At(index);
  switch (segment.type) {
    case foundation::TurnType::Gold:
      // The sum stops at the int limit instead of overflowing.
      data.SetWishGold(platform::SaturatingAdd(data.WishGold(), segment.param));
      OpenTurnReward(segment.param, "", segment.pic);
      break;
    case foundation::TurnType::Common:
      OnDressItem();
      break;
    case foundation::TurnType::Wish:
      data.SetWishFreeNum(platform::SaturatingAdd(data.WishFreeNum(), segment.param));
      OpenTurnReward(0, foundation::LanguageManager::Instance().Text(kWishTicketsId), segment.pic);
      break;
    case foundation::TurnType::Rare:
      OnWishRareItem();
      break;
  }
  data.SetTurnFreeNum(data.TurnFreeNum() - 1);
  TurnPity pity = LoadPity();
  // The pity advances after a rolled and a forced result alike. On the fallback values the gap
  // between forced rares starts at 10 spins and grows in steps of 5 to at most 10 + 20 = 30.
  pity.AfterSpin({foundation::GlobalIntOr("wheelsuitbasis", 10), foundation::GlobalIntOr("wheelsuitadd", 5), foundation::GlobalIntOr("wheelsuitmax", 20)});
  StorePity(pity);
  if (PointerButton) PointerButton->interactable = true;
  StopBlinking();
}

// A Common segment pays a flat 50 gold with its own picture and text; the param and pic of its row
// are not used.
void TurnPanel::OnDressItem() {
  foundation::GameData& data = Progress();
  data.SetWishGold(platform::SaturatingAdd(data.WishGold(), kDressGold));
  OpenTurnReward(kDressGold, foundation::LanguageManager::Instance().Text(kDressGoldId), "金币1");
}

// Picks evenly among the listed suits not yet owned, so an owned suit does not come again: with
// three left, each has a chance of 1 in 3.
void TurnPanel::OnWishRareItem() {
  std::vector<int> candidates;
  for (int id : foundation::GlobalIdList("turntablereward"))
    if (!foundation::IsBookSuitOwned(id)) candidates.push_back(id);
  // With nothing left to win the segment pays 300 gold, so a forced rare still gives something. An
  // empty id list ends here too, which keeps the index below from reading an empty vector.
  if (candidates.empty()) {
    foundation::GameData& data = Progress();
    data.SetWishGold(platform::SaturatingAdd(data.WishGold(), kNoSuitGold));
    OpenTurnReward(kNoSuitGold, foundation::LanguageManager::Instance().Text(kAllSuitsOwnedId), "金币3");
    return;
  }
  const int suit = candidates[WheelRandom::Range(0, int(candidates.size()))];
  foundation::GrantBookSuit(suit);
  foundation::RewardInfo info;
  info.showImage = foundation::SheetSprite("bookSuit", std::to_string(suit));
  info.RewardID = suit;
  foundation::PanelController::Instance().Open("BookRewardSuitPanel", {info});
}

// TurnRewardPanel shows the amount only for num above 0 and the text only when des is not empty.
// Gold segments therefore send an amount and no text, tickets send 0 and a text, and the
// replacement payouts send both.
void TurnPanel::OpenTurnReward(int num, std::string des, const std::string& sprite) {
  foundation::TurnRewardType reward;
  reward.num = num;
  reward.des = std::move(des);
  reward.sprite = foundation::SheetSprite(TurnItem::kSheet, sprite);
  foundation::PanelController::Instance().Open("TurnRewardPanel", {reward});
}

void TurnPanel::StopBlinking() {
  blink_.Stop();
  // The routine may stop on the dark half of a blink, so the light is put back on.
  if (bright) bright->SetEnabled(true);
}

void TurnPanel::OnClickAdsButton() {
  // The reward may come after this screen has closed: it needs nothing of it.
  foundation::ports::Adverts::Get().ShowRewarded([] {
    foundation::GameData& data = Progress();
    data.SetTurnFreeNum(platform::SaturatingAdd(data.TurnFreeNum(), kAdsSpins));
  });
}

void TurnPanel::OnClickOdds() {
  // The same RareDue test as in ToTurn, so the list shows the rare as sure exactly when the next
  // spin would force it.
  const std::vector<double> chances = TurnDraw::Chances(TurnTableObject, LoadPity().RareDue());
  std::vector<foundation::OddsEntry> entries;
  // Goes by key and not by row, since chances holds one entry for each key 0 … 7.
  for (int key = 0; key < TurnDraw::kSegments; ++key) {
    const foundation::TurnTable* segment = TurnTableObject.Find(key);
    if (!segment) continue;
    foundation::OddsEntry entry;
    entry.picture = foundation::SheetSprite(TurnItem::kSheet, segment->pic);
    // Gold takes a text of its own here, because Label would give the bare amount.
    entry.name = segment->type == foundation::TurnType::Gold ? FormatText(kOddsGoldId, std::to_string(segment->param))
                                                             : TurnItem::Label(*segment);
    entry.chance = chances[key];
    entries.push_back(std::move(entry));
  }
  foundation::PanelController::Instance().Open("OddsPanel", {kOddsTitleId, entries});
}

void TurnPanel::SubTime() { FreeSpinTimer::SubTime(Progress()); }

void TurnPanel::OnGoldChange(int gold) {
  if (goldText) goldText->SetText(std::to_string(gold));
}

void TurnPanel::OnTimeChange(std::string time) {
  if (!FreeTimer) return;
  // True from kMaxFree upwards, not just at it: an advert can lift the count past the cap of six,
  // as in 5 + 3 = 8, and the label must still read as full. At 5 the countdown shows.
  if (Progress().TurnFreeNum() > FreeSpinTimer::kMaxFree - 1) {
    FreeTimer->SetText(foundation::LanguageManager::Instance().Text(kTimerFullId));
    return;
  }
  // A stored time that cannot be parsed shows as dashes instead of a wrong countdown.
  std::optional<foundation::DateTime> parsed = foundation::ParseDateText(time);
  FreeTimer->SetText(FormatText(kTimerId, parsed ? FreeSpinTimer::MinutesSeconds(*parsed) : "--:--"));
}

void TurnPanel::OnTurnFreeChange(int free) {
  if (FreeNumText) FreeNumText->SetText(foundation::AmountText(free));
  // "Full" or the countdown follows the count at once, not at the next tick.
  OnTimeChange(Progress().TurnTimer());
}

// The label counts the spins to the forced rare from the pity counter itself;
// the value sent (TurnSum) drifts from it.
void TurnPanel::OnRateNumChange(int) {
  if (!RateText) return;
  foundation::GameData& data = Progress();
  if (data.IsFirstTurnGame()) {
    RateText->SetText(foundation::LanguageManager::Instance().Text(kFirstRateId));
    return;
  }
  // The forced spin itself is counted: a rate sum of 4 reads 5, and 0 reads 1.
  RateText->SetText(FormatText(kRateId, std::to_string(LoadPity().SpinsToRare())));
}

TurnPity TurnPanel::LoadPity() {
  foundation::GameData& data = Progress();
  // Filled by position in TurnPity's field order; the three ints would swap without an error if
  // that order changed.
  return {data.TurnRateSum(), data.MaxTurnRateSum(), data.TurnSum(), data.IsFirstTurnGame()};
}

void TurnPanel::StorePity(const TurnPity& pity) {
  foundation::GameData& data = Progress();
  // The flag must be stored before TurnSum as well, since OnRateNumChange reads it first to choose
  // its text.
  data.SetIsFirstTurnGame(pity.IsFirstTurnGame);
  data.SetMaxTurnRateSum(pity.MaxTurnRateSum);
  // The rate label reads the rate sum when TurnSum's change is sent.
  data.SetTurnRateSum(pity.TurnRateSum);
  data.SetTurnSum(pity.TurnSum);
}

}  // namespace wheelwish
