// Export and import through the command line's entry point: a round trip
// into an empty data folder, and files that must change nothing.
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "BackupFixture.h"
#include "foundation/backup/BackupActions.h"
#include "foundation/backup/ZipFile.h"
#include "platform/Engine.h"
#include "platform/core/Log.h"
#include "platform/files/SmallDisk.h"

namespace foundation::testing_support {
namespace {

// Opens a headless engine whose store belongs to the given data folder. The content folder is the
// same one, so no bundles have to be written, and language and region are fixed to keep the
// machine's settings out.
std::unique_ptr<platform::Engine> EngineOn(const std::string& data) {
  return std::make_unique<platform::Engine>(platform::EngineOptions{.headless = true,
                                                                    .clock = platform::Clock::Mode::Manual,
                                                                    .dataDir = data,
                                                                    .contentDir = data,
                                                                    .lang = "en",
                                                                    .region = "US"});
}

// Gives each test a filled source folder and a backup exported from it, plus an empty second
// folder to import into. RunCommand takes the export path and then the import path; an empty one
// leaves that half out.
class BackupImportTest : public BackupFixture {
 protected:
  void SetUp() override {
    BackupFixture::SetUp();
    player = EngineOn(data.path());
    Fill(data.path(), player->store(), {1, 2, 7}, 6);
    ASSERT_EQ(BackupActions::RunCommand(*player, zip, ""), 0);
    // The sink is set after the export, so the log starts with what the test itself causes.
    previousSink_ = platform::Log::SetSink([this](platform::LogLevel, std::string_view line) { log.emplace_back(line); });
  }
  void TearDown() override {
    // The sink holds a pointer to this fixture, so it is taken out before the fixture goes.
    platform::Log::SetSink(std::move(previousSink_));
    BackupFixture::TearDown();
  }

  // The order of these members matters: zip is built from data, and the player is destroyed before
  // the folder it has open.
  ScratchFolder data, other;
  std::unique_ptr<platform::Engine> player;
  std::string zip = data / "backup.zip";
  std::vector<std::string> log;

