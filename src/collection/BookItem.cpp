/*
 * Fills one suit cell of the book and carries out what its two buttons start. The kind worked out
 * at construction decides what the first button does: open another panel, or play a rewarded
 * advert. The advert route goes on by suit id alone, because the book may close meanwhile, then
 * counts the advert, pays gold or grants the suit, and opens a reward window after a delay.
 * Refresh brings stored ownership into the cell, moving it to the owned list.
 */
#include "collection/BookItem.h"

#include <initializer_list>

#include "collection/BookPanel.h"
#include "dressup/DressData.h"
#include "dressup/DressItem.h"
#include "dressup/DressItemMgr.h"
#include "dressup/DressRole.h"
#include "dressup/OwnedItems.h"
#include "foundation/loading/Assets.h"
#include "foundation/localization/LanguageManager.h"
#include "foundation/panels/DressOpenType.h"
#include "foundation/panels/PanelController.h"
#include "foundation/ports/Adverts.h"
#include "foundation/progress/GameData.h"
#include "foundation/progress/PlayerProgress.h"
#include "foundation/rewards/BookSuits.h"
#include "foundation/rewards/RewardInfo.h"
#include "foundation/startup/GameLanuch.h"
#include "foundation/store/ConstClass.h"
#include "foundation/store/PrefsData.h"
#include "foundation/tables/CommonData.h"
#include "foundation/tables/GlobalParams.h"
#include "platform/Engine.h"
#include "platform/core/Log.h"
#include "platform/routine/Wait.h"
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/core/SaturatingAdd.h"
#include "foundation/localization/TextFormat.h"

