/*
 * Wires test buttons to operations that write straight into the saved preferences and progress
 * data. ResetSignin backdates the stored dates, using MonthBefore for the calendar month, while
 * AddGold and AddEnergy raise a balance by a fixed step.
 */
#include "outreach/GMPanel.h"

#include <chrono>
#include <functional>

#include "foundation/panels/PanelController.h"
#include "foundation/progress/DiceGameData.h"
#include "foundation/progress/GameData.h"
#include "foundation/progress/PlayerProgress.h"
#include "foundation/store/ConstClass.h"
#include "foundation/store/PrefsData.h"
#include "platform/scene/Node.h"
#include "platform/core/SaturatingAdd.h"

namespace outreach {

namespace {

// Lets the calendar library settle leap years: 29 for February 2024, 28 for 2023. The month must
// be 1 to 12.
int DaysInMonth(int year, int month) {
  return static_cast<int>(static_cast<unsigned>(
      std::chrono::year_month_day_last(std::chrono::year(year), std::chrono::month_day_last(std::chrono::month(month)))
          .day()));
}

}  // namespace

void GMPanel::OnInit() {
  PanelPath = "GMPanel";
  readAloud = false;
  panelOrder = foundation::PanelOrder::CanvasWindows;
}

void GMPanel::Inited() {
  const std::pair<const char*, void (GMPanel::*)()> buttons[] = {{"Close", &GMPanel::Close1},
                                                                 {"NextSignin", &GMPanel::ResetSignin},
                                                                 {"Gold", &GMPanel::AddGold},
                                                                 {"Energy", &GMPanel::AddEnergy},
                                                                 {"Age", &GMPanel::OpenAge}};
  // The table pairs each node path with a member function, so a new button needs only a row there.
  for (auto [path, operation] : buttons) Wire(path, std::bind(operation, this));
}

void GMPanel::Close1() { Close(); }

void GMPanel::ResetSignin() {
  using foundation::ConstClass;
  foundation::PrefsData& prefs = foundation::PrefsData::Instance();
  const foundation::DateTime now = foundation::LocalNow();
  const std::string monthAgo = foundation::FormatDateText(MonthBefore(now));
  // Fifteen days are subtracted from the absolute time before conversion to local time, unlike the
  // calendar step above.
  const std::string fifteenDaysAgo =
      foundation::FormatDateText(foundation::ToLocal(foundation::Now() - std::chrono::days(15)));
  prefs.SetString(ConstClass::Signin, monthAgo);
  prefs.SetString(ConstClass::Task, monthAgo);
  prefs.SetString(ConstClass::WishweekTime, fifteenDaysAgo);
  prefs.SetString(ConstClass::TurnDay, monthAgo);
}

void GMPanel::AddGold() {
  foundation::GameData& data = foundation::PlayerProgress::Instance().GameData();
  // The sum stops at the type's limit instead of wrapping, so repeated taps can't turn the balance
  // negative.
  data.SetWishGold(platform::SaturatingAdd(data.WishGold(), kGoldStep));
}

void GMPanel::OpenAge() { foundation::PanelController::Instance().Open("AgePanel"); }

void GMPanel::AddEnergy() {
  foundation::DiceGameData& dice = foundation::DiceGameData::Instance();
  dice.SetEnergy(platform::SaturatingAdd(dice.Energy(), kEnergyStep));
}

foundation::DateTime GMPanel::MonthBefore(const foundation::DateTime& local) {
  foundation::DateTime earlier = local;
  // January drops to 0 and becomes December of the previous year: 2024-01-15 gives 2023-12-15.
  if (--earlier.month == 0) {
    earlier.month = 12;
    --earlier.year;
  }
  // Runs after the year and month are final, because both decide the length: 2024-03-31 gives
  // min(31, 29) = 29.
  earlier.day = std::min(earlier.day, DaysInMonth(earlier.year, earlier.month));
  return earlier;
}

}  // namespace outreach
