#pragma once
// The dress-up screen: the doll, one tab and one list of cells per category,
// the hair colour row and mixer, and the save, leave, clear, random-outfit,
// book and web-game buttons. Open with {DressOpenType::Create},
// {DressOpenType::Edit, int saveID} or {DressOpenType::Suit, int bookID}.

#include "foundation/panels/PanelBase.h"
#include "platform/routine/Routine.h"
#include "platform/routine/RoutineHandle.h"

namespace platform {
class CanvasGroup;
class Node;
}  // namespace platform

namespace dressup {

class DressPanel : public foundation::PanelBase {
 public:
  static constexpr const char* kName = "DressPanel";
  // Language id of the toast shown when a doll could not be written.
  static constexpr int kSaveFailedText = 10903;
  // Language id of the toast when the doll of the last break comes back.
  static constexpr int kDraftBackText = 11211;
  static inline platform::Node* DeleteIcon = nullptr;

  void OnInit() override;
  void Inited() override;
  void OnShow(const foundation::PanelArgs& para) override;
  void OnClosed() override;
  // Fits the doll between the top bar and the wardrobe when the screen size changes.
  void Update() override;
  void Destroy(foundation::PanelBase* panel, const std::string& name) override;
  // Also runs when the scene goes down without a close.
  void OnDestroy() override { StopListening(); }

  // The doll on screen is a new doll, not yet numbered.
  bool isAdd = false;
  // Saves and moves on to the room (true) or the dice board (false).
  void Save(bool ToRoom);
  // Shows the save question with its answers for the room or the dice board.
  void SaveTip();
  void SaveTipToDice();
  void RemoveSaveListener();
  void RandomOutfit();

 private:
  void BuildCatalogue();
  void RevealOwned();
  // Items won while the screen exists, shown from the stored lists.
  void RevealWon();
  void StopListening();
  void SetTexts();
  void ShowFirstWindows();
  void OpenCreate();
  // Before a break: the doll on screen is kept as a draft (DressDraft).
  void KeepDraft();
  // A new doll takes back the draft of the last break, if there is one.
  void TakeDraft();
  void Leave(const char* next);
  void AskSave(const char* next, bool ToRoom);
  platform::Routine RandomRoutine();

  platform::Node* VerticalParent = nullptr;
  platform::Node* HorizontalParent = nullptr;
  platform::Node* RoleTransform = nullptr;
  platform::Node* Scroll = nullptr;
  float fittedHeight_ = -1;
  // The sign-in or book windows of a creation are asked for on its first showing.
  bool firstWindowsAsked_ = false;
  platform::CanvasGroup* SaveTipCanvas = nullptr;
  platform::CanvasGroup* DeleteCanvas = nullptr;
  platform::RoutineHandle random_;
  bool listening_ = false;
};

}  // namespace dressup
