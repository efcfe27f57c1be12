/*
 * Plays script steps against a running engine. Run takes the parsed commands in order and stops at
 * the first that fails; steps that name a node find it through Resolve, send input to the engine
 * and then run frames so that the game can react. Waits go by the clock: on the manual one they
 * become a count of frames, on the real one RunFor loops until the time is up. Once the engine is
 * asked to quit, the frame loops stop.
 */
#include "platform/driver/PlayDriver.h"

#include <SDL.h>

#include <cmath>
#include <cstdio>

#include "platform/Engine.h"

namespace platform {

namespace {
// The mean of the four world corners, so it is the middle of a rotated or scaled node too.
Vec2 Centre(const Node& node) {
  Vec2 c[4];
  node.rect().WorldCorners(c);
  return (c[0] + c[1] + c[2] + c[3]) * 0.25f;
}

// The listeners a scripted touch reaches run under the same guard as a
// player's touch in the frame loop: an error is logged, never an abort.
template <class F>
void AsInput(F&& deliver) {
  Scene::Guard("Input", std::forward<F>(deliver));
}
}  // namespace

Node* PlayDriver::Resolve(std::string_view path, std::string* why) const {
  auto fail = [&](std::string reason) -> Node* {
    if (why) *why = std::move(reason);
    return nullptr;
  };
  if (!path.empty() && path.front() == '/') {
    Node* n = engine_.scene().Find(path.substr(1));
    return n ? n : fail("no node " + std::string(path));
  }
  // The first colon splits the path: "Shop:Buttons/Buy" looks for Buttons/Buy under the root of
  // Shop, and "Shop:" alone gives the root itself.
  std::size_t colon = path.find(':');
  if (colon == std::string_view::npos) return fail("path must be Panel:relative/path or /absolute/path: " + std::string(path));
  std::string_view panel = path.substr(0, colon), rest = path.substr(colon + 1);
  Node* root = panels_ ? panels_(panel) : nullptr;
  if (!root) return fail("no live panel " + std::string(panel));
  Node* n = rest.empty() ? root : root->Find(rest);
  return n ? n : fail("no node " + std::string(rest) + " in panel " + std::string(panel));
}

bool PlayDriver::Tap(std::string_view path, std::string* why) {
  Node* node = Resolve(path, why);
  if (!node) return false;
  // Taken once, before any frame runs: the press may move or destroy the node, so the release uses
  // the same point and does not touch the node again.
  Vec2 at = Centre(*node);
  AsInput([&] { engine_.input().PointerDown(at); });
  Frames(1);
  AsInput([&] { engine_.input().PointerUp(at); });
  Frames(1);
  return true;
}

bool PlayDriver::Drag(std::string_view path, float dx, float dy, int steps, std::string* why) {
  Node* node = Resolve(path, why);
  if (!node) return false;
  Vec2 from = Centre(*node);
  AsInput([&] { engine_.input().PointerDown(from); });
  Frames(1);
  // At least one step, as the count is a divisor below. With dx 100 and 10 steps the pointer goes
  // to 10, 20 and so on up to 100 from the start, one frame each.
  steps = steps < 1 ? 1 : steps;
  for (int i = 1; i <= steps; ++i) {
    AsInput([&] { engine_.input().PointerMove(from + Vec2{dx, dy} * (float(i) / float(steps))); });
    Frames(1);
  }
  AsInput([&] { engine_.input().PointerUp(from + Vec2{dx, dy}); });
  Frames(1);
  return true;
}

void PlayDriver::Type(std::string_view text) {
  AsInput([&] { engine_.input().TextInput(text); });
  Frames(1);
}

void PlayDriver::Advance(double seconds) {
  if (engine_.clock().mode() == Clock::Mode::Real) {
    RunFor(seconds);
    return;
  }
  double step = engine_.clock().manualStep();
  // Rounds up to whole frames: 0.6 s at a step of 0.25 is 2.4, so 3 frames. The 1e-9 keeps a
  // quotient a hair over a whole number from costing one more.
  int frames = int(std::ceil(seconds / step - 1e-9));
  Frames(frames);
}

PlayDriver::~PlayDriver() {
  if (timerStarted_) SDL_QuitSubSystem(SDL_INIT_TIMER);
}

// On the real clock a wait is that much wall time, paced and slept as in
// play, so what waits on seconds (a loading screen, an opening) is over when
// the script goes on. A timer's event at the end wakes a loop that sleeps.
void PlayDriver::RunFor(double seconds) {
  const Uint32 ms = seconds > 0 ? Uint32(std::lround(seconds * 1000)) : 0;
  const Uint64 end = SDL_GetTicks64() + ms;
  if (!timerStarted_) timerStarted_ = SDL_InitSubSystem(SDL_INIT_TIMER) == 0;
  // Fires 1 ms past the end, so the loop it wakes finds the time up; returning 0 makes it fire
  // just once.
  SDL_TimerID wake = SDL_AddTimer(
      ms + 1,
      [](Uint32, void*) -> Uint32 {
        SDL_Event event{};
        event.type = SDL_USEREVENT;
        SDL_PushEvent(&event);
        return 0;
      },
      nullptr);
  while (SDL_GetTicks64() < end && !engine_.quitRequested()) {
    engine_.RunFrame();
    engine_.WaitForNextFrame();
  }
  // A quit can end the loop early, with the timer still pending.
  SDL_RemoveTimer(wake);
}

void PlayDriver::Frames(int count) {
  for (int i = 0; i < count && !engine_.quitRequested(); ++i) engine_.RunFrame();
}

bool PlayDriver::Screenshot(const std::string& path, std::string* why) {
  if (screenshots_ && screenshots_(path)) return true;
  if (why) *why = "could not write screenshot " + path;
  return false;
}

int PlayDriver::Run(const ScriptParseResult& script, const std::string& screenshotDir) {
  failure_.clear();
  if (!script.ok()) {
    failure_ = script.error;
    std::fprintf(stderr, "script: %s\n", script.error.c_str());
    return 1;
  }
  using K = ScriptCommand::Kind;
  for (const ScriptCommand& c : script.commands) {
    if (engine_.quitRequested()) break;
    std::string why;
    bool ok = true;
    switch (c.kind) {
      case K::Tap: ok = Tap(c.argument, &why); break;
      case K::TapIf: {
        // Asked without `why`: a missing or inactive node skips the step and is no failure.
        Node* n = Resolve(c.argument);
        if (n && n->activeInHierarchy()) ok = Tap(c.argument, &why);
        break;
      }
      case K::Drag: ok = Drag(c.argument, c.x, c.y, 10, &why); break;
      case K::Type: Type(c.argument); break;
      case K::Drop:
        engine_.input().DropFile(c.argument);
        Frames(1);
        break;
      case K::Wait: Advance(c.x); break;
      case K::Frames: Frames(c.count); break;
      case K::Screenshot: {
        std::string path = c.argument;
        if (!path.empty() && path.front() != '/' && !screenshotDir.empty()) path = screenshotDir + "/" + path;
        ok = Screenshot(path, &why);
        if (ok) std::printf("screenshot: %s\n", path.c_str());
        break;
      }
      case K::Expect: {
        Node* n = Resolve(c.argument, &why);
        // Resolve has filled `why` for a missing node; one that is found but inactive needs its
        // own reason.
        if (n && !n->activeInHierarchy()) why = c.argument + " is not active";
        ok = n && n->activeInHierarchy();
        break;
      }
      case K::ExpectMissing: {
        Node* n = Resolve(c.argument);
        ok = !n || !n->activeInHierarchy();
        if (!ok) why = c.argument + " is present";
        break;
      }
      case K::Back: engine_.input().Back(); break;
      // The check at the top of the loop then skips the steps left, and the run still returns 0.
      case K::Quit: engine_.RequestQuit(); break;
    }
    if (!ok) {
      failure_ = "line " + std::to_string(c.line) + ": " + why;
      std::fprintf(stderr, "script line %d failed: %s\n", c.line, why.c_str());
      return 1;
    }
  }
  return 0;
}

}  // namespace platform
