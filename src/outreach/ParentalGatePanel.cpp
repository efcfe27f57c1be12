/*
 * Builds an answer from pad presses and hands it to ParentalGate, which owns the question, the
 * lock and the waiting request. The panel keeps only the typed digits and whether the gate was
 * locked at the last Update. PressOk submits and, on a right answer, passes the gate; Update alone
 * writes the countdown.
 */
#include "outreach/ParentalGatePanel.h"

#include <cmath>

#include "foundation/localization/LanguageManager.h"
#include "outreach/OutreachText.h"
#include "outreach/ParentalGate.h"
#include "platform/Engine.h"
#include "platform/scene/Node.h"
#include "platform/ui/Text.h"

namespace outreach {

void ParentalGatePanel::OnInit() {
  PanelPath = kName;
  readAloud = false;
  panelOrder = foundation::PanelOrder::CanvasTips;
}

void ParentalGatePanel::Inited() {
  question_ = Find<platform::ui::Text>("Frame/Question");
  // The typed digits sit on the answer box.
  answer_ = Find<platform::ui::Text>("Frame/Answer/Text");
  message_ = Find<platform::ui::Text>("Frame/Message");
  SetText("Frame/Title", kTitleText);
  for (int digit = 0; digit <= 9; ++digit)
    Wire("Pad/" + std::to_string(digit), [this, digit] { PressDigit(digit); }, Press::Instant);
  Wire("Pad/Del", [this] { PressDelete(); }, Press::Instant);
  Wire("Pad/OK", [this] { PressOk(); }, Press::Instant);
  Wire("Close", [this] { CloseGate(); }, Press::Instant);
}

void ParentalGatePanel::OnShow(const foundation::PanelArgs&) {
  entry_.clear();
  wasLocked_ = false;
  ShowQuestion();
  ShowEntry();
  if (message_) message_->SetText("");
}

void ParentalGatePanel::Update() {
  const ParentalGate& gate = ParentalGate::Instance();
  const bool locked = gate.IsLocked(Now());
  if (locked && message_) {
    // Rounds up, so 59.2 seconds left reads 60 and the last fraction of a second reads 1, not 0.
    const std::string seconds = std::to_string(int(std::ceil(gate.LockLeft(Now()))));
    message_->SetText(FormatText(foundation::LanguageManager::Instance().Text(kLockedText), {seconds}));
  } else if (wasLocked_ && message_) {
    // Runs once, on the first Update after the lock ends. Clearing on each frame would wipe the
    // wrong-answer message that PressOk sets.
    message_->SetText("");
  }
  wasLocked_ = locked;
}

void ParentalGatePanel::PressDigit(int digit) {
  // Two digits are enough, as the largest product is 9 * 9 = 81.
  if (ParentalGate::Instance().IsLocked(Now()) || entry_.size() >= kMaxDigits) return;
  entry_ += char('0' + digit);
  ShowEntry();
}

void ParentalGatePanel::PressDelete() {
  if (entry_.empty()) return;
  entry_.pop_back();
  ShowEntry();
}

void ParentalGatePanel::PressOk() {
  ParentalGate& gate = ParentalGate::Instance();
  if (entry_.empty() || gate.IsLocked(Now())) return;
  // The pad adds digits 0 to 9 and an empty entry has returned above, so stoi gets one or two
  // digits; "07" reads as 7.
  const ParentalGate::Answer answer = gate.Submit(std::stoi(entry_), Now());
  entry_.clear();
  ShowEntry();
  if (answer == ParentalGate::Answer::Right) {
    // Before Close, whose clean-up forgets the waiting link.
    gate.Pass();
    Close();
    return;
  }
  if (answer == ParentalGate::Answer::Wrong && message_)
    message_->SetText(foundation::LanguageManager::Instance().Text(kWrongText));
  // Submit has already drawn a new question, also when this answer set the lock. In that case the
  // next Update fills in the message.
  ShowQuestion();
}

void ParentalGatePanel::CloseGate() { Close(); }

// However the panel goes (Close, a back key, the scene ending), a link that
// was not passed must not stay waiting.
void ParentalGatePanel::OnClosed() { ParentalGate::Instance().Cancel(); }
void ParentalGatePanel::OnDestroy() { ParentalGate::Instance().Cancel(); }

void ParentalGatePanel::ShowQuestion() {
  if (!question_) return;
  const ParentalGate::Question& q = ParentalGate::Instance().question();
  foundation::LanguageManager& language = foundation::LanguageManager::Instance();
  // The number words must have consecutive ids starting at kLowest: 3 gives 11025, 7 gives 11029
  // and 9 gives 11031.
  auto word = [&language](int n) { return language.Text(kFirstNumberWord + n - ParentalGate::kLowest); };
  question_->SetText(FormatText(language.Text(kQuestionText), {word(q.left), word(q.right)}));
}

void ParentalGatePanel::ShowEntry() {
  if (answer_) answer_->SetText(entry_.empty() ? "?" : entry_);
}

double ParentalGatePanel::Now() const { return engine().clock().unscaledTime(); }

}  // namespace outreach
