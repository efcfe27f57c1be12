// Photo mode: the controls fold away, the capture is written as a PNG named
// by local time, and the task mark and toast follow.
#include <optional>
#include <regex>

#include "RoomWorld.h"
#include "foundation/ports/GrownUpGate.h"
#include "foundation/ports/Photos.h"
#include "support/RecordingAdverts.h"

namespace room::testing_support {
namespace {

// An album in a test folder whose capture notes what was on screen; the
// share records the path. Without `capturing`, nothing is captured.
struct TestAlbum final : foundation::ports::Photos {
  // Runs the hook before handing back any pixels, so it sees the screen as it stands during the
  // capture. The hook must be set, because calling an empty std::function throws; the fixture's
  // SetUp sets it. A refused capture returns first and leaves the hook uncalled.
  platform::Pixels Capture() override {
    if (!capturing) return {};
    shownAtCapture();
    // Two by two pixels at four bytes each make up the 16 bytes.
    return platform::Pixels{2, 2, std::vector<std::uint8_t>(16, 200)};
  }
  std::string Folder() override { return folder; }
  void Saved(const std::string& path) override { saved.push_back(path); }
  // Keeps only the latest path, while Saved gathers a list, so a test can count saves but must
  // clear `shared` to detect a second share.
  bool Share(const std::string& path) override {
    shared = path;
    return true;
  }
  bool capturing = true;
  std::string folder, shared;
  std::vector<std::string> saved;
  std::function<void()> shownAtCapture;
};

class RoomPhotoTest : public RoomWorld {
 protected:
  // The base set-up has to come first because it fills in `saves`. The folder is created here
  // because Photos() iterates it, and a directory iterator throws when the folder is missing.
  void SetUp() override {
    RoomWorld::SetUp();
    pictures = saves / "Pictures";
    std::filesystem::create_directories(pictures);
    album.folder = pictures.string();
    album.shownAtCapture = [this] {
      // The photo-mode buttons must be hidden while the picture is taken.
      uiShownAtCapture = Node("ScreenPanel/UI")->activeSelf();
      // The emptiness check guards back(), which is undefined on an empty vector; with no switch
      // recorded the banner counts as not hidden.
      bannerHiddenAtCapture = !ads.bannerSwitches.empty() && ads.bannerSwitches.back();
    };
  }
  // Directory order is unspecified, so callers rely on the number of names or on a single one.
  std::vector<std::string> Photos() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(pictures)) names.push_back(entry.path().filename());
    return names;
  }
  std::filesystem::path pictures;
  // Starts as the opposite of what the tests expect, as does the banner flag below, so a capture
  // that never happens fails the check.
  bool uiShownAtCapture = true;
  bool bannerHiddenAtCapture = false;
  TestAlbum album;
  // Declared after the album so that it is destroyed first; the port is unbound while the album
  // still exists. The advert binding follows the same order.
  foundation::ports::Photos::Binding albumBound{album};
  ::testing_support::RecordingAdverts ads;
  foundation::ports::Adverts::Binding adsBound{ads};
};

TEST(PhotoFileName, IsTheLocalTimeOnA24HourClockWithAPngExtension) {
  std::tm afternoon{};
  // tm_year counts from 1900 and tm_mon from 0, so month 2 is March. Single digits are padded:
  // 2024, 03, 05, 14, 07, 09.
  afternoon.tm_year = 2024 - 1900;
  afternoon.tm_mon = 2;
  afternoon.tm_mday = 5;
  afternoon.tm_hour = 14;
  afternoon.tm_min = 7;
  afternoon.tm_sec = 9;
  EXPECT_EQ(RoomPhoto::FileName(afternoon), "20240305140709.png");
}

