/*
 * Gives room tests a game whose content, saves and screen they control. SetUp lays out the content
 * and registers the panels, and OpenRoom boots the engine if none is running, so a test can change
 * stored values before the screen reads them. Node paths start at the room panel's root, and the
 * helpers act on that live scene either through components or through pointer events. Click,
 * TapCell, DragTo and Tap finish with one frame, so their effects can be checked straight away.
 * TearDown resets the room and save singletons, which would otherwise carry state into the next
 * test.
 */
#pragma once
// The game booted over a small content folder with the room's own layouts,
// a handful of catalogue items, two room categories' worth of tabs and a
// temporary save folder; helpers open the room screen, tap its cells and
// drive the pointer.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "foundation/app/GameWorld.h"
#include "foundation/panels/PanelController.h"
#include "foundation/save/LocalDataManager.h"
#include "foundation/store/PrefsData.h"
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "room/Registration.h"
#include "room/RoomData.h"
#include "room/RoomGridItem.h"
#include "room/RoomHorizontalItem.h"
#include "room/RoomVerticalItem.h"
#include "platform/scene/CanvasGroup.h"
#include "room/RoomItemMgr.h"
#include "room/RoomMoveItem.h"
#include "room/RoomPanel.h"
#include "room/RoomPhoto.h"

