// Backup copies: one previous generation per save file, a damaged save read
// back from it (and rewritten), and a deleted doll kept there.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "foundation/save/LocalDataManager.h"
#include "foundation/save/SaveBackup.h"
#include "platform/files/AtomicFile.h"
#include "platform/files/ScratchFolder.h"

namespace foundation {
namespace {

namespace fs = std::filesystem;

// Gives each test its own scratch folder as the save root and records the paths passed to the
// restored and lost hooks, in call order. Tests compare the files on disk with these two lists, so
// a silent result and a reported one can be told apart.
class SaveBackupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    LocalDataManager::Reset();
    Manager().SetRoot(folder.path());
    // Both hooks capture this fixture, so they must not be called after it is gone. TearDown
    // resets the manager while the two vectors still exist.
    Manager().onRestored = [this](const std::string& path) { restored.push_back(path); };
    Manager().onLost = [this](const std::string& path) { lost.push_back(path); };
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
    room.localRoomDataItems.push_back({{3}, 5, 6, RoomMoveType::Decorate, 13001, "", 1, false});
    return room;
  }
  // Gives an empty optional when the file cannot be read. Comparing raw bytes shows which
  // generation a file holds without going through ReadData, which may itself restore a damaged
  // file.
  std::optional<std::vector<std::uint8_t>> Bytes(const std::string& relative) const {
    return platform::ReadWholeFile(folder / relative);
  }

  // The files kept in the damaged folder beside `relativeFolder`.
  std::vector<std::vector<std::uint8_t>> Damaged(const std::string& relativeFolder) const {
    // The argument is either empty or ends in a slash: "BodyDir/" leads to BodyDir/Damaged, an
    // empty one to Damaged in the root. Passing an error code makes a folder that does not exist
    // yet yield an empty list instead of an exception. Names are sorted because directory
    // iteration has no defined order.
    std::vector<fs::path> names;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder / (relativeFolder + "Damaged"), ec)) names.push_back(entry.path());
    std::sort(names.begin(), names.end());
    std::vector<std::vector<std::uint8_t>> kept;
    for (const auto& name : names) kept.push_back(*platform::ReadWholeFile(name.string()));
    return kept;
  }

  ScratchFolder folder;
  std::vector<std::string> restored, lost;
};

// After the first save there is no backup, and after the second the backup holds the first. The
// third save has the same content as the file, so the backup must still be the first; rotating it
// again would leave two identical copies and nothing older to return to.
TEST_F(SaveBackupTest, TheBackupHoldsThePreviousGeneration) {
  ASSERT_TRUE(Manager().SaveData(Doll(3, "first"), "BodyDir/BodySave_"));
  EXPECT_FALSE(fs::exists(folder / "BodyDir/Backup/BodySave_3.data")) << "nothing to keep yet";
  const auto first = Bytes("BodyDir/BodySave_3.data");
  ASSERT_TRUE(Manager().SaveData(Doll(3, "second"), "BodyDir/BodySave_"));
  EXPECT_EQ(Bytes("BodyDir/Backup/BodySave_3.data"), first);
  // Saving the same doll again keeps the older generation, not a copy of the file.
  ASSERT_TRUE(Manager().SaveData(Doll(3, "second"), "BodyDir/BodySave_"));
  EXPECT_EQ(Bytes("BodyDir/Backup/BodySave_3.data"), first);
  ASSERT_TRUE(Manager().SaveData(Room(11001), "RoomSave_"));
  ASSERT_TRUE(Manager().SaveData(Room(11002), "RoomSave_"));
  // A backup is an ordinary save at an ordinary relative path, so it can be read through the
  // manager like any other.
  EXPECT_EQ(Manager().ReadData<LocalRoomData>("Backup/RoomSave_0.data"), Room(11001));
}

