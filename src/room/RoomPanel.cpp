/*
 * Builds and runs the room screen: catalogue lists, tabs, saved-doll cells, the room's contents
 * and the menu buttons. Inited caches the layout's nodes, builds the lists, reloads the saved room
 * and then corrects the stored placement counts from it. Room items live as children of Content,
 * and their sibling order is the stacking order that Snapshot writes and CreateRoom restores.
 * Saving reads those children, so it has to come before the nodes go. RoomData and RoomItemMgr
 * hold the state shared with the cells and items, and closing the screen resets both.
 */
#include "room/RoomPanel.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "foundation/events/EventCenter.h"
#include "foundation/helpers/Helper.h"
#include "foundation/loading/AssetsPath.h"
#include "foundation/loading/ILoader.h"
#include "foundation/loading/LoaderManager.h"
#include "foundation/panels/PanelController.h"
#include "foundation/panels/ToastType.h"
#include "foundation/ports/Analytics.h"
#include "foundation/ports/Backups.h"
#include "foundation/progress/GameData.h"
#include "foundation/progress/PlayerProgress.h"
#include "foundation/progress/TaskProgress.h"
#include "foundation/rewards/SigninDays.h"
#include "foundation/save/DollFile.h"
#include "foundation/readaloud/ReadAloud.h"
#include "foundation/save/LocalDataManager.h"
#include "foundation/store/PrefsData.h"
#include "foundation/settings/ParentsCorner.h"
#include "foundation/tables/CommonData.h"
#include "foundation/tables/TableManager.h"
#include "platform/Engine.h"
#include "platform/core/Log.h"
#include "platform/files/AtomicFile.h"
#include "platform/routine/Wait.h"
#include "platform/scene/CanvasGroup.h"
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "foundation/loading/Assets.h"
#include "foundation/localization/RoomPictureName.h"
#include "room/RoomData.h"
#include "room/RoomGifts.h"
#include "room/RoomGridBodyItem.h"
#include "room/RoomGridItem.h"
#include "room/RoomHorizontalItem.h"
#include "room/ItemScale.h"
#include "room/RoomFreeArea.h"
#include "room/RoomItemMgr.h"
#include "room/RoomMoveItem.h"
#include "room/RoomPhoto.h"
#include "room/RoomRole.h"
#include "room/RoomUndo.h"
#include "room/RoomVerticalItem.h"

