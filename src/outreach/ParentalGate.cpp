/*
 * Keeps one pending request, a link or an action, behind a multiplication question. Request and
 * RequestAction store what waits, and Ask draws a question and opens the panel. Submit only judges
 * an answer and releases nothing, so the caller must call Pass after Answer::Right. The
 * wrong-answer count and the lock time stand apart from the request, and Cancel leaves them alone.
 */
#include "outreach/ParentalGate.h"

#include <random>

#include "foundation/panels/PanelController.h"
#include "platform/core/Log.h"
#include "platform/system/Links.h"

namespace outreach {

ParentalGate::ParentalGate()
    : opener_([](const std::string& url) { return platform::OpenUrl(url); }),
      random_([engine = std::mt19937(std::random_device{}())](int low, int high) mutable {
        // The distribution includes both ends, so high - 1 keeps the half-open range: (3, 10)
        // gives 3 to 9.
        return std::uniform_int_distribution<int>(low, high - 1)(engine);
      }) {
  NewQuestion();
}

void ParentalGate::Request(const std::string& url, std::function<void()> onOpened) {
  if (waiting_) {
    platform::Log::Info("Parental gate: already asking; ignored the link " + url);
    return;
  }
  url_ = url;
  onOpened_ = std::move(onOpened);
  Ask();
}

void ParentalGate::RequestAction(std::function<void()> passed) {
  if (waiting_) {
    platform::Log::Info("Parental gate: already asking; ignored a second request");
    return;
  }
  action_ = std::move(passed);
  Ask();
}

void ParentalGate::Ask() {
  waiting_ = true;
  NewQuestion();
  foundation::PanelController::Instance().Open(kPanelName);
  // A gate that could not be shown must not keep every later request waiting.
  if (!foundation::PanelController::Instance().Find(kPanelName)) Cancel();
}

void ParentalGate::NewQuestion() { question_ = {random_(kLowest, kHighest + 1), random_(kLowest, kHighest + 1)}; }

ParentalGate::Answer ParentalGate::Submit(int answer, double now) {
  if (IsLocked(now)) return Answer::Locked;
  if (answer == question_.left * question_.right) {
    wrongInRow_ = 0;
    return Answer::Right;
  }
  NewQuestion();
  if (++wrongInRow_ < kWrongsToLock) return Answer::Wrong;
  wrongInRow_ = 0;
  // The third wrong answer in a row lands here: at now = 100 the gate stays locked until 160, and
  // the count starts again from zero.
  lockedUntil_ = now + kLockSeconds;
  return Answer::Locked;
}

void ParentalGate::Pass() {
  if (!waiting_) return;
  // Locals take the request over first, because Cancel empties the fields before anything runs.
  const std::string url = std::move(url_);
  std::function<void()> onOpened = std::move(onOpened_);
  std::function<void()> action = std::move(action_);
  Cancel();
  if (action) {
    action();
    return;
  }
  if (opener_ && opener_(url) && onOpened) onOpened();
}

void ParentalGate::Cancel() {
  waiting_ = false;
  url_.clear();
  onOpened_ = nullptr;
  action_ = nullptr;
}

}  // namespace outreach
