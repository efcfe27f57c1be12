#pragma once
// The game on a running engine: binds the stored settings, registers the
// game's layout components and panels, builds the scene and puts the
// start-up behaviour on its root, which brings the rest up over the next
// frames. Destroying the game tears the scene and the game's singletons down.
#include <functional>
#include <string>
#include <string_view>

#include "platform/input/ListenerList.h"
#include "platform/scene/ComponentRegistry.h"

namespace platform {
class Engine;
class Node;
}  // namespace platform

namespace foundation {

// What the feature folders plug into the game; the foundation cannot
// include them.
struct GameFeatures {
  // Adds the features' layout components and registers their panels.
  std::function<void(platform::ComponentRegistry&)> registerFeatures;
  // Starts the platform services in frame 2 of start-up.
  std::function<void()> startServices;
};

class Game {
 public:
  static constexpr const char* kMusic = "/audio/bgm.ogg";

  // The engine's folders, store, music and locale serve the game.
  explicit Game(platform::Engine& engine, GameFeatures features = {});
  ~Game();
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  // Whether the scene layout was found and built.
  bool sceneBuilt() const { return sceneBuilt_; }
  // Root node of the live panel of a class name, or null: the play driver's
  // "Panel:relative/path" form.
  static platform::Node* PanelRoot(std::string_view panelClass);

 private:
  platform::Engine& engine_;
  platform::ComponentRegistry registry_;
  bool sceneBuilt_ = false;
  platform::ListenerList<>::Id backListener_{};
  int dropListener_ = 0;
};

}  // namespace foundation
