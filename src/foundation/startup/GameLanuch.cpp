/*
 * Starts the game in steps spread over several frames, then looks after it when focus is lost and
 * regained. Awake prepares the loading node and the canvas scaling, and Start launches
 * StartSequence, whose order matters: the loader feeds the tables, and the panels are set up
 * before the title screen opens. Losing focus records the time; regaining it checks for a new day,
 * may open the rating reward and credits power for the time away. Routines are hosted on this
 * object's node, so OnDestroy can stop them together.
 */
#include "foundation/startup/GameLanuch.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

#include "foundation/helpers/Helper.h"
#include "foundation/loading/AssetBundleLoader.h"
#include "foundation/loading/LoaderManager.h"
#include "foundation/panels/StartupNotice.h"
#include "foundation/localization/LanguageManager.h"
#include "foundation/panels/PanelController.h"
#include "foundation/progress/DiceGameData.h"
#include "foundation/progress/GameData.h"
#include "foundation/progress/PlayerProgress.h"
#include "foundation/progress/TIO_TimeManager.h"
#include "foundation/progress/WordCollectionDay.h"
#include "foundation/startup/CommonObject.h"
#include "foundation/store/ConstClass.h"
#include "foundation/store/PrefsData.h"
#include "foundation/tables/CommonData.h"
#include "foundation/tables/TableManager.h"
#include "foundation/time/DateTime.h"
#include "platform/Engine.h"
#include "platform/bundle/Bundle.h"
#include "platform/core/Error.h"
#include "platform/core/Log.h"
#include "platform/routine/Wait.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "platform/ui/CanvasScaler.h"

