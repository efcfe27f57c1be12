#pragma once
// The real game booted in the benchmark's process on the built content, in
// a fresh data folder, and driven to a screen as a player would: the
// dress-up screen with the whole catalogue, or a room of 60 placed items of
// which 10 are dolls.
#include <sys/resource.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/GameRoot.h"
#include "foundation/app/Game.h"
#include "foundation/panels/PanelController.h"
#include "foundation/save/LocalDataManager.h"
#include "foundation/save/LocalRoleData.h"
#include "foundation/save/LocalRoomData.h"
#include "platform/Engine.h"
#include "platform/driver/PlayDriver.h"

namespace bench {

struct GameBoot {
  // Headless runs go on the manual clock; a window runs on the real one.
  explicit GameBoot(bool window) {
    folder = std::filesystem::temp_directory_path() / ("dollhouse-bench-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    platform::EngineOptions options;
    options.headless = !window;
    options.clock = window ? platform::Clock::Mode::Real : platform::Clock::Mode::Manual;
    options.dataDir = folder.string();
    options.contentDir = DOLLHOUSE_CONTENT_DIR;
    options.lang = "en";
    options.region = "US";
    engine = std::make_unique<platform::Engine>(options);
    platform::LaunchOptions launch;
    launch.headless = !window;
    root = std::make_unique<app::GameRoot>(*engine, launch);
    driver = &root->driver();
  }
  ~GameBoot() {
    root.reset();
    engine.reset();
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }

  // Headless, the manual clock advances; a window runs its own loop for
  // that much wall time.
  void Wait(double seconds) { driver->Advance(seconds); }
  // A player's tap on a node ("Panel:path"), then a wait; false when the node is missing.
  bool Tap(const std::string& path, double then) {
    if (!driver->Tap(path)) return false;
    Wait(then);
    return true;
  }
  bool Has(const std::string& path) const { return driver->Resolve(path) != nullptr; }

  // A new day opens the sign-in window over the dress-up screen; a player
  // closes it before dressing.
  bool ToDressUp() {
    Wait(1);
    if (!Tap("DiceStartPanel:BG/Start", 2)) return false;
    if (Has("SigninPanel:BG/Close")) Tap("SigninPanel:BG/Close", 1);
    return Has("DressPanel:Player") && !Has("SigninPanel:BG/Close");
  }

  // Saves ten dolls and a room holding them and 50 other items, then opens
  // the room screen, which rebuilds the room from the save.
  bool ToRoom() {
    Wait(1);
    // Leaving the dress-up screen may show an interstitial; a player closes it.
    if (Has("/HouseAds/Card/Panel/Close")) Tap("/HouseAds/Card/Panel/Close", 0.5);
    auto& saves = foundation::LocalDataManager::Instance();
    foundation::LocalRoomData room;
    room.BGID = 11002;
    if (!SaveDolls(10)) return false;
    for (int doll = 1; doll <= 10; ++doll)
      room.localRoomDataItems.push_back(Placed(foundation::RoomMoveType::Body, doll, doll));
    for (int i = 0; i < 50; ++i) {
      auto type = i % 10 == 8 ? foundation::RoomMoveType::Chat
                  : i % 10 == 9 ? foundation::RoomMoveType::Word
                                : foundation::RoomMoveType::Decorate;
      int id = type == foundation::RoomMoveType::Chat ? 14001 + i % 7
               : type == foundation::RoomMoveType::Word ? 15001 + i % 12
                                                        : 13001 + i % 34;
      room.localRoomDataItems.push_back(Placed(type, id, 11 + i));
    }
    if (!saves.SaveData(room, "RoomSave_")) return false;
    // As the title's start button does for a returning player.
    auto& panels = foundation::PanelController::Instance();
    if (foundation::Game::PanelRoot("DiceStartPanel")) panels.Close("DiceStartPanel");
    panels.Open("RoomPanel");
    Wait(1.5);
    return Has("RoomPanel:Content");
  }

  // Dolls 1 to `count`, each dressed in one of five outfits.
  static bool SaveDolls(int count) {
    auto& saves = foundation::LocalDataManager::Instance();
    for (int doll = 1; doll <= count; ++doll) {
      foundation::LocalRoleData role;
      role.SaveNameID = doll;
      role.BodyColor = 1;
      role.HairColor = "8A5A3C";
      for (int category = 1; category <= 18; ++category) role.roleData.push_back(20000 + category * 100 + 1 + doll % 5);
      if (!saves.SaveData(role, "BodyDir/BodySave_")) return false;
    }
    return true;
  }

  static foundation::LocalRoomDataItem Placed(foundation::RoomMoveType type, int id, int n) {
    foundation::LocalRoomDataItem item;
    item.type = type;
    item.ID = id;
    item.SaveNameID = id;
    // Spread over the room in a loose grid, as a child would fill it.
    item.posX = -400.f + float(n * 137 % 800);
    item.posY = -600.f + float(n * 211 % 1200);
    item.scale = 1;
    item.Text = type == foundation::RoomMoveType::Chat ? "Hello!" : "";
    return item;
  }

  std::filesystem::path folder;
  std::unique_ptr<platform::Engine> engine;
  std::unique_ptr<app::GameRoot> root;
  platform::PlayDriver* driver = nullptr;
};

// Peak resident memory of this process so far, in MiB.
inline double PeakRssMiB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return double(usage.ru_maxrss) / 1024.0;
}

}  // namespace bench