namespace room {

using foundation::CommonData;
using foundation::PlayerProgress;
using foundation::EventCenter;
using foundation::EventType;
using foundation::PanelController;
using foundation::RoomMoveType;

namespace {

// LoadRoom reads this name, while Save gives the prefix "RoomSave_" and Snapshot the SaveNameID 0.
// Change them together, or the saved room is no longer found.
constexpr const char* kRoomFile = "RoomSave_0.data";
constexpr platform::Vec2 kFlexShown{88.8f, 738.4f}, kFlexCollapsed{88.8f, 88.8f};
constexpr platform::Vec2 kContentCollapsed{0, -230};

void Toast(int id) { PanelController::Instance().Open("Toast", {foundation::ToastType::LangID, id}); }

}  // namespace

RoomPanel::RoomPanel() : photo_(std::make_unique<RoomPhoto>(*this)), gifts_(std::make_unique<RoomGifts>(*this)) {
  auto& common = CommonData::Instance();
  if (common.GlobalTable.Contains("DefaultBGID")) bGID_ = common.GlobalInt("DefaultBGID");
}

// Defined here because deleting what photo_ and gifts_ hold needs the complete RoomPhoto and
// RoomGifts types, whose headers are included above.
RoomPanel::~RoomPanel() = default;

void RoomPanel::SetBGID(int id) {
  bGID_ = id;
  // Looked up on first use, so the call doesn't depend on Inited having cached anything. The id is
  // kept even without an image, because Snapshot saves it.
  if (!BgImage_) BgImage_ = Find<platform::ui::Image>("BG");
  if (BgImage_) BgImage_->SetSprite(foundation::ItemSprite(std::to_string(id)));
}

void RoomPanel::OnInit() {
  isLoading = true;
  _instance = this;
  PanelPath = foundation::AssetsPath::RoomPanel;
  // Emptied first, so rows from an earlier opening can't mix with the ones loaded now.
  RoomData::Instance().RoomTableData.Clear();
  foundation::TableManager::Instance().LoadTable(foundation::AssetsPath::Room, RoomData::Instance().RoomTableData);
}

void RoomPanel::Inited() {
  if (platform::Node* flash = FindNode("UI/RightSortButton/ToDice/hlhs/flash")) {
    auto& tweens = engine().tweens();
    hint_ = tweens.NewSequence();
    // One cycle is a move of 0.5 s and a pause of 7 s. It repeats without end, so OnDestroy has to
    // kill it.
    hint_.Append(tweens.LocalMove(*flash, {112, 105}, 0.5f)).AppendInterval(7);
    hint_.SetLoops(-1).SetDecorative();
  }
  // This sets bGID_ as well as the picture, replacing the constructor's default. With no room file
  // it stays and is what the next save records; otherwise CreateRoom puts the saved background in
  // its place.
  SetBGID(kEmptyRoomBG);

  Content = FindNode("Content");
  freeArea_ = std::make_unique<RoomFreeArea>(*panelTransform);
  // flexState is read at each call, so the area follows folding and unfolding. The function holds
  // this, which is why closing the screen resets RoomItemMgr.
  RoomItemMgr::Instance().freeArea = [this] { return freeArea_->Get(flexState); };
  VerticalParent_ = FindNode("UI/Scroll/Vertical");
  HorizontalParent_ = FindNode("UI/Scroll/Horizontal/Viewport/mask2d/Content");
  UI_ = Find<platform::CanvasGroup>("UI");
  FlexObj_ = FindNode("Flex");
  Flex1_ = Find<platform::ui::Image>("Flex/flex1");
  Flex2_ = Find<platform::ui::Image>("Flex/flex2");
  ButtonList_ = FindNode("UI/SortButton/MorePanel/ButtonList");
  MusicDis_ = FindNode("UI/SortButton/MorePanel/ButtonList/Music/Image");
  SigninButtonRed_ = FindNode("UI/SortButton/MorePanel/ButtonList/SigninButton/red");
  TaskButtonRed_ = FindNode("UI/SortButton/MorePanel/MoreButton/red");
  redPoint_ = FindNode("UI/RightSortButton/CollectButton/red");
  DeleteCanvas_ = Find<platform::CanvasGroup>("UI/DeleteTip");
  DeleteRoleCanvas_ = Find<platform::CanvasGroup>("UI/DeleteRoleTip");
  if (Flex1_) Flex1_->SetEnabled(!flexState);
  if (Flex2_) Flex2_->SetEnabled(flexState);
  WireButtons();

  // Destroy and OnDestroy can both run for one screen. listening_ lets whichever comes first
  // remove the listeners and the other skip it.
  EventCenter::AddListener(EventType::Signin, this, &RoomPanel::SigninFlash);
  EventCenter::AddListener(EventType::Task, this, &RoomPanel::TaskFlash);
  EventCenter::AddListener(EventType::Music, this, &RoomPanel::MusicChanged);
  listening_ = true;

  auto& game = PlayerProgress::Instance().GameData();
  if (SigninButtonRed_) SigninButtonRed_->SetActive(foundation::IsSigninOpen());
  // From the stored marks, so the badge is right before the task window was ever opened.
  game.SetTaskUnclaimedSum(foundation::UnclaimedTaskBoxes());
  RoomData::Instance().Init();
  if (MusicDis_) MusicDis_->SetActive(!game.MusicSwitch());

  // Has to come before BuildSavedDolls, which puts its cells into the list transform found here
  // and does nothing without it.
  BuildCategories();
  const std::string dollFolder = foundation::LocalDataManager::Instance().Root() + "/BodyDir";
  std::error_code error;
  // A failure isn't handled here; it shows up when SavedDollIds can't list the folder and logs
  // that, leaving the doll list empty.
  std::filesystem::create_directories(dollFolder, error);
  std::vector<int> dolls = SavedDollIds(dollFolder);
  BuildSavedDolls(dolls);
  photo_->ScreenInit();
  // The room must be filled before RecountPlacements, which counts Content's children. The other
  // way round, every stored count would drop to zero although the items are there.
  LoadRoom();
  RecountPlacements(dolls);
  RoomData::Instance().ShowRoomSuitItems();
  SetTexts();
  if (!game.Saved()) game.SetSaved(true);
  checkState_ = engine().routines().Start(*panelTransform, CheckStateLoop());
  princessCopy_ = engine().routines().Start(*panelTransform, CopyPrincessData());
  panelTransform->Add<RoomUndo>(*this);
}

void RoomPanel::WireButtons() {
  auto& panels = PanelController::Instance();
  // The returned handler outlives this method. It refers to the controller itself and copies the
  // pointer to a string literal, not to anything on this stack frame.
  auto open = [&panels](const char* name) { return [&panels, name] { panels.Open(name); }; };
  Wire("Flex", [this] { Flex(); }, Press::Instant);
  Wire("UI/Screen", [this] { photo_->OpenScreen(); }, Press::Instant);
  Wire("UI/SortButton/MorePanel/ButtonList/SigninButton", open("SigninPanel"), Press::Instant);
  Wire("UI/SortButton/MorePanel/ButtonList/TaskButton", open("TaskPanel"), Press::Instant);
  Wire("UI/SortButton/BookButton", [] { foundation::ports::Analytics::Get().UiOpen("BookPanel"); PanelController::Instance().Open("BookPanel"); }, Press::Instant);
  Wire("UI/RightSortButton/WishButton", open("WishPanel"), Press::Instant);
  Wire("UI/RightSortButton/PrincessButton", open("TestPrincessPanel"), Press::Instant);
  Wire("UI/RightSortButton/CollectButton", open("CollectTextPanel"), Press::Instant);
  Wire("UI/SortButton/MorePanel/MoreButton", [this] { More(); }, Press::Instant);
  Wire("UI/SortButton/MorePanel/ButtonList/Music", [this] { SetBGSwitch(); }, Press::Instant);
  Wire("UI/SortButton/MorePanel/ButtonList/openContactBtn", open("ContactPanel"), Press::Instant);
  Wire("UI/SortButton/MorePanel/ButtonList/Parents", [] { foundation::ParentsCorner::Open(); }, Press::Instant);
  Wire("UI/SortButton/MorePanel/ButtonList/ExportButton", [this] {
    // The room on screen goes into the backup too.
    Save();
    foundation::ports::Backups::Get().BackUp();
  }, Press::Instant);
  Wire("UI/SortButton/MorePanel/ButtonList/moreGamesBtn", open("MatrixPanel"), Press::Instant);
  Wire("UI/SortButton/MorePanel/ButtonList/rateBtn", open("RatePanel"), Press::Instant);
  Wire("UI/SortButton/Turn", open("TurnPanel"), Press::Instant);
  Wire("BG", [this] { TapEmptyRoom(); }, Press::Instant);
  Wire("UI/SortButton/gameBtn", [this] { OpenH5GamePanel(); }, Press::Instant);
  Wire("UI/RightSortButton/makeupBtn", [this] { OpenMakerUpPanel(); }, Press::Instant);
  Wire("UI/RightSortButton/ToDice", [&panels] { panels.SwitchTo(kName, "DicePanel"); }, Press::Instant);

  auto show = [this](platform::CanvasGroup* group, bool on) { ShowQuestion(group, on); };
  Wire("UI/ClearButton", [this, show] { show(DeleteCanvas_, true); }, Press::Instant);
  Wire("UI/DeleteTip/bg/Yes", [this, show] {
    DeleteAll();
    show(DeleteCanvas_, false);
  }, Press::Instant);
  Wire("UI/DeleteTip/bg/Close", [this, show] { show(DeleteCanvas_, false); }, Press::Instant);
  Wire("UI/DeleteTip/bg/No", [this, show] { show(DeleteCanvas_, false); }, Press::Instant);

  // Shared by Yes, No and Close, so that however the question ends no cell stays marked for
  // deletion. A later Yes can then act only on a cell set by a new AskDeleteRole.
  auto endDeleteRole = [this, show] {
    deleteRole_ = nullptr;
    deleteRoleCell_ = {};
    show(DeleteRoleCanvas_, false);
  };
  Wire("UI/DeleteRoleTip/bg/Yes", [this, endDeleteRole] {
    // The cell may have gone meanwhile (the room closed and opened again).
    if (deleteRole_ && deleteRoleCell_) deleteRole_->DeleteNow();
    // Comes last because it clears deleteRole_, which the deletion above still needs.
    endDeleteRole();
  }, Press::Instant);
  Wire("UI/DeleteRoleTip/bg/Close", endDeleteRole, Press::Instant);
  Wire("UI/DeleteRoleTip/bg/No", endDeleteRole, Press::Instant);
}

void RoomPanel::SetTexts() {
  static const std::pair<const char*, int> kTexts[] = {
      {"UI/RightSortButton/ToDice/Text", 10246},
      {"UI/Screen/Text", 10276},
      {"UI/DeleteTip/bg/Text", 10015},
      {"UI/DeleteTip/bg/No/Text", 10019},
      {"UI/DeleteTip/bg/Yes/Text", 10018},
      {"UI/DeleteRoleTip/bg/Text", kDeleteRoleText},
      {"UI/DeleteRoleTip/bg/No/Text", 10019},
      {"UI/DeleteRoleTip/bg/Yes/Text", 10018},
      {"UI/ClearButton/Text", 10219},
      {"UI/SortButton/MorePanel/ButtonList/SigninButton/Text", 10124},
      {"UI/SortButton/MorePanel/ButtonList/TaskButton/Text", 10146},
      {"UI/SortButton/BookButton/Text", 10012},
      {"UI/SortButton/MorePanel/ButtonList/Music/Text", 10168},
      {"UI/SortButton/MorePanel/ButtonList/openContactBtn/Text", 10218},
      {"UI/SortButton/MorePanel/ButtonList/ExportButton/Text", kExportText},
      {"UI/RightSortButton/WishButton/Text", 10193},
      {"UI/SortButton/Turn/Text", 10229},
      {"UI/RightSortButton/PrincessButton/Text", 10263},
      {"UI/RightSortButton/CollectButton/Text", 10274},
      {"UI/SortButton/MorePanel/MoreButton/Text", 10215},
      {"UI/SortButton/gameBtn/Text", 10290},
      {"UI/RightSortButton/makeupBtn/Text", 10291},
  };
  const auto& language = CommonData::Instance().LanguageData;
  for (const auto& [path, id] : kTexts) {
    auto* text = Find<platform::ui::Text>(path);
    // Without a row the layout's own text stays.
    if (const auto* row = language.Find(id); text && row) text->SetText(row->text);
  }
}

void RoomPanel::BuildCategories() {
  auto& data = RoomData::Instance();
  auto& paths = CommonData::Instance().RoomPath;
  if (!VerticalParent_ || !HorizontalParent_) return;
  // Keys are expected to run from 1 to the row count without gaps. With keys 1, 2 and 4 the size
  // is 3, so key 3 is logged as missing and row 4 is not reached.
  for (int key = 1; key <= int(paths.size()); ++key) {
    const auto* path = paths.Find(key);
    if (!path) {
      platform::Log::Error("roomfilepath: no row " + std::to_string(key));
      continue;
    }
    auto category = RoomMoveType(path->ID);
    bool dolls = category == RoomMoveType::Body;
    if (platform::Node* list = foundation::InstantiateTemplate(
            dolls ? foundation::AssetsPath::RoomBodyVerticalItem : foundation::AssetsPath::RoomVerticalItem,
            *VerticalParent_)) {
      // Named by category so play scripts can reach each list and tab.
      if (!dolls) list->SetName(std::string(foundation::AssetsPath::RoomVerticalItem) + std::to_string(path->ID));
      auto made = std::make_unique<RoomVerticalItem>(*list, category);
      // Kept apart from the group map because saved dolls get their cells from BuildSavedDolls and
      // AddSavedDollCell, not from the table loop below.
      if (dolls) CreateBodyGridTransform_ = made->CreateTransform();
      data.RoomVerticalGroup[category] = std::move(made);
    }
    if (platform::Node* tab = foundation::InstantiateTemplate(foundation::AssetsPath::RoomHorizontalItem, *HorizontalParent_)) {
      tab->SetName(std::string(foundation::AssetsPath::RoomHorizontalItem) + std::to_string(path->ID));
      data.RoomHorizontal[category] = std::make_unique<RoomHorizontalItem>(*tab, category);
    }
  }
  for (const auto& [id, record] : data.RoomTableData) {
    auto list = data.RoomVerticalGroup.find(record.categoryId);
    // A row whose category has no list, because its path row or template was missing, gets no
    // cell; the remaining rows still do.
    if (list == data.RoomVerticalGroup.end() || !list->second->CreateTransform()) continue;
    platform::Node* cell = foundation::InstantiateTemplate(foundation::AssetsPath::RoomGridItem, *list->second->CreateTransform());
    if (!cell) return;
    data.RoomAllGridItem[id] = std::make_unique<RoomGridItem>(*cell, record);
  }
  if (auto list = data.RoomVerticalGroup.find(data.currentOpenGroup); list != data.RoomVerticalGroup.end())
    list->second->SetCanvasActive(true);
  if (auto tab = data.RoomHorizontal.find(data.currentOpenGroup); tab != data.RoomHorizontal.end())
    tab->second->SetActive(true);
}

std::vector<int> RoomPanel::SavedDollIds(const std::string& folder) {
  std::vector<int> ids;
  std::error_code error;
  // The error_code overloads report a failure instead of throwing. An error while stepping ends
  // the loop, and the ids collected so far are still sorted and returned.
  for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    if (!it->is_regular_file(error)) continue;
    // Parse yields nothing for a name that isn't a doll file's, so other files in the folder are
    // passed over.
    if (auto n = foundation::DollFile::Parse(it->path().filename().string())) ids.push_back(*n);
  }
  if (error) platform::Log::Error("List " + folder + ": " + error.message());
  // Sorting through reverse iterators gives descending order: 3, 12, 7 becomes 12, 7, 3, and the
  // cells are built in that order.
  std::sort(ids.rbegin(), ids.rend());
  return ids;
}

