/*
 * Shows the daily word collection: goal rows that give letters, and a row of letters that can be
 * exchanged for a reward once complete. Claim settles a row and lights the letter it won;
 * RewardSuit composes the word and opens the window for what it gave. The outcomes come from
 * ClaimGoal, ComposeWord and HeldLetters, and the panel only displays them. Both actions call
 * StartNewDay first, because the window can outlive the day its rows were built for.
 */
#include "daily/CollectTextPanel.h"

#include "daily/CollectItem.h"
#include "daily/WordCollection.h"
#include "foundation/loading/Assets.h"
#include "foundation/localization/LanguageManager.h"
#include "foundation/panels/PanelController.h"
#include "foundation/panels/ToastType.h"
#include "foundation/ports/Analytics.h"
#include "foundation/progress/WordCollectionDay.h"
#include "foundation/rewards/RewardInfo.h"
#include "foundation/rewards/TurnRewardType.h"
#include "foundation/tables/CommonData.h"
#include "platform/scene/CanvasGroup.h"
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"

namespace daily {

using foundation::CommonData;
using foundation::PanelController;

namespace {

constexpr float kWaitingAlpha = 0.45f;

}  // namespace

CollectTextPanel::CollectTextPanel() = default;
CollectTextPanel::~CollectTextPanel() = default;

void CollectTextPanel::OnInit() {
  PanelPath = kName;
  cacheType = foundation::CacheType::RealTime;
  panelOrder = foundation::PanelOrder::CanvasWindows;
}

void CollectTextPanel::Inited() {
  // Comes before the rows and letters are built, so they start from today's state and not
  // yesterday's.
  foundation::ResetWordCollectionIfNewDay();
  InitPopup();
  Wire("BG/Details", [] { PanelController::Instance().Open("DetailsPanel"); });
  ItemTarget = FindNode("BG/Scroll View/Viewport/Content");
  BuildRows();

  // The bound leaves out the group's last child: of six children, 0 to 4 become letters. Writing
  // it as i + 1 also copes with an empty group, where an unsigned count minus 1 would wrap around.
  // A child without an "Image" adds a null, which keeps the later indexes in line with the letter
  // numbers.
  if (platform::Node* group = FindNode("BG/QuilletGroup"))
    for (std::size_t i = 0; i + 1 < group->childCount(); ++i) wordGroup.push_back(group->child(i)->Find("Image"));
  CompoundButton = FindNode("BG/QuilletGroup/Compound");
  Wire("BG/QuilletGroup/Compound", [this] { RewardSuit(); });
  auto& language = foundation::LanguageManager::Instance();
  SetText("BG/QuilletGroup/Compound/Text", language.Text(kCompoundText));
  const bool chinese = language.IsChinese();
  if (platform::Node* cn = FindNode("BG/titlecn")) cn->SetActive(chinese);
  if (platform::Node* en = FindNode("BG/titleen")) en->SetActive(!chinese);
  ShowLetters();
  foundation::ports::Analytics::Get().UiOpen(kName);
}

void CollectTextPanel::BuildRows() {
  // The items go first, as they hold bare pointers to the row nodes destroyed below.
  items.clear();
  if (!ItemTarget) return;
  // Old rows go at the end of the frame; unnamed, no path finds them meanwhile.
  for (std::size_t i = 0; i < ItemTarget->childCount(); ++i) {
    // Since the removal waits for the end of the frame, the child indexes do not shift during this
    // loop.
    ItemTarget->child(i)->SetName("");
    ItemTarget->child(i)->Destroy();
  }
  const auto& goals = CommonData::Instance().CollectTextTable;
  for (int key = 0; key < int(goals.size()); ++key) {
    const foundation::CollectTable* goal = goals.Find(key);
    // A gap in the keys gives no row; the other rows still carry their own key as name.
    if (!goal) continue;
    platform::Node* row = foundation::InstantiateTemplate(kCollectItemObject, *ItemTarget);
    if (!row) return;
    row->SetName(std::to_string(key));
    items[key] = std::make_unique<CollectItem>(*row, *goal, *this);
  }
}

void CollectTextPanel::ShowLetters() {
  // Everything is hidden first, so letters no longer held go dark; the loop after it lights those
  // still held.
  for (platform::Node* letter : wordGroup)
    if (letter) letter->SetActive(false);
  for (int index : HeldLetters())
    if (index < int(wordGroup.size()) && wordGroup[std::size_t(index)]) wordGroup[std::size_t(index)]->SetActive(true);
  CheckCompound();
}

bool CollectTextPanel::StartNewDay() {
  // True means the day changed and the window was rebuilt, so the caller has to drop the action it
  // was about to take.
  if (!foundation::ResetWordCollectionIfNewDay()) return false;
  BuildRows();
  ShowLetters();
  return true;
}

// On a new day BuildRows deletes the rows, item among them. Nothing may use item after that early
// return, and the caller must not touch it once this method is back.
void CollectTextPanel::Claim(CollectItem& item) {
  // The window may have stayed open past midnight: yesterday's goals are gone.
  if (StartNewDay()) return;
  GoalClaim claim = ClaimGoal(item.m_table);
  switch (claim.outcome) {
    case ClaimOutcome::Letter:
      item.AfterClaim();
      Word(claim.letter);
      PanelController::Instance().Open("WordRewardPanel", {claim.letter});
      break;
    // The row is left as it is; the player is only told to make the word first.
    case ClaimOutcome::WordFull:
      PanelController::Instance().Open("Toast", {foundation::ToastType::LangID, kMakeWordFirstText});
      break;
    case ClaimOutcome::NotClaimable:
      // The row's button did not match the stored state, so the row reads it again.
      item.Refresh();
      break;
  }
}

void CollectTextPanel::Word(int index) {
  // An index outside the letter row lights nothing, but the button is still checked.
  if (index >= 0 && index < int(wordGroup.size()) && wordGroup[std::size_t(index)])
    wordGroup[std::size_t(index)]->SetActive(true);
  CheckCompound();
}

void CollectTextPanel::CheckCompound() {
  // Starts false for an empty group, which would otherwise count as a complete word. A missing
  // letter image also keeps the word incomplete.
  bool all = !wordGroup.empty();
  // Completeness is read from the images and not from the stored letters, so callers have to
  // update the images before calling this.
  for (platform::Node* letter : wordGroup) all = all && letter && letter->activeSelf();
  if (auto* button = CompoundButton ? CompoundButton->Get<platform::ui::Button>() : nullptr) button->interactable = all;
  // Faded until the word is complete.
  if (auto* look = CompoundButton ? CompoundButton->Get<platform::CanvasGroup>() : nullptr) look->alpha = all ? 1.0f : kWaitingAlpha;
}

void CollectTextPanel::RewardSuit() {
  if (StartNewDay()) return;
  std::optional<WordReward> reward = ComposeWord();
  // No reward means the word could not be composed: no window opens and the letters stay as shown.
  if (!reward) return;
  auto& language = foundation::LanguageManager::Instance();
  // A suitId of 0 stands for gold, kWordGold of it. Any other value is the suit won, and also
  // names its sprite in "bookSuit".
  if (reward->suitId == 0) {
    foundation::TurnRewardType gold;
    gold.num = kWordGold;
    gold.des = language.Text(kGoldText);
    gold.sprite = foundation::SheetSprite("dicecommon", "金币3");
    PanelController::Instance().Open("TurnRewardPanel", {gold});
  } else {
    // No callBack is set, so BookRewardSuitPanel shows a plain announcement with its advert button
    // hidden.
    foundation::RewardInfo suit;
    suit.showImage = foundation::SheetSprite("bookSuit", std::to_string(reward->suitId));
    suit.adsText = "rwd_collecttext";
    suit.isShowAds = false;
    suit.RewardID = reward->suitId;
    PanelController::Instance().Open("BookRewardSuitPanel", {suit});
  }
  // Composing can change which letters are held, so the images and the button are brought up to
  // date from HeldLetters.
  ShowLetters();
}

}  // namespace daily
