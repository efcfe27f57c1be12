/*
 * Brings the game up on an engine in one fixed sequence and takes it down again. The constructor
 * clears the singletons, settles the files on disk, binds stored settings and callbacks, fills the
 * component and panel registries, and only then builds the scene from them. The behaviours added
 * to the scene carry start-up on from there. The destructor first detaches what the engine and the
 * save manager could still call, then clears the scene and the singletons.
 */
#include "foundation/app/Game.h"

#include <utility>

#include "foundation/app/GameComponents.h"
#include "foundation/backup/BackupActions.h"
#include "foundation/backup/ImportJournal.h"
#include "foundation/backup/StartedAfreshNotice.h"
#include "foundation/backup/ImportPanel.h"
#include "foundation/core/RunCache.h"
#include "foundation/loading/LoaderManager.h"
#include "foundation/localization/LanguageManager.h"
#include "foundation/panels/BackKey.h"
#include "foundation/panels/LoadingPanel.h"
#include "foundation/panels/OddsPanel.h"
#include "foundation/panels/PanelController.h"
#include "foundation/panels/PanelRegistry.h"
#include "foundation/panels/QuitPanel.h"
#include "foundation/panels/StoreAlert.h"
#include "foundation/panels/Toast.h"
#include "foundation/panels/ToastType.h"
#include "foundation/playtime/BreakPanel.h"
#include "foundation/playtime/PlayLimit.h"
#include "foundation/playtime/PlayWatch.h"
#include "foundation/progress/DiceGameData.h"
#include "foundation/progress/PlayerProgress.h"
#include "foundation/progress/TIO_TimeManager.h"
#include "foundation/readaloud/ReadAloud.h"
#include "foundation/save/DollFile.h"
#include "foundation/save/LocalDataManager.h"
#include "foundation/settings/ParentSettings.h"
#include "foundation/startup/CommonObject.h"
#include "foundation/startup/GameLanuch.h"
#include "foundation/startup/MainScene.h"
#include "foundation/store/PrefsData.h"
#include "foundation/tables/CommonData.h"
#include "foundation/tables/TableManager.h"
#include "platform/Engine.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "platform/template/BuiltinComponents.h"

namespace foundation {

namespace {

// Runs at both ends of a game's life, so a game started later in the same process does not meet
// the state of the one before.
void ResetSingletons() {
  PanelController::Reset();
  LoaderManager::Reset();
  LanguageManager::Reset();
  CommonData::Reset();
  PlayerProgress::Reset();
  RunCaches::ResetAll();
  TableManager::Reset();
  DiceGameData::Reset();
  TIO_TimeManager::Reset();
  PrefsData::Reset();
  ParentSettings::Reset();
  PlayLimit::Reset();
}

}  // namespace

Game::Game(platform::Engine& engine, GameFeatures features) : engine_(engine) {
  ResetSingletons();
  // An import a kill interrupted is finished or dropped before anything reads.
  ImportJournal::Recover(engine.paths().persistentData, engine.store());
  // Bound after the recovery above, which can still change the store.
  PrefsData::Instance().Bind(engine.store());
  ParentSettings::Instance().Load(engine, engine.locale().language);
  // The root comes first because the clean-up on the next line takes no path of its own.
  LocalDataManager::Instance().SetRoot(engine.paths().persistentData);
  LocalDataManager::Instance().RemoveStaleTemporaryFiles();
  DollFile::RenameOlderNames(engine.paths().persistentData + "/" + std::string(DollFile::kFolder));
  LocalDataManager::Instance().onRestored = [](const std::string&) {
    PanelController::Instance().Open("Toast", {ToastType::LangID, BackupActions::kRestoredText});
  };
  // Once a session, however many files could not be opened.
  LocalDataManager::Instance().onLost = [told = false](const std::string&) mutable {
    // exchange returns the former value: false on the first loss, which goes on to the toast, and
    // true on each later one, which returns here.
    if (std::exchange(told, true)) return;
    PanelController::Instance().Open("Toast", {ToastType::LangID, BackupActions::kLostText});
  };
  // The listener keeps a reference to the engine, and its id is stored so that the destructor can
  // remove it.
  dropListener_ = engine.input().AddDropListener(
      [&engine](const std::string& path) { BackupActions::OfferImport(engine, path); });
  const std::string& content = engine.paths().streamingAssets;
  // Built-in, game and feature components must all be in the registry before MainScene::Build
  // reads the layout with it.
  platform::RegisterBuiltinComponents(registry_);
  RegisterGameComponents(registry_);
  PanelRegistry::Register<Toast>();
  PanelRegistry::Register<LoadingPanel>();
  PanelRegistry::Register<ImportPanel>();
  PanelRegistry::Register<OddsPanel>();
  PanelController::Instance().SetShownHook(&ReadAloud::WindowShown);
  PanelRegistry::Register<BreakPanel>();
  PanelRegistry::Register<QuitPanel>();
  // An empty function is allowed: the game then runs with the foundation's own components and
  // panels.
  if (features.registerFeatures) features.registerFeatures(registry_);

  platform::Scene& scene = engine.scene();
  sceneBuilt_ = MainScene::Build(scene, content, registry_);
  platform::Node* common = scene.Find("CommonObject");
  // The node is created when the layout has none, so the behaviours below get a place even if the
  // scene was not built.
  if (!common) common = scene.root().AddChild("CommonObject");
  common->Add<CommonObject>(&engine.music(), content + kMusic);
  common->Add<StoreAlert>();
  common->Add<StartedAfreshNotice>();
  common->Add<PlayWatch>();
  // The language comes from the parent settings loaded above, so that load has to stay ahead of
  // this line. The start function is moved out of features, which must not be asked for it
  // afterwards.
  scene.root().Add<GameLanuch>(content, registry_, ParentSettings::Instance().ShownLanguage())
      .SetPlatformServices(std::move(features.startServices));
  backListener_ = engine.input().AddBackListener(PressBack);
}

Game::~Game() {
  // Both listeners go before anything is torn down, so no key press or dropped file reaches a
  // half-destroyed game.
  engine_.input().RemoveBackListener(backListener_);
  engine_.input().RemoveDropListener(dropListener_);
  // These callbacks open toasts through the panel controller, so they are emptied before the scene
  // and the controller are cleared.
  LocalDataManager::Instance().onRestored = nullptr;
  LocalDataManager::Instance().onLost = nullptr;
  // Templates refer to this game's registry, and behaviours to the services.
  engine_.scene().Clear();
  ResetSingletons();
}

platform::Node* Game::PanelRoot(std::string_view panelClass) {
  return PanelController::Instance().PanelRoot(panelClass);
}

}  // namespace foundation
