// The game in a browser page. The page (web/page) restores the saves, loads
// the content and passes its query (?lang=, ?script=) as the command line.
// The browser owns the frame loop: main builds the game, plays a script when
// asked, and asks the browser for the first frame; what it built lives on
// after main returns, for the frames to use.
#include <SDL.h>
#include <emscripten.h>
#include <emscripten/eventloop.h>
#include <emscripten/html5.h>

#include <algorithm>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "app/GameRoot.h"
#include "app/Launch.h"
#include "platform/Engine.h"
#include "platform/driver/LaunchOptions.h"
#include "platform/scene/Node.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/Text.h"

namespace {

struct WebGame {
  WebGame(const platform::EngineOptions& options, const platform::LaunchOptions& launch)
      : engine(options), root(engine, launch) {}
  platform::Engine engine;
  app::GameRoot root;
};

// Says how a script ended where the page and its tests read it.
void PlayScript(WebGame& web, const std::string& file, const std::string& screenshotDir) {
  const int code = web.root.RunScript(file, screenshotDir);
  if (code == 0)
    std::printf("script passed\n");
  else
    std::printf("script failed: %s\n", code == 2 ? ("cannot read " + file).c_str() : web.root.driver().failure().c_str());
  std::fflush(stdout);
}

WebGame* theGame = nullptr;
bool firstFrameTold = false;

// The start and end of the last frame that ran, in seconds of the page's clock.
double lastFrameStart = 0, lastFrameEnd = 0;
std::uint64_t framesRun = 0;
double frameSeconds = 0;  // spent in the game's frames

// Frames are asked of the browser only when one is due, as the desktop loop
// sleeps: at the next display refresh when something moves or an event
// waits, else a timer at the next deadline (a timed routine, a delayed
// tween, or the quarter second that clock-watching updates need). Every
// event SDL hears, and every call of the page into the game, asks for a
// frame at once. Between frames the page runs nothing, not even a
// callback at each refresh.
bool frameAsked = false;
long timerId = 0;  // 0: no timer waits
bool inFrame = false;

EM_BOOL OnAnimationFrame(double, void*);

// The page's loading screen goes at the game's first picture.
void TellFirstFrame() {
  if (firstFrameTold) return;
  firstFrameTold = true;
  EM_ASM({ if (Module.onFirstFrame) Module.onFirstFrame(); });
}

void AskFrame() {
  if (frameAsked) return;
  frameAsked = true;
  if (timerId != 0) {
    emscripten_clear_timeout(timerId);
    timerId = 0;
  }
  emscripten_request_animation_frame(&OnAnimationFrame, nullptr);
}

void OnTimer(void*) {
  timerId = 0;
  AskFrame();
}

// After a frame: the next one at once, or a timer for when it is due.
void ScheduleNextFrame() {
  if (frameAsked || theGame->engine.quitRequested()) return;
  const double due = std::min(theGame->engine.SecondsToNextFrame(), platform::Engine::kLongestSleep);
  const double sinceFrame = emscripten_get_now() / 1000 - lastFrameEnd;
  const double wait = due - sinceFrame - platform::Engine::kFramePeriod / 2;
  if (wait <= 0 || SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT))
    AskFrame();
  else if (timerId == 0)
    timerId = emscripten_set_timeout(&OnTimer, wait * 1000, nullptr);
}

EM_BOOL OnAnimationFrame(double, void*) {
  frameAsked = false;
  if (theGame->engine.quitRequested()) return EM_FALSE;
  const double now = emscripten_get_now() / 1000;
  if (lastFrameEnd > 0) theGame->engine.SetIdleSeconds(std::max(0.0, now - lastFrameEnd - platform::Engine::kFramePeriod));
  // After a script the game goes on in wall time, as a player would play
  // on: its manual clock steps as far as the page's clock went.
  platform::Clock& clock = theGame->engine.clock();
  if (clock.mode() == platform::Clock::Mode::Manual)
    clock.SetManualStep(lastFrameStart > 0 ? now - lastFrameStart : platform::Engine::kFramePeriod);
  lastFrameStart = now;
  inFrame = true;
  theGame->root.Frame();
  inFrame = false;
  ++framesRun;
  lastFrameEnd = emscripten_get_now() / 1000;
  frameSeconds += lastFrameEnd - now;
  if (theGame->engine.presentedFrames() > 0) TellFirstFrame();
  ScheduleNextFrame();
  return EM_FALSE;
}

// SDL hears the page's events (touches, keys, resizes) as they happen. What
// a frame queues itself (SDL's poll marker among it) is seen after it.
int OnSdlEvent(void*, SDL_Event*) {
  if (!inFrame) AskFrame();
  return 0;
}

