// Backup copies: one previous generation per save file, a damaged save read
// back from it (and rewritten), and a deleted doll kept there.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "foundation/save/LocalDataManager.h"
#include "foundation/save/SaveBackup.h"
#include "platform/files/AtomicFile.h"
#include "platform/files/ScratchFolder.h"

namespace foundation {
namespace {

namespace fs = std::filesystem;

// Gives each test a ScratchFolder as the save root and a list of the paths reported through
// onRestored. Paths passed to the manager are relative to that folder, while onRestored reports
// full ones.
class SaveBackupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    LocalDataManager::Reset();
    Manager().SetRoot(folder.path());
    // The callback captures this fixture, so it must not be called once the fixture is gone. It
    // keeps the order of the calls, and DamagedSave compares the whole list.
    Manager().onRestored = [this](const std::string& path) { restored.push_back(path); };
  }
  void TearDown() override { LocalDataManager::Reset(); }

  static LocalDataManager& Manager() { return LocalDataManager::Instance(); }
  static LocalRoleData Doll(int id, const std::string& name) {
    LocalRoleData doll;
    doll.SaveNameID = id;
    doll.NickName = name;
    doll.HairColor = "aa3300";
    doll.roleData = {1001, 2002};
    return doll;
  }
  static LocalRoomData Room(int bg) {
    LocalRoomData room;
    room.BGID = bg;
    // The inner braces set the item's SaveNameID, here 3; the values after it follow the item's
    // own fields. The room keeps its default SaveNameID, which is why its file is RoomSave_0.data.
    room.localRoomDataItems.push_back({{3}, 5, 6, RoomMoveType::Decorate, 13001, "", 1, false});
    return room;
  }
  std::optional<std::vector<std::uint8_t>> Bytes(const std::string& relative) const {
    return platform::ReadWholeFile(folder / relative);
  }

  ScratchFolder folder;
  std::vector<std::string> restored;
};

// SaveData appends the record's SaveNameID and ".data" to the prefix, so doll 3 goes to
// BodyDir/BodySave_3.data. Its backup has the same file name in a Backup folder beside it.
TEST_F(SaveBackupTest, TheBackupHoldsThePreviousGeneration) {
  ASSERT_TRUE(Manager().SaveData(Doll(3, "first"), "BodyDir/BodySave_"));
  EXPECT_FALSE(fs::exists(folder / "BodyDir/Backup/BodySave_3.data")) << "nothing to keep yet";
  // The bytes must be taken before the second save overwrites the file; the backup is then
  // compared byte for byte, not just as a decoded record.
  const auto first = Bytes("BodyDir/BodySave_3.data");
  ASSERT_TRUE(Manager().SaveData(Doll(3, "second"), "BodyDir/BodySave_"));
  EXPECT_EQ(Bytes("BodyDir/Backup/BodySave_3.data"), first);
  // Saving the same doll again keeps the older generation, not a copy of the file.
  ASSERT_TRUE(Manager().SaveData(Doll(3, "second"), "BodyDir/BodySave_"));
  EXPECT_EQ(Bytes("BodyDir/Backup/BodySave_3.data"), first);
  ASSERT_TRUE(Manager().SaveData(Room(11001), "RoomSave_"));
  ASSERT_TRUE(Manager().SaveData(Room(11002), "RoomSave_"));
  // A backup is an ordinary save file, so ReadData can open it by its own path.
  EXPECT_EQ(Manager().ReadData<LocalRoomData>("Backup/RoomSave_0.data"), Room(11001));
}

// One way to spoil a save file. The name becomes part of the test's name, where gtest accepts only
// letters, digits and underscores.
struct Damage {
  const char* name;
  std::function<void(const std::string& path)> apply;
};

class DamagedSave : public SaveBackupTest, public ::testing::WithParamInterface<Damage> {};