namespace foundation {

namespace {

void OpenNamed(const std::string& screen, const char* what) {
  if (screen.empty())
    platform::Log::Error(std::string("Start-up: no ") + what + " screen was registered");
  else
    PanelController::Instance().Open(screen);
}

// Calendar arithmetic on a date text's fields, as the countdown needs: no
// time zone or daylight saving takes part.
DateTime AddSeconds(const DateTime& t, long long seconds) {
  using namespace std::chrono;
  sys_seconds at = sys_days{year{t.year} / month(t.month) / day(t.day)} + hours{t.hour} + minutes{t.minute} +
                   std::chrono::seconds{t.second} + std::chrono::seconds{seconds};
  // Rounding down, not towards zero, keeps the time of day positive before 1970 too: one second
  // before the epoch becomes the previous day at 23:59:59.
  sys_days date = floor<days>(at);
  year_month_day ymd{date};
  hh_mm_ss clock{at - date};
  return {int(ymd.year()), int(unsigned(ymd.month())), int(unsigned(ymd.day())), int(clock.hours().count()),
          int(clock.minutes().count()), int(clock.seconds().count())};
}

// A failing step is logged and the start-up goes on with the next one.
template <class F>
void Step(const char* what, F&& step) {
  // Only std::exception and types derived from it are caught. The frame waits stay outside the
  // steps, as a plain callable cannot suspend the start-up routine.
  try {
    step();
  } catch (const std::exception& e) {
    platform::Log::Error(std::string("Start-up, ") + what + ": " + e.what());
  }
}

// Walks the whole subtree, since scalers may sit at any depth below the node.
void SetMatchHeight(platform::Node& node) {
  if (auto* scaler = node.Get<platform::ui::CanvasScaler>()) scaler->matchWidthOrHeight = 1;
  for (std::size_t i = 0; i < node.childCount(); ++i) SetMatchHeight(*node.child(i));
}

}  // namespace

GameLanuch::GameLanuch(std::string streamingAssets, const platform::ComponentRegistry& registry,
                       platform::SystemLanguage language)
    : streamingAssets_(std::move(streamingAssets)), registry_(registry), language_(language) {}

GameLanuch::~GameLanuch() = default;

platform::Engine& GameLanuch::engine() const {
  platform::Engine* engine = node().scene().engine();
  if (!engine) throw platform::Error("GameLanuch is not in an engine's scene");
  return *engine;
}

// Width over height: 1536 by 2048 gives 0.75 and counts, 1080 by 1920 gives about 0.56 and does
// not. A zero height yields false before the division.
bool GameLanuch::IsTabletShape(platform::Vec2 screen) { return screen.y > 0 && screen.x / screen.y >= 0.75f; }

void GameLanuch::Awake() {
  _instance = this;
  Install();
  platform::Scene& scene = node().scene();
  if (platform::Node* loading = scene.Find("Canvas/StartLoading"))
    LanguageManager::SelectLanguageNode(*loading, language_);
  else
    platform::Log::Warn("No scene node Canvas/StartLoading");
  // The flag is only ever raised here, so one that is already true survives a narrow screen.
  if (IsTabletShape(scene.screenSize())) IsPad = true;
  if (IsPad) SetMatchHeight(node());
}

void GameLanuch::Start() { StartRoutine(StartSequence()); }

// Asks the scene for the engine directly, because engine() throws when there is none and the rest
// of the clean-up would be skipped.
void GameLanuch::OnDestroy() {
  // The scene's root outlives a cleared scene, so what it hosts stops here.
  if (platform::Engine* engine = node().scene().engine()) engine->routines().StopAll(node());
  if (_instance == this) _instance = nullptr;
  Uninstall();
}

platform::RoutineHandle GameLanuch::StartRoutine(platform::Routine routine) {
  return engine().routines().Start(node(), std::move(routine));
}

platform::Routine GameLanuch::StartSequence() {
  Step("loader", [this] {
    LoaderManager::Instance().Init(std::make_shared<AssetBundleLoader>(streamingAssets_, registry_));
    // The source looks the loader up on each request instead of capturing it, so it follows a
    // replaced loader and reports no table when there is none.
    TableManager::Instance().SetSource([](std::string_view name) -> std::optional<std::string> {
      std::shared_ptr<ILoader> loader = LoaderManager::Instance().loader;
      return loader ? loader->GetTable(std::string(name)) : std::nullopt;
    });
  });
  Step("tables", [] {
    CommonData::Instance().InitCommonTable();
    PlayerProgress::Instance().GameData().Init();
  });
  Step("panels", [this] { PanelController::Instance().Init(node().scene()); });
  Step("language", [this] { LanguageManager::Instance().Init(language_); });
  co_await platform::NextFrame();

  Step("services", [this] { StartPlatformServices(); });
  co_await platform::NextFrame();

  Step("bundles", [this] { LoadStartBundles(); });
  Step("title screen", [] {
    OpenNamed(titleScreen, "title");
    StartupNotice::ShowPending();
  });
  co_await platform::NextFrame();

  Step("touch effect", [this] { ShowTouchEffect(); });
  co_await platform::NextFrame();

  // Needs no Step of its own, as both resets inside are wrapped separately and one failing does
  // not stop the other.
  ApplyDailyResets();
}

void GameLanuch::StartPlatformServices() {
  if (platformServices_) platformServices_();
}

void GameLanuch::ApplyDailyResets() {
  Step("daily tasks", [] {
    PrefsData& prefs = PrefsData::Instance();
    int taskNo = prefs.GetInt(ConstClass::TaskNO, -1);
    // While the task number is above 0, the day is not marked as used, so the reset stays open for
    // a later start. TaskNO6 counts from -1, so its first reset stores 0.
    if (Helper::IsNewDay(false, ConstClass::Task) && taskNo <= 0) {
      Helper::SetNewDay(ConstClass::Task);
      prefs.SetInt("TaskNO6", prefs.GetInt("TaskNO6", -1) + 1);
    }
  });
  Step("word collection", [] { ResetWordCollectionIfNewDay(); });
}

void GameLanuch::LoadStartBundles() {
  // Taken by value because the name is lowercased in place for the file path.
  for (std::string name : kStartBundles) {
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    std::string path = streamingAssets_ + "/item/" + name + ".bytes";
    // Their absence is not worth a message.
    std::error_code ignored;
    if (!std::filesystem::is_regular_file(path, ignored)) continue;
    // Holding the bundles in a member keeps them open after this function returns; one that does
    // not open is left out.
    if (auto bundle = platform::Bundle::Open(path)) startBundles_.push_back(std::move(bundle));
  }
}

void GameLanuch::ShowTouchEffect() {
  platform::Scene& scene = node().scene();
  // The loading node goes even if the tips canvas is missing. By now the title screen step has run
  // and a frame has passed, so the node covers the screen until then.
  if (platform::Node* loading = scene.Find("Canvas/StartLoading")) loading->Destroy();
  platform::Node* tips = scene.Find("CanvasRoot/CanvasTips");
  if (!tips) {
    platform::Log::Error("No scene node CanvasRoot/CanvasTips for the touch effect");
    return;
  }
  if (CommonObject::_instance) CommonObject::_instance->InsClickPtc(*tips);
}

void GameLanuch::OnFocus(bool hasFocus) {
  if (!hasFocus) {
    // beforeTime is the start of the absence, from which the return below works out exitTime.
    beforeTime = float(engine().clock().unscaledTime());
    PlayerProgress::Instance().GameData().SetLastTime(std::to_string(ToBinary(Now())));
    return;
  }
  // A run left open past midnight starts the new day's collection too.
  ResetWordCollectionIfNewDay();
  if (isToStore) {
    exitTime = float(engine().clock().unscaledTime()) - beforeTime;
    // A shorter absence leaves isToStore set, so a later, longer one can still open the reward.
    if (exitTime >= ConstClass::RateTime) {
      OpenNamed(rateRewardScreen, "rating reward");
      isToStore = false;
    }
  }
  // A failure while crediting power must not escape the focus handler.
  try {
    RegeneratePower();
  } catch (const platform::Error& e) {
    platform::Log::Error(std::string("Offline power: ") + e.what());
  }
}

// Splits the time away into whole intervals, which become power, and a remainder, which comes off
// the countdown. With an interval of 300, for example, 700 seconds away would add 2 power and take
// 100 seconds off.
void GameLanuch::RegeneratePower() {
  int away = TIO_TimeManager::Instance().GetOfflineTimeToInt(TimeType::Second);
  DiceGameData& dice = DiceGameData::Instance();
  std::string countdown = dice.PowerTime();
  std::optional<DateTime> left = ParseDateText(countdown);
  if (!left) {
    PrefsData::Instance().ReportBadValue(ConstClass::PowerTime, countdown, "a date text");
    // The default has to parse, since the result is used below without another check.
    left = ParseDateText(DiceGameData::kDefaultPowerTime);
  }
  // The remainder keeps the sign of -away: a clock set back lengthens the countdown.
  long long part = -static_cast<long long>(away) % kPowerSeconds;
  // Stored before the cap is checked, so the countdown moves even when power is already full.
  dice.SetPowerTime(FormatDateText(AddSeconds(*left, part)));

  int power = dice.Power();
  // Power at or above the cap is left as it is, not cut down to it.
  if (power > kPowerCap - 1) return;
  if (away > kPowerCap * kPowerSeconds) {
    dice.SetPower(kPowerCap);
    return;
  }
  int gained = away / kPowerSeconds;
  // A sum equal to the cap is stored unchanged; anything higher is cut to the cap.
  dice.SetPower(power + gained >= kPowerCap + 1 ? kPowerCap : power + gained);
}

}  // namespace foundation