TEST_F(RoomPhotoTest, APhotoIsWrittenMarksTheTaskAndSaysSo) {
  RoomPanel& room = OpenRoom();
  // Two buttons are called Screen: this one enters photo mode, the one under ScreenPanel takes the
  // picture.
  Click("UI/Screen");
  EXPECT_TRUE(room.flexState);
  EXPECT_FALSE(Node("Flex")->activeSelf());
  EXPECT_EQ(Node("ScreenPanel")->Get<platform::CanvasGroup>()->alpha, 1);
  Click("ScreenPanel/UI/Screen");
  Frames(4);
  EXPECT_FALSE(uiShownAtCapture);
  auto photos = Photos();
  ASSERT_EQ(photos.size(), 1u);
  // The name depends on the clock, so only its shape is checked: four digits of year and five
  // pairs.
  EXPECT_TRUE(std::regex_match(photos[0], std::regex(R"(\d{14}\.png)"))) << photos[0];
  EXPECT_EQ(room.photo().scrPathName, (pictures / photos[0]).string());
  EXPECT_EQ(album.saved, std::vector<std::string>{room.photo().scrPathName}) << "the gallery is told once";
  EXPECT_EQ(foundation::PrefsData::Instance().GetInt("TaskNO3", 0), 1);
  EXPECT_EQ(ToastText(), "photo saved");
  EXPECT_TRUE(Node("ScreenPanel/UI")->activeSelf());

  Click("ScreenPanel/UI/Close");
  EXPECT_FALSE(room.flexState);
  EXPECT_TRUE(Node("Flex")->activeSelf());
  EXPECT_EQ(Node("UI")->Get<platform::CanvasGroup>()->alpha, 1);
}

TEST_F(RoomPhotoTest, TheAdvertBannerIsHiddenForTheCaptureAndShownAgainAfter) {
  OpenRoom();
  Click("UI/Screen");
  Click("ScreenPanel/UI/Screen");
  Frames(4);
  EXPECT_TRUE(bannerHiddenAtCapture);
  // True hides and false shows, so this allows exactly one hide followed by one show.
  EXPECT_EQ(ads.bannerSwitches, (std::vector<bool>{true, false}));
}

TEST_F(RoomPhotoTest, PhotoModeHidesTheSelectedItemsFrameAndHandles) {
  OpenRoom();
  TapCell(13001);
  ASSERT_FALSE(Items().empty());
  RoomMoveItem* sofa = Items().back();
  sofa->AutoSetLine();
  // Asserted first, so that the check after the click cannot pass merely because the frame was
  // never shown.
  ASSERT_TRUE(sofa->assistShown());
  Click("UI/Screen");
  EXPECT_FALSE(sofa->assistShown());
}

// A grown-up whose answer the test gives later.
struct HeldGate final : foundation::ports::GrownUpGate {
  // Stores the callback without running it, which leaves the request undecided until the test
  // calls `pending`.
  void Ask(std::function<void()> passed) override { pending = std::move(passed); }
  std::function<void()> pending;
};

TEST_F(RoomPhotoTest, SharingTakesANewPhotoFirstAndWaitsForAGrownUp) {
  HeldGate gate;
  // Held in an optional so that the binding can be dropped in the middle of the test.
  std::optional<foundation::ports::GrownUpGate::Binding> gateBound(gate);
  RoomPanel& room = OpenRoom();
  Click("UI/Screen");
  Click("ScreenPanel/UI/Share");
  Frames(5);
  ASSERT_EQ(Photos().size(), 1u);
  ASSERT_TRUE(gate.pending);
  EXPECT_EQ(album.shared, "") << "nothing leaves the game before the gate";
  // Runs the held callback, as a grown-up's yes would; the share has to follow at once, with no
  // further frame.
  gate.pending();
  EXPECT_EQ(album.shared, room.photo().scrPathName);
  // Told once, as shared: a browser's album would otherwise offer a download
  // and its gate first.
  EXPECT_TRUE(album.saved.empty());

  // Without a gate the photo is kept and not shared.
  gateBound.reset();
  // Forgets the first share, so an empty path afterwards proves that no second one took place.
  album.shared.clear();
  Click("ScreenPanel/UI/Share");
  Frames(5);
  EXPECT_EQ(album.shared, "");
  EXPECT_TRUE(Logged("no grown-up check is bound"));
}

TEST_F(RoomPhotoTest, WithoutACaptureNothingIsWrittenOrMarked) {
  album.capturing = false;
  OpenRoom();
  Click("UI/Screen");
  Click("ScreenPanel/UI/Screen");
  Frames(4);
  EXPECT_TRUE(Photos().empty());
  EXPECT_TRUE(album.saved.empty());
  EXPECT_EQ(foundation::PrefsData::Instance().GetInt("TaskNO3", 0), 0);
  // The buttons must come back after a failed capture too, or the player would be left in photo
  // mode with no way to close it.
  EXPECT_TRUE(Node("ScreenPanel/UI")->activeSelf());
}

}  // namespace
}  // namespace room::testing_support