void RoomPanel::BuildSavedDolls(const std::vector<int>& ids) {
  if (!CreateBodyGridTransform_) return;
  for (int id : ids) {
    auto doll = CreateRoleByData(id);
    const bool readable = doll.has_value();
    // An unreadable file still gets a cell, filled with default data and the number from the file
    // name, so that the player has a way to delete it.
    if (!doll) {
      doll.emplace();
      doll->SaveNameID = id;
    } else if (doll->SaveNameID != id) {
      platform::Log::Warn(foundation::DollFile::Name(id) + " holds doll " + std::to_string(doll->SaveNameID));
      // The file name wins over the number stored inside: if file 12 holds doll 7, the cell works
      // as 12. Otherwise editing, renaming or deleting it would reach the file of another doll.
      doll->SaveNameID = id;
    }
    platform::Node* cell = foundation::InstantiateTemplate(foundation::AssetsPath::RoomGridBodyItem, *CreateBodyGridTransform_);
    if (!cell) return;
    bodyItems_.push_back(std::make_unique<RoomGridBodyItem>(*cell, std::move(*doll), readable));
  }
}

// The new cell is moved to siblingIndex on screen but goes to the end of bodyItems_, so an index
// into that vector says nothing about the position in the list.
void RoomPanel::AddSavedDollCell(foundation::LocalRoleData doll, int siblingIndex) {
  if (!CreateBodyGridTransform_) return;
  platform::Node* cell = foundation::InstantiateTemplate(foundation::AssetsPath::RoomGridBodyItem, *CreateBodyGridTransform_);
  if (!cell) return;
  cell->SetSiblingIndex(siblingIndex);
  bodyItems_.push_back(std::make_unique<RoomGridBodyItem>(*cell, std::move(doll)));
}