// The writer remembers what it wrote and does not read it back; a file
// someone else replaced in between is read again, so the backup holds what
// was really there and a save of the same bytes is not skipped.
TEST_F(SaveBackupTest, AFileReplacedFromOutsideIsReadAgain) {
  ASSERT_TRUE(Manager().SaveData(Doll(3, "ours"), "BodyDir/BodySave_"));
  const auto ours = Bytes("BodyDir/BodySave_3.data");
  ASSERT_TRUE(Manager().SaveData(Doll(3, "theirs"), "BodyDir/BodySave_"));
  const auto theirs = Bytes("BodyDir/BodySave_3.data");
  // Written around the manager, so the disk now holds "ours" while the manager last wrote
  // "theirs". Relying on that memory would skip the next save as unchanged, or put "theirs" into
  // the backup.
  ASSERT_TRUE(platform::WriteFileAtomically(folder / "BodyDir/BodySave_3.data",
                                            std::string(ours->begin(), ours->end())));
  ASSERT_TRUE(Manager().SaveData(Doll(3, "theirs"), "BodyDir/BodySave_"));
  EXPECT_EQ(Bytes("BodyDir/BodySave_3.data"), theirs) << "written, though the writer wrote these bytes before";
  EXPECT_EQ(Bytes("BodyDir/Backup/BodySave_3.data"), ours);
}

// One way to ruin a save file in place. The name becomes the suffix of the generated test name, so
// it may hold only characters that are valid there.
struct Damage {
  const char* name;
  std::function<void(const std::string& path)> apply;
};

class DamagedSave : public SaveBackupTest, public ::testing::WithParamInterface<Damage> {};

