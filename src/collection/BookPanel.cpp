/*
 * Builds the suit book window and keeps it in step with the stored progress. Inited looks up the
 * nodes, wires the tabs and creates theme tabs and suit cells; OnShow reads the progress into the
 * cells and picks the owned view. The panel owns the cells through BookDict and groups_, while the
 * shared BookCells holds bare pointers to the suit cells by istype. Those pointers have to go
 * before the cells do, so both Destroy and OnDestroy lead to ForgetShared.
 */
#include "collection/BookPanel.h"

#include "collection/BookCells.h"
#include "collection/BookGroupItem.h"
#include "collection/BookItem.h"
#include "dressup/OwnedItems.h"
#include "foundation/helpers/Helper.h"
#include "foundation/loading/Assets.h"
#include "foundation/localization/LanguageManager.h"
#include "foundation/ports/Adverts.h"
#include "foundation/progress/GameData.h"
#include "foundation/progress/PlayerProgress.h"
#include "foundation/tables/CommonData.h"
#include "platform/Engine.h"
#include "platform/core/Log.h"
#include "platform/scene/Node.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Text.h"

namespace collection {

using foundation::CommonData;
using foundation::PlayerProgress;

// Defined here and not in the header, where BookItem and BookGroupItem are only declared: the
// unique_ptr members need the full types to delete their objects.
BookPanel::BookPanel() = default;
BookPanel::~BookPanel() = default;

void BookPanel::OnInit() {
  PanelPath = kName;
  cacheType = foundation::CacheType::RealTime;
  panelOrder = foundation::PanelOrder::CanvasWindows;
  // A newer book takes this pointer over, which is why OnDestroy and ForgetShared compare it with
  // this before they act on it.
  _instance = this;
}

void BookPanel::Inited() {
  BG = FindNode("BG");
  Head = FindNode("BG/Head");
  HeadDis = FindNode("BG/HeadDis");
  Already = FindNode("BG/Already");
  AlreadyDis = FindNode("BG/AlreadyDis");
  UnHaveSuit = FindNode("BG/SuitPanel/Scroll View");
  UnlockSuit = FindNode("BG/SuitPanel/Scroll ViewAlready");
  CreateTransform = FindNode("BG/SuitPanel/Scroll View/Viewport/mask2d/Content");
  AlreadyTransform = FindNode("BG/SuitPanel/Scroll ViewAlready/Viewport/mask2d/Content");
  Tip = FindNode("BG/SuitPanel/Scroll ViewAlready/tip");

  Wire("BG/Close", [this] { Close(); });
  // The two view tabs: the inactive look of each switches to its view.
  Wire("BG/HeadDis", [this] { OpenAll(true); });
  Wire("BG/AlreadyDis", [this] { OpenAll(false); });

  // An earlier book closed in this very frame may not have let go yet.
  BookCells::Instance().BookGroupButtonArr.clear();
  // BuildSuits appends to these lists, so leftovers would stay in front of the new cells and point
  // into the old book.
  BookCells::Instance().BookDict.clear();
  BuildThemes();
  BuildSuits();
  SetTexts();
}

void BookPanel::BuildThemes() {
  for (int group = 0; group < int(std::size(kThemeTexts)); ++group) {
    // Groups count from 0 but the nodes from 1: group 0 is "GroupBG/1" with text 10247, group 4 is
    // "GroupBG/5" with text 10251. A theme without a node gets no tab.
    const std::string path = "BG/SuitPanel/GroupBG/" + std::to_string(group + 1);
    if (platform::Node* tab = FindNode(path)) groups_.push_back(std::make_unique<BookGroupItem>(*tab, group, kThemeTexts[group]));
  }
}

void BookPanel::BuildSuits() {
  if (!CreateTransform) return;
  auto& common = CommonData::Instance();
  for (const auto& [id, record] : common.BookTable) {
    if (record.isSuit != foundation::SuitType::Suit) continue;
    platform::Node* cell = foundation::InstantiateTemplate(BookItemObject, *CreateTransform);
    if (!cell) return;
    // Named by book id, so a node path names one suit.
    cell->SetName(std::to_string(id));
    auto item = std::make_unique<BookItem>(*cell, record, *this);
    // The bare pointer is taken before the move below. Moving the unique_ptr into BookDict leaves
    // the BookItem at the same address, so it stays valid.
    BookCells::Instance().BookDict[record.istype].push_back(item.get());
    BookDict[id] = std::move(item);
  }
}

void BookPanel::SetTexts() {
  auto& language = foundation::LanguageManager::Instance();
  auto set = [this](platform::Node* parent, const char* child, const std::string& text) {
    platform::Node* node = parent ? parent->Find(child) : nullptr;
    if (auto* label = node ? node->Get<platform::ui::Text>() : nullptr) label->SetText(text);
  };
  set(Head, "Text", language.Text(kToCollectText));
  set(HeadDis, "Text", language.Text(kToCollectText));
  set(Already, "Text", language.Text(kOwnedText));
  set(AlreadyDis, "Text", language.Text(kOwnedText));
  set(Tip, "body/tip", language.Text(kTipText));
}

void BookPanel::OnShow(const foundation::PanelArgs&) {
  Refresh();
  OpenAll(false);
}

void BookPanel::Refresh() {
  // A damaged stored list leaves suits shown as not owned rather than
  // breaking the book; nothing is written back.
  try {
    // Collected once and shared by the cells. If this throws, no cell is refreshed; if one cell
    // throws, those with higher ids keep what they showed before.
    dressup::OwnedItems owned = dressup::CollectOwnedItems();
    for (auto& [id, item] : BookDict) item->Refresh(owned);
  } catch (const std::exception& e) {
    platform::Log::Error(std::string("Book: cannot read the stored progress: ") + e.what());
  }
  // Outside the try, so the tip is settled after a failed read too; ShowTip catches its own read
  // error.
  ShowTip();
}

BookItem* BookPanel::Item(int bookId) const {
  auto found = BookDict.find(bookId);
  return found == BookDict.end() ? nullptr : found->second.get();
}

void BookPanel::ShowTip() {
  if (!Tip) return;
  try {
    Tip->SetActive(PlayerProgress::Instance().GameData().GetADSDressSuit().empty());
  } catch (const std::exception&) {
    Tip->SetActive(false);  // reported by Refresh
  }
}

// Each tab has an active and an inactive look as separate nodes, so the two trios below always get
// opposite states.
void BookPanel::OpenAll(bool isOpenAll) {
  for (platform::Node* node : {Head, AlreadyDis, UnHaveSuit})
    if (node) node->SetActive(isOpenAll);
  for (platform::Node* node : {HeadDis, Already, UnlockSuit})
    if (node) node->SetActive(!isOpenAll);
  if (!isOpenAll) ShowTip();
  // Cells are switched on for both views: which view shows a suit depends on the list its cell
  // sits in, not on the cell's own active flag.
  for (auto& [id, item] : BookDict)
    if (platform::Node* cell = item->transform()) cell->SetActive(true);
  for (auto& tab : groups_) tab->DisShow();
}

void BookPanel::OnClosed() {
  foundation::ports::Adverts::Get().ShowInterstitial();
}

void BookPanel::Destroy(foundation::PanelBase* panel, const std::string& name) {
  // Letting go here, ahead of OnDestroy, frees the shared lists for a book opened right after this
  // one closes.
  if (panel == this) ForgetShared();
  foundation::PanelBase::Destroy(panel, name);
}

void BookPanel::OnDestroy() {
  // After Destroy, _instance is null or names a newer book, so nothing happens here and the newer
  // book's cells stay listed. Without a close it still names this book, and the lists are emptied
  // now.
  if (_instance == this) ForgetShared();
}

void BookPanel::ForgetShared() {
  BookCells& cells = BookCells::Instance();
  cells.BookGroupButtonArr.clear();
  cells.BookDict.clear();
  if (_instance == this) _instance = nullptr;
}

}  // namespace collection
