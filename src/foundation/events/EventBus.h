#pragma once
// A publish/subscribe table keyed by (enumeration type, value). One event
// carries one listener signature of zero to five payload types; adding,
// removing or broadcasting with another signature raises platform::Error and
// changes nothing. A listener is identified by (object, member function) or
// by its free function, so a subscriber removes itself with the same pair it
// added. A broadcast calls a snapshot of the listeners: listeners added or
// removed while it runs only take part in later broadcasts.
//
// An enumeration used as an event needs a Name(E) found by argument-dependent
// lookup that returns the member's name; the bus's messages show it.
#include <array>
#include <concepts>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

namespace foundation {

template <typename E>
concept EventEnum = std::is_enum_v<E> && requires(E e) {
  { Name(e) } -> std::convertible_to<std::string_view>;
};

// Payload type as the listener list stores it: string literals travel as
// std::string, everything else by its decayed type.
template <typename T>
using EventPayload = std::conditional_t<std::is_same_v<std::decay_t<T>, const char*> ||
                                            std::is_same_v<std::decay_t<T>, char*>,
                                        std::string, std::decay_t<T>>;

class EventBus {
 public:
  template <EventEnum E, typename X, typename... P>
  void AddListener(E event, X* target, void (X::*method)(P...)) {
    Add<EventPayload<P>...>(Key(event), EventText(event), MemberIdentity(target, method),
                            [target, method](const EventPayload<P>&... args) { (target->*method)(args...); });
  }
  template <EventEnum E, typename X, typename... P>
  void AddListener(E event, const X* target, void (X::*method)(P...) const) {
    Add<EventPayload<P>...>(Key(event), EventText(event), MemberIdentity(target, method),
                            [target, method](const EventPayload<P>&... args) { (target->*method)(args...); });
  }
  template <EventEnum E, typename... P>
  void AddListener(E event, void (*function)(P...)) {
    Add<EventPayload<P>...>(Key(event), EventText(event), FunctionIdentity(function),
                            [function](const EventPayload<P>&... args) { function(args...); });
  }

  template <EventEnum E, typename X, typename... P>
  void RemoveListener(E event, X* target, void (X::*method)(P...)) {
    Remove<EventPayload<P>...>(Key(event), EventText(event), MemberIdentity(target, method));
  }
  template <EventEnum E, typename X, typename... P>
  void RemoveListener(E event, const X* target, void (X::*method)(P...) const) {
    Remove<EventPayload<P>...>(Key(event), EventText(event), MemberIdentity(target, method));
  }
  template <EventEnum E, typename... P>
  void RemoveListener(E event, void (*function)(P...)) {
    Remove<EventPayload<P>...>(Key(event), EventText(event), FunctionIdentity(function));
  }

  template <EventEnum E, typename... Args>
  void Broadcast(E event, const Args&... args) {
    static_assert(sizeof...(Args) <= 5, "an event carries at most five arguments");
    auto found = table_.find(Key(event));
    if (found == table_.end()) return;
    auto* list = dynamic_cast<Listeners<EventPayload<Args>...>*>(found->second.get());
    if (!list) ThrowBroadcastMismatch(EventText(event));
    // The vector is never changed in place, so this copy is the snapshot.
    std::shared_ptr<const std::vector<Listener<EventPayload<Args>...>>> snapshot = list->listeners;
    for (const auto& listener : *snapshot) listener.call(args...);
  }

  // The signature as the bus's messages show it, for example "Action<int>".
  template <typename... A>
  static std::string SignatureText() {
    std::string text = "Action";
    if constexpr (sizeof...(A) > 0) {
      std::string separator = "<";
      ((text += separator + TypeText(typeid(A)), separator = ", "), ...);
      text += ">";
    }
    return text;
  }

 private:
  struct EventKey {
    std::type_index type;
    long long value;
    bool operator==(const EventKey&) const = default;
  };
  struct EventKeyHash {
    std::size_t operator()(const EventKey& key) const {
      return key.type.hash_code() ^ std::hash<long long>()(key.value);
    }
  };
  // Who a listener is: the object and the bytes of the member pointer (or
  // the free function), with the pointer's type so equal bytes of unrelated
  // pointer types never match.
  struct Identity {
    const void* target = nullptr;
    std::type_index pointerType = typeid(void);
    std::array<unsigned char, 2 * sizeof(void*)> pointer{};
    bool operator==(const Identity&) const = default;
  };
  template <typename... A>
  struct Listener {
    Identity identity;
    std::function<void(const A&...)> call;
  };
  struct ListenersBase {
    explicit ListenersBase(std::string text) : signatureText(std::move(text)) {}
    virtual ~ListenersBase() = default;
    virtual bool Empty() const = 0;
    std::string signatureText;
  };
  template <typename... A>
  struct Listeners : ListenersBase {
    Listeners() : ListenersBase(SignatureText<A...>()) {}
    bool Empty() const override { return listeners->empty(); }
    std::shared_ptr<const std::vector<Listener<A...>>> listeners =
        std::make_shared<const std::vector<Listener<A...>>>();
  };

