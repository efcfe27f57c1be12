/*
 * Runs the dice board: builds it from a table, turns a tap into a weighted roll and walks the
 * piece. OnInit loads the rows that BuildBoard, called from Inited, turns into tiles; the shared
 * DiceData holds rows, tiles and piece until OnDestroy clears the board. A roll goes from
 * OnClickGo through GetRandomID to the Roll routine, which waits for DiceRole::MoveTo, while Walk
 * starts the same movement for a given number of steps. Busy() guards both of these and the step
 * button, so they cannot start a second movement.
 */
#include "dice/DicePanel.h"

#include <limits>

#include "dice/AppointSource.h"
#include "dice/DiceData.h"
#include "dice/DiceDataError.h"
#include "dice/DiceGridBase.h"
#include "dice/DiceGridFactory.h"
#include "dice/DiceRole.h"
#include "dice/PowerCountdown.h"
#include "foundation/ports/Adverts.h"
#include "foundation/progress/DiceGameData.h"
#include "foundation/events/EventCenter.h"
#include "foundation/loading/Assets.h"
#include "foundation/localization/LanguageManager.h"
#include "foundation/localization/TextFormat.h"
#include "foundation/panels/PanelController.h"
#include "foundation/ports/Analytics.h"
#include "foundation/progress/GameData.h"
#include "foundation/progress/PlayerProgress.h"
#include "foundation/tables/TableManager.h"
#include "platform/Engine.h"
#include "platform/core/Log.h"
#include "platform/routine/Wait.h"
#include "platform/scene/Node.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace dice {

namespace {

constexpr float kHandY = 20;
constexpr float kHandSeconds = 0.5f;
constexpr double kPowerStepSeconds = 1.0;

foundation::PanelController& Panels() { return foundation::PanelController::Instance(); }

}  // namespace

void DicePanel::OnInit() {
  PanelPath = "DiceDicePanel";
  artBundle = "dicestaticui";  // the board's static art, in a bundle of its own
  DiceData& data = DiceData::Instance();
  // A board that went down half-built must not leave rows the load would refuse.
  data.ClearBoard();
  foundation::TableManager::Instance().LoadTable(kTable, data.GridMapTable);
  if (data.GridMapTable.empty()) platform::Log::Error(std::string("Dice board: table ") + kTable + " is empty or missing");
  foundation::EventCenter::AddListener(foundation::EventType::Appoint, this, &DicePanel::OnAppointChange);
  foundation::EventCenter::AddListener(foundation::EventType::GoldChange, this, &DicePanel::OnGoldChange);
}

void DicePanel::Inited() {
  BuildBoard();
  foundation::ports::Analytics::Get().UiOpen(kName);
}

void DicePanel::OnShowed() { Panels().Close("DiceStartPanel"); }

void DicePanel::OnClosed() {
  foundation::ports::Adverts::Get().ShowInterstitial();
}

void DicePanel::OnDestroy() {
  foundation::EventCenter::RemoveListener(foundation::EventType::Appoint, this, &DicePanel::OnAppointChange);
  foundation::EventCenter::RemoveListener(foundation::EventType::GoldChange, this, &DicePanel::OnGoldChange);
  // The running routine uses the piece and the tile list held in DiceData, so it has to stop
  // before the board is cleared.
  roll_.Stop();
  DiceData::Instance().ClearBoard();
}