 private:
  platform::Log::Sink previousSink_;
};

TEST_F(BackupImportTest, IntoAnEmptyFolderGivesTheSameDollsRoomAndStore) {
  auto fresh = EngineOn(other.path());
  ASSERT_EQ(BackupActions::RunCommand(*fresh, "", zip), 0);
  const SavedState want = StateOf(data.path(), player->store());
  // Three dolls and one room make four files. The count keeps two empty states from passing as
  // equal.
  ASSERT_EQ(want.files.size(), 4u);
  EXPECT_EQ(StateOf(other.path(), fresh->store()), want) << "byte for byte";
  EXPECT_EQ(Exports().size(), 1u) << "the state before the import was exported first";
}

TEST_F(BackupImportTest, ReplacesWhatWasThereAndKeepsTheRemovedDollsAsBackups) {
  auto fresh = EngineOn(other.path());
  Fill(other.path(), fresh->store(), {3, 4}, 2);
  // A key the backup lacks: the states can only match if the import clears the store instead of
  // merging into it.
  fresh->store().SetInt("OnlyHere", 5);
  ASSERT_EQ(BackupActions::RunCommand(*fresh, "", zip), 0);
  EXPECT_EQ(StateOf(other.path(), fresh->store()), StateOf(data.path(), player->store()));
  // StateOf lists only the root and BodyDir themselves, so files in BodyDir/Backup do not disturb
  // the comparison above.
  EXPECT_TRUE(std::filesystem::exists(other / "BodyDir/Backup/BodySave_3.data"));
}

// Only an import that changed something leaves the state before in the
// documents folder: one that failed on a full disk leaves none.
TEST_F(BackupImportTest, AFailedImportLeavesNoStateBeforeBehind) {
  SmallDisk disk(2 << 20);
  if (!disk.Mounted()) GTEST_SKIP() << "no small disk: " << disk.why();
  auto fresh = EngineOn(disk.path());
  Fill(disk.path(), fresh->store(), {3}, 1);
  // The disk is filled last, since opening the store and writing the doll and room need space. The
  // documents folder lies under the scratch HOME, so a full disk does not explain why it stays
  // empty.
  disk.Fill();
  EXPECT_EQ(BackupActions::RunCommand(*fresh, "", zip), 1);
  EXPECT_TRUE(Exports().empty()) << "a failed import leaves no state before behind";
}

TEST_F(BackupImportTest, RestoreOffersTheMostRecentlyWrittenBackup) {
  // Three copies of one minute: the "-2" one sorts first by name but was
  // written last; other files are never offered.
  const std::string folder = other.path();
  EXPECT_EQ(BackupActions::NewestBackupIn(folder), "");
  const auto now = std::filesystem::file_time_type::clock::now();
  // Each number is the file's age as an offset in seconds from now. The two files at 0 are newer
  // than the expected one at -10, so they show that the name is checked before the time.
  const std::pair<const char*, int> files[] = {{"dollhouse-backup-2026-12-24-0900.zip", -60},
                                               {"dollhouse-backup-2026-12-24-0900-2.zip", -10},
                                               {"dollhouse-backup-2026-12-24-0859.zip", -30},
                                               {"notes-2026.zip", 0},
                                               {"dollhouse-backup-new.txt", 0}};
  for (auto [name, age] : files) {
    const std::string path = folder + "/" + name;
    std::ofstream(path) << "x";
    std::filesystem::last_write_time(path, now + std::chrono::seconds(age));
  }
  // Has a matching name and a fresh time, but it is a folder, so it must be passed over.
  std::filesystem::create_directory(folder + "/dollhouse-backup-folder.zip");
  EXPECT_EQ(BackupActions::NewestBackupIn(folder), folder + "/dollhouse-backup-2026-12-24-0900-2.zip");
  EXPECT_EQ(BackupActions::NewestBackupIn(folder + "/missing"), "");
}

TEST_F(BackupImportTest, TheDollCounterNeverEndsBelowAnImportedDoll) {
  // Exports again over the same file, now with a counter of 2 beside doll 7. The import has to
  // raise the counter to 7, or a later doll could be given a number already in use.
  player->store().SetInt("BodySaveSum", 2);  // doll 7 is there
  ASSERT_EQ(BackupActions::RunCommand(*player, zip, ""), 0);
  auto fresh = EngineOn(other.path());
  ASSERT_EQ(BackupActions::RunCommand(*fresh, "", zip), 0);
  EXPECT_EQ(fresh->store().GetInt("BodySaveSum", 0), 7);
}

// A backup's entries, to be spoilt one way or another.
std::vector<ZipEntry> EntriesOf(const std::string& zip) {
  std::string error;
  // A failed read is recorded as a test failure and yields an empty list, so the caller still gets
  // a value.
  auto entries = ZipFile::Read(zip, {100, 1u << 30, 1u << 30}, [](std::string_view) { return std::string(); }, error);
  EXPECT_TRUE(entries) << error;
  return entries ? *entries : std::vector<ZipEntry>{};
}

std::vector<std::uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

// Replaces the entry of that name, or appends one if there is none, so the archive never gains a
// second entry with the same name this way.
void Set(std::vector<ZipEntry>& entries, const std::string& name, std::vector<std::uint8_t> bytes) {
  for (auto& e : entries)
    if (e.name == name) {
      e.bytes = std::move(bytes);
      return;
    }
  entries.push_back({name, std::move(bytes)});
}

// Parses, edits and writes back one JSON entry; a name that is not found changes nothing. The
// archive is written afterwards from the new bytes, so it stays well formed and only the edited
// value is wrong.
void EditJson(std::vector<ZipEntry>& entries, const std::string& name, const std::function<void(nlohmann::json&)>& edit) {
  for (auto& e : entries)
    if (e.name == name) {
      auto json = nlohmann::json::parse(std::string(e.bytes.begin(), e.bytes.end()));
      edit(json);
      e.bytes = Bytes(json.dump());
    }
}

// Rewrites the uncompressed size of the entry named `name` in both of its headers.
void DeclareSize(const std::string& zip, const std::string& name, std::uint32_t size) {
  auto bytes = *platform::ReadWholeFile(zip);
  // Writes the size lowest byte first, as ZIP stores it: 5000 is 0x1388 and becomes 88 13 00 00.
  auto put = [&](std::size_t at) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = std::uint8_t(size >> (8 * i));
  };
  // Looks at every offset for the signature of a local or a central directory header. Name length,
  // name and uncompressed size sit at 26, 30 and 22 in the first, and at 28, 46 and 24 in the
  // second. The bound keeps the fixed fields inside the buffer, and the packed data is left alone.
  for (std::size_t i = 0; i + 46 < bytes.size(); ++i) {
    const std::uint32_t sig = bytes[i] | bytes[i + 1] << 8 | bytes[i + 2] << 16 | std::uint32_t(bytes[i + 3]) << 24;
    const bool local = sig == 0x04034b50, central = sig == 0x02014b50;
    if (!local && !central) continue;
    const std::size_t nameLength = bytes[i + (local ? 26 : 28)] | bytes[i + (local ? 27 : 29)] << 8;
    const std::size_t nameAt = i + (local ? 30 : 46);
    if (std::string(bytes.begin() + nameAt, bytes.begin() + nameAt + nameLength) == name) put(i + (local ? 22 : 24));
  }
  std::ofstream(zip, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

// One way to spoil a backup. Either function may be left empty, and the test checks before calling
// it; the problem is a piece of text that some log line must contain.
struct Hostile {
  const char* name;
  std::function<void(std::vector<ZipEntry>&)> spoil;     // before writing
  std::function<void(const std::string& zip)> afterward;  // on the written file
  const char* problem;                                    // in the log line
};

class HostileBackup : public BackupImportTest, public ::testing::WithParamInterface<Hostile> {};

TEST_P(HostileBackup, IsRefusedAndChangesNothing) {
  auto fresh = EngineOn(other.path());
  Fill(other.path(), fresh->store(), {3}, 1);
  const SavedState before = StateOf(other.path(), fresh->store());
  auto entries = EntriesOf(zip);
  if (GetParam().spoil) GetParam().spoil(entries);
  // The spoilt file lies in the folder being compared, but StateOf only takes names ending in
  // .data, so it does not count as a change.
  const std::string spoilt = other / "spoilt.zip";
  std::string error;
  ASSERT_TRUE(ZipFile::Write(spoilt, entries, error)) << error;
  if (GetParam().afterward) GetParam().afterward(spoilt);

  EXPECT_EQ(BackupActions::RunCommand(*fresh, "", spoilt), 1);
  EXPECT_EQ(StateOf(other.path(), fresh->store()), before);
  EXPECT_TRUE(Exports().empty()) << "a refused file is not even worth an export";
  bool named = false;
  for (const auto& line : log) named = named || line.find(GetParam().problem) != std::string::npos;
  EXPECT_TRUE(named) << "no log line names \"" << GetParam().problem << "\"";
}

// Copies the last entry's bytes, so a case about a bad name carries real content from the backup.
// The copy is made before Set appends and possibly moves the entries.
const auto kDoll = [](std::vector<ZipEntry>& e) { return e.back().bytes; };

const Hostile kHostile[] = {
    {"PathTraversal", [](auto& e) { Set(e, "dolls/../../evil.data", kDoll(e)); }, {}, "\"..\""},
    {"TraversalInsideAFolder", [](auto& e) { Set(e, "room/../RoomSave_0.data", kDoll(e)); }, {}, "\"..\""},
    {"AbsoluteName", [](auto& e) { Set(e, "/tmp/BodySave_1.data", kDoll(e)); }, {}, "absolute"},
    {"UnknownEntry", [](auto& e) { Set(e, "notes.txt", Bytes("hi")); }, {}, "not part of a backup"},
    {"SecondSpellingOfADoll", [](auto& e) { Set(e, "dolls/BodySave_01.data", kDoll(e)); }, {}, "not part of a backup"},
    {"DeclaredSizeFarAboveTheReal", {},
     [](const std::string& zip) { DeclareSize(zip, "store.json", 0xF0000000u); }, "declares"},
    {"DeclaredSizeAboveTheReal", {}, [](const std::string& zip) { DeclareSize(zip, "dolls/BodySave_2.data", 5000); },
     "damaged"},
    {"ZipBomb", [](auto& e) { Set(e, "store.json", std::vector<std::uint8_t>(40u << 20, ' ')); }, {}, "declares"},
    {"UnknownManifestVersion", [](auto& e) { EditJson(e, "manifest.json", [](auto& m) { m["format"] = 2; }); }, {},
     "unknown format version"},
    {"NoManifest",
     [](auto& e) { std::erase_if(e, [](const ZipEntry& z) { return z.name == "manifest.json"; }); }, {}, "no manifest"},
    {"ManifestCountsOtherDolls", [](auto& e) { EditJson(e, "manifest.json", [](auto& m) { m["dolls"] = 9; }); }, {},
     "counts other dolls"},
    {"Truncated", {}, [](const std::string& zip) { std::filesystem::resize_file(zip, std::filesystem::file_size(zip) / 2); },
     "zip"},
    {"DollFailsTheReader", [](auto& e) { Set(e, "dolls/BodySave_2.data", Bytes("not a doll")); }, {}, "doll 2 cannot be read"},
    {"RoomFailsTheReader", [](auto& e) { Set(e, "room/RoomSave_0.data", Bytes("not a room")); }, {},
     "the room cannot be read"},
    {"StoreNumberOutOfRange", [](auto& e) { EditJson(e, "store.json", [](auto& s) { s["ints"]["WishGold"] = 1e12; }); },
     {}, "WishGold"},
    {"DollNumberAtTheTopOfInt", [](auto& e) { Set(e, "dolls/BodySave_2147483647.data", kDoll(e)); }, {},
     "doll 2147483647 is outside"},
    {"DollNumberPastTheDollNumbers", [](auto& e) { Set(e, "dolls/BodySave_1000000.data", kDoll(e)); }, {},
     "doll 1000000 is outside"},
    {"DollCounterAtTheTopOfInt",
     [](auto& e) { EditJson(e, "store.json", [](auto& s) { s["ints"]["BodySaveSum"] = 2147483647; }); }, {},
     "BodySaveSum"},
    {"NegativeGold", [](auto& e) { EditJson(e, "store.json", [](auto& s) { s["ints"]["WishGold"] = -5; }); }, {},
     "WishGold"},
    {"StoreValueOfTheWrongType",
     [](auto& e) { EditJson(e, "store.json", [](auto& s) { s["ints"]["WishGold"] = "lots"; }); }, {}, "WishGold"},
};

// The case name becomes the end of the test name, so it must be unique and use only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Files, HostileBackup, ::testing::ValuesIn(kHostile),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace foundation::testing_support
