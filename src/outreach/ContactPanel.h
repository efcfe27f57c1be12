#pragma once
// The welcome and contact window: the studio's accounts and addresses for
// the player's language. Opened with no arguments (the room's contact
// button) it shows at once; opened with {true} (the title, once a run) it
// stays invisible and shows itself after 3 s (later when another window is
// open then) unless the player chose "Never again", or "Not today" on this
// very date, or the title has gone.
#include <map>
#include <string>
#include <vector>

#include "foundation/panels/PanelBase.h"
#include "outreach/ContactData.h"
#include "platform/routine/Routine.h"
#include "platform/routine/RoutineHandle.h"

namespace platform {
class Node;
namespace ui {
class ScrollRect;
}
}  // namespace platform

namespace outreach {

class ContactPanel : public foundation::PanelBase {
 public:
  static constexpr const char* kName = "ContactPanel";
  static constexpr const char* kItemTemplate = "ContactItem";
  static constexpr const char* kDataTable = "commune";
  static constexpr const char* kWelcomeDay = "welcomeDay";
  static constexpr const char* kTodayNotTip = "welcomeTodayNotTip";
  static constexpr const char* kNeverTip = "welcomeNeverTip";
  static constexpr const char* kTitlePanel = "DiceStartPanel";
  static constexpr double kShowDelaySeconds = 3;
  static constexpr double kRecheckSeconds = 0.25;
  static constexpr int kCopiedTextId = 9090;       // in the contact language file
  static constexpr int kCopiedGameTextId = 11035;  // when that file lacks it

  // This build's game; entries of other games are left out.
  static inline GameName gameName = GameName::common;

  void OnInit() override;
  void Inited() override;
  void OnShow(const foundation::PanelArgs& para) override;

  void ShowPanel();
  void ClosePanel();
  void WaitShowPanel();

  bool shown() const { return shown_; }
  const std::vector<ContactData>& entries() const { return entries_; }

  // Whether a welcome opened by the title shows itself; dates are yyyymmdd.
  static bool ShouldAutoShow(int neverTip, int todayNotTip, int welcomeDay, int today);
  static int Today();

 private:
  void BuildList();
  void Hide();
  void ShowCopied();
  platform::Routine DelayedShow();
  // A window shown on the windows or tips layer, this one aside.
  bool OtherWindowOpen() const;

  platform::ui::ScrollRect* scrollRect_ = nullptr;
  platform::Node* content_ = nullptr;
  std::vector<ContactData> entries_;
  std::map<int, std::string> LanguageDic;
  platform::RoutineHandle waitRoutine_;
  bool isAutoShow = false;
  bool shown_ = false;
};

}  // namespace outreach
