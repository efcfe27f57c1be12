/*
 * Runs the dress-up screen from building the wardrobe to saving the doll. Inited fills DressData
 * with tabs, lists and cells made from the tables, then puts the doll under the Player node.
 * OnShow undresses her and turns the opening arguments into a new doll, a saved one or a book
 * suit. Items go on through DressItemMgr and DressRole, while isAdd and
 * PlayerProgress.currentSaveID together say which doll is meant and have to be right before Save
 * runs. Destroy ends the random outfit, then drops the shared data, then the nodes.
 */
#include "dressup/DressPanel.h"

#include <algorithm>
#include <any>
#include <filesystem>
#include <random>
#include "foundation/loading/Assets.h"
#include "foundation/panels/DressOpenType.h"
#include "foundation/ports/Adverts.h"
#include "foundation/ports/Analytics.h"
#include "dressup/DressData.h"
#include "dressup/DressHorizontalItem.h"
#include "dressup/DressItem.h"
#include "dressup/DressItemMgr.h"
#include "dressup/DressDraft.h"
#include "dressup/DressRole.h"
#include "dressup/DressSession.h"
#include "dressup/DressUndo.h"
#include "dressup/DressVerticalItem.h"
#include "dressup/OwnedItems.h"
#include "foundation/events/EventCenter.h"
#include "foundation/helpers/Helper.h"
#include "foundation/loading/ILoader.h"
#include "foundation/loading/LoaderManager.h"
#include "foundation/panels/PanelController.h"
#include "foundation/panels/ToastType.h"
#include "foundation/progress/GameData.h"
#include "foundation/progress/PlayerProgress.h"
#include "foundation/readaloud/ReadAloud.h"
#include "foundation/rewards/SigninDays.h"
#include "foundation/save/DollFile.h"
#include "foundation/save/LocalDataManager.h"
#include "foundation/store/PrefsData.h"
#include "foundation/tables/CommonData.h"
#include "platform/Engine.h"
#include "platform/core/Log.h"
#include "platform/routine/Wait.h"
#include "platform/scene/CanvasGroup.h"
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace dressup {

using foundation::BigEquipType;
using foundation::CommonData;
using foundation::PanelController;
using foundation::PlayerProgress;

namespace {

// The doll template's box and the drawn figure inside it, in template units:
// from the top of the head wear (bunny ears reach y 40 of the 1400 canvas)
// down to the feet (y 1330), so a hat never slips under the banner.
constexpr float kDollFigureHeight = 1290;
constexpr float kDollFigureDrop = -15;  // figure centre below the box centre
constexpr float kMaxDollScale = 0.75f;
// Kept free at the top for the advert banner.
constexpr float kTopReserve = 160;

// Accepts a plain int or a DressOpenType. A missing argument gives 0 without a log line, one of
// another type gives 0 with one. The pointer form of any_cast returns null on a mismatch, so
// nothing is thrown.
int IntArg(const foundation::PanelArgs& para, std::size_t index) {
  if (para.size() <= index) return 0;
  if (auto* v = std::any_cast<int>(&para[index])) return *v;
  if (auto* t = std::any_cast<foundation::DressOpenType>(&para[index])) return int(*t);
  platform::Log::Error("DressPanel: argument " + std::to_string(index) + " is not a number");
  return 0;
}

}  // namespace

void DressPanel::OnInit() {
  PanelPath = kName;
  isLoading = true;
}

void DressPanel::Inited() {
  // Set before any cell exists, because taps settle on this host.
  DressData::Instance().routineHost = panelTransform->ref();
  VerticalParent = FindNode("UI/Scroll/Vertical");
  HorizontalParent = FindNode("UI/Scroll/Horizontal/Viewport/mask/Content");
  RoleTransform = FindNode("Player");
  Scroll = FindNode("UI/Scroll");
  DeleteIcon = FindNode("UI/Delete");
  SaveTipCanvas = Find<platform::CanvasGroup>("UI/SaveTip");
  DeleteCanvas = Find<platform::CanvasGroup>("UI/DeleteTip");

  Wire("UI/Delete", [this] {
    if (!DeleteCanvas) return;
    foundation::Helper::SetActive(*DeleteCanvas, true);
    foundation::ReadAloud::QuestionShown(DeleteCanvas->node());
  }, Press::Instant);
  auto hideDelete = [this] {
    if (DeleteCanvas) foundation::Helper::SetActive(*DeleteCanvas, false);
  };
  // The lambda is copied into the answer, since the local is gone by the time the button is
  // pressed.
  Wire("UI/DeleteTip/bg/Yes", [hideDelete] {
    DressItemMgr::Instance().ClearAll(false);
    hideDelete();
  }, Press::Instant);
  Wire("UI/DeleteTip/bg/No", hideDelete, Press::Instant);
  Wire("UI/DeleteTip/bg/Close", hideDelete, Press::Instant);
  Wire("UI/BookButton", [] { foundation::ports::Analytics::Get().UiOpen("BookPanel_dress"); PanelController::Instance().Open("BookPanel"); }, Press::Instant);
  Wire("UI/gameBtn", [] { foundation::ports::Analytics::Get().UiOpen("moregame_dress"); PanelController::Instance().Open("H5GamePanel", {std::string("Game")}); }, Press::Instant);
  Wire("UI/makeupBtn", [] { foundation::ports::Analytics::Get().UiOpen("makeup_dress"); PanelController::Instance().Open("H5GamePanel", {std::string("MakerUp")}); }, Press::Instant);
  Wire("UI/Save", [this] { SaveTip(); }, Press::Instant);
  Wire("UI/Return", [this] { SaveTip(); }, Press::Instant);
  Wire("UI/ToDice", [this] { SaveTipToDice(); }, Press::Instant);
  Wire("UI/SaveTip/bg/Close", [this] { RemoveSaveListener(); }, Press::Instant);

  // Comes before RevealOwned, which looks the cells up by id and passes over those it does not
  // find.
  BuildCatalogue();
  if (RoleTransform) foundation::InstantiateTemplate("Role", *RoleTransform);
  auto& data = DressData::Instance();
  // Uses find because operator[] would add an empty entry for a group that has no row in the
  // tables.
  if (auto it = data.DressVerticalGroup.find(data.currentOpenGroup); it != data.DressVerticalGroup.end())
    it->second->SetCanvasActive(true);
  if (auto it = data.DressHorizontal.find(data.currentOpenGroup); it != data.DressHorizontal.end())
    it->second->SetBGActive(true);
  RevealOwned();
  SetTexts();
  Wire("UI/Random", [this] { RandomOutfit(); }, Press::Instant);
  // A random outfit changes the doll over several frames; undo can ask here whether one is under
  // way.
  panelTransform->Add<DressUndo>().busy = [this] { return static_cast<bool>(random_); };
  foundation::EventCenter::AddListener(foundation::EventType::RewardsChanged, this, &DressPanel::RevealWon);
  foundation::EventCenter::AddListener(foundation::EventType::BreakComing, this, &DressPanel::KeepDraft);
  listening_ = true;
}

void DressPanel::BuildCatalogue() {
  auto& common = CommonData::Instance();
  auto& data = DressData::Instance();
  if (!VerticalParent || !HorizontalParent) return;
  // Rows are looked up by number from 1 to the row count, so the numbers have to run without gaps.
  // The same order becomes the order of the tabs and lists.
  for (int r = 1; r <= int(common.DressPath.size()); ++r) {
    const auto* path = common.DressPath.Find(r);
    if (!path) continue;
    auto category = BigEquipType(path->ID);
    // Named by category and item id, so a node path names one tab or cell.
    const std::string name = path->stringID.empty() ? std::to_string(path->ID) : path->stringID;
    if (auto* list = foundation::InstantiateTemplate("DressVerticalItem", *VerticalParent)) {
      list->SetName(name);
      data.DressVerticalGroup[category] = std::make_unique<DressVerticalItem>(*list);
    }
    if (auto* tab = foundation::InstantiateTemplate("DressHorizontalItem", *HorizontalParent)) {
      tab->SetName(name);
      data.DressHorizontal[category] = std::make_unique<DressHorizontalItem>(*tab, category);
    }
  }
  // Needs the lists made above: an item whose category got no list, or whose list has no cell
  // parent, is left without a cell, and later lookups by its id find nothing.
  for (const auto& [id, record] : common.DressTableData) {
    auto list = data.DressVerticalGroup.find(record.BigEquipTypeID);
    if (list == data.DressVerticalGroup.end() || !list->second->CreateTransform()) continue;
    platform::Node* cell = foundation::InstantiateTemplate("DressItem", *list->second->CreateTransform());
    if (!cell) return;
    cell->SetName(std::to_string(id));
    data.DressAllGridItem[id] = std::make_unique<DressItem>(*cell, record);
    // Items unlocked in the table start the pool that RandomRoutine draws from; RevealOwned adds
    // to it.
    if (record.isUnlock) data.AllUnlockItem[record.BigEquipTypeID].push_back(id);
  }
}

// Works on two lists: revealed ids only change how their cell shows, pooled ids also join the
// random draw. Duplicates are not filtered, so an id entered twice has two chances of being drawn.
void DressPanel::RevealOwned() {
  auto& data = DressData::Instance();
  OwnedItems owned = CollectOwnedItems();
  for (int id : owned.revealed)
    if (DressItem* cell = data.Cell(id)) cell->Lock(true);
  for (int id : owned.pooled)
    if (DressItem* cell = data.Cell(id)) data.AllUnlockItem[cell->category()].push_back(id);
}

void DressPanel::RevealWon() {
  // Only reveals: the random-outfit pool took the starter suits at creation.
  auto& data = DressData::Instance();
  // Runs inside an event call, so an error while reading the stored lists is logged here and does
  // not travel into the code that sent the event.
  try {
    for (int id : CollectOwnedItems().revealed)
      if (DressItem* cell = data.Cell(id)) cell->Lock(true);
  } catch (const std::exception& e) {
    platform::Log::Error(std::string("DressPanel: cannot read the won items: ") + e.what());
  }
}

// Reached from both Destroy and OnDestroy; the flag makes the second call do nothing.
void DressPanel::StopListening() {
  if (!listening_) return;
  foundation::EventCenter::RemoveListener(foundation::EventType::RewardsChanged, this, &DressPanel::RevealWon);
  foundation::EventCenter::RemoveListener(foundation::EventType::BreakComing, this, &DressPanel::KeepDraft);
  listening_ = false;
}

void DressPanel::SetTexts() {
  static const std::pair<const char*, int> kTexts[] = {
      {"UI/SaveTip/bg/Text", 10023},   {"UI/SaveTip/bg/No/Text", 10019}, {"UI/SaveTip/bg/Yes/Text", 10018},
      {"UI/DeleteTip/bg/Text", 10024}, {"UI/DeleteTip/bg/No/Text", 10019}, {"UI/DeleteTip/bg/Yes/Text", 10018},
      {"UI/Delete/Text", 10219},       {"UI/Save/Text", 10216},           {"UI/BookButton/Text", 10012},
      {"UI/gameBtn/Text", 10290},      {"UI/makeupBtn/Text", 10291}};
  const auto& language = CommonData::Instance().LanguageData;
  for (const auto& [path, id] : kTexts) {
    // A text node or language row that is not found is passed over, and the text from the template
    // stays.
    auto* text = Find<platform::ui::Text>(path);
    const auto* row = language.Find(id);
    if (text && row) text->SetText(row->text);
  }
}

void DressPanel::ShowFirstWindows() {
  DressSession& session = DressSession::Instance();
  if (session.isFirstOpenDress) {
    session.isFirstOpenDress = false;
    if (foundation::IsSigninOpen())
      PanelController::Instance().Open("SigninPanel");
    else {
      foundation::ports::Analytics::Get().UiOpen("BookPanel_dress");
      PanelController::Instance().Open("BookPanel");
    }
  }
  if (!foundation::IsSigninOpen()) PanelController::Instance().Open("BookPanel");
}

void DressPanel::OpenCreate() {
  isAdd = true;
  auto& progress = PlayerProgress::Instance();
  // Only a provisional number. While isAdd is true, Save asks for a free one and overwrites this.
  progress.currentSaveID = progress.GameData().BodySaveSum();
  if (DressItem* body = DressData::Instance().Cell(CommonData::Instance().GlobalInt("DefaultBodyID")))
    DressItemMgr::Instance().OnClickDressItem(body);
}

void DressPanel::KeepDraft() {
  // A screen waiting hidden behind the room has nothing on it to keep.
  if (!DressRole::_instance || !panelTransform || !panelTransform->activeInHierarchy() || isCaching) return;
  // 0 marks a doll that has no number yet; TakeDraft treats only numbers above 0 as saved dolls.
  const int doll = isAdd ? 0 : PlayerProgress::Instance().currentSaveID;
  DressDraft::Keep(DressRole::_instance->Record(doll), doll);
}

void DressPanel::TakeDraft() {
  std::optional<DressDraft::Taken> draft = DressDraft::Take();
  if (!draft || !DressRole::_instance) return;
  // The saved file may be gone since the draft was kept. A draft of doll 4 goes on as an edit of
  // doll 4 only if that file is still there; otherwise it comes back as a new doll.
  const bool edited = draft->dollNumber > 0 && std::filesystem::exists(foundation::LocalDataManager::Instance().Root() +
                                                                        "/" + foundation::DollFile::Path(draft->dollNumber));
  if (edited) {
    isAdd = false;
    PlayerProgress::Instance().currentSaveID = draft->dollNumber;
  }
  // The name is kept only for an edit. A draft that became a new doll must not carry the old name,
  // as Record would then use it in place of the numbered one.
  DressRole::_instance->Wear(draft->doll, edited);
  PanelController::Instance().Open("Toast", {foundation::ToastType::LangID, kDraftBackText});
}

void DressPanel::OnShow(const foundation::PanelArgs& para) {
  auto& common = CommonData::Instance();
  // Undresses the doll by tapping the remove cell of each category. The body is left out, since
  // the doll needs one; OpenCreate or the saved doll replaces it.
  for (const auto& [category, path] : common.DressPath) {
    if (path.ID == int(BigEquipType::Body)) continue;
    if (DressItem* remove = DressData::Instance().Cell(path.DeleteID)) DressItemMgr::Instance().OnClickDressItem(remove);
  }
  const auto mode = foundation::DressOpenType(IntArg(para, 0));
  // The doll shown now is where undo stops (the screen may have waited
  // behind the loading panel with no doll on).
  if (auto* undo = panelTransform ? panelTransform->Get<DressUndo>() : nullptr) undo->Restart();
  // A suit tried on from the book must not be hidden by the book again; the
  // windows wait for the next creation of the screen.
  if (!firstWindowsAsked_ && mode != foundation::DressOpenType::Suit) ShowFirstWindows();
  firstWindowsAsked_ = true;
  switch (mode) {
    case foundation::DressOpenType::Create:
      // OpenCreate has to run first: it sets isAdd and the provisional number, which TakeDraft
      // overrides when the draft belongs to a saved doll.
      OpenCreate();
      TakeDraft();
      break;
    case foundation::DressOpenType::Edit:
      isAdd = false;
      PlayerProgress::Instance().currentSaveID = IntArg(para, 1);
      if (DressRole::_instance) DressRole::_instance->CreateBuyLocalData(PlayerProgress::Instance().currentSaveID);
      break;
    case foundation::DressOpenType::Suit:
      // The default body goes first and the suit is put on over it. No draft is taken here, so it
      // cannot cover the suit being tried on.
      OpenCreate();
      if (DressRole::_instance) DressRole::_instance->CreateByBook(IntArg(para, 1));
      break;
    // An unknown mode still ends with a new doll, so Save has a defined target.
    default:
      platform::Log::Error("DressPanel: unknown open mode");
      OpenCreate();
  }
}

void DressPanel::SaveTip() { AskSave("RoomPanel", true); }

void DressPanel::SaveTipToDice() { AskSave("DicePanel", false); }

// The two arguments have to name the same place, because "No" leaves by next and "Yes" by ToRoom:
// RoomPanel goes with true, DicePanel with false. The "No" answer keeps next as a bare pointer, so
// callers must pass a string that outlives the question, as both do with literals.
void DressPanel::AskSave(const char* next, bool ToRoom) {
  // Answers of an earlier showing go first, so one "Yes" saves once.
  RemoveSaveListener();
  if (SaveTipCanvas) {
    foundation::Helper::SetActive(*SaveTipCanvas, true);
    foundation::ReadAloud::QuestionShown(SaveTipCanvas->node());
  }
  Wire("UI/SaveTip/bg/No", [this, next] { Leave(next); }, Press::Instant);
  Wire("UI/SaveTip/bg/Yes", [this, ToRoom] { Save(ToRoom); }, Press::Instant);
}

// Takes off the answers as well as hiding the question. AskSave wires them again with the
// destination of that showing.
void DressPanel::RemoveSaveListener() {
  for (const char* path : {"UI/SaveTip/bg/No", "UI/SaveTip/bg/Yes"})
    if (auto* button = Find<platform::ui::Button>(path)) button->RemoveAllClickListeners();
  if (SaveTipCanvas) foundation::Helper::SetActive(*SaveTipCanvas, false);
}

void DressPanel::Leave(const char* next) {
  // Close first: the next screen must not see this one's answers pending.
  RemoveSaveListener();
  PanelController::Instance().SwitchTo(kName, next);
}

void DressPanel::Save(bool ToRoom) {
  auto& progress = PlayerProgress::Instance();
  // An edited doll keeps its number. A new one gets the next free number below, or none, and an
  // empty value then means there is nothing to write to.
  std::optional<int> number = progress.currentSaveID;
  if (isAdd) {
    // Cleared at once, so that a further Save would write to the same doll and not claim another
    // number.
    isAdd = false;
    auto& game = progress.GameData();
    // After a store reset the count may lag the files: never reuse a number.
    number = foundation::LocalDataManager::Instance().NextDollNumber(game.BodySaveSum());
    if (number) {
      game.SetBodySaveSum(*number);
      // SaveRole reads the number from here, so it has to be set before the call below.
      progress.currentSaveID = *number;
    } else {
      platform::Log::Error("No doll number is free; the doll is not saved");
    }
    auto& prefs = foundation::PrefsData::Instance();
    // The first new doll sets TaskNO1; any later one finds that key and sets TaskNO2.
    if (prefs.HasKey("TaskNO1"))
      prefs.SetInt("TaskNO2", 1);
    else
      prefs.SetInt("TaskNO1", 1);
  }
  // The order of the tests matters: without a number SaveRole is not called, as it would write
  // under the provisional currentSaveID. A missing doll also counts as not saved, and the toast is
  // shown.
  bool saved = number && DressRole::_instance && DressRole::_instance->SaveRole();
  if (!saved)
    PanelController::Instance().Open("Toast", {foundation::ToastType::LangID, kSaveFailedText});
  else
    progress.GameData().SetCollectItem(3, false);
  // Leaves in either case; a failed save is reported by the toast and does not hold the player
  // here.
  Leave(ToRoom ? "RoomPanel" : "DicePanel");
}

void DressPanel::RandomOutfit() {
  // Stops a run still in progress, so two runs never dress the doll in turns.
  random_.Stop();
  random_ = engine().routines().Start(*panelTransform, RandomRoutine());
}

platform::Routine DressPanel::RandomRoutine() {
  DressItemMgr::Instance().ClearAll(false);
  // Copied on purpose: the loop sleeps between categories, and a change to the shared pool in that
  // time would invalidate the iterators.
  auto pool = DressData::Instance().AllUnlockItem;
  for (const auto& [category, ids] : pool) {
    // One category per frame, because a tap settles at the end of its frame and the next pick has
    // to see the result. A later pick can take off an earlier one that conflicts with it, so the
    // outfit may end with fewer items than categories.
    co_await platform::NextFrame();
    if (ids.empty()) continue;
    static std::mt19937 draw{std::random_device{}()};
    // Both bounds are included, so 5 ids give an index from 0 to 4. The empty check above is
    // needed because size() - 1 would wrap round to a huge number.
    int pick = ids[std::uniform_int_distribution<std::size_t>(0, ids.size() - 1)(draw)];
    if (DressItem* cell = DressData::Instance().Cell(pick)) DressItemMgr::Instance().OnClickDressItem(cell);
  }
}

void DressPanel::Update() {
  if (!RoleTransform || !Scroll || !panelTransform) return;
  const float height = panelTransform->rect().size().y;
  // Called over and over, so the layout is redone only when the height differs. The starting value
  // of -1 matches no real height and forces the first fit.
  if (height == fittedHeight_) return;
  fittedHeight_ = height;
  const float bottom = Scroll->rect().size().y;
  // The space between the wardrobe and the banner. With a height of 1920 and a wardrobe of 800 it
  // is 1920 - 160 - 800 = 960; on a very low screen it stops at 0.
  const float room = std::max(0.f, height - kTopReserve - bottom);
  // The figure takes 95 percent of the room: 960 * 0.95 / 1290 gives about 0.71. The limits apply
  // below about 407 and above about 1018 units of room; under the lower one the doll is larger
  // than her space.
  const float scale = std::clamp(room * 0.95f / kDollFigureHeight, 0.3f, kMaxDollScale);
  platform::RectTransform& doll = RoleTransform->rect();
  doll.SetAnchors({0.5f, 0}, {0.5f, 0});
  doll.SetPivot({0.5f, 0.5f});
  doll.SetLocalScale(platform::Vec2{scale, scale});
  // Measured from the bottom edge: the middle of the room, then down by the scaled offset, which
  // brings the figure and not its box to the middle. In the example this is 800 + 480 - 10.6,
  // about 1269.
  doll.SetAnchoredPosition({0, bottom + room / 2 + kDollFigureDrop * scale});
}

void DressPanel::OnClosed() {
  foundation::ports::Adverts::Get().ShowInterstitial();
}

void DressPanel::Destroy(foundation::PanelBase* panel, const std::string& name) {
  if (panel == this) StopListening();
  // Has to stop before DressData is reset, since the routine taps cells held there.
  random_.Stop();
  PanelController::Instance().Close("AirPanel");
  // The pointer is static and would otherwise outlive the node it names.
  DeleteIcon = nullptr;
  // Goes before the base class call, so the cell and tab objects are dropped while their nodes
  // still exist.
  DressData::Reset();
  foundation::PanelBase::Destroy(panel, name);
  // Last, because the pictures count as unused only once the nodes showing them are gone.
  if (auto& loader = foundation::LoaderManager::Instance().loader) loader->UnloadUnUsedAtlas(true);
}

}  // namespace dressup
