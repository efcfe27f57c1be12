#pragma once
// Data folders with dolls, a room and stored progress, HOME in a scratch
// folder (the automatic export before an import goes to its documents
// folder), and the state of a folder read back for comparison.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "foundation/save/LocalDataManager.h"
#include "platform/files/AtomicFile.h"
#include "platform/files/ScratchFolder.h"
#include "platform/store/Store.h"

namespace foundation::testing_support {

// What an import may change: the dolls, the room and the store.
struct SavedState {
  std::map<std::string, std::vector<std::uint8_t>> files;
  platform::Store::Values store;
  bool operator==(const SavedState&) const = default;
};

class BackupFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"HOME", "XDG_CONFIG_HOME"})
      if (const char* value = getenv(name)) saved_[name] = value;
    setenv("HOME", home.path().c_str(), 1);
    setenv("XDG_CONFIG_HOME", (home / ".config").c_str(), 1);
  }
  void TearDown() override {
    for (const char* name : {"HOME", "XDG_CONFIG_HOME"}) {
      if (auto it = saved_.find(name); it != saved_.end())
        setenv(name, it->second.c_str(), 1);
      else
        unsetenv(name);
    }
    LocalDataManager::Reset();
  }

  // Dolls `ids`, a room with `items` decorations and a few stored values.
  static void Fill(const std::string& root, platform::Store& store, const std::vector<int>& ids, int items) {
    auto& saves = LocalDataManager::Instance();
    saves.SetRoot(root);
    for (int id : ids) {
      LocalRoleData doll;
      doll.SaveNameID = id;
      doll.BodyColor = 1;
      doll.HairColor = "8A5A3C";
      doll.NickName = "Doll " + std::to_string(id);
      doll.roleData = {20102, 20201 + id % 3, 21001};
      ASSERT_TRUE(saves.SaveData(doll, "BodyDir/BodySave_"));
    }
    LocalRoomData room;
    room.BGID = 11002;
    for (int i = 0; i < items; ++i)
      room.localRoomDataItems.push_back({{0}, float(i * 10), float(i * 5), RoomMoveType::Decorate, 13001 + i % 5, "", 1, i % 2 == 1});
    ASSERT_TRUE(saves.SaveData(room, "RoomSave_"));
    store.SetInt("WishGold", 1000 + items);
    store.SetInt("BodySaveSum", ids.empty() ? 0 : ids.back());
    store.SetString("ShopADSSuit", "101,10" + std::to_string(items % 10));
  }

  static SavedState StateOf(const std::string& root, const platform::Store& store) {
    SavedState state;
    std::error_code ec;
    for (const std::string& folder : {root, root + "/BodyDir"})
      for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (!it->is_regular_file() || !name.ends_with(".data")) continue;
        state.files[folder.substr(root.size()) + "/" + name] = *platform::ReadWholeFile(it->path().string());
      }
    state.store = store.Snapshot();
    return state;
  }

  std::vector<std::string> Exports() const {
    std::vector<std::string> names;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(home / "Documents", ec), end; !ec && it != end; it.increment(ec))
      names.push_back(it->path().filename().string());
    return names;
  }

  ScratchFolder home;

 private:
  std::map<std::string, std::string> saved_;
};

}  // namespace foundation::testing_support