std::optional<foundation::LocalRoleData> RoomPanel::CreateRoleByData(int id) {
  return foundation::LocalDataManager::Instance().ReadDoll(id);
}

// Returns null if the screen has no Content or the template fails. Position and scale are left to
// the caller, as CreateRoomItem does after this call. SaveDataID takes the doll's file number,
// which Snapshot writes and RecountPlacements counts by.
RoomMoveItem* RoomPanel::PlaceDoll(const foundation::LocalRoleData& data) {
  if (!Content) return nullptr;
  RoomMoveItem* doll = RoomMoveItem::Create(foundation::AssetsPath::RoomRole, *Content);
  if (!doll) return nullptr;
  doll->node().Add<RoomRole>().CreateRole(data);
  doll->moveType = RoomMoveType::Body;
  doll->SaveDataID = data.SaveNameID;
  return doll;
}

void RoomPanel::LoadRoom() {
  const std::string path = foundation::LocalDataManager::Instance().Root() + "/" + kRoomFile;
  std::error_code error;
  // No file is the normal state before the first save, so it is told apart here from a file that
  // exists but can't be read.
  if (!std::filesystem::exists(path, error)) return;
  if (auto room = foundation::LocalDataManager::Instance().ReadData<foundation::LocalRoomData>(kRoomFile))
    CreateRoom(*room);
}

