/*
 * Runs pooled timer tasks from one shared state that exists apart from the behaviour, so tasks can
 * be set before Init. SetInterval takes a task from the pool and makes it active, Update runs the
 * due ones, and Release is the way back from the active list to the pool. A pass number marks the
 * tasks already run or newly set in a step, which lets actions change the list while Update walks
 * it.
 */
#include "services/TovSDK/SDKTimer.h"

#include <algorithm>
#include <deque>
#include <memory>
#include <vector>

#include "platform/Engine.h"
#include "platform/scene/Node.h"

namespace services::TovSDK {

namespace {

struct TimerState {
  std::vector<std::unique_ptr<SDKTimer::TimerTask>> owned;
  std::vector<SDKTimer::TimerTask*> m_activeTaskCls;
  std::deque<SDKTimer::TimerTask*> m_freeTaskCls;
  std::vector<TimerAction> lateChannel;
  int m_tagCount = 1000;
  std::uint64_t pass = 0;
  SDKTimer* mSdkTimerInstance = nullptr;
};

TimerState& State() {
  static TimerState state;
  return state;
}

// Without this an action that has run or been cleared would still look pending, and CallerLate
// would ignore it from then on.
void ForgetLate(const TimerAction& func) {
  auto& late = State().lateChannel;
  late.erase(std::remove(late.begin(), late.end(), func), late.end());
}

// Out of the active list, its action out of the late channel, back to the pool.
void Release(std::size_t index) {
  TimerState& s = State();
  SDKTimer::TimerTask* task = s.m_activeTaskCls[index];
  s.m_activeTaskCls.erase(s.m_activeTaskCls.begin() + static_cast<std::ptrdiff_t>(index));
  ForgetLate(task->func);
  s.m_freeTaskCls.push_back(task);
}

template <typename Match>
void ReleaseAll(Match match) {
  auto& active = State().m_activeTaskCls;
  // Going backwards, an erase shifts only entries that were already tested.
  for (std::size_t i = active.size(); i-- > 0;)
    if (i < active.size() && match(*active[i])) Release(i);
}

}  // namespace

// Before Init this is 0, so a task set then is due once the engine clock reaches its bare
// interval.
double SDKTimer::Now() {
  SDKTimer* timer = State().mSdkTimerInstance;
  return timer ? timer->node().scene().engine()->clock().unscaledTime() : 0;
}

void SDKTimer::Init(platform::Node& parent) {
  if (State().mSdkTimerInstance) return;
  State().mSdkTimerInstance = &parent.AddChild("SDKTimerNode")->Add<SDKTimer>();
}

int SDKTimer::SetInterval(float interval, TimerAction func, bool immediate, int times) {
  TimerState& s = State();
  TimerTask* task;
  if (s.m_freeTaskCls.empty()) {
    // The unique_ptr keeps a task's address fixed while the vector grows, since the other lists
    // hold plain pointers.
    s.owned.push_back(std::make_unique<TimerTask>());
    task = s.owned.back().get();
  } else {
    task = s.m_freeTaskCls.front();
    s.m_freeTaskCls.pop_front();
  }
  *task = TimerTask{++s.m_tagCount, interval, Now() + interval, times, func, s.pass};
  const int tag = task->tag;
  if (immediate) {
    // The immediate run counts: times 3 leaves 2 for Update. With times 0 the count becomes -1,
    // which is still unlimited.
    --task->count;
    if (task->count == 0) {
      // Already in the pool before the action runs, so the action may reuse this task; the tag was
      // copied out for that reason.
      s.m_freeTaskCls.push_back(task);
      func();
      return tag;
    }
    func();
  }
  s.m_activeTaskCls.push_back(task);
  return tag;
}

void SDKTimer::CallerLate(TimerAction func) {
  auto& late = State().lateChannel;
  if (std::find(late.begin(), late.end(), func) != late.end()) return;
  // Marked before the timeout is set; Release removes the mark when the task runs or is cleared.
  late.push_back(func);
  SetTimeout(0, func);
}

std::optional<SDKTimer::TimerTask> SDKTimer::GetTimer(int tag) {
  for (TimerTask* task : State().m_activeTaskCls)
    if (task->tag == tag) return *task;
  return std::nullopt;
}

std::optional<SDKTimer::TimerTask> SDKTimer::GetTimer(const TimerAction& func) {
  for (TimerTask* task : State().m_activeTaskCls)
    if (task->func == func) return *task;
  return std::nullopt;
}

void SDKTimer::ClearTimer(int tag) {
  auto& active = State().m_activeTaskCls;
  for (std::size_t i = 0; i < active.size(); ++i)
    if (active[i]->tag == tag) return Release(i);
}

void SDKTimer::ClearTimer(const TimerAction& func) {
  ReleaseAll([&func](const TimerTask& task) { return task.func == func; });
}

// Compares exact types, so an action made through a base class pointer does not match the derived
// type. Free functions have no type and are passed over.
void SDKTimer::ClearTimersOf(const std::type_info& type) {
  ReleaseAll([&type](const TimerTask& task) { return task.func.targetType() && *task.func.targetType() == type; });
}

void SDKTimer::ClearTimers() {
  ReleaseAll([](const TimerTask&) { return true; });
}

std::size_t SDKTimer::activeCount() { return State().m_activeTaskCls.size(); }

void SDKTimer::Update() {
  TimerState& s = State();
  if (!mIsFocused || s.m_activeTaskCls.empty()) return;
  const double t = Now();
  const std::uint64_t pass = ++s.pass;
  auto& active = s.m_activeTaskCls;
  // Last to first. An action may add or clear tasks: the index is kept in
  // range, and a task already looked at in this pass (or set during it) is
  // never run twice.
  std::size_t i = active.size();
  while (i > 0) {
    --i;
    // The action cleared tasks and the list is now shorter, so the walk resumes at its new end.
    if (i >= active.size()) {
      i = active.size();
      continue;
    }
    TimerTask* task = active[i];
    // New tasks carry the current pass number and wait for the next step; otherwise an action that
    // sets a zero-delay task could keep this loop going.
    if (task->pass >= pass || t < task->expirationTime) continue;
    task->pass = pass;
    // Copied because Release may hand the task to a new owner while the action runs.
    const TimerAction func = task->func;
    if (task->count == 1) {
      // Released before the action runs, so the action can ask for itself again through
      // CallerLate.
      Release(i);
    } else {
      // Counted from now rather than from the missed due time, so a long frame causes one run and
      // not a burst.
      task->expirationTime = t + task->life;
      if (task->count > 0) --task->count;
    }
    func();
  }
}

void SDKTimer::OnFocus(bool hasFocus) {
  if (!hasFocus) {
    // Only the first loss of focus is stamped; a repeated one must not shorten the time away.
    if (mIsFocused) mOnUnfocusedTime = Now();
    mIsFocused = false;
    return;
  }
  if (mIsFocused) return;
  mIsFocused = true;
  const double away = Now() - mOnUnfocusedTime;
  // Focus lost at 10 s and regained at 25 s moves a task due at 12 s to 27 s, keeping its 2 s
  // left.
  for (TimerTask* task : State().m_activeTaskCls) task->expirationTime += away;
}

void SDKTimer::OnDestroy() {
  // A timer that is not the registered one must not wipe the shared tasks.
  if (State().mSdkTimerInstance != this) return;
  // The actions point at objects of this run.
  ClearTimers();
  State().lateChannel.clear();
  State().mSdkTimerInstance = nullptr;
}

}  // namespace services::TovSDK