namespace collection {

using foundation::CommonData;
using foundation::PlayerProgress;
using foundation::PanelController;

namespace {

constexpr int kSigninProgressText = 10132, kSigninButtonText = 10133;
constexpr int kTaskText = 10146;
constexpr int kWishProgressText = 10174, kWishButtonText = 10191;
constexpr int kAdvertProgressText = 10053, kAdvertButtonText = 10034;
constexpr int kDressText = 10014;
constexpr int kAdvertsLeftText = 10207;
constexpr int kOneAdvertLeftText = 11142;
constexpr int kSigninDays = 7;

// The language text with "{0}", "{1}", … replaced by the values.
std::string Format(int id, std::initializer_list<int> values) {
  std::string text = foundation::LanguageManager::Instance().Text(id);
  int index = 0;
  for (int value : values) {
    // Values match marks by position: with {3, 7}, every "{0}" becomes 3 and every "{1}" becomes
    // 7. The search resumes at the inserted number, which contains no braces, so it cannot match
    // itself again. A mark absent from the text is passed over.
    const std::string mark = "{" + std::to_string(index++) + "}";
    for (auto at = text.find(mark); at != std::string::npos; at = text.find(mark, at))
      text.replace(at, mark.size(), std::to_string(value));
  }
  return text;
}

// A malformed global entry means no such suit rather than a broken book.
bool IsGlobalSuit(const char* key, int bookId) { return foundation::TryGlobalInt(key) == bookId; }


// Windows and the dress-in-suit sequence outlive the book: they run on the
// start-up object, which stays for the whole run.
void Later(double seconds, std::function<void()> call) {
  if (auto* host = foundation::GameLanuch::_instance) {
    host->engine().routines().Invoke(host->node(), std::move(call), seconds);
    return;
  }
  // With no start-up object to wait on, the call runs at once instead of being lost.
  call();
}

// The info is moved into the delayed call, so it survives the caller, whose locals are gone by the
// time the window opens.
void OpenRewardWindow(const char* name, foundation::RewardInfo info) {
  Later(BookItem::kWindowDelay, [name, info = std::move(info)] { PanelController::Instance().Open(name, {info}); });
}

platform::Routine DressInSuit(int bookId) {
  // The doll is cleared one frame before the suit goes on. DressRole::_instance is read only after
  // the wait, as it may have changed by then, and bookId is a by-value parameter, so the routine
  // keeps its own copy.
  dressup::DressItemMgr::Instance().ClearAll(false);
  co_await platform::NextFrame();
  if (dressup::DressRole::_instance) dressup::DressRole::_instance->CreateByBook(bookId);
}

}  // namespace

BookItem::BookItem(platform::Node& transform, const foundation::BookJsonObject& record, BookPanel& book)
    : m_table(record), transform_(transform.ref()), kind_(KindOf(record.ID)) {
  if (book.AlreadyTransform) ownedList_ = book.AlreadyTransform->ref();
  // Pressed like the book's other buttons; the press ends with the cell, so
  // a closed book runs nothing.
  auto OnTap = [&book](platform::Node* node, std::function<void()> action) {
    // A missing node, or one without a button, simply gets no action, and the rest of the cell is
    // still built.
    if (auto* button = node ? node->Get<platform::ui::Button>() : nullptr)
      book.OnClickEventForButton(*button, std::move(action));
  };
  if (platform::Node* cover = transform.Find("showImage"))
    if (auto* image = cover->Get<platform::ui::Image>())
      image->SetSprite(foundation::SheetSprite(BookPanel::kCoverSheet, std::to_string(record.ID)));
  platform::Node* buy = transform.Find("ToBuy");
  platform::Node* dress = transform.Find("OneDress");
  if (!buy || !dress) platform::Log::Warn("Book: suit cell " + std::to_string(record.ID) + " lacks ToBuy or OneDress");
  if (buy) BuyButton = buy->ref();
  if (dress) OneDress = dress->ref();
  // The dress action captures this copy rather than the cell, since OneDressFun closes the book
  // the cell belongs to.
  const int id = record.ID;
  switch (kind_) {
    case Kind::Signin:
      OnTap(buy, [] { PanelController::Instance().Open("SigninPanel"); });
      SetText("ToBuy/Text", foundation::LanguageManager::Instance().Text(kSigninButtonText));
      break;
    case Kind::Task:
      OnTap(buy, [] { PanelController::Instance().Open("TaskPanel"); });
      SetText("ToBuy/Text", foundation::LanguageManager::Instance().Text(kTaskText));
      break;
    case Kind::Wish:
      OnTap(buy, [] { PanelController::Instance().Open("WishPanel"); });
      SetText("ToBuy/Text", foundation::LanguageManager::Instance().Text(kWishButtonText));
      break;
    case Kind::Advert:
      OnTap(buy, [this] { ToBuy(); });
      SetText("ToBuy/Text", foundation::LanguageManager::Instance().Text(kAdvertButtonText));
      break;
  }
  SetText("OneDress/Text", foundation::LanguageManager::Instance().Text(kDressText));
  OnTap(dress, [id] { OneDressFun(id); });
}

BookItem::Kind BookItem::KindOf(int bookId) {
  // The first match wins, so a suit named by "signsuit" that is also in the wish table counts as
  // Signin. Whatever matches nothing is unlocked by adverts.
  if (IsGlobalSuit("signsuit", bookId)) return Kind::Signin;
  if (IsGlobalSuit("tasksuit", bookId)) return Kind::Task;
  if (CommonData::Instance().WishSuitTable.Contains(bookId)) return Kind::Wish;
  return Kind::Advert;
}

void BookItem::SetText(const char* path, const std::string& text) {
  platform::Node* cell = transform_.get();
  platform::Node* node = cell ? cell->Find(path) : nullptr;
  if (auto* label = node ? node->Get<platform::ui::Text>() : nullptr) label->SetText(text);
}

void BookItem::ShowProgress() {
  const int signinDays = foundation::PrefsData::Instance().GetInt(foundation::ConstClass::SigninDay, 0);
  switch (kind_) {
    case Kind::Signin:
      SetText("ToBuy/AdsText", Format(kSigninProgressText, {signinDays, kSigninDays}));
      break;
    case Kind::Task:
      SetText("ToBuy/AdsText", Format(kTaskText, {signinDays, kSigninDays}));
      break;
    case Kind::Wish:
      SetText("ToBuy/AdsText", Format(kWishProgressText, {signinDays, kSigninDays}));
      break;
    case Kind::Advert: {
      const int watched = PlayerProgress::Instance().GameData().GetBookSuit(id());
      // For a suit needing 5 adverts with 2 watched, the text receives 5, 2 and 5 for its marks 0,
      // 1 and 2.
      SetText("ToBuy/AdsText", Format(kAdvertProgressText, {m_table.AdvUnlockNum, watched, m_table.AdvUnlockNum}));
      break;
    }
  }
}

void BookItem::Refresh(const dressup::OwnedItems& owned) {
  ShowProgress();
  int have = 0;
  // Both numbers go by list entries, so a suit of five with three owned shows 3 and 5, and an id
  // listed twice would count twice in each.
  for (int item : m_table.group.suitId)
    if (owned.Has(item)) ++have;
  SetText("Count", Format(BookPanel::kPieceCountText, {have, int(m_table.group.suitId.size())}));
  // Once owned_ is set, ownership is not looked up again; for this cell the change goes one way.
  if (!owned_ && foundation::IsBookSuitOwned(id())) SetAlreadyBuy();
}

void BookItem::SetAlreadyBuy() {
  owned_ = true;
  if (platform::Node* buy = BuyButton.get()) buy->SetActive(false);
  if (platform::Node* dress = OneDress.get()) dress->SetActive(true);
  platform::Node* cell = transform_.get();
  platform::Node* list = ownedList_.get();
  // Comparing the parent first leaves a cell that is already in the owned list where it is. A node
  // that no longer exists is skipped.
  if (cell && list && cell->parent() != list) cell->SetParent(list);
}

void BookItem::ToBuy() {
  const int bookId = id();
  // Only the id is captured, because the cell may be gone when the advert ends.
  foundation::ports::Adverts::Get().ShowRewarded([bookId] { AdvertWatched(bookId); });
}

void BookItem::AdvertWatched(int bookId) {
  auto& common = CommonData::Instance();
  // The record is fetched again by id, as there may be no cell to ask. An unknown id returns
  // before anything is counted or paid.
  const foundation::BookJsonObject* record = common.BookTable.Find(bookId);
  if (!record) {
    platform::Log::Error("Book: advert for unknown suit " + std::to_string(bookId));
    return;
  }
  // A completion reported twice, or for a suit won meanwhile, counts nothing.
  if (foundation::IsBookSuitOwned(bookId)) {
    platform::Log::Warn("Book: suit " + std::to_string(bookId) + " is already owned");
    return;
  }
  auto& game = PlayerProgress::Instance().GameData();
  auto& prefs = foundation::PrefsData::Instance();
  game.SetBookSuit(bookId);
  // Each counted advert sets this key, while the one ending in "5" is set only by the advert that
  // completes the suit. Both are set to 1 rather than added to, so repeats change nothing.
  prefs.SetInt(std::string(foundation::ConstClass::TaskNO) + "4", 1);
  // Read after SetBookSuit, so that the advert just finished is part of the count.
  const int watched = game.GetBookSuit(bookId);
  // The open book and its cell are looked up afresh, and either may be missing; the reward below
  // does not depend on them.
  BookPanel* book = BookPanel::_instance;
  BookItem* cell = book ? book->Item(bookId) : nullptr;
  if (cell) cell->ShowProgress();

  // With AdvUnlockNum 3, the first advert leaves 2 and uses the plural text, the second leaves 1
  // and uses the singular, and the third skips this block and grants the suit. Gold is paid only
  // inside the block.
  if (watched < record->AdvUnlockNum) {
    // The saturating sum stops at the type's limit instead of overflowing.
    game.SetWishGold(platform::SaturatingAdd(game.WishGold(), kAdvertGold));
    foundation::RewardInfo info;
    const int left = record->AdvUnlockNum - watched;
    info.des = Format(left == 1 ? kOneAdvertLeftText : kAdvertsLeftText, {left});
    info.info = foundation::AmountText(kAdvertGold);
    info.showImage = foundation::SheetSprite("dicecommon", "金币组");
    info.adsText = "book";
    OpenRewardWindow("BookRewardPanel", std::move(info));
    return;
  }

  prefs.SetInt(std::string(foundation::ConstClass::TaskNO) + "5", 1);
  // The grant must come before book->Refresh() below, because a cell's Refresh turns to the owned
  // look only if IsBookSuitOwned already says so.
  foundation::GrantBookSuit(bookId);
  // Wardrobe cells are told only while the dress-up panel exists, and pieces without a cell are
  // skipped.
  if (PanelController::Instance().Find("DressPanel"))
    for (int item : record->group.suitId)
      if (dressup::DressItem* wardrobeCell = dressup::DressData::Instance().Cell(item)) wardrobeCell->Lock(true);
  if (book) book->Refresh();
  foundation::RewardInfo info;
  info.showImage = foundation::SheetSprite(BookPanel::kCoverSheet, std::to_string(bookId));
  info.adsText = "rwd_wardrobe";
  info.isShowAds = false;
  OpenRewardWindow("BookRewardSuitPanel", std::move(info));
}

void BookItem::OneDressFun(int bookId) {
  auto& panels = PanelController::Instance();
  panels.Close(BookPanel::kName);
  // If the dress-up panel is already there, the doll is changed in place by a routine on the
  // start-up object, which does not end with the book. Otherwise the suit id travels as an opening
  // argument and the panel takes it from there.
  if (panels.Find("DressPanel")) {
    if (auto* host = foundation::GameLanuch::_instance)
      host->StartRoutine(DressInSuit(bookId));
    else
      platform::Log::Error("Book: no start-up object to dress the doll on");
    return;
  }
  // The title screen goes too, or it stays live under the dress-up screen.
  for (const char* screen : {"RoomPanel", "DicePanel", "DiceStartPanel"}) panels.Close(screen);
  panels.Open("DressPanel", {foundation::DressOpenType::Suit, bookId});
}

}  // namespace collection
