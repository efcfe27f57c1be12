/*
 * Draws a random row of the princess table, shows its doll and name, and lets the player draw
 * again or keep her. CreateRole leaves the row id in ran and the doll in localRoleData; AdsResult
 * later reads both to save her and open the reward window. The flag keeping_ blocks both buttons'
 * actions while a keep is under way.
 */
#include "daily/ResultPrincessPanel.h"

#include "daily/PrincessDolls.h"
#include "daily/PrincessRandom.h"
#include "foundation/loading/Assets.h"
#include "foundation/loading/AssetsPath.h"
#include "foundation/localization/LanguageManager.h"
#include "foundation/panels/PanelController.h"
#include "foundation/panels/ToastType.h"
#include "foundation/ports/Adverts.h"
#include "foundation/save/DollView.h"
#include "platform/Engine.h"
#include "platform/core/Log.h"
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace daily {

void ResultPrincessPanel::OnInit() {
  PanelPath = foundation::AssetsPath::ResultPrincessPanel;
  panelOrder = foundation::PanelOrder::CanvasWindows;
  princessTable = LoadPrincessTable();
}

void ResultPrincessPanel::Inited() {
  SetText("BG/YesButton/Text", kKeepText);
  SetText("BG/NoButton/Text", kAgainText);
  roleTarget = FindNode("BG/Role");
  Wire("BG/NoButton", [this] { OnceTest(); }, Press::Instant);
  Wire("BG/YesButton", [this] { OnClickAds(); }, Press::Instant);
  Wire("BG/Close", [this] { Close(); foundation::ports::Adverts::Get().ShowInterstitial(); }, Press::Instant);
}

void ResultPrincessPanel::OnShow(const foundation::PanelArgs&) { CreateRole(); }

void ResultPrincessPanel::CreateRole() {
  const int count = int(princessTable.size());
  if (count == 0) {
    platform::Log::Error("ResultPrincessPanel: the table \"infanta\" has no princess to draw");
    SetButtonEnabled(false);
    return;
  }
  // Rows are numbered 1..count; with one princess she is shown again.
  int a = PrincessRandom::Range(1, count + 1);
  while (count > 1 && a == oldRan) a = PrincessRandom::Range(1, count + 1);
  // ran is the row a keep will use, oldRan the one the next draw avoids. oldRan starts at 0,
  // outside 1..count, so the first draw is never repeated. With three rows and oldRan at 2, a draw
  // of 2 is repeated until it gives 1 or 3.
  ran = oldRan = a;
  // The row count serves as the highest id, so ids need to run without gaps: ids 1, 2 and 4 give a
  // count of 3, and a draw of 3 finds no row.
  const foundation::PrincessJsonObject* row = princessTable.Find(ran);
  if (!row) {
    platform::Log::Error("infanta: no princess " + std::to_string(ran) + " (ids must run 1.." + std::to_string(count) +
                         ")");
    SetButtonEnabled(false);
    return;
  }
  // A princess whose doll cannot be read is drawn without layers.
  localRoleData =
      ReadPrincessDoll(row->Princess, engine().paths().streamingAssets).value_or(foundation::LocalRoleData{});
  SetText("BG/title/Text", foundation::LanguageManager::Instance().Text(row->namelang));
  if (!roleTarget) return;
  createPrincess = foundation::InstantiateTemplate(kRoleTemplate, *roleTarget);
  if (auto* view = createPrincess ? createPrincess->Get<foundation::DollView>() : nullptr)
    view->CreateRole(localRoleData);
  else
    platform::Log::Error(std::string("ResultPrincessPanel: \"") + kRoleTemplate + "\" carries no doll view");
}

void ResultPrincessPanel::OnceTest() {
  if (keeping_) return;
  // CreateRole adds a figure without removing the last one, so that one goes first. The pointer is
  // cleared because CreateRole can return early and would otherwise leave it aimed at a destroyed
  // node.
  if (createPrincess) createPrincess->Destroy();
  createPrincess = nullptr;
  CreateRole();
}

void ResultPrincessPanel::OnClickAds() {
  // A second tap before the window is gone would keep her twice.
  if (keeping_) return;
  keeping_ = true;
  SetButtonEnabled(false);
  // A failed keep leaves the window open and lifts the lock, so the player can try again.
  if (!AdsResult()) {
    keeping_ = false;
    SetButtonEnabled(true);
    return;
  }
  Close();
}

bool ResultPrincessPanel::AdsResult() {
  const foundation::PrincessJsonObject* row = princessTable.Find(ran);
  if (!row) return false;
  auto& panels = foundation::PanelController::Instance();
  auto kept = KeepPrincess(localRoleData, foundation::LanguageManager::Instance().Text(row->namelang));
  if (!kept) {
    panels.Open("Toast", {foundation::ToastType::LangID, kKeepFailedText});
    return false;
  }
  // KeepPrincess worked on its own copy, so number and name are set here too before the doll is
  // handed to the reward window, which shows NickName.
  localRoleData.SaveNameID = *kept;
  localRoleData.NickName = foundation::LanguageManager::Instance().Text(row->namelang);
  panels.Open(foundation::AssetsPath::PrincessRewarPanel, {localRoleData});
  return true;
}

void ResultPrincessPanel::SetButtonEnabled(bool enabled) {
  if (auto* keep = Find<platform::ui::Button>("BG/YesButton")) keep->interactable = enabled;
}

}  // namespace daily