void DicePanel::BuildBoard() {
  DiceData& data = DiceData::Instance();
  platform::Node* grid = FindNode(kGrid);
  const int n = static_cast<int>(data.GridMapTable.size());
  // Slots and rows are matched by position alone, so a difference in count drops the whole board
  // instead of shifting its tiles.
  if (grid && static_cast<int>(grid->childCount()) != n) {
    platform::Log::Error("Dice board: " + std::string(kGrid) + " has " + std::to_string(grid->childCount()) +
                         " slots for " + std::to_string(n) + " tiles of " + kTable);
    grid = nullptr;
  }
  if (grid) {
    try {
      // Tile 0, the start, sits in the last slot.
      for (int id = 0; id < n; ++id) {
        // With 20 rows, tile 0 goes to slot 19 and tile 19 to slot 0.
        platform::Node* slot = grid->child(static_cast<std::size_t>(n - 1 - id));
        const foundation::DiceMapJsonObject* record = data.GridMapTable.Find(id);
        if (!record) throw DiceDataError(std::string(kTable) + " has no tile " + std::to_string(id));
        // CreateGrid gives null for an unknown type. The null is stored all the same, so that the
        // list index stays equal to the tile id.
        data.DiceGridList.push_back(CreateGrid(record->gridType, *slot, id));
      }
    } catch (const DiceDataError& e) {
      platform::Log::Error(std::string("Dice board: ") + e.what());
      data.DiceGridList.clear();
      grid = nullptr;
    }
  }
  // Buttons and texts are set up even when the board failed, so the player can still leave.
  // Without a piece Busy() stays true, which turns off rolling and the step button.
  WireButtons();
  InitValue();
  if (!grid) return;
  data.RoleIns = std::make_unique<DiceRole>(*grid);
  for (auto& tile : data.DiceGridList)
    if (tile) tile->MovePos();
}

void DicePanel::WireButtons() {
  // The inner lambda keeps only the pointer, so a name passed here must outlive the button, as
  // string literals do.
  auto open = [](const char* name) { return [name] { Panels().Open(name); }; };
  Wire("BG/DiceGO/GOButton", [this] { OnClickGo(); });
  Wire("BG/Step/AdsButton", open("AddappointAdsPanel"));
  Wire("BG/Step", [this] { OnClickStep(); });
  Wire("BG/Turn", open("TurnPanel"));
  Wire("BG/WishButton", open("WishPanel"));
  Wire("BG/BookButton", open("BookPanel"));
  Wire("BG/Return", [this] { BackStart(); });
}

void DicePanel::InitValue() {
  diceImage = Find<platform::ui::Image>("BG/DiceGO/GOButton/dice");
  Appoint = FindNode("BG/Step/surplus");
  AppointText = Find<platform::ui::Text>("BG/Step/surplus/Appoint");
  AdsButton = FindNode("BG/Step/AdsButton");
  GoldText = Find<platform::ui::Text>("BG/Gold/Text");

  static const std::pair<const char*, int> kCaptions[] = {
      {"BG/Step/title", 10063}, {"BG/Turn/Text", 10229}, {"BG/WishButton/Text", 10193}, {"BG/BookButton/Text", 10012}};
  for (const auto& [path, id] : kCaptions) SetText(path, id);

  // The handlers are called directly to show the current values without waiting for a change. This
  // must follow the lookups above, because the handlers skip widgets that are still null.
  OnGoldChange(foundation::PlayerProgress::Instance().GameData().WishGold());
  OnAppointChange(DiceData::Instance().GameDatas().Appoint());

  // The first step is taken at once, since the repeating call begins only a second later.
  StepPowerCountdown();
  engine().routines().InvokeRepeating(node(), [] { StepPowerCountdown(); }, kPowerStepSeconds, kPowerStepSeconds);

  foundation::GameData& progress = foundation::PlayerProgress::Instance().GameData();
  platform::Node* hand = FindNode("BG/DiceGO/GOButton/hand");
  if (!hand) return;
  hand->SetActive(progress.IsFirstDiceGame());
  if (!progress.IsFirstDiceGame()) return;
  engine().tweens().AnchorPosY(*hand, kHandY, kHandSeconds).SetLoops(-1, platform::tween::LoopType::Yoyo).SetDecorative();
  // The flag is cleared as soon as the hand is shown, not after a roll, so the next board opens
  // without it.
  progress.SetIsFirstDiceGame(false);
}

void DicePanel::OnGoldChange(int value) {
  if (GoldText) GoldText->SetText(std::to_string(value));
}

void DicePanel::OnAppointChange(int num) {
  const bool some = num > 0;
  if (Appoint) Appoint->SetActive(some);
  if (AdsButton) AdsButton->SetActive(!some);
  if (some && AppointText)
    AppointText->SetText(
        foundation::FormatText(foundation::LanguageManager::Instance().Text(kAppointTextId), {std::to_string(num)}));
}

// A missing piece counts as busy, so callers may use RoleIns once this returns false. isMove
// covers the walk and its landing; roll_ covers the whole routine, including the tumbling before a
// walk.
bool DicePanel::Busy() const {
  const DiceRole* role = DiceData::Instance().RoleIns.get();
  return !role || role->isMove || roll_.running();
}

