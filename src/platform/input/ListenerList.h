#pragma once
// Callbacks added and removed by the id Add returns. Invoking is safe while
// listeners remove themselves or others (they are skipped from then on) or add
// new ones (those run from the next invocation); it allocates nothing.
#include <functional>
#include <vector>

namespace platform {

template <class... Args>
class ListenerList {
 public:
  using Id = int;

  Id Add(std::function<void(Args...)> listener) {
    // While invoking, the running callable must not move, so new ones wait.
    (invoking_ ? added_ : entries_).push_back({nextId_, std::move(listener), true});
    return nextId_++;
  }
  // False when no listener has that id (already removed).
  bool Remove(Id id) {
    for (auto* list : {&entries_, &added_})
      for (auto& e : *list)
        if (e.id == id && e.live) {
          e.live = false;
          if (invoking_ == 0) Compact();
          return true;
        }
    return false;
  }
  void Clear() {
    for (auto& e : entries_) e.live = false;
    added_.clear();
    if (invoking_ == 0) entries_.clear();
  }
  std::size_t size() const {
    std::size_t n = 0;
    for (auto* list : {&entries_, &added_})
      for (auto& e : *list) n += e.live;
    return n;
  }

  void Invoke(Args... args) {
    ++invoking_;
    for (std::size_t i = 0; i < entries_.size(); ++i)
      if (entries_[i].live) entries_[i].fn(args...);
    if (--invoking_ == 0) Compact();
  }

 private:
  struct Entry {
    Id id;
    std::function<void(Args...)> fn;
    bool live;
  };
  void Compact() {
    std::erase_if(entries_, [](const Entry& e) { return !e.live; });
    for (auto& e : added_)
      if (e.live) entries_.push_back(std::move(e));
    added_.clear();
  }

  std::vector<Entry> entries_;
  std::vector<Entry> added_;
  Id nextId_ = 1;
  int invoking_ = 0;
};

}  // namespace platform