  template <EventEnum E>
  static EventKey Key(E event) {
    return {typeid(E), static_cast<long long>(event)};
  }
  template <EventEnum E>
  static std::string EventText(E event) {
    std::string text(Name(event));
    return text.empty() ? std::to_string(static_cast<long long>(event)) : text;
  }
  template <typename Pointer>
  static Identity PointerIdentity(const void* target, Pointer pointer) {
    static_assert(sizeof(Pointer) <= sizeof(Identity::pointer));
    Identity identity{target, typeid(Pointer), {}};
    std::memcpy(identity.pointer.data(), &pointer, sizeof(Pointer));
    return identity;
  }
  template <typename X, typename Method>
  static Identity MemberIdentity(const X* target, Method method) {
    static_assert(ParametersByValueOrConstRef<Method>::value,
                  "listener parameters are taken by value or const reference");
    return PointerIdentity(target, method);
  }
  template <typename Function>
  static Identity FunctionIdentity(Function function) {
    static_assert(ParametersByValueOrConstRef<Function>::value,
                  "listener parameters are taken by value or const reference");
    return PointerIdentity(nullptr, function);
  }
  template <typename>
  struct ParametersByValueOrConstRef;
  template <typename... P>
  struct ParametersByValueOrConstRef<void (*)(P...)> {
    static constexpr bool value =
        sizeof...(P) <= 5 && ((!std::is_reference_v<P> || std::is_const_v<std::remove_reference_t<P>>) && ...);
  };
  template <typename X, typename... P>
  struct ParametersByValueOrConstRef<void (X::*)(P...)> : ParametersByValueOrConstRef<void (*)(P...)> {};
  template <typename X, typename... P>
  struct ParametersByValueOrConstRef<void (X::*)(P...) const> : ParametersByValueOrConstRef<void (*)(P...)> {};

  template <typename... A>
  void Add(const EventKey& key, const std::string& eventText, Identity identity,
           std::type_identity_t<std::function<void(const A&...)>> call) {
    auto& slot = table_[key];
    if (!slot) slot = std::make_unique<Listeners<A...>>();
    // Entries never stay empty, so an entry of another type has listeners.
    auto* list = dynamic_cast<Listeners<A...>*>(slot.get());
    if (!list) ThrowAddMismatch(eventText, slot->signatureText, SignatureText<A...>());
    auto next = std::make_shared<std::vector<Listener<A...>>>(*list->listeners);
    next->push_back({identity, std::move(call)});
    list->listeners = std::move(next);
  }

  template <typename... A>
  void Remove(const EventKey& key, const std::string& eventText, const Identity& identity) {
    auto found = table_.find(key);
    if (found == table_.end()) {
      LogNoEntry(eventText);
      return;
    }
    if (found->second->Empty()) {
      LogNoListeners(eventText);
    } else {
      auto* list = dynamic_cast<Listeners<A...>*>(found->second.get());
      if (!list) ThrowRemoveMismatch(eventText, found->second->signatureText, SignatureText<A...>());
      // The last subscription goes first, as a delegate removes its last match.
      const auto& current = *list->listeners;
      for (auto it = current.rbegin(); it != current.rend(); ++it) {
        if (it->identity == identity) {
          auto next = std::make_shared<std::vector<Listener<A...>>>(current);
          next->erase(next->begin() + (current.rend() - it - 1));
          list->listeners = std::move(next);
          break;
        }
      }
    }
    if (found->second->Empty()) table_.erase(found);
  }

  static std::string TypeText(const std::type_info& type);
  [[noreturn]] static void ThrowBroadcastMismatch(const std::string& eventText);
  [[noreturn]] static void ThrowAddMismatch(const std::string& eventText, const std::string& current,
                                            const std::string& adding);
  [[noreturn]] static void ThrowRemoveMismatch(const std::string& eventText, const std::string& current,
                                               const std::string& removing);
  static void LogNoEntry(const std::string& eventText);
  static void LogNoListeners(const std::string& eventText);

  std::unordered_map<EventKey, std::unique_ptr<ListenersBase>, EventKeyHash> table_;
};

}  // namespace foundation