void RoomPanel::CreateRoom(const foundation::LocalRoomData& data) {
  SetBGID(data.BGID);
  // Each item is added as the last child, so going through the saved order rebuilds the same
  // stacking.
  for (const auto& item : data.localRoomDataItems) CreateRoomItem(item);
}

void RoomPanel::CreateRoomItem(const foundation::LocalRoomDataItem& item) {
  if (!Content) return;
  RoomMoveItem* placed = nullptr;
  switch (item.type) {
    case RoomMoveType::Body: {
      auto doll = CreateRoleByData(item.SaveNameID);
      // A doll whose file is gone or unreadable is left out of the room, and so out of the next
      // save, while the other items still load.
      if (!doll) return;
      doll->SaveNameID = item.SaveNameID;
      placed = PlaceDoll(*doll);
      break;
    }
    case RoomMoveType::Decorate:
    case RoomMoveType::Word:
    case RoomMoveType::Chat:
      placed = RoomMoveItem::Create(
          item.type == RoomMoveType::Chat ? foundation::AssetsPath::RoomChatItem : foundation::AssetsPath::RoomItem,
          *Content);
      if (!placed) return;
      // The same name as when it was first placed (RoomItemMgr).
      placed->node().SetName(std::string(item.type == RoomMoveType::Chat ? foundation::AssetsPath::RoomChatItem
                                                                          : foundation::AssetsPath::RoomItem) +
                             "_" + std::to_string(item.ID));
      placed->SetSprite(foundation::ItemSprite(foundation::RoomPictureName(item.ID, item.type)));
      if (item.type == RoomMoveType::Chat) placed->SetText(item.Text);
      placed->moveType = item.type;
      placed->SaveDataID = item.ID;
      break;
    default:
      platform::Log::Warn("Room item of unknown type " + std::to_string(int(item.type)) + " skipped");
      return;
  }
  if (!placed) return;
  placed->node().rect().SetAnchoredPosition({item.posX, item.posY});
  // The uniform scale must be set before Turn, which negates x. A saved scale of 1.5 with isTurn
  // ends as (-1.5, 1.5); in the other order this line would wipe out the mirroring while isTurn
  // stayed true.
  placed->node().rect().SetLocalScale(platform::Vec2{item.scale, item.scale});
  if (item.isTurn) placed->Turn();
}

