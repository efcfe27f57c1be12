#pragma once
// The undo and redo steps of one opening of a screen, as whole compact
// states (ids, colours, positions): the current state plus the states before
// it and the ones undone after it. Recording a state that differs from the
// current one is a new step and drops the redo steps; at most kMaxSteps are
// kept, the oldest going first.
#include <cstddef>
#include <deque>
#include <utility>

namespace foundation {

template <class State>
class UndoHistory {
 public:
  static constexpr std::size_t kMaxSteps = 100;

  // Forgets every step; `current` is what the screen shows now.
  void Reset(State current) {
    undo_.clear();
    redo_.clear();
    current_ = std::move(current);
  }

  // False (nothing kept) when `now` equals the current state.
  bool Record(State now) {
    if (now == current_) return false;
    undo_.push_back(std::move(current_));
    current_ = std::move(now);
    redo_.clear();
    if (undo_.size() > kMaxSteps) undo_.pop_front();
    return true;
  }

  // Corrects the current state without making a step (what a screen shows
  // after an undo may differ in details it cannot restore).
  void Amend(State now) { current_ = std::move(now); }

  // The state to show after the step, or null when there is none.
  const State* Undo() { return Step(undo_, redo_); }
  const State* Redo() { return Step(redo_, undo_); }

  bool CanUndo() const { return !undo_.empty(); }
  bool CanRedo() const { return !redo_.empty(); }
  std::size_t undoSteps() const { return undo_.size(); }
  std::size_t redoSteps() const { return redo_.size(); }
  const State& current() const { return current_; }

 private:
  const State* Step(std::deque<State>& from, std::deque<State>& to) {
    if (from.empty()) return nullptr;
    to.push_back(std::move(current_));
    current_ = std::move(from.back());
    from.pop_back();
    return &current_;
  }

  std::deque<State> undo_, redo_;
  State current_{};
};

}  // namespace foundation
