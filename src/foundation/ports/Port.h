#pragma once
// The one way a feature reaches a service it does not link. Each port is an
// abstract class in this folder deriving from Port<itself>; the composition
// root (src/app) binds one implementation per port for the run, a test binds
// a fake. Unbound, the port's null implementation answers (no advert, no
// link, no photo), so tests and headless runs that bind nothing still play.
//   foundation::ports::Adverts::Get().ShowInterstitial();
//   foundation::ports::Adverts::Binding bound(myAdverts);  // until it goes
// Bindings nest: one that goes restores the one bound before it.
namespace foundation::ports {

template <class Interface>
class Port {
 public:
  // The bound implementation, or the interface's null one.
  static Interface& Get() { return bound_ ? *bound_ : Interface::Null(); }

  class Binding {
   public:
    explicit Binding(Interface& implementation) : previous_(bound_) { bound_ = &implementation; }
    ~Binding() { bound_ = previous_; }
    Binding(const Binding&) = delete;
    Binding& operator=(const Binding&) = delete;

   private:
    Interface* previous_;
  };

  virtual ~Port() = default;

 private:
  static inline Interface* bound_ = nullptr;
};

}  // namespace foundation::ports