// The file held "latest" and its backup "kept", so recovery goes back one generation and the
// newest save is lost. The room follows the same path from 11002 to 11001, which shows that
// recovery works for both record types and for both folders.
TEST_P(DamagedSave, IsReadFromItsBackupAndWrittenAgain) {
  ASSERT_TRUE(Manager().SaveData(Doll(2, "kept"), "BodyDir/BodySave_"));
  ASSERT_TRUE(Manager().SaveData(Doll(2, "latest"), "BodyDir/BodySave_"));
  ASSERT_TRUE(Manager().SaveData(Room(11001), "RoomSave_"));
  ASSERT_TRUE(Manager().SaveData(Room(11002), "RoomSave_"));
  GetParam().apply(folder / "BodyDir/BodySave_2.data");
  GetParam().apply(folder / "RoomSave_0.data");

  EXPECT_EQ(Manager().ReadData<LocalRoleData>("BodyDir/BodySave_2.data"), Doll(2, "kept"));
  EXPECT_EQ(Manager().ReadData<LocalRoomData>("RoomSave_0.data"), Room(11001));
  // The order follows the two reads above: doll first, then room.
  EXPECT_EQ(restored, (std::vector<std::string>{folder / "BodyDir/BodySave_2.data", folder / "RoomSave_0.data"}));
  EXPECT_EQ(Bytes("BodyDir/BodySave_2.data"), Bytes("BodyDir/Backup/BodySave_2.data")) << "the file is whole again";
  EXPECT_EQ(Damaged("BodyDir/").size(), 1u) << "the damaged bytes are kept aside first";
  EXPECT_EQ(Damaged("").size(), 1u);
  EXPECT_TRUE(lost.empty());
  // The first read repaired the file, so a second one must succeed from the file itself and not
  // announce another restore.
  restored.clear();
  EXPECT_EQ(Manager().ReadData<LocalRoleData>("BodyDir/BodySave_2.data"), Doll(2, "kept"));
  EXPECT_TRUE(restored.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, DamagedSave,
    ::testing::Values(Damage{"Truncated",
                             [](const std::string& path) {
                               auto bytes = *platform::ReadWholeFile(path);
                               // Half of the real bytes keeps a valid beginning, so the damage
                               // shows up only part way through decoding.
                               fs::resize_file(path, bytes.size() / 2);
                             }},
                      Damage{"Garbage", [](const std::string& path) { std::ofstream(path) << "not a save at all"; }},
                      Damage{"Empty", [](const std::string& path) { std::ofstream{path}; }}),
    [](const auto& info) { return std::string(info.param.name); });

// Before the last save the file is torn and the backup holds "a". Rotating blindly would put the
// torn bytes over the one good copy, so the backup must still be "a" once "c" is written.
TEST_F(SaveBackupTest, ADamagedFileNeverReplacesAGoodBackup) {
  ASSERT_TRUE(Manager().SaveData(Doll(1, "a"), "BodyDir/BodySave_"));
  ASSERT_TRUE(Manager().SaveData(Doll(1, "b"), "BodyDir/BodySave_"));
  std::ofstream(folder / "BodyDir/BodySave_1.data") << "torn";
  ASSERT_TRUE(Manager().SaveData(Doll(1, "c"), "BodyDir/BodySave_"));
  EXPECT_EQ(Manager().ReadData<LocalRoleData>("BodyDir/Backup/BodySave_1.data"), Doll(1, "a"));
}

// Two situations look alike to the caller but differ in what is announced. A torn file without a
// backup is reported as lost. A file that is gone is treated as deleted: nothing is announced,
// even though a backup exists.
TEST_F(SaveBackupTest, WithoutABackupADamagedOrMissingSaveIsNothing) {
  std::ofstream(folder / "RoomSave_0.data") << "torn";
  EXPECT_FALSE(Manager().ReadData<LocalRoomData>("RoomSave_0.data"));
  EXPECT_EQ(lost, std::vector<std::string>{folder / "RoomSave_0.data"}) << "the player is told";
  lost.clear();
  // Saved twice so that a backup really exists; otherwise the empty read below would not show that
  // the backup was left unused.
  ASSERT_TRUE(Manager().SaveData(Doll(4, "gone"), "BodyDir/BodySave_"));
  ASSERT_TRUE(Manager().SaveData(Doll(4, "gone too"), "BodyDir/BodySave_"));
  fs::remove(folder / "BodyDir/BodySave_4.data");
  EXPECT_FALSE(Manager().ReadData<LocalRoleData>("BodyDir/BodySave_4.data")) << "a deleted doll stays deleted";
  EXPECT_TRUE(restored.empty());
  EXPECT_TRUE(lost.empty());
}

// A room that could not be read is not replaced by the empty one the game
// saves at shutdown without its bytes kept; the damaged folder keeps the
// newest few.
TEST_F(SaveBackupTest, ADamagedFileIsKeptAsideBeforeAnythingReplacesIt) {
  // Each round tears the room saved by the round before. The file is torn whenever a save comes,
  // so no good backup ever forms and every read stays empty. The texts differ by round number,
  // which makes it possible to check that the newest bytes are among those kept.
  for (int round = 0; round < 8; ++round) {
    const std::string torn = "torn room " + std::to_string(round);
    std::ofstream(folder / "RoomSave_0.data") << torn;
    EXPECT_FALSE(Manager().ReadData<LocalRoomData>("RoomSave_0.data"));
    EXPECT_EQ(Bytes("RoomSave_0.data"), std::vector<std::uint8_t>(torn.begin(), torn.end())) << "left for a look";
    ASSERT_TRUE(Manager().SaveData(LocalRoomData{}, "RoomSave_"));
    const auto kept = Damaged("");
    ASSERT_FALSE(kept.empty());
    EXPECT_LE(kept.size(), SaveBackup::kDamagedKept);
    EXPECT_NE(std::find(kept.begin(), kept.end(), std::vector<std::uint8_t>(torn.begin(), torn.end())), kept.end());
  }
  // The limit is reached exactly, so older entries were dropped and the folder did not stop
  // accepting new ones.
  EXPECT_EQ(Damaged("").size(), SaveBackup::kDamagedKept);
  // A damaged doll the player deletes is kept aside too.
  fs::create_directories(folder / "BodyDir");
  std::ofstream(folder / "BodyDir/BodySave_7.data") << "torn doll";
  ASSERT_TRUE(Manager().DeleteData<LocalRoleData>("BodyDir/BodySave_7.data"));
  EXPECT_FALSE(fs::exists(folder / "BodyDir/BodySave_7.data"));
  // Dolls have their own damaged folder, so the rooms kept above do not count towards this one.
  EXPECT_EQ(Damaged("BodyDir/").size(), 1u);
}

// Links planted in place of the folders the saves go to, or of a save, are
// moved aside: nothing is written or read through them.
TEST_F(SaveBackupTest, PlantedLinksAreMovedAsideNotFollowed) {
  // The link path is relative to the save root. The flag selects the target: the outside folder
  // itself, or a file called "room" inside it.
  struct Case {
    const char* name;
    const char* link;
    bool toFolder;
  };
  const Case cases[] = {{"room backup folder", "Backup", true},
                        {"doll folder", "BodyDir", true},
                        {"doll backup folder", "BodyDir/Backup", true},
                        {"room file", "RoomSave_0.data", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScratchFolder outside;
    // Clears what the previous case left, including backups, so that the single save of each
    // record below creates no Backup folder and the link can be planted under that name.
    for (const auto& entry : fs::directory_iterator(folder.path())) fs::remove_all(entry.path());
    fs::create_directories(folder / "BodyDir");
    ASSERT_TRUE(Manager().SaveData(Doll(1, "a"), "BodyDir/BodySave_"));
    ASSERT_TRUE(Manager().SaveData(Room(11001), "RoomSave_"));
    // A symlink cannot be created where something already exists, so the real folder, or below it
    // the real room file, makes way first.
    if (std::string(c.link) == "BodyDir") fs::remove_all(folder / "BodyDir");
    if (std::string(c.link) == "RoomSave_0.data") {
      fs::remove(folder / "RoomSave_0.data");
      ASSERT_TRUE(platform::WriteFileAtomically(outside / "room", "theirs"));
    }
    fs::create_symlink(c.toFolder ? outside.path() : outside / "room", folder / c.link);
    // Two saves of each record follow, so both the file and its backup are written while the
    // link's place is in use.
    ASSERT_TRUE(Manager().SaveData(Doll(1, "b"), "BodyDir/BodySave_"));
    ASSERT_TRUE(Manager().SaveData(Doll(1, "c"), "BodyDir/BodySave_"));
    ASSERT_TRUE(Manager().SaveData(Room(11002), "RoomSave_"));
    ASSERT_TRUE(Manager().SaveData(Room(11003), "RoomSave_"));
    EXPECT_FALSE(fs::is_symlink(folder / c.link));
    std::vector<std::string> outsideNames;
    for (const auto& entry : fs::directory_iterator(outside.path())) outsideNames.push_back(entry.path().filename());
    // For a folder link the outside folder must still be empty; for the file link it must hold
    // just the file planted there.
    EXPECT_EQ(outsideNames, c.toFolder ? std::vector<std::string>{} : std::vector<std::string>{"room"});
    EXPECT_EQ(Manager().ReadData<LocalRoleData>("BodyDir/BodySave_1.data"), Doll(1, "c"));
    EXPECT_EQ(Manager().ReadData<LocalRoomData>("RoomSave_0.data"), Room(11003));
  }
}

// A kill during a save leaves a temporary beside the file or its backup;
// the next start removes them all.
TEST_F(SaveBackupTest, StaleTemporariesAreRemovedFromEveryFolderSavesUse) {
  // One leftover for each place saves are written: the root, the doll folder, the backup folder of
  // each, and the princess folder.
  const char* temporaries[] = {"RoomSave_0.data.tmp", "Backup/RoomSave_0.data.tmp", "BodyDir/BodySave_1.data.tmp",
                               "BodyDir/Backup/BodySave_1.data.tmp", "TestPrincessData/Princess_1.data.tmp"};
  for (const char* name : temporaries) {
    // Joining with the scratch folder gives a string here, so the parent is found by cutting at
    // the last slash. For a name without a folder that is the root itself.
    fs::create_directories((folder / name).substr(0, (folder / name).rfind('/')));
    std::ofstream(folder / name) << "half";
  }
  Manager().RemoveStaleTemporaryFiles();
  for (const char* name : temporaries) EXPECT_FALSE(fs::exists(folder / name)) << name;
}

// Before the deletion the backup holds "old". Deleting moves the backup on to "last", so the
// version the player saw most recently is the one that can still be recovered.
TEST_F(SaveBackupTest, ADeletedDollsLastVersionStaysInTheBackupFolder) {
  ASSERT_TRUE(Manager().SaveData(Doll(5, "old"), "BodyDir/BodySave_"));
  ASSERT_TRUE(Manager().SaveData(Doll(5, "last"), "BodyDir/BodySave_"));
  ASSERT_TRUE(Manager().DeleteData<LocalRoleData>("BodyDir/BodySave_5.data"));
  EXPECT_FALSE(fs::exists(folder / "BodyDir/BodySave_5.data"));
  EXPECT_EQ(Manager().ReadData<LocalRoleData>("BodyDir/Backup/BodySave_5.data"), Doll(5, "last"));
}

}  // namespace
}  // namespace foundation