foundation::LocalRoomData RoomPanel::Snapshot() {
  foundation::LocalRoomData room;
  room.SaveNameID = 0;
  room.BGID = bGID_;
  if (!Content) return room;
  // Children are read from back to front, so the list's order carries the stacking without a field
  // of its own.
  for (std::size_t i = 0; i < Content->childCount(); ++i) {
    platform::Node* child = Content->child(i);
    auto* item = child->Get<RoomMoveItem>();
    // An item just deleted can still be among the children with its destruction pending; saving it
    // would bring it back on the next load.
    if (!item || !child->activeSelf() || child->destroyPending()) continue;
    foundation::LocalRoomDataItem record;
    record.type = item->moveType;
    // SaveDataID has two meanings: a doll's file number or a catalogue id. They go into separate
    // fields, and CreateRoomItem picks the one to read by the type.
    if (item->moveType == RoomMoveType::Body)
      record.SaveNameID = item->SaveDataID;
    else
      record.ID = item->SaveDataID;
    if (item->moveType == RoomMoveType::Chat) record.Text = item->GetText();
    platform::Vec2 at = child->rect().anchoredPosition();
    record.posX = at.x;
    record.posY = at.y;
    // Taken from y because a mirrored item has a negative x. Saving x would give a negative scale,
    // which Turn would then apply a second time on loading.
    record.scale = child->rect().localScale().y;
    record.isTurn = item->isTurn;
    room.localRoomDataItems.push_back(std::move(record));
  }
  return room;
}

bool RoomPanel::Save() {
  // Without Content, Snapshot returns a room with no items; writing that would replace the
  // player's saved room with an empty one.
  if (!Content) return false;
  return foundation::LocalDataManager::Instance().SaveData(Snapshot(), "RoomSave_");
}

// Rebuilds the stored number of placed copies from what is really in the room. If the store says 3
// but two copies were loaded, it becomes 2, and the player can place another one. Catalogue ids
// and doll numbers share one map, as they share SumKey.
void RoomPanel::RecountPlacements(const std::vector<int>& dollIds) {
  std::map<int, int> placed;
  // The zeros matter: an id with no item in the room must also be written, or its old count would
  // go on using up copies.
  for (const auto& [id, record] : RoomData::Instance().RoomTableData) placed[id] = 0;
  for (int id : dollIds) placed[id] = 0;
  if (Content)
    for (std::size_t i = 0; i < Content->childCount(); ++i)
      if (auto* item = Content->child(i)->Get<RoomMoveItem>(); item && !item->node().destroyPending())
        ++placed[item->SaveDataID];
  auto& prefs = foundation::PrefsData::Instance();
  for (const auto& [id, count] : placed)
    if (prefs.GetInt(RoomData::SumKey(id), 0) != count) prefs.SetInt(RoomData::SumKey(id), count);
}

void RoomPanel::FitNewDoll(RoomMoveItem& doll) {
  if (freeArea_) freeArea_->FitNewDoll(doll, ItemScale::kDollScale, flexState);
}

