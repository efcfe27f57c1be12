#pragma once
// The developer panel: adds wish gold and moves the daily timers back so the
// daily features see a new day. Only for testing; the title screen's layout
// decides whether its button shows.
#include "foundation/panels/PanelBase.h"
#include "foundation/time/DateTime.h"

namespace outreach {

class GMPanel : public foundation::PanelBase {
 public:
  static constexpr const char* kName = "GMPanel";
  static constexpr int kGoldStep = 10000;
  // Nothing in the game adds lucky-box energy; this button is the only way
  // to test the box.
  static constexpr int kEnergyStep = 10;

  void OnInit() override;
  void Inited() override;

  void Close1();
  // Stores, as date texts: "Signin", "Task" and "TurnDay" one month back,
  // "WishweekTime" 15 days back.
  void ResetSignin();
  void AddGold();
  void AddEnergy();
  // The age screen, which nothing else opens.
  void OpenAge();

  // The same day and time a month earlier; a day the earlier month lacks
  // becomes its last day (March 31 -> February 28 or 29).
  static foundation::DateTime MonthBefore(const foundation::DateTime& local);
};

}  // namespace outreach
