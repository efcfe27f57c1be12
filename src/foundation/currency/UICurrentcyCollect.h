#pragma once
// A gold-collection effect: a burst of coins explodes around the widget,
// pauses, and flies into the gold counter ("BG/Gold") of the screen the
// widget sits on, whose flash ("BG/Gold/Image") then shows for a second. It also flies a copy of an icon to a node. A layout component: the
// tuning and the hidden coin template (a child with an Image) are set on the
// node, and the widget lives as long as that node; `_instance` is the live
// one or null. It never changes the gold balance itself.
#include <functional>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Sprite.h"
#include "platform/routine/Routine.h"
#include "platform/routine/RoutineHandle.h"
#include "platform/scene/Component.h"
#include "platform/scene/NodeRef.h"

namespace platform {
class ComponentRegistry;
class Engine;
namespace ui {
class Image;
}
}  // namespace platform

namespace foundation {

class UICurrentcyCollect : public platform::Behaviour {
 public:
  static inline UICurrentcyCollect* _instance = nullptr;
  static constexpr const char* kCounterPath = "BG/Gold";
  static constexpr float kFlashSeconds = 1.0f;
  static constexpr float kIconSeconds = 1.0f;

  // Explosion radius (world units) and the three phases, seconds.
  float range = 200;
  float timeToBoom = 0.5f;
  float timeToStop = 0.3f;
  float timeToCollect = 0.8f;
  // The hidden coin every burst copies.
  platform::ui::Image* coinTemplate = nullptr;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  bool isPlaying() const { return ani.running(); }
  platform::Sprite sprite() const;
  void SetSprite(platform::Sprite sprite);

  // Starts a burst of `count` coins toward the gold counter; dropped while
  // one runs or when the board has no counter.
  void BoombToCollectCurrency(int count);
  // Flies a copy of the icon from where it is to the target's position,
  // shrinking and turning, over a second.
  void FlyIconGameObj(const platform::ui::Image& icon, platform::Node& target);
  // Ends a running burst at once, coins and all.
  void StopAni();

  // A uniform random real in [0, 1]; replaceable so bursts can be replayed.
  void SetRandom(std::function<float()> random) { random_ = std::move(random); }

  // The container of the running burst's coins, or null.
  platform::Node* currencyParent() const { return parentOfCurrency.get(); }

  static void Register(platform::ComponentRegistry& registry);

 private:
  platform::Routine Collect(int count, platform::Vec2 to);
  platform::Routine ExporeOut();
  platform::Routine FlyToPos(platform::Vec2 to);
  void CreateParent();
  void CreateCurrencyObj(int count);
  void FindTargets();
  platform::Engine& engine() const;

  platform::NodeRef target;
  platform::NodeRef GoldEffect;
  platform::RoutineHandle ani;
  platform::NodeRef parentOfCurrency;
  platform::Vec2 _startPos{};
  // Each coin's start and destination of the running phase; kept between
  // bursts so a burst allocates only when it is bigger than any before.
  std::vector<platform::Node*> coins_;
  std::vector<platform::Vec2> from_;
  std::vector<platform::Vec2> to_;
  std::function<float()> random_;
};

}  // namespace foundation
