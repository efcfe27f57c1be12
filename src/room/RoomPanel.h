#pragma once
// The room screen and the game's hub: the room canvas "Content" over the
// background "BG", the category tabs and lists, the saved dolls, the hub
// buttons (suit book, sign-in, wheel, wish, princess, letters, dice, web
// games, contact, music) and photo mode. Opened by name without arguments.
// The room is written whole to "RoomSave_0.data" when the screen closes and
// when the game loses focus, and rebuilt from it when the screen opens.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/panels/PanelBase.h"
#include "foundation/save/LocalRoleData.h"
#include "foundation/save/LocalRoomData.h"
#include "platform/routine/Routine.h"
#include "platform/routine/RoutineHandle.h"
#include "platform/scene/NodeRef.h"
#include "platform/tween/Sequence.h"

namespace platform {
class CanvasGroup;
class Node;
namespace ui {
class Image;
}
}  // namespace platform

namespace room {

class RoomGifts;
class RoomGridBodyItem;
class RoomMoveItem;
class RoomFreeArea;
class RoomPhoto;

class RoomPanel : public foundation::PanelBase {
 public:
  static constexpr const char* kName = "RoomPanel";
  static inline RoomPanel* _instance = nullptr;
  // The background of a room that was never saved.
  static constexpr int kEmptyRoomBG = 11024;
  // Language ids of the toasts for a room that could not be written and
  // of the doll-delete question.
  static constexpr int kSaveFailedText = 10904;
  static constexpr int kDeleteRoleText = 10905;
  static constexpr int kPrincessFiles = 5;
  // Language id of the more-menu's export button.
  static constexpr int kExportText = 10976;

  RoomPanel();
  ~RoomPanel() override;

  platform::Node* Content = nullptr;
  bool flexState = false;

  int BGID() const { return bGID_; }
  void SetBGID(int id);

  void OnInit() override;
  void Inited() override;
  void OnShow(const foundation::PanelArgs& para) override;
  void OnLanguageChanged() override { SetTexts(); }
  void OnShowed() override;
  void Destroy(foundation::PanelBase* panel, const std::string& name) override;
  void OnDestroy() override;
  void OnFocus(bool hasFocus) override;

  // The room as it stands: background and placed items, back to front.
  foundation::LocalRoomData Snapshot();
  // Writes the room; false (logged) when the file could not be written.
  bool Save();
  void CreateRoom(const foundation::LocalRoomData& data);
  void CreateRoomItem(const foundation::LocalRoomDataItem& item);
  // The saved doll of that number, or nothing.
  std::optional<foundation::LocalRoleData> CreateRoleByData(int id);
  // A placed copy of the doll under Content (no offset, no count).
  RoomMoveItem* PlaceDoll(const foundation::LocalRoleData& data);
  // Sizes and moves a doll the player just placed so she stands whole
  // where no control covers her.
  void FitNewDoll(RoomMoveItem& doll);
  void DeleteAll();
  void Flex();
  void More();
  void SetBGSwitch();
  // The music switch changed, here or in the parents' corner.
  void MusicChanged(bool on);
  void ClickBG();
  // A tap on the room where no item is: drops the selection, unfolds a folded room.
  void TapEmptyRoom();
  void SigninFlash();
  void TaskFlash(int count);
  void CheckState();
  void OpenH5GamePanel();
  void OpenMakerUpPanel();
  // Shows the question before a saved doll is deleted.
  void AskDeleteRole(RoomGridBodyItem& cell);

  RoomPhoto& photo() { return *photo_; }
  RoomGifts& gifts() { return *gifts_; }

  // A cell for the doll at `siblingIndex` of the dolls' list.
  void AddSavedDollCell(foundation::LocalRoleData doll, int siblingIndex);

  // Save numbers of the dolls in `folder` (DollFile names only),
  // newest first. A rewrite replaces a file, so its date says nothing about
  // the doll's age; the numbers come from an ever-growing counter.
  static std::vector<int> SavedDollIds(const std::string& folder);
  // Sets every placement count of the catalogue and of `dollIds` to the
  // copies now in the room, so counts lost to a crash before a save heal.
  void RecountPlacements(const std::vector<int>& dollIds);

 private:
  void WireButtons();
  void SetTexts();
  void BuildCategories();
  void BuildSavedDolls(const std::vector<int>& ids);
  void LoadRoom();
  platform::Routine CheckStateLoop();
  platform::Routine CopyPrincessData();
  // Shows or hides one of the room's questions; while one shows, the fold
  // button (drawn above the controls) must not fold it away.
  void ShowQuestion(platform::CanvasGroup* question, bool shown);

  int bGID_ = 0;
  platform::ui::Image* BgImage_ = nullptr;
  platform::Node* VerticalParent_ = nullptr;
  platform::Node* HorizontalParent_ = nullptr;
  platform::Node* CreateBodyGridTransform_ = nullptr;
  platform::CanvasGroup* UI_ = nullptr;
  platform::Node* FlexObj_ = nullptr;
  platform::ui::Image* Flex1_ = nullptr;
  platform::ui::Image* Flex2_ = nullptr;
  platform::Node* ButtonList_ = nullptr;
  platform::Node* MusicDis_ = nullptr;
  platform::Node* SigninButtonRed_ = nullptr;
  platform::Node* TaskButtonRed_ = nullptr;
  platform::Node* redPoint_ = nullptr;
  platform::CanvasGroup* DeleteCanvas_ = nullptr;
  platform::CanvasGroup* DeleteRoleCanvas_ = nullptr;
  platform::NodeRef deleteRoleCell_;
  RoomGridBodyItem* deleteRole_ = nullptr;
  std::vector<std::unique_ptr<RoomGridBodyItem>> bodyItems_;
  std::unique_ptr<RoomPhoto> photo_;
  std::unique_ptr<RoomGifts> gifts_;
  std::unique_ptr<RoomFreeArea> freeArea_;
  platform::tween::Sequence hint_;
  platform::RoutineHandle checkState_, princessCopy_;
  bool listening_ = false;
  bool saved_ = false;
};

}  // namespace room