namespace room::testing_support {

class RoomWorld : public foundation::testing_support::GameWorld {
 protected:
  // A derived fixture that overrides this has to call it before using `saves` or adding content.
  void SetUp() override {
    GameWorld::SetUp();
    // The game keeps its saves in its data folder; so do the dolls made here.
    saves = std::filesystem::path(data.path());
    // The manager is a singleton, so its root has to be pointed at this test's folder and reset
    // again in TearDown.
    foundation::LocalDataManager::Instance().SetRoot(saves.string());
    // Maps a table name to its rows, one JSON object per string. The ids link the tables: shop
    // suit 902 lists 951, whose deploy_book row lists item 13002, while 901 lists 101, whose row
    // lists 13004. Item 13003 appears in no suit. Those three have isShow true, while 13001 has it
    // false. The category of a deploy_room item matches an ID in roomfilepath, so 13001 with
    // categoryId 3 belongs to Decorate.
    roomTables = {
        {"default_language", {R"({"ID":11,"stringID":"English","jsonName":"language_en"})"}},
        {"language_en", {R"({"ID":10208,"text":"doll limit"})", R"({"ID":10209,"text":"item limit"})",
                         R"({"ID":10035,"text":"photo saved"})", R"({"ID":10276,"text":"Photo"})",
                         R"({"ID":10970,"text":"restored from a backup"})",
                         R"({"ID":10971,"text":"Saved in Documents as {0}"})"}},
        {"global", {R"({"ID":1,"stringID":"BGsmallID","param1":"12001"})",
                    R"({"ID":2,"stringID":"BGbigId","param1":"12002"})",
                    R"({"ID":6,"stringID":"handSmall","param1":"16"})",
                    R"({"ID":7,"stringID":"DefaultBGID","param1":"11001"})"}},
        {"roomfilepath",
         {R"({"ID":1,"stringID":"Body","path":"thumb/roombody","DeleteID":0,"picName":"roombody","lockTab":0})",
          R"({"ID":2,"stringID":"Bg","path":"thumb/roombg","DeleteID":0,"picName":"roombg","lockTab":0})",
          R"({"ID":3,"stringID":"Decorate","path":"thumb/roomdecorate","DeleteID":0,"picName":"roomdecorate","lockTab":0})",
          R"({"ID":4,"stringID":"Chat","path":"thumb/roomchat","DeleteID":0,"picName":"roomchat","lockTab":0})",
          R"({"ID":5,"stringID":"Word","path":"thumb/roomword","DeleteID":0,"picName":"roomword","lockTab":0})"}},
        {"deploy_room",
         {R"({"ID":11002,"stringID":"bg","categoryId":2,"isShow":false,"isNew":false,"isUnlock":true})",
          R"({"ID":13001,"stringID":"shown","categoryId":3,"isShow":false,"isNew":false,"isUnlock":true})",
          R"({"ID":13002,"stringID":"in a room suit","categoryId":3,"isShow":true,"isNew":false,"isUnlock":true})",
          R"({"ID":13003,"stringID":"in no suit","categoryId":3,"isShow":true,"isNew":false,"isUnlock":true})",
          R"({"ID":13004,"stringID":"in a dress suit","categoryId":3,"isShow":true,"isNew":false,"isUnlock":true})",
          R"({"ID":14001,"stringID":"bubble","categoryId":4,"isShow":false,"isNew":false,"isUnlock":true})",
          R"({"ID":15001,"stringID":"word","categoryId":5,"isShow":false,"isNew":false,"isUnlock":true})"}},
        {"deploy_shopsuit", {R"({"ID":902,"group":{"suitId":[951]}})", R"({"ID":901,"group":{"suitId":[101]}})"}},
        {"deploy_book", {R"({"ID":902,"isSuit":2,"group":{"suitId":[951]}})",
                         R"({"ID":951,"isSuit":2,"group":{"suitId":[13002]}})",
                         R"({"ID":901,"isSuit":0,"group":{"suitId":[101]}})",
                         R"({"ID":101,"isSuit":0,"group":{"suitId":[13004]}})"}},
        {"deploy_dressup", {R"({"ID":20101,"BigEquipTypeID":1,"SmallEquipType":1,"layerIndex01":10})",
                            R"({"ID":20201,"BigEquipTypeID":2,"SmallEquipType":2,"layerIndex01":70})",
                            // Blinking eyes: two frames 0.1 s each, one pass, then 1 s still.
                            R"({"ID":20401,"BigEquipTypeID":4,"SmallEquipType":4,"layerIndex01":80,"aminType":1,)"
                            R"("num_frames":2,"tim_frames":0.1,"tim_Delay":1,"loop_Sum":1})"}},
        {"total_color", {R"({"ID":1,"type":1,"colorLabel":"FFE8DA"})"}},
    };
    content.Tables(roomTables);
    for (const char* layout : {"RoomPanel", "RoomItem", "RoomChatItem", "RoomRole", "RoomRoleItem", "AddImage",
                               "RoomGridRole", "RoomGridBodyItem", "RoomGridItem", "RoomBodyVerticalItem",
                               "RoomVerticalItem", "RoomHorizontalItem"})
      content.GameLayout(layout);
    // Item 20401 gets two pictures, 20401 and 20401_1, in step with the num_frames of 2 in its
    // row.
    for (const char* picture :
         {"11001", "11002", "11024", "13001", "13002", "14001", "15001", "20101", "20201", "20401", "20401_1"})
      content.Picture(picture);
    content.Sheet("common", {"mask", "clickRing1", "clickRing2", "clickStar", "clickHeart", "star", "heart", "shine",
                             "close", "ads", "undo", "redo"});
    content.Sheet("roomui", {"line", "btnTop", "btnDelete", "btnTurn", "btnScale", "red", "flex1", "flex2", "camera",
                             "share", "musicOff"});
    content.Sheet("dressui", {"button", "panel"});
    content.Sheet("dresscommon", {"dressItemSelect", "dressItemUnSelect"});
    // Holds each picName from the roomfilepath table together with its "select" twin, so a
    // category added there needs two more names here.
    content.Sheet("roomcommon", {"roombody", "roombodyselect", "roombg", "roombgselect", "roomdecorate",
                                 "roomdecorateselect", "roomchat", "roomchatselect", "roomword", "roomwordselect"});
    // The sprites are named after the ids of the category 3 items in deploy_room.
    content.Sheet("roomdecorate", {"13001", "13002", "13003", "13004"});
    // Has to happen before OpenRoom, which opens the panel by its name.
    RegisterPanels();
  }

  // The base goes first, so its teardown still finds the singletons as the test left them; only
  // then are they reset.
  void TearDown() override {
    GameWorld::TearDown();
    RoomData::Reset();
    RoomItemMgr::Reset();
    foundation::LocalDataManager::Reset();
  }