int CountActive(const platform::Node& node, std::string_view name) {
  if (!node.activeInHierarchy()) return 0;
  int count = node.name() == name ? 1 : 0;
  for (std::size_t i = 0; i < node.childCount(); ++i) count += CountActive(*node.child(i), name);
  return count;
}

}  // namespace

// What the page's tests and benchmarks ask of the running game.
extern "C" {
// Whether a script path ("Panel:relative/path" or "/absolute") names an active node.
EMSCRIPTEN_KEEPALIVE int dollhouse_node_active(const char* path) {
  platform::Node* node = theGame ? theGame->root.driver().Resolve(path) : nullptr;
  return node && node->activeInHierarchy() ? 1 : 0;
}
// Where a node's centre is, as "x,y" fractions of the screen from its top
// left corner (as the page lays out the canvas); empty when it is missing.
EMSCRIPTEN_KEEPALIVE const char* dollhouse_node_centre(const char* path) {
  static std::string text;
  text.clear();
  platform::Node* node = theGame ? theGame->root.driver().Resolve(path) : nullptr;
  const platform::Vec2 screen = theGame ? theGame->engine.scene().screenSize() : platform::Vec2{};
  if (!node || screen.x <= 0 || screen.y <= 0) return text.c_str();
  platform::Vec2 corners[4];
  node->rect().WorldCorners(corners);
  const platform::Vec2 centre = (corners[0] + corners[1] + corners[2] + corners[3]) * 0.25f;
  text = std::to_string(centre.x / screen.x) + "," + std::to_string(1 - centre.y / screen.y);
  return text.c_str();
}
// The text of a node's text component; empty when it has none.
EMSCRIPTEN_KEEPALIVE const char* dollhouse_node_text(const char* path) {
  static std::string text;
  platform::Node* node = theGame ? theGame->root.driver().Resolve(path) : nullptr;
  const platform::ui::Text* component = node ? node->Get<platform::ui::Text>() : nullptr;
  text = component ? component->text() : std::string();
  return text.c_str();
}
// A file the page received (picked or dropped), as one dropped on the window.
EMSCRIPTEN_KEEPALIVE void dollhouse_drop_file(const char* path) {
  if (theGame && path) theGame->engine.input().DropFile(path);
}
// The page changed something of the game's outside SDL's events (the
// phone's keyboard typed, a file came): a frame shows it.
EMSCRIPTEN_KEEPALIVE void dollhouse_wake() {
  if (theGame) AskFrame();
}
// Frames the game ran, the seconds they took, and frames it presented so
// far (for the benchmarks: a still screen runs few and presents none).
EMSCRIPTEN_KEEPALIVE double dollhouse_frames_run() { return double(framesRun); }
EMSCRIPTEN_KEEPALIVE double dollhouse_frame_seconds() { return frameSeconds; }
EMSCRIPTEN_KEEPALIVE double dollhouse_frames_presented() {
  return theGame ? double(theGame->engine.presentedFrames()) : 0;
}
// How many active nodes bear a name.
EMSCRIPTEN_KEEPALIVE int dollhouse_active_nodes_named(const char* name) {
  return theGame ? CountActive(theGame->engine.scene().root(), name) : 0;
}
}

int main(int argc, char** argv) {
  const platform::LaunchParseResult parsed =
      platform::ParseLaunchOptions(std::vector<std::string>(argv + 1, argv + argc));
  if (!parsed.error.empty()) {
    std::fprintf(stderr, "%s\n", parsed.error.c_str());
    return 2;
  }
  const platform::LaunchOptions& launch = parsed.options;
  std::optional<platform::EngineOptions> options = app::EngineOptionsFor(launch);
  if (!options) return 2;
  // A script runs on the manual clock, as on the desktop, but draws in the page.
  if (!launch.script.empty()) options->clock = platform::Clock::Mode::Manual;
  // Keys go to the game only while its canvas has the focus, so the input the
  // page lays over a field for the phone's keyboard types as any input does.
  SDL_SetHint(SDL_HINT_EMSCRIPTEN_KEYBOARD_ELEMENT, "#canvas");
  // The page's lifetime is the game's: never freed.
  theGame = new WebGame(*options, launch);
  // A script drew in the canvas as it played, and may have quit the game.
  if (!launch.script.empty()) {
    PlayScript(*theGame, launch.script, launch.screenshotDir);
    TellFirstFrame();
  }
  SDL_AddEventWatch(&OnSdlEvent, nullptr);
  AskFrame();
  return 0;
}
