/*
 * Runs the wish screen: paging through the suits of two weeks and drawing items by ticket, advert
 * or gold. OnInit settles the weeks and fills the draw lists in WishCache, and Inited binds the
 * nodes and paints the first suit. Each draw goes through Grant, which stores the item and takes
 * it off its list, then CheckSuitAll looks for completed suits and UpdateText brings the buttons
 * in line. The odds list reads the same lists as the draws, and OnDestroy empties them.
 */
#include "wheelwish/WishPanel.h"

#include <algorithm>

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
#include "foundation/store/ConstClass.h"
#include "foundation/store/PrefsData.h"
#include "foundation/tables/CommonData.h"
#include "foundation/tables/GlobalParams.h"
#include "platform/Engine.h"
#include "platform/core/Log.h"
#include "platform/scene/CanvasGroup.h"
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "wheelwish/Captions.h"
#include "wheelwish/WheelRandom.h"
#include "wheelwish/WishCache.h"
#include "wheelwish/WishCalendar.h"
#include "platform/core/SaturatingAdd.h"
#include "foundation/localization/TextFormat.h"

namespace wheelwish {

namespace {

foundation::CommonData& Data() { return foundation::CommonData::Instance(); }
foundation::GameData& Progress() { return foundation::PlayerProgress::Instance().GameData(); }
WishCache& Wishes() { return WishCache::Instance(); }
const std::string& Text(int id) { return foundation::LanguageManager::Instance().Text(id); }

}  // namespace

void WishPanel::OnInit() {
  PanelPath = "WishPanel";
  panelOrder = foundation::PanelOrder::CanvasWindows;
  week1 = foundation::GlobalIdList("wishweek1suit");
  week2 = foundation::GlobalIdList("wishweek2suit");
  // Copies from week1 and week2, so both must be read first; tapWeek in turn starts from its
  // result.
  ChooseWeeks();
  tapWeek = currentWeek;
  WishCache& wishes = Wishes();
  // The won items go into the map before the lists are built: CurrentLists leaves out what it
  // finds there, so the other order could put stored wins back into the draw.
  for (int id : Progress().GetWishItem()) wishes.UnLockWishDict.emplace(id, true);
  WishLists lists = WishDraw::CurrentLists(Data().WishItemTable, weekIndex, wishes.UnLockWishDict);
  wishes.CurrentWishItemList = std::move(lists.common);
  wishes.CurrentRareWishItemList = std::move(lists.rare);
  foundation::EventCenter::AddListener(foundation::EventType::GoldChange, this, &WishPanel::OnGoldChange);
}

// Index 2 puts week2 on and week1 next, index 1 the reverse. It is settled once per opening, so a
// screen left open across the change of week keeps its lists.
void WishPanel::ChooseWeeks() {
  weekIndex = WishDraw::WeekIndex(WishCalendar::DaysSinceWeekStart());
  currentWeek = weekIndex == 2 ? week2 : week1;
  nextWeek = weekIndex == 2 ? week1 : week2;
}

void WishPanel::Inited() {
  BG = Find<platform::ui::Image>("BG");
  ThisWeekC = FindNode("BG/ThisWeekC");
  ThisWeekO = FindNode("BG/ThisWeekO");
  NextWeekO = FindNode("BG/NextWeekO");
  NextWeekC = FindNode("BG/NextWeekC");
  ButtonGroup = FindNode("BG/ButtonGroup");
  FreeWishButton = FindNode("BG/ButtonGroup/FreeWish");
  FreeAdsWishButton = FindNode("BG/ButtonGroup/FreeAdsWish");
  GoldWishButton = FindNode("BG/ButtonGroup/GoldWish");
  CloseButton = FindNode("BG/ButtonGroup/FreeAdsWish/CloseButton");
  Left = Find<platform::ui::Button>("BG/Left");
  Right = Find<platform::ui::Button>("BG/Right");
  suitName = Find<platform::ui::Text>("BG/SuitName/Text");
  goldText = Find<platform::ui::Text>("BG/Gold/Text");
  FreeWishNumText = Find<platform::ui::Text>("BG/ButtonGroup/FreeWish/Text");
  FreeAdsNumText = Find<platform::ui::Text>("BG/ButtonGroup/FreeAdsWish/Text");

  Wire("BG/ThisWeekC", [this] { OnClickWeekButton(true); });
  Wire("BG/NextWeekC", [this] { OnClickWeekButton(false); });
  Wire("BG/Close", [this] { Close(); });
  Wire("BG/DetailsButton", [this] { OpenDetails(); });
  Wire("BG/Odds", [this] { OnClickOdds(); });
  Wire("BG/Left", [this] { OnClickPageButton(-1); });
  Wire("BG/Right", [this] { OnClickPageButton(1); });
  // Both buttons share one handler, which chooses ticket or advert by the stored counts and not by
  // the button pressed.
  Wire("BG/ButtonGroup/FreeWish", [this] { OnClickFreeButton(); });
  Wire("BG/ButtonGroup/FreeAdsWish", [this] { OnClickFreeButton(); });
  Wire("BG/ButtonGroup/GoldWish", [this] { OnClickGoldButton(); });

  SetText("BG/title/Text", Text(kTitleId));
  for (const char* tab : {"BG/ThisWeekC/Text", "BG/ThisWeekO/Text"}) SetText(tab, Text(kThisWeekId));
  for (const char* tab : {"BG/NextWeekC/Text", "BG/NextWeekO/Text"}) SetText(tab, Text(kNextWeekId));
  SetText("BG/ButtonGroup/FreeAdsWish/CloseButton/Text", Text(kAdsUsedId));
  SetText("BG/ButtonGroup/GoldWish/Text", Text(kGoldWishId));
  SetText("BG/ButtonGroup/GoldWish/Price/Text", foundation::AmountText(foundation::GlobalIntOr("wishcostcoin", 200)));
  SetText("BG/Odds/Text", Text(kOddsCaptionId));
  SetText("BG/DetailsButton/Text", Text(kDetailsCaptionId));
  OnGoldChange(Progress().WishGold());
  index = 0;
  ShowSuit();
  // The reset can add tickets and adverts, so it runs before UpdateText paints the counts.
  WishCalendar::DailyReset(Progress());
  UpdateText();
  foundation::ports::Analytics::Get().UiOpen("WishPanel");
}

void WishPanel::OpenAnimation() {
  OnShowing();
  node().SetAsLastSibling();
  platform::Node* body = FindNode("BG");
  // Shrunk before the canvas group is switched on, or the body could show at full size before it
  // grows.
  if (body) body->rect().SetLocalScale(platform::Vec3{0.3f, 0.1f, 0});
  if (canvasGroup) foundation::Helper::SetActive(*canvasGroup, true);
  if (!body) {
    OnShowed();
    return;
  }
  engine().tweens().Scale(*body, 1.0f, 0.3f).SetEase(platform::tween::Ease::OutBack).OnComplete([this] { OnShowed(); });
}

void WishPanel::CloseAnimation() {
  // Lets only the first close through; a second during the tween would destroy the panel twice.
  if (closing_) return;
  closing_ = true;
  OnClosing();
  auto finish = [this] {
    if (canvasGroup) foundation::Helper::SetActive(*canvasGroup, false);
    OnClosed();
    DestroyThisPanelObj();
  };
  platform::Node* body = FindNode("BG");
  if (!body) {
    finish();
    return;
  }
  engine().tweens().Scale(*body, 0.0f, 0.2f).SetEase(platform::tween::Ease::InBack).OnComplete(finish);
}

void WishPanel::OnClosed() {
  foundation::ports::Adverts::Get().ShowInterstitial();
}

void WishPanel::OnDestroy() {
  // Only the draw lists are dropped. The won map stays for the run, and the emplace in OnInit
  // passes over ids it already holds.
  Wishes().CurrentWishItemList.clear();
  Wishes().CurrentRareWishItemList.clear();
  foundation::EventCenter::RemoveListener(foundation::EventType::GoldChange, this, &WishPanel::OnGoldChange);
}

void WishPanel::SetInteractable(platform::Node* button, bool on) {
  if (auto* b = button ? button->Get<platform::ui::Button>() : nullptr) b->interactable = on;
}

void WishPanel::OnClickWeekButton(bool thisWeek) {
  // Of the two nodes of a tab one shows at a time: the O node on the chosen tab, the C node, which
  // takes the clicks, on the other.
  if (ThisWeekO) ThisWeekO->SetActive(thisWeek);
  if (NextWeekC) NextWeekC->SetActive(thisWeek);
  if (ThisWeekC) ThisWeekC->SetActive(!thisWeek);
  if (NextWeekO) NextWeekO->SetActive(!thisWeek);
  tapWeek = thisWeek ? currentWeek : nextWeek;
  // Back to the first page, since the other week's list may be shorter than the old position.
  index = 0;
  // Next week's suits can only be looked at: the draw lists hold this week's items, so the wish
  // buttons go away with the tab.
  if (ButtonGroup) ButtonGroup->SetActive(thisWeek);
  ShowSuit();
}

void WishPanel::OnClickPageButton(int dir) {
  const int j = index + dir;
  // A step off either end is ignored and the page stays.
  if (j < 0 || j >= int(tapWeek.size())) return;
  index = j;
  ShowSuit();
}

// The page buttons follow the position, so no page leads off the list.
void WishPanel::ShowSuit() {
  const int n = int(tapWeek.size());
  if (Left) Left->interactable = index > 0;
  if (Right) Right->interactable = index + 1 < n;
  // With an empty list n is 0: both page buttons are already off, and the picture and name stay as
  // they were.
  if (index < 0 || index >= n) return;
  const int suit = tapWeek[index];
  if (BG) BG->SetSprite(foundation::SheetSprite(weekBg, std::to_string(suit)));
  const foundation::WishSuitTable* record = Data().WishSuitTable.Find(suit);
  // An id without a row still gets its background; only the name is left blank.
  if (!record) platform::Log::Error("wishrewards: no suit " + std::to_string(suit));
  if (suitName) suitName->SetText(record ? Text(record->name) : std::string());
}

void WishPanel::UpdateText() {
  foundation::GameData& data = Progress();
  const int free = data.WishFreeNum();
  const int ads = data.WishAdsNum();
  const bool commonLeft = !Wishes().CurrentWishItemList.empty();
  const bool anyLeft = commonLeft || !Wishes().CurrentRareWishItemList.empty();
  // Tickets go before adverts: while one is left its button takes the advert button's place, and
  // the gold button moves to the spot that fits.
  const bool useFree = free > 0;
  if (FreeWishButton) FreeWishButton->SetActive(useFree);
  if (FreeAdsWishButton) FreeAdsWishButton->SetActive(!useFree);
  if (GoldWishButton) GoldWishButton->rect().SetAnchoredPosition(useFree ? kGoldBesideFree : kGoldWithAdvert);
  // Free and advert wishes draw only common items.
  SetInteractable(FreeWishButton, commonLeft);
  SetInteractable(FreeAdsWishButton, commonLeft && ads > 0);
  if (CloseButton) CloseButton->SetActive(ads <= 0);
  // Gold can draw from either list, so its button stays on until both are empty. The price is not
  // checked here but on the click, which answers with a toast.
  SetInteractable(GoldWishButton, anyLeft);
  if (FreeAdsNumText)
    FreeAdsNumText->SetText(ads <= 0 ? Text(kAdsUsedId) : Text(kAdsWishId) + " " + foundation::AmountText(ads));
  // The count is added only from 2 upwards; a single ticket shows the bare caption.
  if (FreeWishNumText)
    FreeWishNumText->SetText(free > 1 ? Text(kFreeWishId) + " " + foundation::AmountText(free) : Text(kFreeWishId));
}

void WishPanel::OnClickFreeButton() {
  foundation::GameData& data = Progress();
  // Tested before a ticket or an advert is spent, because the ticket branch does not look at what
  // Wish returns.
  if (Wishes().CurrentWishItemList.empty()) return;
  if (data.WishFreeNum() > 0) {
    // Using a ticket, wherever it came from, clears the day flag. DailyReset reads that on the
    // next new day to decide whether to top the tickets up.
    if (data.WishFreeDayNum() > 0) data.SetWishFreeDayNum(0);
    Wish();
    data.SetWishFreeNum(data.WishFreeNum() - 1);
  } else if (data.WishAdsNum() > 0) {
    // The advert may end after this screen has closed; then the wish waits
    // as a ticket.
    platform::ComponentRef<WishPanel> self = node().GetRef<WishPanel>();
    foundation::ports::Adverts::Get().ShowRewarded([self] {
      if (WishPanel* panel = self.get()) {
        panel->AdsCallBack();
        return;
      }
      foundation::GameData& progress = Progress();
      // The count is read again because it may have changed while the advert ran; with none left,
      // nothing is given.
      if (progress.WishAdsNum() <= 0) return;
      progress.SetWishAdsNum(progress.WishAdsNum() - 1);
      progress.SetWishFreeNum(platform::SaturatingAdd(progress.WishFreeNum(), 1));
      platform::Log::Info("Wish: the advert ended after the wish screen closed; a wish ticket is kept instead");
    });
  }
  UpdateText();
}

void WishPanel::AdsCallBack() {
  foundation::GameData& data = Progress();
  if (data.WishAdsNum() <= 0) return;
  data.SetWishAdsNum(data.WishAdsNum() - 1);
  // If the last common item went while the advert was running, the advert wish turns into a ticket
  // instead of being lost.
  if (!Wish()) data.SetWishFreeNum(platform::SaturatingAdd(data.WishFreeNum(), 1));
  UpdateText();
}

// Draws one common item, each equally likely, or returns false and changes nothing when none is
// left. It takes no ticket or advert: the callers keep those counts.
bool WishPanel::Wish() {
  std::vector<foundation::WishItemTable>& list = Wishes().CurrentWishItemList;
  if (list.empty()) return false;
  Grant(list, std::size_t(WheelRandom::Range(0, int(list.size()))), kCommonKind);
  Progress().SetCollectItem(2, false);
  CheckSuitAll();
  return true;
}

void WishPanel::Grant(std::vector<foundation::WishItemTable>& list, std::size_t at, int kind) {
  // A copy, because the erase below would leave a reference pointing at the next item or past the
  // end.
  const foundation::WishItemTable item = list[at];
  // The store, the won map and the draw list must change together: left on the list, the item
  // could be drawn again, and missing from the map, it would keep its cover in the details. The
  // index at has to lie inside the list.
  Progress().SetWishItem(item.ID);
  Wishes().UnLockWishDict[item.ID] = true;
  list.erase(list.begin() + std::ptrdiff_t(at));
  foundation::PanelController::Instance().Open("WishRewardPanel", {int(item.BigEquipTypeID), item.ID, 0, kind});
}

void WishPanel::OnClickGoldButton() {
  foundation::GameData& data = Progress();
  const int price = foundation::GlobalIntOr("wishcostcoin", 200);
  if (data.WishGold() < price) {
    foundation::PanelController::Instance().Open(foundation::Toast::kName,
                                                 {foundation::ToastType::LangID, kNoGoldToastId});
    return;
  }
  std::vector<foundation::WishItemTable>& common = Wishes().CurrentWishItemList;
  std::vector<foundation::WishItemTable>& rare = Wishes().CurrentRareWishItemList;
  // With seniorwishcommon at 30, rolls 1 … 30 go to the rare list and 31 … 100 to the common one;
  // if the chosen list is empty, the other takes its place.
  const int b = WheelRandom::Range(WishDraw::kRollMin, WishDraw::kRollEnd);
  const WishDraw::List pick = WishDraw::GoldList(b, foundation::GlobalIntOr("seniorwishcommon", 30), common.size(), rare.size());
  // Both lists are empty, so it leaves before any gold is taken.
  if (pick == WishDraw::List::None) return;
  // Charged before the reward window opens, so it shows the gold left.
  data.SetWishGold(data.WishGold() - price);
  std::vector<foundation::WishItemTable>& list = pick == WishDraw::List::Rare ? rare : common;
  Grant(list, std::size_t(WheelRandom::Range(0, int(list.size()))),
        pick == WishDraw::List::Rare ? kRareKind : kCommonKind);
  data.SetCollectItem(2, false);
  CheckSuitAll();
  UpdateText();
}

// Looks through every suit after each grant, since the new item may complete one from any week.
// The stored flag for each suit makes it count once in SuitUnlockNum, however often this runs.
void WishPanel::CheckSuitAll() {
  foundation::CommonData& data = Data();
  foundation::PrefsData& prefs = foundation::PrefsData::Instance();
  bool completed = false;
  for (const auto& [k, suit] : data.WishSuitTable) {
    const auto& ids = suit.group.suitId;
    // Also true for a suit that lists no items.
    const bool all = std::all_of(ids.begin(), ids.end(), [&](int id) { return Wishes().UnLockWishDict.contains(id); });
    const std::string key = std::string(foundation::ConstClass::WishSuitIsUnlock) + std::to_string(k);
    if (!all || prefs.GetInt(key, 0) == 1) continue;
    prefs.SetInt(key, 1);
    Progress().SetSuitUnlockNum(platform::SaturatingAdd(Progress().SuitUnlockNum(), 1));
    completed = true;
  }
  // Sent once after the loop, when all flags and counts are stored, even if one item completed
  // several suits.
  if (completed) foundation::EventCenter::Broadcast(foundation::EventType::RewardsChanged);
}

void WishPanel::OpenDetails() {
  const bool thisWeek = tapWeek == currentWeek;
  foundation::PanelController::Instance().Open("WishDetailsPanel", {tapWeek, thisWeek ? kThisWeekId : kNextWeekId});
}

// Gives the name of the first suit that holds the item, or the id as text when no suit does, so an
// odds line is not left without a name.
std::string WishPanel::SuitNameOf(int itemId) const {
  for (const auto& [k, suit] : Data().WishSuitTable) {
    const auto& ids = suit.group.suitId;
    if (std::find(ids.begin(), ids.end(), itemId) != ids.end()) return Text(suit.name);
  }
  return std::to_string(itemId);
}

std::string WishPanel::ItemNameOf(int itemId) const {
  const foundation::DressJsonObject* item = Data().DressTableData.Find(itemId);
  // A namelang of 0 means the item has no name of its own and goes by its suit's.
  return item && item->namelang != 0 ? Text(item->namelang) : SuitNameOf(itemId);
}

foundation::OddsEntry WishPanel::OddsLine(const foundation::WishItemTable& item, std::string name,
                                          double chance) const {
  foundation::OddsEntry entry;
  // Without a category the entry keeps an empty picture, but its name and chance are still listed.
  if (const foundation::PathJsonObject* path = Data().DressPath.Find(int(item.BigEquipTypeID)))
    entry.picture = foundation::SheetSprite(path->picName, std::to_string(item.ID));
  entry.name = std::move(name);
  entry.chance = chance;
  return entry;
}

void WishPanel::OnClickOdds() {
  const auto& common = Wishes().CurrentWishItemList;
  const auto& rare = Wishes().CurrentRareWishItemList;
  const int senior = foundation::GlobalIntOr("seniorwishcommon", 30);
  std::vector<foundation::OddsEntry> entries;
  // Common items are listed twice, here for a free or advert wish and below for gold. The division
  // is only reached when the list has items.
  for (const auto& item : common)
    entries.push_back(OddsLine(item, FormatText(kOddsFreeId, ItemNameOf(item.ID)), 1.0 / double(common.size())));
  // One gold wish shares its chance within each list. With senior at 30, 2 rare and 7 common
  // items, each rare has 0.30 / 2 = 0.15 and each common 0.70 / 7 = 0.10, which add up to 1.
  const double eachRare = WishDraw::GoldChanceEach(WishDraw::List::Rare, senior, common.size(), rare.size());
  const double eachCommon = WishDraw::GoldChanceEach(WishDraw::List::Common, senior, common.size(), rare.size());
  for (const auto& item : rare)
    entries.push_back(OddsLine(item, FormatText(kOddsGoldId, FormatText(kOddsRareId, ItemNameOf(item.ID))), eachRare));
  for (const auto& item : common)
    entries.push_back(OddsLine(item, FormatText(kOddsGoldId, ItemNameOf(item.ID)), eachCommon));
  foundation::PanelController::Instance().Open("OddsPanel", {kOddsTitleId, entries});
}

void WishPanel::OnGoldChange(int gold) {
  if (goldText) goldText->SetText(std::to_string(gold));
}

}  // namespace wheelwish
