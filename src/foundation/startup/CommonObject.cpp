/*
 * Runs the background music and the press burst. Awake loads the clip and applies the saved music
 * switch, after which music events reach SetBGSwitch. InsClickPtc has to build the burst before a
 * press can show anything; Update then watches for the pointer going down and starts TouchEffect,
 * which replays the same nodes. TouchEffect tests clickPtc alone before it uses the rings and
 * stars.
 */
#include "foundation/startup/CommonObject.h"

#include <cmath>
#include <numbers>

#include "foundation/events/EventCenter.h"
#include "foundation/loading/AssetTemplate.h"
#include "foundation/loading/AssetsPath.h"
#include "foundation/loading/LoaderManager.h"
#include "foundation/progress/GameData.h"
#include "foundation/progress/PlayerProgress.h"
#include "foundation/settings/ParentSettings.h"
#include "platform/Engine.h"
#include "platform/audio/Music.h"
#include "platform/core/Log.h"
#include "platform/routine/Wait.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Image.h"

namespace foundation {

namespace {

// Positive angles turn counter-clockwise with y up: {0, 1} by 90 degrees gives about {-1, 0}.
platform::Vec2 Rotated(platform::Vec2 v, float degrees) {
  float r = degrees * std::numbers::pi_v<float> / 180.0f;
  return {v.x * std::cos(r) - v.y * std::sin(r), v.x * std::sin(r) + v.y * std::cos(r)};
}

}  // namespace

CommonObject::CommonObject(platform::Music* bg, std::string clip) : bg(bg), clip_(std::move(clip)) {}

void CommonObject::Awake() {
  _instance = this;
  if (bg) bg->Load(clip_);
  EventCenter::AddListener(EventType::Music, this, &CommonObject::SetBGSwitch);
  // Applies the saved switch without waiting for a music event, and after Load so that there is a
  // clip to play.
  SetBGSwitch(PlayerProgress::Instance().GameData().MusicSwitch());
}

void CommonObject::OnDestroy() {
  EventCenter::RemoveListener(EventType::Music, this, &CommonObject::SetBGSwitch);
  // A newer instance may have taken over in its Awake, and its pointer must survive this one's
  // end.
  if (_instance == this) _instance = nullptr;
}

void CommonObject::SetBGSwitch(bool active) {
  if (!bg) return;
  if (active)
    bg->Play();
  else
    bg->Stop();
}

void CommonObject::InsClickPtc(platform::Node& parent) {
  std::shared_ptr<ILoader> loader = LoaderManager::Instance().loader;
  std::shared_ptr<const AssetTemplate> layout = loader ? loader->GetABGO(AssetsPath::ClickPtc) : nullptr;
  platform::Node* effect = layout ? layout->Instantiate(parent) : nullptr;
  if (!effect) {
    platform::Log::Error("No touch effect template clickPtc");
    return;
  }
  platform::Node* ring1 = effect->Find("img_1");
  platform::Node* ring2 = effect->Find("img_2");
  clickEff_1 = ring1 ? ring1->Get<platform::ui::Image>() : nullptr;
  clickEff_2 = ring2 ? ring2->Get<platform::ui::Image>() : nullptr;
  clickStars.clear();
  // The first two children are taken to be the rings, so the stars start at index 2; children
  // without an image are passed over.
  for (std::size_t i = 2; i < effect->childCount(); ++i)
    if (auto* star = effect->child(i)->Get<platform::ui::Image>()) clickStars.push_back(star);
  if (!clickEff_1 || !clickEff_2) {
    platform::Log::Error("Touch effect clickPtc needs images img_1 and img_2");
    effect->Destroy();
    return;
  }
  // Set only once both rings are known, which lets TouchEffect use them without null checks.
  clickPtc = effect->ref();
  float h = node().scene().screenSize().y;
  effect->rect().SetWorldPosition({h, h});
}

void CommonObject::SetActive(bool isShow) {
  if (platform::Node* effect = clickPtc.get()) effect->SetActive(isShow);
}

void CommonObject::Update() {
  platform::Engine* engine = node().scene().engine();
  if (!engine) return;
  bool down = engine->events().pointerDown();
  // The touch burst is the game's sound-effect setting's to show.
  if (down && !wasDown_ && ParentSettings::Instance().SoundEffects()) {
    // A quick second press would otherwise leave two routines fading the same nodes.
    clickTween.Stop();
    clickTween = engine->routines().Start(node(), TouchEffect(engine->events().pointer().pressPosition));
  }
  // Updated even while sound effects are off, so switching them on during a press does not count
  // as a new one.
  wasDown_ = down;
}

platform::Routine CommonObject::TouchEffect(platform::Vec2 at) {
  platform::Node* effect = clickPtc.get();
  if (!effect) co_return;
  platform::tween::TweenManager& tweens = node().scene().engine()->tweens();
  platform::Node& ring1 = clickEff_1->node();
  platform::Node& ring2 = clickEff_2->node();
  // The rewinds come before the positions, scales and colours are set, so the values set here have
  // the last word over the previous burst.
  tweens.Rewind(ring1);
  tweens.Rewind(ring2);
  effect->rect().SetWorldPosition(at);

  std::uniform_real_distribution<float> size(0.3f, 1.0f);
  std::uniform_int_distribution<int> turn(0, 359), distance(150, 249);
  for (platform::ui::Image* star : clickStars) {
    platform::Node& n = star->node();
    tweens.Rewind(n);
    n.rect().SetLocalPosition({0, 0});
    star->SetColor(platform::Color::White());
    float s = size(random_);
    n.rect().SetLocalScale(platform::Vec3{s, s, 1});
    // Up, turned by the star's own rotation plus a random whole angle, then stretched to 150 to
    // 249 units.
    platform::Vec2 direction = Rotated({0, 1}, n.rect().rotation() + float(turn(random_)));
    tweens.LocalMove(n, direction * float(distance(random_)), 1.2f).SetUnscaled().SetDecorative();
  }
  ring1.rect().SetWorldPosition(at);
  ring1.rect().SetLocalScale(platform::Vec3{0.5f, 0.5f, 0});
  clickEff_1->SetColor({1, 1, 1, 0.5f});
  ring2.rect().SetLocalScale(platform::Vec3{0, 0, 0});
  clickEff_2->SetColor(platform::Color::White());
  tweens.Scale(ring1, platform::Vec3{1, 1, 1}, 1.0f).SetUnscaled().SetDecorative();
  tweens.Scale(ring2, platform::Vec3{1, 1, 1}, 1.0f).SetUnscaled().SetDecorative();

  // Rings fade from 0.7 to 1.0 s, ending with their growth; stars fade from 0.85 to 1.0 s, before
  // their 1.2 s move ends.
  co_await platform::RealSeconds(0.7);
  // The burst may have been destroyed during the wait, which would leave the image pointers
  // dangling.
  if (!clickPtc) co_return;
  tweens.Fade(*clickEff_1, 0, 0.3f).SetUnscaled();
  tweens.Fade(*clickEff_2, 0, 0.3f).SetUnscaled();

  co_await platform::RealSeconds(0.15);
  if (!clickPtc) co_return;
  for (platform::ui::Image* star : clickStars) tweens.Fade(*star, 0, 0.15f).SetUnscaled();
}

}  // namespace foundation
