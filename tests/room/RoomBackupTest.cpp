// A room screen over damaged saves: the room and the doll come back from
// their backup copies, with a toast, and the doll is listed once.
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

#include "RoomWorld.h"
#include "foundation/backup/BackupActions.h"
#include "foundation/ports/Backups.h"
#include "platform/files/ScratchFolder.h"
#include "room/RoomGridBodyItem.h"

namespace room::testing_support {
namespace {

class RoomBackupTest : public RoomWorld {};

TEST_F(RoomBackupTest, DamagedRoomAndDollComeBackFromTheirBackups) {
  foundation::LocalRoleData doll;
  doll.SaveNameID = 1;
  doll.BodyColor = 1;
  doll.HairColor = "8A5A3C";
  doll.NickName = "Ann";
  doll.roleData = {20101};
  auto& saves = foundation::LocalDataManager::Instance();
  ASSERT_TRUE(saves.SaveData(doll, "BodyDir/BodySave_"));
  doll.roleData = {20101, 20201};
  ASSERT_TRUE(saves.SaveData(doll, "BodyDir/BodySave_"));
  OpenRoom();
  TapCell(13001);
  CloseRoom();
  OpenRoom();
  TapCell(15001);
  CloseRoom();  // the room with the sofa alone is now the backup
  std::ofstream(this->saves / "RoomSave_0.data") << "torn";
  std::ofstream(this->saves / "BodyDir/BodySave_1.data") << "torn";

  OpenRoom();
  ASSERT_EQ(Items().size(), 1u);
  EXPECT_EQ(Items()[0]->SaveDataID, 13001);
  EXPECT_EQ(ToastText(), "restored from a backup");
  platform::Node* dolls = Node("UI/Scroll/Vertical/RoomBodyVerticalItem(Clone)/Viewport/Content");
  ASSERT_NE(dolls, nullptr);
  int cells = 0;
  for (std::size_t i = 0; i < dolls->childCount(); ++i) cells += dolls->child(i)->name() == "RoomGridBodyItem(Clone)";
  EXPECT_EQ(cells, 1) << "the backup copy is not a second doll";
  EXPECT_EQ(saves.ReadData<foundation::LocalRoleData>("BodyDir/BodySave_1.data")->roleData, (std::vector<int>{20101}));
}

}  // namespace
}  // namespace room::testing_support

namespace room::testing_support {
namespace {

// Sets an environment variable for one test and puts it back after.
class EnvironmentVariable {
 public:
  EnvironmentVariable(const char* name, const std::string& value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    setenv(name, value.c_str(), 1);
  }
  ~EnvironmentVariable() {
    if (old_)
      setenv(name_, old_->c_str(), 1);
    else
      unsetenv(name_);
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

// The desktop's back-ups, as the composition root binds them.
struct ExportingBackups final : foundation::ports::Backups {
  explicit ExportingBackups(platform::Engine& engine) : engine(engine) {}
  bool CanBackUp() const override { return true; }
  bool CanRestore() const override { return false; }
  void BackUp() override { foundation::BackupActions::ExportWithToast(engine); }
  void Restore() override {}
  platform::Engine& engine;
};

TEST_F(RoomBackupTest, AnExportSaysWhereInWordsByTheFileNameOnly) {
  ScratchFolder home;
  EnvironmentVariable homeVariable("HOME", home.path());
  EnvironmentVariable configVariable("XDG_CONFIG_HOME", home.path() + "/.config");
  OpenRoom();
  ExportingBackups backups(*engine);
  foundation::ports::Backups::Binding bound{backups};
  Click("UI/SortButton/MorePanel/MoreButton");  // opens the More menu
  Click("UI/SortButton/MorePanel/ButtonList/ExportButton");
  Advance(0.5);
  const std::string shown = ToastText();
  const std::string prefix = "Saved in Documents as dollhouse-backup-";
  EXPECT_EQ(shown.substr(0, prefix.size()), prefix);
  EXPECT_EQ(shown.find('/'), std::string::npos) << shown;
  EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(home.path()) / "Documents" / shown.substr(22))) << shown;
}

}  // namespace
}  // namespace room::testing_support
