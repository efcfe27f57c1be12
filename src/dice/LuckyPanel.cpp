/*
 * Runs the lucky-box window, from loading the item table to revealing the item won. OnInit fills
 * the table in the DiceData singleton, Inited finds the nodes and sets the first display, and
 * OnDestroy empties the table and the pool again. A tap on the open button goes through
 * OnClickOpen, which draws an item, stores it in DressID and hands over to ShowWonItem. Energy
 * events update the counter and the fill bar while the window is open.
 */
#include "dice/LuckyPanel.h"

#include "dice/DiceData.h"
#include "foundation/progress/DiceGameData.h"
#include "foundation/events/EventCenter.h"
#include "foundation/loading/Assets.h"
#include "foundation/loading/LoaderManager.h"
#include "foundation/localization/LanguageManager.h"
#include "foundation/localization/WonText.h"
#include "foundation/panels/OddsPanel.h"
#include "foundation/panels/PanelController.h"
#include "foundation/rewards/OddsEntry.h"
#include "foundation/panels/Toast.h"
#include "foundation/panels/ToastType.h"
#include "foundation/rewards/NewDressMarks.h"
#include "foundation/tables/CommonData.h"
#include "foundation/tables/TableManager.h"
#include "platform/Engine.h"
#include "platform/core/Log.h"
#include "platform/scene/Node.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "foundation/helpers/TwinkleStars.h"

