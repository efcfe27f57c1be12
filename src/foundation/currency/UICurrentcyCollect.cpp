/*
 * Runs the coin burst as one routine on the widget's node. BoombToCollectCurrency finds the
 * counter, makes a container and starts Collect, which awaits the spread, the pause and the flight
 * in turn, then flashes the counter and destroys the container. The phases share coins_, from_ and
 * to_ by index, so CreateCurrencyObj has to fill coins_ before ExporeOut sizes the other two, and
 * FlyToPos relies on that size. StopAni clears the same state from outside. FlyIconGameObj is
 * separate: it runs on tweens, and StopAni does not end it.
 */
#include "foundation/currency/UICurrentcyCollect.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <string>

#include "foundation/panels/PanelBase.h"
#include "platform/Engine.h"
#include "platform/core/Error.h"
#include "platform/core/Log.h"
#include "platform/routine/Wait.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "platform/template/Properties.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Image.h"

namespace foundation {

namespace {

// A phase of length `length` at `timer`; a zero length is over at once.
float Progress(float timer, float length) { return length > 0 ? std::clamp(timer / length, 0.0f, 1.0f) : 1.0f; }

}  // namespace

platform::Engine& UICurrentcyCollect::engine() const {
  platform::Engine* engine = node().scene().engine();
  if (!engine) throw platform::Error("UICurrentcyCollect is not in an engine's scene");
  return *engine;
}

void UICurrentcyCollect::Awake() {
  _instance = this;
  // A generator given through SetRandom before this point is kept, so a replayed burst stays
  // repeatable.
  if (!random_)
    random_ = [engine = std::mt19937(std::random_device{}())]() mutable {
      return std::uniform_real_distribution<float>(0.0f, 1.0f)(engine);
    };
}

void UICurrentcyCollect::Start() {
  _startPos = {};
  if (coinTemplate) coinTemplate->node().SetActive(false);
  FindTargets();
}

void UICurrentcyCollect::OnDestroy() {
  // The container normally hangs beside the widget's parent, not under the widget, so it could
  // outlive this node if it were not ended here.
  StopAni();
  // Another widget may have taken the slot since; its pointer must stay.
  if (_instance == this) _instance = nullptr;
}

platform::Sprite UICurrentcyCollect::sprite() const { return coinTemplate ? coinTemplate->sprite() : platform::Sprite{}; }

// Changes later bursts only, since each coin takes the template's sprite when it is made.
void UICurrentcyCollect::SetSprite(platform::Sprite sprite) {
  if (coinTemplate) coinTemplate->SetSprite(std::move(sprite));
}

void UICurrentcyCollect::FindTargets() {
  const PanelBase* screen = node().GetInParent<PanelBase>();
  if (!screen || !screen->panelTransform) {
    platform::Log::Warn("UICurrentcyCollect: not on a screen, so no gold counter to fly coins to");
    return;
  }
  const std::string counter = kCounterPath;
  if (platform::Node* gold = screen->panelTransform->Find(counter)) target = gold->ref();
  // The flash is optional: without it a burst runs as usual and just skips the flash.
  if (platform::Node* flash = screen->panelTransform->Find(counter + "/Image")) GoldEffect = flash->ref();
  if (!target) platform::Log::Warn("UICurrentcyCollect: " + screen->className() + " has no " + counter);
}

void UICurrentcyCollect::BoombToCollectCurrency(int count) {
  if (ani.running()) return;
  // Covers a counter that was missing at Start or whose node has gone since.
  if (!target) FindTargets();
  platform::Node* to = target.get();
  if (!to || !coinTemplate) {
    platform::Log::Warn("UICurrentcyCollect: no gold counter or coin template; burst skipped");
    return;
  }
  CreateParent();
  // The counter's position is read once, so coins head for where it stood now even if it moves. A
  // negative count becomes 0: no coins, but the phases and the flash still run.
  ani = engine().routines().Start(node(), Collect(std::max(count, 0), to->rect().worldPosition()));
}

void UICurrentcyCollect::CreateParent() {
  platform::Node* parent = node().parent() ? node().parent() : &node();
  platform::Node* container = parent->AddChild("parentOfCurrency");
  container->rect().SetLocalScale(platform::Vec3{1, 1, 1});
  container->rect().SetAnchoredPosition({0, 0});
  // With no grandparent the container stays where it was made: beside the widget, or under it when
  // the widget is the root.
  if (platform::Node* above = parent->parent()) container->SetParent(above, true);
  parentOfCurrency = container->ref();
}

void UICurrentcyCollect::CreateCurrencyObj(int count) {
  platform::Node* container = parentOfCurrency.get();
  // Cleared before the early return, so no pointers from an earlier burst linger.
  coins_.clear();
  if (!container) return;
  const platform::Vec2 at = container->rect().worldPosition();
  const platform::RectTransform& shape = coinTemplate->node().rect();
  for (int i = 0; i < count; ++i) {
    platform::Node* coin = container->AddChild("coin");
    coin->rect().SetSizeDelta(shape.sizeDelta());
    coin->rect().SetLocalScale(platform::Vec3{1, 1, 1});
    auto& image = coin->Add<platform::ui::Image>();
    image.SetSprite(coinTemplate->sprite());
    image.raycastTarget = false;
    coin->rect().SetWorldPosition(at);
    coins_.push_back(coin);
  }
}

// With the default times a burst lasts about 0.5 + 0.3 + 0.8 + 1 = 2.6 seconds. The coins stay on
// the counter during the flash and vanish with it.
platform::Routine UICurrentcyCollect::Collect(int count, platform::Vec2 to) {
  CreateCurrencyObj(count);
  co_await ExporeOut();
  co_await platform::Seconds(timeToStop);
  co_await FlyToPos(to);
  if (platform::Node* flash = GoldEffect.get()) flash->SetActive(true);
  co_await platform::Seconds(kFlashSeconds);
  // Looked up again because the node may have been destroyed during the wait.
  if (platform::Node* flash = GoldEffect.get()) flash->SetActive(false);
  if (platform::Node* container = parentOfCurrency.get()) container->Destroy();
  parentOfCurrency = {};
  coins_.clear();
}

platform::Routine UICurrentcyCollect::ExporeOut() {
  from_.resize(coins_.size());
  to_.resize(coins_.size());
  for (std::size_t i = 0; i < coins_.size(); ++i) {
    // A uniform point inside the unit circle.
    float angle = random_() * 2.0f * std::numbers::pi_v<float>;
    // The square root spreads coins evenly over the area; without it they would crowd the centre.
    // A draw of 0.25 gives radius 0.5, or 100 units at range 200.
    float radius = std::sqrt(random_());
    from_[i] = coins_[i]->rect().worldPosition();
    to_[i] = from_[i] + platform::Vec2{std::cos(angle), std::sin(angle)} * (radius * range);
  }
  float timer = 0;
  while (true) {
    co_await platform::NextFrame();
    // coins_ holds plain pointers to the container's children, so they must not be touched once it
    // is gone.
    if (!parentOfCurrency) co_return;
    timer += engine().clock().deltaTime();
    float t = Progress(timer, timeToBoom);
    // Each frame covers the fraction t of what is left, so the coins slow down.
    for (std::size_t i = 0; i < coins_.size(); ++i) {
      // With timeToBoom 0.5 and frames of 0.1 s, a coin 100 units away moves 20 (t = 0.2), then 32
      // of the remaining 80 (t = 0.4).
      platform::Vec2 at = coins_[i]->rect().worldPosition();
      coins_[i]->rect().SetWorldPosition(at + (to_[i] - at) * t);
    }
    // Tested after the move, so the last frame has t = 1 and lands each coin on its destination.
    if (timer >= timeToBoom) co_return;
  }
}

platform::Routine UICurrentcyCollect::FlyToPos(platform::Vec2 to) {
  for (std::size_t i = 0; i < coins_.size(); ++i) from_[i] = coins_[i]->rect().worldPosition();
  float timer = 0;
  while (true) {
    co_await platform::NextFrame();
    if (!parentOfCurrency) co_return;
    timer += engine().clock().deltaTime();
    for (std::size_t i = 0; i < coins_.size(); ++i) {
      // A fresh length per coin and frame makes the coins jitter forward.
      float t = Progress(timer, random_() * timeToCollect);
      // Measured from the fixed start, so a coin can also slip back: at timer 0.4 of 0.8, a draw
      // of 0.5 gives t = 1 and a draw of 1 gives t = 0.5. Once timer reaches timeToCollect, any
      // draw up to 1 gives t = 1 and all coins arrive.
      coins_[i]->rect().SetWorldPosition(from_[i] + (to - from_[i]) * t);
    }
    if (timer >= timeToCollect) co_return;
  }
}

void UICurrentcyCollect::StopAni() {
  if (!ani.running() && !parentOfCurrency) return;
  // Stopped before the container goes, so Collect cannot resume on destroyed coins.
  ani.Stop();
  ani = {};
  // Collect may have been cut off in its flash wait, which would leave the flash showing.
  if (platform::Node* flash = GoldEffect.get()) flash->SetActive(false);
  if (platform::Node* container = parentOfCurrency.get()) container->Destroy();
  parentOfCurrency = {};
  coins_.clear();
}

void UICurrentcyCollect::FlyIconGameObj(const platform::ui::Image& icon, platform::Node& to) {
  platform::Node* copy = node().AddChild("flyIcon");
  copy->rect().SetSizeDelta(icon.node().rect().size());
  auto& image = copy->Add<platform::ui::Image>();
  image.SetSprite(icon.sprite());
  image.raycastTarget = false;
  copy->rect().SetWorldPosition(icon.node().rect().worldPosition());
  platform::tween::TweenManager& tweens = engine().tweens();
  // The copy is a child of the widget and may die with it before the tween ends, so the callback
  // holds a NodeRef, not a pointer.
  platform::NodeRef life = copy->ref();
  platform::tween::Sequence fly = tweens.NewSequence();
  fly.Append(tweens.Move(*copy, to.rect().worldPosition(), kIconSeconds));
  // Joined tweens run alongside the move, so the whole flight takes kIconSeconds, not three times
  // that.
  fly.Join(tweens.Scale(*copy, 0.0f, kIconSeconds));
  fly.Join(tweens.Rotate(*copy, 180.0f, kIconSeconds));
  fly.OnComplete([life] {
    if (platform::Node* done = life.get()) done->Destroy();
  });
}

void UICurrentcyCollect::Register(platform::ComponentRegistry& registry) {
  registry.Register("UICurrentcyCollect",
                    [](platform::Node& node, const nlohmann::json& properties, const platform::TemplateContext&) {
                      platform::Properties p(properties, "UICurrentcyCollect");
                      auto& widget = node.Add<UICurrentcyCollect>();
                      widget.range = p.Number("range", widget.range, 0, 5000);
                      widget.timeToBoom = p.Number("timeToBoom", widget.timeToBoom, 0, 10);
                      widget.timeToStop = p.Number("timeToStop", widget.timeToStop, 0, 10);
                      widget.timeToCollect = p.Number("timeToCollect", widget.timeToCollect, 0, 10);
                      platform::Node* coin = p.NodeAt(node, "template");
                      if (!coin || !coin->Get<platform::ui::Image>())
                        p.Fail("template", "must name a child with an Image (the coin)");
                      widget.coinTemplate = coin->Get<platform::ui::Image>();
                      p.Finish();
                    });
}

}  // namespace foundation
