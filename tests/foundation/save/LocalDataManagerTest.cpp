/*
 * Runs the save manager against a real temporary folder and checks what ends up on disk, what
 * reads back and what is logged. The fixture points the shared manager at a fresh root and diverts
 * the log into a vector, so a test can tell a silent miss from a reported failure. Tests either
 * save through the manager and read the result, or plant raw bytes behind its back to see how it
 * treats foreign content. Teardown undoes the diversion and resets the manager, because both
 * outlive a single test.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "foundation/save/LocalDataManager.h"
#include "foundation/save/NrbfReader.h"
#include "foundation/save/SaveRecordCodec.h"
#include "platform/core/Log.h"
#include "platform/files/AtomicFile.h"

namespace foundation {
namespace {

namespace fs = std::filesystem;

// A fresh persistent-data folder per test and the log lines it produced.
class LocalDataManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() / ("saves_test_" + std::to_string(::getpid()) + "_" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root_);
    fs::create_directories(root_);
    // The instance is shared by the tests in this process, so it is reset before it gets this
    // test's root.
    LocalDataManager::Reset();
    LocalDataManager::Instance().SetRoot(root_.string());
    // The sink captures this fixture and appends to its vector, so it must be replaced before the
    // fixture is destroyed. TearDown does that first.
    previousSink_ =
        platform::Log::SetSink([this](platform::LogLevel, std::string_view message) { log_.emplace_back(message); });
  }
  void TearDown() override {
    platform::Log::SetSink(std::move(previousSink_));
    LocalDataManager::Reset();
    fs::remove_all(root_);
  }

  static LocalDataManager& Manager() { return LocalDataManager::Instance(); }

  // Everything except id and name is fixed, so two dolls made with the same arguments compare
  // equal and can serve as the expected value.
  static LocalRoleData Doll(int id, const std::string& name) {
    LocalRoleData doll;
    doll.SaveNameID = id;
    doll.NickName = name;
    doll.HairColor = "aa3300";
    doll.roleData = {1001, 2002};
    return doll;
  }

  // Bypasses the manager, which lets a test plant damaged files or files the manager would not
  // write itself. Parent folders are made first because opening an ofstream does not create them.
  void WriteRaw(const std::string& relative, const std::vector<std::uint8_t>& bytes) {
    fs::create_directories((root_ / relative).parent_path());
    std::ofstream(root_ / relative, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  }

  bool Logged(const std::string& text) const {
    for (const auto& line : log_) {
      if (line.find(text) != std::string::npos) return true;
    }
    return false;
  }

  fs::path root_;
  std::vector<std::string> log_;
  platform::Log::Sink previousSink_;
};

// The file name is the given prefix plus SaveNameID plus the extension, so id 3 gives
// BodySave_3.data both times and the second save replaces the first. Saving with two leading
// slashes and reading with one must reach the same file.
TEST_F(LocalDataManagerTest, SavingADollTwiceKeepsOneFileWithTheSecondSave) {
  ASSERT_TRUE(Manager().SaveData(Doll(3, "first"), "//BodyDir/BodySave_"));
  ASSERT_TRUE(Manager().SaveData(Doll(3, "second"), "//BodyDir/BodySave_"));

  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(root_ / "BodyDir"))
    if (entry.is_regular_file()) names.push_back(entry.path().filename().string());
  EXPECT_EQ(names, std::vector<std::string>{"BodySave_3.data"});  // no temporary left behind
  auto doll = Manager().ReadData<LocalRoleData>("/BodyDir/BodySave_3.data");
  ASSERT_TRUE(doll);
  EXPECT_EQ(*doll, Doll(3, "second"));
  EXPECT_TRUE(log_.empty());
}

TEST_F(LocalDataManagerTest, RoomBeforeAndAfterTheFirstSave) {
  EXPECT_FALSE(Manager().ReadData<LocalRoomData>("/RoomSave_0.data"));
  EXPECT_TRUE(log_.empty()) << "a missing file is not worth a message";

  LocalRoomData room;
  room.BGID = 11024;
  room.localRoomDataItems.push_back({{3}, 5, 6, RoomMoveType::Body, 3, "", 1, false});
  ASSERT_TRUE(Manager().SaveData(room, "RoomSave_"));
  EXPECT_TRUE(fs::is_regular_file(root_ / "RoomSave_0.data"));
  // An empty optional never equals a room, so this one comparison checks both that the read
  // succeeded and that the content matches.
  EXPECT_EQ(Manager().ReadData<LocalRoomData>("/RoomSave_0.data"), room);
}

TEST_F(LocalDataManagerTest, ADollWhoseListWasNeverTouchedIsWrittenWithAnEmptyList) {
  LocalRoleData doll;
  doll.SaveNameID = 1;
  ASSERT_TRUE(Manager().SaveData(doll, "//BodyDir/BodySave_"));
  auto bytes = platform::ReadWholeFile((root_ / "BodyDir/BodySave_1.data").string());
  ASSERT_TRUE(bytes);
  std::string error;
  auto graph = NrbfReader::Read(*bytes, &SaveRecordCodec::IsSaveClass, error);
  ASSERT_TRUE(graph) << error;
  // Counts array records of length zero in the decoded graph. Exactly one is expected: a list
  // written as null would leave the count at 0.
  int emptyArrays = 0;
  for (const auto& object : graph->Objects()) {
    if (const auto* array = std::get_if<NrbfArray>(&object.body)) emptyArrays += array->count == 0;
  }
  EXPECT_EQ(emptyArrays, 1);
  auto read = Manager().ReadData<LocalRoleData>("//BodyDir/BodySave_1.data");
  ASSERT_TRUE(read);
  EXPECT_TRUE(read->RoleDataIDList().empty());
}

TEST_F(LocalDataManagerTest, PrincessFilesAreReadFromTheirFolder) {
  WriteRaw("TestPrincessData/Princess_2.data", SaveRecordCodec::Encode(Doll(0, "Rose")));
  EXPECT_EQ(Manager().ReadData<LocalRoleData>("/TestPrincessData/Princess_2.data"), Doll(0, "Rose"));
}

// The doll is written first so that a refusal cannot be mistaken for a missing file. The first
// path would resolve back to that very doll, yet it is refused for containing a parent step. A log
// line is required each time, whereas a file that is merely missing is passed over silently.
TEST_F(LocalDataManagerTest, PathsThatLeaveTheFolderAreRefused) {
  WriteRaw("BodyDir/BodySave_1.data", SaveRecordCodec::Encode(Doll(1, "a")));
  for (const char* path : {"/BodyDir/../BodyDir/BodySave_1.data", "/./BodyDir/BodySave_1.data",
                           "/BodyDir/..\\BodySave_1.data", "", "///"}) {
    SCOPED_TRACE(path);
    log_.clear();
    EXPECT_FALSE(Manager().ReadData<LocalRoleData>(path));
    EXPECT_FALSE(log_.empty());
  }
  log_.clear();
  EXPECT_FALSE(Manager().SaveData(Doll(4, "x"), "/../BodySave_"));
  EXPECT_TRUE(Logged("Write:"));
  // With id 4 the prefix would resolve to BodySave_4.data next to the root, so that is where a
  // leaked write would show.
  EXPECT_FALSE(fs::exists(root_.parent_path() / "BodySave_4.data"));
}

// The room case is a well-formed save of the wrong type, so decoding has to check the record kind
// as well as the byte format. In each case the log must hold the full path, which tells which file
// was bad.
TEST_F(LocalDataManagerTest, DamagedFilesReadAsNothingAndNameTheFile) {
  auto good = SaveRecordCodec::Encode(Doll(5, "whole"));
  struct Case {
    const char* name;
    std::vector<std::uint8_t> bytes;
  };
  const Case cases[] = {
      {"empty", {}},
      {"garbage", {'n', 'o', 't', ' ', 'a', ' ', 's', 'a', 'v', 'e'}},
      {"cut in half", std::vector<std::uint8_t>(good.begin(), good.begin() + good.size() / 2)},
      {"a room", SaveRecordCodec::Encode(LocalRoomData{})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    log_.clear();
    WriteRaw("BodyDir/BodySave_5.data", c.bytes);
    EXPECT_FALSE(Manager().ReadData<LocalRoleData>("/BodyDir/BodySave_5.data"));
    EXPECT_TRUE(Logged((root_ / "BodyDir/BodySave_5.data").string())) << (log_.empty() ? "no log" : log_[0]);
  }
}

// A write that fails says so, and the doll saved before is still there.
TEST_F(LocalDataManagerTest, AFailedWriteReportsFalseAndKeepsThePreviousFile) {
  ASSERT_TRUE(Manager().SaveData(Doll(6, "kept"), "//BodyDir/BodySave_"));
  fs::create_directories(root_ / "BodyDir/BodySave_6.data.tmp");  // the temporary cannot be created
  EXPECT_FALSE(Manager().SaveData(Doll(6, "lost"), "//BodyDir/BodySave_"));
  EXPECT_TRUE(Logged("Write:"));
  EXPECT_EQ(Manager().ReadData<LocalRoleData>("/BodyDir/BodySave_6.data"), Doll(6, "kept"));

  log_.clear();
  // A plain file occupies the place of the target folder, so the folder cannot be created and the
  // save has to fail.
  std::ofstream(root_ / "Blocked") << "a file where a folder should be";
  EXPECT_FALSE(Manager().SaveData(Doll(7, "x"), "/Blocked/BodySave_"));
  ASSERT_FALSE(log_.empty());
  // Searching backwards from position 0 can match only at the start, so this tests that the first
  // log line begins with the prefix.
  EXPECT_EQ(log_[0].rfind("Write:", 0), 0u) << log_[0];
}

TEST_F(LocalDataManagerTest, NoFolderSetMeansNoSaves) {
  Manager().SetRoot("");
  EXPECT_FALSE(Manager().SaveData(Doll(1, "x"), "//BodyDir/BodySave_"));
  EXPECT_TRUE(Logged("Write:"));
  EXPECT_FALSE(Manager().ReadData<LocalRoleData>("/BodyDir/BodySave_1.data"));
}

}  // namespace
}  // namespace foundation

namespace foundation {
namespace {

// A crafted counter or doll file near INT_MAX must not give a negative
// number, nor the same number to two new dolls.
TEST_F(LocalDataManagerTest, NewDollNumbersStayPositiveAndDistinct) {
  constexpr int kTop = LocalDataManager::kMaxDollNumber;
  struct Case {
    const char* name;
    int counter;
    std::vector<int> files;
    std::vector<int> expected;  // the next three new dolls
  };
  // Normally the next number follows the larger of the counter and the highest file: counter 1
  // with file 4 gives 5. When the counter is INT_MAX and files 1 and 3 exist, the free number 2 is
  // handed out first, then 4 and 5. A file numbered INT_MAX does not push the sequence up either.
  const Case cases[] = {
      {"first dolls", 0, {}, {1, 2, 3}},
      {"after the counter", 5, {1, 2}, {6, 7, 8}},
      {"after the files", 1, {4}, {5, 6, 7}},
      {"negative counter", -7, {}, {1, 2, 3}},
      {"counter at the top of int", INT_MAX, {1, 3}, {2, 4, 5}},
      {"doll file at the top of int", 0, {INT_MAX, 1}, {2, 3, 4}},
      {"counter at the last doll number", kTop, {1}, {2, 3, 4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Files left by the previous case would shift the numbers expected here.
    fs::remove_all(root_ / "BodyDir");
    // One byte is not a readable doll, but it is enough, since the number is taken from the file
    // name.
    for (int n : c.files) WriteRaw("BodyDir/BodySave_" + std::to_string(n) + ".data", {1});
    int counter = c.counter;
    for (int expected : c.expected) {
      const auto next = Manager().NextDollNumber(counter);
      ASSERT_TRUE(next);
      EXPECT_EQ(*next, expected);
      // Each new doll is really saved and its number fed back as the counter, so the next call
      // sees both the new file and the new counter, as it would in play.
      ASSERT_TRUE(Manager().SaveData(Doll(*next, "new"), "BodyDir/BodySave_"));
      counter = *next;
    }
  }
}

}  // namespace
}  // namespace foundation