namespace dice {

void LuckyPanel::OnInit() {
  PanelPath = "DiceLuckyPanel";
  panelOrder = foundation::PanelOrder::CanvasWindows;
  DiceData& data = DiceData::Instance();
  // A window closed half-way must not leave rows that the load would refuse as duplicates.
  data.RandomDressTable.Clear();
  foundation::TableManager::Instance().LoadTable(kTable, data.RandomDressTable);
  if (data.RandomDressTable.empty()) platform::Log::Error(std::string("Lucky box: table ") + kTable + " is empty or missing");
  foundation::EventCenter::AddListener(foundation::EventType::Energy, this, &LuckyPanel::OnEnergyChange);
}

void LuckyPanel::Inited() {
  Wire("BG/Yes/OpenButton", [this] { OnClickOpen(); });
  Wire("BG/Close", [this] { Close(); });
  Wire("BG/Odds", [this] { OnClickOdds(); });

  Yes = FindNode("BG/Yes");
  No = FindNode("BG/No");
  Box = Find<platform::ui::Image>("BG/Yes/Box");
  dressItem = Find<platform::ui::Image>("BG/Yes/Box/DressItem");
  // The two ray sets turn against each other.
  rays_ = FindNode("BG/Yes/shan");
  counterRays_ = FindNode("BG/Yes/shan1");
  shine_ = foundation::Shine(rays_, kShineDegreesPerFrame);
  counterShine_ = foundation::Shine(counterRays_, -kShineDegreesPerFrame);
  bodyHideSlider = Find<platform::ui::Image>("BG/Background/Fill");
  EnergyText = Find<platform::ui::Text>("BG/icon/Text");
  // The item picture stays hidden until ShowWonItem has a sprite for it.
  if (dressItem) dressItem->SetEnabled(false);
  if (platform::Node* won = FindNode("BG/Yes/Won")) {
    // The text pointer is taken before the node is switched off; ShowWonItem later uses it to fill
    // the text and switch the node on again.
    wonText = won->Get<platform::ui::Text>();
    won->SetActive(false);
  }

  foundation::TwinkleStars(engine(), FindNode("BG/Yes/star"), kStarFadeSeconds, kStarSpacingSeconds);
  InitValue();
}

void LuckyPanel::Update() {
  shine_.Turn();
  counterShine_.Turn();
}

void LuckyPanel::OnDestroy() {
  DiceData& data = DiceData::Instance();
  // The pool and the table belong to a singleton, so they would outlive the window if they were
  // not emptied here.
  data.RandomDressPool.clear();
  data.RandomDressTable.Clear();
  foundation::EventCenter::RemoveListener(foundation::EventType::Energy, this, &LuckyPanel::OnEnergyChange);
}

void LuckyPanel::InitValue() {
  // The energy event may not fire while the window opens, so the first values are read directly.
  OnEnergyChange(DiceData::Instance().GameDatas().Energy());
  SetText("BG/Yes/OpenButton/Text", kOpenCaptionId);
  SetText("BG/No/Text", kNoBoxTextId);
  SetText("BG/Odds/Text", kOddsCaptionId);
  ShowGroups(CanOpen());
}

void LuckyPanel::OnEnergyChange(int e) {
  if (EnergyText) EnergyText->SetText(std::to_string(e / DiceData::kBoxEnergy));
  // The bar shows the progress towards the next box, from 0 up to just under 1. The cast comes
  // before the division because the remainder is smaller than kBoxEnergy, and integer division
  // would give 0 each time. If kBoxEnergy were 10, 25 energy would fill half the bar.
  if (bodyHideSlider)
    bodyHideSlider->SetFillAmount(static_cast<float>(e % DiceData::kBoxEnergy) / DiceData::kBoxEnergy);
}

bool LuckyPanel::CanOpen() { return DiceData::Instance().GameDatas().Energy() >= DiceData::kBoxEnergy; }

void LuckyPanel::OnClickOpen() {
  // Energy is checked again at each tap, because the open button stays visible after a win so that
  // the item can be seen. The "No" group replaces it only when a tap finds too little energy.
  if (!CanOpen()) {
    ShowGroups(false);
    return;
  }
  std::optional<int> won = DiceData::Instance().RandomDress();
  // An empty result means there was nothing to give. The player gets a toast, and DressID keeps
  // its earlier value.
  if (!won) {
    exisDressID = false;
    foundation::PanelController::Instance().Open(foundation::Toast::kName,
                                                  {foundation::ToastType::LangID, kAllWonToastId});
    return;
  }
  DressID = *won;
  // The mark and the reveal both use the id just stored; ShowWonItem takes no argument and reads
  // DressID.
  foundation::MarkDressNew(DressID);
  ShowWonItem();
}

void LuckyPanel::OnClickOdds() {
  DiceData& data = DiceData::Instance();
  std::vector<foundation::OddsEntry> lines;
  for (const auto& [id, chance] : data.RandomDressOdds()) {
    // The picture sheet is found in two steps: item id to its category, then category to the
    // sheet. A missing step leaves the line without a picture, and a missing item record shows the
    // id as the name, so the chance is listed either way.
    const foundation::DiceDressTable* record = data.RandomDressTable.Find(id);
    const foundation::PathJsonObject* path =
        record ? foundation::CommonData::Instance().DressPath.Find(static_cast<int>(record->BigEquipTypeID)) : nullptr;
    const foundation::DressJsonObject* item = foundation::CommonData::Instance().DressTableData.Find(id);
    foundation::OddsEntry line;
    if (path) line.picture = foundation::SheetSprite(path->picName, std::to_string(id));
    line.name = item ? foundation::LanguageManager::Instance().Text(item->namelang) : std::to_string(id);
    line.chance = chance;
    lines.push_back(std::move(line));
  }
  foundation::PanelController::Instance().Open(foundation::OddsPanel::kName, {kOddsTitleId, std::move(lines)});
}

void LuckyPanel::ShowWonItem() {
  if (Box) Box->SetEnabled(false);
  if (!dressItem) return;
  const foundation::DiceDressTable* record = DiceData::Instance().RandomDressTable.Find(DressID);
  const foundation::PathJsonObject* path =
      record ? foundation::CommonData::Instance().DressPath.Find(static_cast<int>(record->BigEquipTypeID)) : nullptr;
  std::shared_ptr<foundation::ILoader> loader = foundation::LoaderManager::Instance().loader;
  // A null record also gives a null path, so past this check the record can be used without a test
  // of its own, as the won text below does.
  if (!path || !loader) {
    platform::Log::Error("Lucky box: no picture sheet for item " + std::to_string(DressID));
    return;
  }
  dressItem->SetSprite(loader->GetSpriteFromAB(path->picName, std::to_string(DressID)));
  dressItem->SetEnabled(true);
  platform::tween::TweenManager& tweens = engine().tweens();
  platform::Node& item = dressItem->node();
  // Starting from zero width and height makes each reveal grow from nothing, also when an earlier
  // item was left at full size. OutBack overshoots a little before settling at kWonScale.
  item.rect().SetLocalScale(platform::Vec3{0, 0, 1});
  tweens.Scale(item, kWonScale, kRevealSeconds).SetEase(platform::tween::Ease::OutBack);
  for (platform::Node* shine : {rays_, counterRays_}) {
    if (!shine) continue;
    platform::Vec3 rest = shine->rect().localScale();
    // Two Yoyo loops are one swing out and one back, so the rays end at their resting scale. From
    // a scale of 1 they reach 1.25 and return within half a second.
    tweens.Scale(*shine, rest.x * kWonScale, kSparkleSeconds).SetLoops(2, platform::tween::LoopType::Yoyo);
  }
  if (wonText) {
    wonText->SetText(foundation::WonDressText(DressID, record->BigEquipTypeID));
    wonText->node().SetActive(true);
  }
}

void LuckyPanel::ShowGroups(bool canOpen) {
  if (Yes) Yes->SetActive(canOpen);
  if (No) No->SetActive(!canOpen);
}


}  // namespace dice