// With weights 10, 20, 30 and r = 10 the sums are 10, then 30; 10 does not exceed 10, so the face
// is 2. A weight of 0 leaves the sum unchanged, so its face is not drawn.
int DicePanel::FaceFor(const std::vector<int>& weights, int r) {
  int sum = 0;
  for (std::size_t i = 0; i < weights.size(); ++i) {
    sum += weights[i];
    if (sum > r) return static_cast<int>(i) + 1;
  }
  return 0;
}

int DicePanel::GetRandomID() {
  DiceData& data = DiceData::Instance();
  const int n = static_cast<int>(data.GridMapTable.size());
  if (n == 0) return 0;
  const foundation::DiceMapJsonObject* record = data.GridMapTable.Find(DiceRole::CheckedPos(n) - 1);
  if (!record) return 0;
  // Summed in long long so that large weights do not overflow before the range test; the draw
  // itself works in int.
  long long total = 0;
  for (int w : record->group) total += w;
  // A total of 1 or less leaves [1, total) empty: there is nothing to draw.
  if (total <= 1 || total > std::numeric_limits<int>::max()) return 0;
  return FaceFor(record->group, data.Random(1, static_cast<int>(total)));
}

void DicePanel::OnClickGo() {
  if (Busy()) return;
  DiceData& data = DiceData::Instance();
  // Held from the tap on, and released either by the refusal below or by MoveTo at the end of the
  // walk.
  data.RoleIns->isMove = true;
  ++data.GameDatas().StimulateNum;
  const int face = GetRandomID();
  if (face == 0) {
    // Without a face the landing would only fire again; the roll is refused.
    platform::Log::Error("Dice board: the weights of tile " +
                         std::to_string(DiceRole::CheckedPos(static_cast<int>(data.GridMapTable.size())) - 1) +
                         " give no face (they must sum to more than 1); roll refused");
    data.RoleIns->isMove = false;
    return;
  }
  roll_ = engine().routines().Start(node(), Roll(face));
}

void DicePanel::ShowFace(const std::string& sprite) {
  if (diceImage) diceImage->SetSprite(foundation::SheetSprite(DiceData::DiceAssetsBundle, sprite));
}

// The face is fixed before the tumbling starts. Sixteen pictures at 0.1 s take 1.6 s and the face
// stays another second, so the walk begins about 2.6 s after the tap.
platform::Routine DicePanel::Roll(int face) {
  for (int pass = 0; pass < kTumblePasses; ++pass)
    for (int frame = 1; frame <= kTumbleFrames; ++frame) {
      ShowFace("骰子转动" + std::to_string(frame));
      co_await platform::Seconds(kTumbleSeconds);
    }
  ShowFace("dice" + std::to_string(face));
  foundation::PlayerProgress::Instance().GameData().SetCollectItem(kDiceCollectIndex, false);
  co_await platform::Seconds(kFaceSeconds);
  DiceData& data = DiceData::Instance();
  if (!data.RoleIns) co_return;
  const int from = DiceRole::CheckedPos(static_cast<int>(data.DiceGridList.size()));
  // The target is passed on unwrapped: position 18 and a face of 5 give 23, and MoveTo deals with
  // the end of the ring.
  co_await data.RoleIns->MoveTo(from + face, 1, true);
}

void DicePanel::OnClickStep() {
  if (Busy()) return;
  if (DiceData::Instance().GameDatas().Appoint() <= 0)
    Panels().Open("AddappointAdsPanel");
  else
    Panels().Open("AddappointPanel", {AppointSource::Step});
}

// isMove is left to MoveTo, which sets it itself. Keeping the handle in roll_ lets Busy() see this
// walk and OnDestroy stop it.
bool DicePanel::Walk(int steps) {
  if (Busy()) return false;
  DiceData& data = DiceData::Instance();
  const int from = DiceRole::CheckedPos(static_cast<int>(data.DiceGridList.size()));
  roll_ = engine().routines().Start(node(), data.RoleIns->MoveTo(from + steps, 1, true));
  return true;
}

void DicePanel::BackStart() {
  Panels().Open("RoomPanel");
  Close();
}

}  // namespace dice
