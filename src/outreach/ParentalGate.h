#pragma once
// The one door out of the game. Every link (privacy page, store pages, the
// contact entries, mail, web games) reaches the system only after a grown-up
// has answered a multiplication in words on "ParentalGatePanel"; the game
// binds it as the links port (GatePorts). Three wrong answers in a row lock
// the gate for a minute, and the lock outlives the panel, so closing and
// reopening does not reset it.
#include <functional>
#include <string>

#include "foundation/core/SingleTon.h"

namespace outreach {

class ParentalGate : public foundation::SingleTon<ParentalGate> {
 public:
  // Hands a link to the system; false when it was refused or failed.
  using LinkOpener = std::function<bool(const std::string& url)>;
  // A whole number in [low, high).
  using RandomSource = std::function<int(int low, int high)>;
  struct Question {
    int left = 0, right = 0;
  };
  enum class Answer { Right, Wrong, Locked };

  static constexpr int kLowest = 3, kHighest = 9;
  static constexpr int kWrongsToLock = 3;
  static constexpr double kLockSeconds = 60;

  ParentalGate();

  void SetLinkOpener(LinkOpener opener) { opener_ = std::move(opener); }
  void SetRandomSource(RandomSource random) { random_ = std::move(random); }

  // Opens the panel for url; onOpened runs once the link really opened. A
  // request while another one is waiting is ignored.
  void Request(const std::string& url, std::function<void()> onOpened);
  // The same question before something inside the game that is for grown-ups
  // only (the parents' corner); passed runs on a pass, nothing otherwise.
  void RequestAction(std::function<void()> passed);
  bool waiting() const { return waiting_; }
  const std::string& url() const { return url_; }

  const Question& question() const { return question_; }
  void NewQuestion();
  // `now` is the engine's unscaled time in seconds.
  Answer Submit(int answer, double now);
  bool IsLocked(double now) const { return now < lockedUntil_; }
  double LockLeft(double now) const { return IsLocked(now) ? lockedUntil_ - now : 0; }
  // The grown-up passed: forgets the request and opens its link.
  void Pass();
  // Closed without a pass: forgets the request; nothing opens.
  void Cancel();

  static constexpr const char* kPanelName = "ParentalGatePanel";

 private:
  void Ask();

  LinkOpener opener_;
  RandomSource random_;
  bool waiting_ = false;
  std::string url_;
  std::function<void()> onOpened_;
  std::function<void()> action_;
  Question question_;
  int wrongInRow_ = 0;
  double lockedUntil_ = -1;
};

}  // namespace outreach
