/*
 * Answers whether a new calendar day has begun since a date kept in the preferences, switches
 * canvas groups on and off, and builds the tweens that move a board piece. The day test and its
 * marker work as a pair: IsNewDay keeps answering true for a key until SetNewDay stores the
 * present date under it. Both hops share one sequence builder and differ in their timings and in
 * the squash.
 */
#include "foundation/helpers/Helper.h"

#include <chrono>
#include <optional>
#include <string>

#include "foundation/store/PrefsData.h"
#include "foundation/time/DateTime.h"
#include "platform/scene/CanvasGroup.h"
#include "platform/scene/Node.h"
#include "platform/tween/TweenManager.h"

namespace foundation {

namespace {

// The same clock time one calendar day earlier.
DateTime DayBefore(DateTime local) {
  using namespace std::chrono;
  // Going through sys_days lets the calendar handle month and year ends: 1 March 2024 becomes 29
  // February, and 1 January becomes 31 December of the year before.
  year_month_day date{sys_days{year{local.year} / month(local.month) / day(local.day)} - days{1}};
  local.year = static_cast<int>(date.year());
  local.month = static_cast<int>(static_cast<unsigned>(date.month()));
  local.day = static_cast<int>(static_cast<unsigned>(date.day()));
  return local;
}

// Across to endValue.x while rising, then down to endValue.y.
void Hop(platform::tween::TweenManager& tweens, platform::Node& target, platform::Vec2 endValue, float rise,
         float across, float down) {
  // The peak is measured from where the node stands now, not from endValue, so the height is fixed
  // when the hop is built.
  float top = target.rect().worldPosition().y + rise;
  tweens.NewSequence()
      .Append(tweens.MoveX(target, endValue.x, across))
      .Join(tweens.MoveY(target, top, across))
      .Append(tweens.MoveY(target, endValue.y, down));
}

}  // namespace

bool Helper::IsNewDay(bool target, std::string_view Type) {
  PrefsData& prefs = PrefsData::Instance();
  DateTime now = LocalNow();
  // A text that is not a date counts as absent, as its default.
  std::optional<DateTime> last = prefs.GetDate(Type);
  if (!last) {
    // Storing yesterday rather than today keeps later calls on the same day answering true until
    // SetNewDay runs.
    prefs.SetString(Type, FormatDateText(DayBefore(now)));
    return true;
  }
  if (last->year < now.year) return true;
  if (last->month < now.month) return true;
  return last->day < now.day;
}

void Helper::SetNewDay(std::string_view Type) { PrefsData::Instance().SetString(Type, FormatDateText(LocalNow())); }

void Helper::SetActive(platform::CanvasGroup& cg, bool isShow) {
  cg.blocksRaycasts = isShow;
  cg.interactable = isShow;
  cg.alpha = isShow ? 1.0f : 0.0f;
}

void Helper::DOJump(platform::tween::TweenManager& tweens, platform::Node& target, platform::Vec2 endValue,
                    platform::Node& piece, float rise) {
  Hop(tweens, target, endValue, rise, 0.1f, 0.1f);
  // The delay equals the rise time, so the squash begins as the fall does. The two loops of 0.1 s
  // reach 0.8 at 0.2 s, on landing, and full height again at 0.3 s.
  tweens.ScaleY(piece, 0.8f, 0.1f).SetDelay(0.1f).SetLoops(2, platform::tween::LoopType::Yoyo);
}

void Helper::DOEndJump(platform::tween::TweenManager& tweens, platform::Node& target, platform::Vec2 endValue,
                       float rise) {
  Hop(tweens, target, endValue, rise, 0.3f, 0.05f);
}

}  // namespace foundation