void RoomPanel::DeleteAll() {
  if (!Content) return;
  // Walking by index relies on destroyed children staying in the list as pending. If Destroy
  // removed them at once, the next sibling would move into slot i and be skipped.
  for (std::size_t i = 0; i < Content->childCount(); ++i) {
    platform::Node* child = Content->child(i);
    if (child->destroyPending()) continue;
    // Room items go through Delete so that their copies are given back; other children have none
    // to return.
    if (auto* item = child->Get<RoomMoveItem>())
      item->Delete();
    else
      child->Destroy();
  }
  // With the room empty, the diagonal placement starts over: the next catalogue item goes to (0,
  // 0).
  PlayerProgress::Instance().GameData().SetRoomPos(0);
}

// flexState true means folded: the UI group is hidden, the button moves to its collapsed position,
// and Content shifts down by 230. Because that shift is on the parent, the items' own anchored
// positions, which are what gets saved, stay the same.
void RoomPanel::Flex() {
  flexState = !flexState;
  if (Flex1_) Flex1_->SetEnabled(!flexState);
  if (Flex2_) Flex2_->SetEnabled(flexState);
  if (FlexObj_) FlexObj_->rect().SetAnchoredPosition(flexState ? kFlexCollapsed : kFlexShown);
  if (Content) Content->rect().SetAnchoredPosition(flexState ? kContentCollapsed : platform::Vec2{});
  if (UI_) foundation::Helper::SetActive(*UI_, !flexState);
}

void RoomPanel::More() {
  if (ButtonList_) ButtonList_->SetActive(!ButtonList_->activeSelf());
}

void RoomPanel::SetBGSwitch() {
  auto& game = PlayerProgress::Instance().GameData();
  game.SetMusicSwitch(!game.MusicSwitch());  // MusicChanged shows it
}

void RoomPanel::MusicChanged(bool on) {
  if (MusicDis_) MusicDis_->SetActive(!on);
}

void RoomPanel::ClickBG() {
  if (RoomMoveItem* current = RoomItemMgr::Instance().CurrentMoveItem.get()) current->DisAssist();
}

void RoomPanel::TapEmptyRoom() {
  ClickBG();
  // Folded, the room shows only its small unfold button; a tap anywhere on
  // the empty room unfolds it too (not in photo mode, which hides the button).
  if (flexState && FlexObj_ && FlexObj_->activeInHierarchy()) Flex();
}

void RoomPanel::SigninFlash() {
  if (SigninButtonRed_) SigninButtonRed_->SetActive(false);
}

void RoomPanel::TaskFlash(int count) {
  if (TaskButtonRed_) TaskButtonRed_->SetActive(count > 0);
}

// Lights the collection badge if at least one goal is reached and its state isn't 2. With param 5,
// an item count of 5 and state 0 is enough. Keys start at 0 here, unlike the room categories, and
// the search stops at the first hit.
void RoomPanel::CheckState() {
  auto& common = CommonData::Instance();
  auto& game = PlayerProgress::Instance().GameData();
  bool claimable = false;
  for (int key = 0; key < int(common.CollectTextTable.size()) && !claimable; ++key) {
    const auto* goal = common.CollectTextTable.Find(key);
    claimable = goal && game.GetCollectItem(key) >= goal->param && game.GetCollectState(key) != 2;
  }
  if (redPoint_) redPoint_->SetActive(claimable);
}

platform::Routine RoomPanel::CheckStateLoop() {
  // The first check comes a second after the start, the later ones five seconds apart, so the
  // badge can lag behind a change by about that long.
  co_await platform::Seconds(1);
  for (;;) {
    CheckState();
    co_await platform::Seconds(5);
  }
}

// Fills the player's folder with the princess files from the streaming assets, as a routine spread
// over frames so that opening the room isn't held up by the whole copy.
platform::Routine RoomPanel::CopyPrincessData() {
  const std::string target = foundation::LocalDataManager::Instance().Root() + "/TestPrincessData";
  std::error_code error;
  // Each file on its own: a copy cut short leaves the folder with some missing.
  std::filesystem::create_directories(target, error);
  if (error) {
    platform::Log::Error("Create " + target + ": " + error.message());
    co_return;
  }
  const std::string source = engine().paths().streamingAssets + "/TestPrincessData";
  for (int i = 1; i <= kPrincessFiles; ++i) {
    const std::string name = "/Princess_" + std::to_string(i) + ".data";
    // A file already present is kept, so a later run only fills the gaps. That works because each
    // file is written atomically: a copy that breaks off leaves no partial file under its final
    // name to be mistaken for a finished one.
    if (std::filesystem::exists(target + name, error)) continue;
    auto bytes = platform::ReadWholeFile(source + name);
    if (!bytes) {
      platform::Log::Warn("No princess file " + source + name);
    } else if (!platform::WriteFileAtomically(target + name,
                                              std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()))) {
      platform::Log::Error("Write " + target + name + " failed");
    }
    // The pause follows each file tried, copied or not. Files already present skip it through
    // continue, so when nothing is missing the loop ends without waiting a frame.
    co_await platform::NextFrame();
  }
}

