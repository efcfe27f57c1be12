// The room's part in the daily gifts: it offers the gift box while a suit is
// missing and hides it in photo mode, lists a kept princess second, and
// copies each shipped princess doll that the data folder lacks.
#include <filesystem>
#include <fstream>

#include "RoomWorld.h"
#include "foundation/events/EventCenter.h"
#include "foundation/panels/PanelRegistry.h"
#include "foundation/panels/ProbePanels.h"
#include "foundation/progress/GameData.h"
#include "foundation/progress/PlayerProgress.h"
#include "platform/ui/InputField.h"
#include "room/RoomGifts.h"

namespace room {
namespace {

// A named array, because a string literal cannot be a template argument and ProbePanel takes the
// panel's name as one.
inline constexpr char kBox[] = "AirPanel";
using GiftBoxProbe =
    foundation::testing_support::ProbePanel<kBox, foundation::CacheType::RealTime, foundation::PanelOrder::Canvas>;

// Puts a probe panel under the gift box's name, so the tests see when the room opens, hides and
// closes the box without running the box itself. The table rows that make a suit missing have to
// be in place before OpenRoom. "Live" and "visible" are told apart: a box hidden for a photo or a
// question is still live, while closing the room ends it.
class RoomGiftsTest : public testing_support::RoomWorld {
 protected:
  void SetUp() override {
    RoomWorld::SetUp();
    // The 105 in param1 is the ID of the suit row added next. The first test marks that same
    // number as owned to make the box stay away.
    roomTables["global"].push_back(R"({"ID":20,"stringID":"skyfallgiftbox","param1":"105"})");
    roomTables["deploy_book"].push_back(R"({"ID":105,"isSuit":0,"group":{"suitId":[20201]},"AdvUnlockNum":1})");
    // Handed over once both rows are in. The base SetUp has to run first, as it provides content.
    content.Tables(roomTables);
    content.Template(kBox, foundation::testing_support::ProbeLayout(kBox));
    foundation::PanelRegistry::Register<GiftBoxProbe>();
  }
  static bool BoxLive() { return foundation::PanelController::Instance().Find(kBox) != nullptr; }
  // To be dereferenced only while the box is live, so the tests check BoxLive() before they use
  // it.
  static platform::Node* Box() { return foundation::PanelController::Instance().PanelRoot(kBox); }
  // The saved-doll cells' names, top first (the "add" cell is not one).
  std::vector<std::string> DollNames() const {
    std::vector<std::string> names;
    platform::Node* list = Node("UI/Scroll/Vertical/RoomBodyVerticalItem(Clone)/Viewport/Content");
    // A list that is not there yields no names, so a comparison fails instead of crashing. The add
    // cell drops out because it has no InputField.
    for (std::size_t i = 0; list && i < list->childCount(); ++i)
      if (platform::Node* field = list->child(i)->Find("InputField"))
        if (auto* input = field->Get<platform::ui::InputField>()) names.push_back(input->text());
    return names;
  }
  static void SaveDoll(int n, const std::string& name) {
    foundation::LocalRoleData doll;
    // The number becomes part of the file name: 3 is written as BodySave_3.data.
    doll.SaveNameID = n;
    doll.NickName = name;
    ASSERT_TRUE(foundation::LocalDataManager::Instance().SaveData(doll, "BodyDir/BodySave_"));
  }
};

TEST_F(RoomGiftsTest, TheBoxComesWithTheRoomWhileASuitIsMissingAndStaysOutOfPhotosAndQuestions) {
  OpenRoom();
  ASSERT_TRUE(BoxLive());
  RoomPanel::_instance->photo().OpenScreen();
  // Asks about the hierarchy, so it holds whether the box itself or a node above it was switched
  // off.
  EXPECT_FALSE(Box()->activeInHierarchy()) << "no box in the room's photos";
  RoomPanel::_instance->photo().CloseScreen();
  EXPECT_TRUE(Box()->activeInHierarchy());
  // Nor over a question's buttons.
  Click("UI/ClearButton");
  EXPECT_FALSE(Box()->activeInHierarchy());
  Click("UI/DeleteTip/bg/No");
  EXPECT_TRUE(Box()->activeInHierarchy());
  CloseRoom();
  EXPECT_FALSE(BoxLive());

  // Owned: no box.
  foundation::PlayerProgress::Instance().GameData().SetBookSuit(105);
  // Ownership changed while the room was closed, so this opening alone decides whether the box
  // comes.
  OpenRoom();
  EXPECT_FALSE(BoxLive());
}

TEST_F(RoomGiftsTest, AKeptPrincessIsListedSecondAfterTheAddCell) {
  SaveDoll(1, "Anna");
  SaveDoll(2, "Bella");
  OpenRoom();
  ASSERT_EQ(DollNames(), (std::vector<std::string>{"Bella", "Anna"}));
  // The file is written before the event, which carries just the number 3; her name has to come
  // from the saved doll.
  SaveDoll(3, "Rosy");
  foundation::EventCenter::Broadcast(foundation::EventType::PrincessKept, 3);
  Frames(1);
  EXPECT_EQ(DollNames(), (std::vector<std::string>{"Rosy", "Bella", "Anna"}));
  platform::Node* list = Node("UI/Scroll/Vertical/RoomBodyVerticalItem(Clone)/Viewport/Content");
  ASSERT_NE(list, nullptr);
  EXPECT_NE(list->child(1)->Find("InputField"), nullptr) << "index 1, right after the add cell";

  // Closed rooms do not listen.
  CloseRoom();
  foundation::EventCenter::Broadcast(foundation::EventType::PrincessKept, 3);
  Frames(1);
  OpenRoom();
  // Still one Rosy. A closed room that reacted to the second event could have listed her twice.
  EXPECT_EQ(DollNames(), (std::vector<std::string>{"Rosy", "Bella", "Anna"}));
}

TEST_F(RoomGiftsTest, EachMissingPrincessFileIsCopiedAndNoneIsReplaced) {
  std::filesystem::create_directories(content.File("TestPrincessData"));
  for (int i = 1; i <= RoomPanel::kPrincessFiles; ++i)
    std::ofstream(content.File("TestPrincessData/Princess_" + std::to_string(i) + ".data")) << "shipped " << i;
  // An earlier copy was cut short after the first file.
  const std::filesystem::path copies = saves / "TestPrincessData";
  std::filesystem::create_directories(copies);
  // The text differs from "shipped 1", so overwriting would show. The folder already exists too,
  // so a copy step that looked only for the folder would leave the other files out.
  std::ofstream(copies / "Princess_1.data") << "kept";
  OpenRoom();
  // One frame more than there are files, which is time enough even if a single file is copied per
  // frame.
  Frames(RoomPanel::kPrincessFiles + 1);
  auto read = [](const std::filesystem::path& p) {
    std::ifstream in(p);
    // A file that cannot be opened reads as an empty string, which matches neither expected text.
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  EXPECT_EQ(read(copies / "Princess_1.data"), "kept");
  for (int i = 2; i <= RoomPanel::kPrincessFiles; ++i)
    EXPECT_EQ(read(copies / ("Princess_" + std::to_string(i) + ".data")), "shipped " + std::to_string(i));
}

}  // namespace
}  // namespace room