  // Boots, opens the room screen and waits out its loading steps.
  RoomPanel& OpenRoom() {
    // Boots only when no engine exists, so a room that was closed can be reopened within the same
    // run.
    if (!engine) BootAndStart();
    foundation::PanelController::Instance().Open(RoomPanel::kName);
    Advance(1.5);
    // EXPECT rather than ASSERT, because gtest's ASSERT macros need a function that returns void.
    EXPECT_NE(RoomPanel::_instance, nullptr);
    return *RoomPanel::_instance;
  }
  // The half second lets the close run through before the caller looks at files or opens something
  // else.
  void CloseRoom() {
    foundation::PanelController::Instance().Close(RoomPanel::kName);
    Advance(0.5);
  }

  // Gives null when the panel has no root or the path is not found. Click checks for that; tests
  // that use the result directly need the node to exist.
  platform::Node* Node(std::string_view path) const {
    platform::Node* root = foundation::PanelController::Instance().PanelRoot(RoomPanel::kName);
    return root ? root->Find(path) : nullptr;
  }
  // Calls the button component itself instead of sending pointer events; use Tap or DragTo to test
  // input by position. A failed ASSERT returns from this helper only, so the test goes on.
  void Click(std::string_view path) {
    platform::Node* node = Node(path);
    ASSERT_NE(node, nullptr) << path;
    ASSERT_NE(node->Get<platform::ui::Button>(), nullptr) << path;
    node->Get<platform::ui::Button>()->Click();
    Frames(1);
  }
  // The cell must already be registered in RoomAllGridItem, so the room has to be open. The check
  // comes first because at() throws on an unknown id.
  void TapCell(int id) {
    auto& cells = RoomData::Instance().RoomAllGridItem;
    ASSERT_TRUE(cells.contains(id)) << id;
    cells.at(id)->OnClickItem();
    Frames(1);
  }
  // Lists the placed items in child order, so back() is the last child. Children waiting to be
  // destroyed are still attached and are left out, so a deleted item does not count. Without an
  // open room the list is empty.
  std::vector<RoomMoveItem*> Items() const {
    std::vector<RoomMoveItem*> items;
    platform::Node* content = RoomPanel::_instance ? RoomPanel::_instance->Content : nullptr;
    for (std::size_t i = 0; content && i < content->childCount(); ++i)
      if (auto* item = content->child(i)->Get<RoomMoveItem>(); item && !content->child(i)->destroyPending())
        items.push_back(item);
    return items;
  }
  // Reads the stored count rather than the scene; an item with no stored count gives 0.
  static int Placed(int id) { return foundation::PrefsData::Instance().GetInt(RoomData::SumKey(id), 0); }
  // The text of the toast on screen, or "" when none is live.
  std::string ToastText() const {
    // The toast is a panel of its own, so it is looked up by name and not below the room's root.
    platform::Node* root = foundation::PanelController::Instance().PanelRoot("Toast");
    platform::Node* text = root ? root->Find("Text") : nullptr;
    return text && text->Get<platform::ui::Text>() ? text->Get<platform::ui::Text>()->text() : "";
  }
  // The pointer's screen point of a node's pivot.
  static platform::Vec2 At(const platform::Node& node) { return node.rect().worldPosition(); }
  // Leaves the pointer down and runs no frame; the test has to release it and advance by itself.
  void Press(platform::Vec2 at) { engine->events().PointerDown(at); }
  // Spreads the moves evenly and ends exactly on `to` before the release. From x 0 to 80 in 8
  // steps, the moves land on 10, 20 and so on up to 80. The cast to float matters, since i / steps
  // in integers would be 0 until the last step. No frame runs between the events.
  void DragTo(platform::Vec2 from, platform::Vec2 to, int steps = 8) {
    auto& events = engine->events();
    events.PointerDown(from);
    for (int i = 1; i <= steps; ++i) events.PointerMove(from + (to - from) * (float(i) / steps));
    events.PointerUp(to);
    Frames(1);
  }
  // Press and release share one point with no move between them, so this cannot turn into a drag.
  void Tap(platform::Vec2 at) {
    engine->events().PointerDown(at);
    engine->events().PointerUp(at);
    Frames(1);
  }

  // Empty until SetUp has run.
  std::filesystem::path saves;
  // The tables written at set-up; a test may add rows and write them again.
  std::map<std::string, std::vector<std::string>> roomTables;

 private:
};

}  // namespace room::testing_support