void RoomPanel::OpenH5GamePanel() { foundation::ports::Analytics::Get().UiOpen("moregame_room"); PanelController::Instance().Open("H5GamePanel", {std::string("Game")}); }

void RoomPanel::OpenMakerUpPanel() { foundation::ports::Analytics::Get().UiOpen("makeup_room"); PanelController::Instance().Open("H5GamePanel", {std::string("MakerUp")}); }

void RoomPanel::AskDeleteRole(RoomGridBodyItem& cell) {
  // With no question to show, nothing is marked, so a doll is not deleted without the player's
  // answer.
  if (!DeleteRoleCanvas_) return;
  deleteRole_ = &cell;
  // The plain pointer can't tell whether its cell still exists. This node reference can, and the
  // Yes handler tests it before using the pointer.
  deleteRoleCell_ = cell.transform().ref();
  ShowQuestion(DeleteRoleCanvas_, true);
}

void RoomPanel::ShowQuestion(platform::CanvasGroup* question, bool shown) {
  if (question) foundation::Helper::SetActive(*question, shown);
  if (question && shown) foundation::ReadAloud::QuestionShown(question->node());
  // Whether a question is open is read back from its group after the change above. Both are looked
  // at, so closing one while the other is up leaves the fold button disabled and the gift box
  // hidden.
  auto open = [](const platform::CanvasGroup* group) { return group && group->blocksRaycasts; };
  const bool asking = open(DeleteCanvas_) || open(DeleteRoleCanvas_);
  if (auto* flex = FlexObj_ ? FlexObj_->Get<platform::ui::Button>() : nullptr) flex->interactable = !asking;
  // The falling box would pass over the question's buttons.
  gifts_->SetBoxShown(!asking);
}

void RoomPanel::OnShow(const foundation::PanelArgs&) {}

void RoomPanel::OnShowed() { gifts_->Open(); }

void RoomPanel::OnFocus(bool hasFocus) {
  // The && makes Save run only when focus is lost; regaining it writes nothing.
  if (!hasFocus && !Save()) platform::Log::Error("The room could not be saved when the game lost focus");
}

void RoomPanel::Destroy(foundation::PanelBase* panel, const std::string& name) {
  // Set before the base class takes the screen down, so that OnDestroy doesn't save again when the
  // nodes may already be going.
  saved_ = true;
  gifts_->Close();
  // Save needs Content and its items alive, so it precedes both resets and the base Destroy. A
  // failure is shown as a toast and the screen closes all the same.
  if (!Save()) Toast(kSaveFailedText);
  RoomData::Reset();
  RoomItemMgr::Reset();
  foundation::PanelBase::Destroy(panel, name);
  if (listening_) {
    EventCenter::RemoveListener(EventType::Signin, this, &RoomPanel::SigninFlash);
    EventCenter::RemoveListener(EventType::Task, this, &RoomPanel::TaskFlash);
    EventCenter::RemoveListener(EventType::Music, this, &RoomPanel::MusicChanged);
    listening_ = false;
  }
  // Done after the panel has been destroyed, when its pictures no longer need to count as in use.
  if (auto* loader = foundation::LoaderManager::Instance().loader.get()) loader->UnloadUnUsedAtlas(true);
}

void RoomPanel::OnDestroy() {
  // The game can end without closing the screen; the room is kept then too.
  if (!saved_ && Content && !Save()) platform::Log::Error("The room could not be saved at shutdown");
  saved_ = true;
  if (listening_) {
    EventCenter::RemoveListener(EventType::Signin, this, &RoomPanel::SigninFlash);
    EventCenter::RemoveListener(EventType::Task, this, &RoomPanel::TaskFlash);
    EventCenter::RemoveListener(EventType::Music, this, &RoomPanel::MusicChanged);
    listening_ = false;
  }
  // The hint loops without end and moves a node of this screen, so it must not outlive it.
  hint_.Kill();
  // If a newer room screen has already made itself _instance, the shared RoomData and RoomItemMgr
  // belong to that one. Resetting them here would empty its lists and lose its selection.
  if (_instance == this) {
    _instance = nullptr;
    RoomData::Reset();
    RoomItemMgr::Reset();
  }
}

}  // namespace room
