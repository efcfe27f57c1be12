/*
 * Checks the mapping between doll numbers and save-file names, and the renaming of files that
 * still carry an older spelling. The name checks are pure string work driven by a table, while the
 * rename checks put real files in a folder that the fixture creates before a test and deletes
 * after it. A rename test plants files, runs the rename over the whole folder and then reads
 * contents back, so it can tell a moved file from an overwritten one.
 */
#include "foundation/save/DollFile.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Log.h"

namespace foundation {
namespace {

namespace fs = std::filesystem;

// An empty optional means the name is refused. The two columns differ just where a number has
// leading zeros: 007 gives nothing by the one rule and 7 by the older one.
struct NameCase {
  const char* name;
  std::optional<int> number;     // what the one spelling reads
  std::optional<int> olderNumber;  // what earlier builds read
};

TEST(DollFileTest, NamesReadByOneRule) {
  const NameCase cases[] = {
      {"BodySave_7.data", 7, 7},
      {"BodySave_0.data", 0, 0},
      {"BodySave_2147483647.data", 2147483647, 2147483647},
      {"BodySave_007.data", std::nullopt, 7},
      {"BodySave_00.data", std::nullopt, 0},
      {"BodySave_-3.data", std::nullopt, std::nullopt},
      {"BodySave_+3.data", std::nullopt, std::nullopt},
      {"BodySave_2147483648.data", std::nullopt, std::nullopt},
      {"BodySave_99999999999999999999.data", std::nullopt, std::nullopt},
      {"BodySave_.data", std::nullopt, std::nullopt},
      {"BodySave_7x.data", std::nullopt, std::nullopt},
      {"BodySave_ 7.data", std::nullopt, std::nullopt},
      {"BodySave_7.data.tmp", std::nullopt, std::nullopt},
      {"bodysave_7.data", std::nullopt, std::nullopt},
      {"RoomSave_0.data", std::nullopt, std::nullopt},
      {"", std::nullopt, std::nullopt},
  };
  // 2147483648 is one past the largest int, so both readers must refuse it instead of wrapping to
  // a negative number.
  for (const NameCase& c : cases) {
    EXPECT_EQ(DollFile::Parse(c.name), c.number) << c.name;
    EXPECT_EQ(DollFile::ParseOlderName(c.name), c.olderNumber) << c.name;
  }
}

TEST(DollFileTest, NameAndPathReadBack) {
  EXPECT_EQ(DollFile::Name(12), "BodySave_12.data");
  EXPECT_EQ(DollFile::Path(12), "BodyDir/BodySave_12.data");
  EXPECT_EQ(DollFile::Parse(DollFile::Name(0)), 0);
}

class DollFileRenameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and test name keep test processes running at the same time out of each
    // other's folders.
    folder_ = fs::temp_directory_path() / ("dollfile_test_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  void Write(const std::string& name, const std::string& text) const { std::ofstream(folder_ / name) << text; }
  // A file that cannot be opened reads as an empty string, so matching a non-empty text also
  // proves that the file exists.
  std::string Read(const std::string& name) const {
    std::ifstream in(folder_ / name);
    return {std::istreambuf_iterator<char>(in), {}};
  }

  fs::path folder_;
};

TEST_F(DollFileRenameTest, OlderNameTakesTheOneSpelling) {
  Write("BodySave_007.data", "doll seven");
  Write("BodySave_-2.data", "never loaded");
  DollFile::RenameOlderNames(folder_.string());
  EXPECT_EQ(Read("BodySave_7.data"), "doll seven");
  EXPECT_FALSE(fs::exists(folder_ / "BodySave_007.data"));
  EXPECT_EQ(Read("BodySave_-2.data"), "never loaded") << "a name no build loaded is left alone";
}

// Three files all read as 7 by the older rule. Since BodySave_7.data is taken, renaming either of
// the others would destroy a doll, so all three must keep both name and content.
TEST_F(DollFileRenameTest, TakenNameKeepsBothDolls) {
  Write("BodySave_7.data", "the seventh");
  Write("BodySave_07.data", "an older seventh");
  Write("BodySave_007.data", "the oldest seventh");
  DollFile::RenameOlderNames(folder_.string());
  EXPECT_EQ(Read("BodySave_7.data"), "the seventh");
  EXPECT_EQ(Read("BodySave_07.data"), "an older seventh");
  EXPECT_EQ(Read("BodySave_007.data"), "the oldest seventh");
}

TEST_F(DollFileRenameTest, MissingFolderIsNotReported) {
  std::vector<std::string> log;
  // The sink captures a local vector by reference, so the previous sink has to be put back before
  // this test returns.
  platform::Log::Sink previous =
      platform::Log::SetSink([&log](platform::LogLevel, std::string_view message) { log.emplace_back(message); });
  DollFile::RenameOlderNames((folder_ / "absent").string());
  platform::Log::SetSink(std::move(previous));
  EXPECT_TRUE(log.empty());
}

}  // namespace
}  // namespace foundation