// Each kind of damage hits a doll and a room, both saved twice so that a backup exists.
TEST_P(DamagedSave, IsReadFromItsBackupAndWrittenAgain) {
  ASSERT_TRUE(Manager().SaveData(Doll(2, "kept"), "BodyDir/BodySave_"));
  ASSERT_TRUE(Manager().SaveData(Doll(2, "latest"), "BodyDir/BodySave_"));
  ASSERT_TRUE(Manager().SaveData(Room(11001), "RoomSave_"));
  ASSERT_TRUE(Manager().SaveData(Room(11002), "RoomSave_"));
  GetParam().apply(folder / "BodyDir/BodySave_2.data");
  GetParam().apply(folder / "RoomSave_0.data");

  // The newest state is lost with the damaged file: the read gives "kept", the generation before
  // "latest".
  EXPECT_EQ(Manager().ReadData<LocalRoleData>("BodyDir/BodySave_2.data"), Doll(2, "kept"));
  EXPECT_EQ(Manager().ReadData<LocalRoomData>("RoomSave_0.data"), Room(11001));
  // One report per repaired file, in the order of the two reads above.
  EXPECT_EQ(restored, (std::vector<std::string>{folder / "BodyDir/BodySave_2.data", folder / "RoomSave_0.data"}));
  EXPECT_EQ(Bytes("BodyDir/BodySave_2.data"), Bytes("BodyDir/Backup/BodySave_2.data")) << "the file is whole again";
  // With the list cleared, a second read must succeed from the rewritten file itself, so no
  // further restore is reported.
  restored.clear();
  EXPECT_EQ(Manager().ReadData<LocalRoleData>("BodyDir/BodySave_2.data"), Doll(2, "kept"));
  EXPECT_TRUE(restored.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, DamagedSave,
    ::testing::Values(Damage{"Truncated",
                             [](const std::string& path) {
                               // The size must be known before the cut. Half of it leaves a valid
                               // beginning with no end, unlike the other two kinds.
                               auto bytes = *platform::ReadWholeFile(path);
                               fs::resize_file(path, bytes.size() / 2);
                             }},
                      Damage{"Garbage", [](const std::string& path) { std::ofstream(path) << "not a save at all"; }},
                      Damage{"Empty", [](const std::string& path) { std::ofstream{path}; }}),
    [](const auto& info) { return std::string(info.param.name); });

// Saving "b" puts "a" in the backup. The torn file is what the third save finds, and copying it as
// the previous generation would destroy the last readable one, so "a" has to stay.
TEST_F(SaveBackupTest, ADamagedFileNeverReplacesAGoodBackup) {
  ASSERT_TRUE(Manager().SaveData(Doll(1, "a"), "BodyDir/BodySave_"));
  ASSERT_TRUE(Manager().SaveData(Doll(1, "b"), "BodyDir/BodySave_"));
  // The temporary stream closes at the end of this statement, so the text is on disk before the
  // next save looks at the file.
  std::ofstream(folder / "BodyDir/BodySave_1.data") << "torn";
  ASSERT_TRUE(Manager().SaveData(Doll(1, "c"), "BodyDir/BodySave_"));
  EXPECT_EQ(Manager().ReadData<LocalRoleData>("BodyDir/Backup/BodySave_1.data"), Doll(1, "a"));
}

TEST_F(SaveBackupTest, WithoutABackupADamagedOrMissingSaveIsNothing) {
  std::ofstream(folder / "RoomSave_0.data") << "torn";
  EXPECT_FALSE(Manager().ReadData<LocalRoomData>("RoomSave_0.data"));
  ASSERT_TRUE(Manager().SaveData(Doll(4, "gone"), "BodyDir/BodySave_"));
  // The second save creates a backup, so the check below shows that a missing file, unlike a
  // damaged one, is not brought back from it.
  ASSERT_TRUE(Manager().SaveData(Doll(4, "gone too"), "BodyDir/BodySave_"));
  fs::remove(folder / "BodyDir/BodySave_4.data");
  EXPECT_FALSE(Manager().ReadData<LocalRoleData>("BodyDir/BodySave_4.data")) << "a deleted doll stays deleted";
  EXPECT_TRUE(restored.empty());
}

// Deleting counts as one more generation: "last" moves into the backup and replaces "old", which
// the second save had put there.
TEST_F(SaveBackupTest, ADeletedDollsLastVersionStaysInTheBackupFolder) {
  ASSERT_TRUE(Manager().SaveData(Doll(5, "old"), "BodyDir/BodySave_"));
  ASSERT_TRUE(Manager().SaveData(Doll(5, "last"), "BodyDir/BodySave_"));
  ASSERT_TRUE(Manager().DeleteData<LocalRoleData>("BodyDir/BodySave_5.data"));
  EXPECT_FALSE(fs::exists(folder / "BodyDir/BodySave_5.data"));
  EXPECT_EQ(Manager().ReadData<LocalRoleData>("BodyDir/Backup/BodySave_5.data"), Doll(5, "last"));
}

}  // namespace
}  // namespace foundation
