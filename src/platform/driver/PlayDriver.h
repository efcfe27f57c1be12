#pragma once
// Drives a running engine as a player would: taps and drags go through the
// real input path, time passes on the engine's clock, and scripts of such
// steps run headless for tests and demos.
#include <functional>
#include <string>
#include <string_view>

#include "platform/driver/Script.h"

namespace platform {

class Engine;
class Node;

class PlayDriver {
 public:
  // Finds the root node of the live panel of a class name, or null.
  using PanelResolver = std::function<Node*(std::string_view panelClass)>;
  // Writes a PNG of the screen; false when it could not.
  using ScreenshotWriter = std::function<bool(const std::string& path)>;

  explicit PlayDriver(Engine& engine) : engine_(engine) {}
  ~PlayDriver();
  PlayDriver(const PlayDriver&) = delete;
  PlayDriver& operator=(const PlayDriver&) = delete;
  void SetPanelResolver(PanelResolver resolver) { panels_ = std::move(resolver); }
  void SetScreenshotWriter(ScreenshotWriter writer) { screenshots_ = std::move(writer); }

  // "Panel:relative/path" or "/absolute/path"; null (and why) when missing.
  Node* Resolve(std::string_view path, std::string* why = nullptr) const;

  // Each returns false and says why when the node is missing.
  bool Tap(std::string_view path, std::string* why = nullptr);
  bool Drag(std::string_view path, float dx, float dy, int steps = 10, std::string* why = nullptr);
  void Type(std::string_view text);
  // On the manual clock, frames of its step covering `seconds`; on the real
  // clock (a window), that much wall time of the game's own loop.
  void Advance(double seconds);
  void Frames(int count);
  bool Screenshot(const std::string& path, std::string* why = nullptr);

  // Runs a script; returns 0, or 1 after printing one line naming the failed
  // step. Relative screenshot paths resolve against screenshotDir.
  int Run(const ScriptParseResult& script, const std::string& screenshotDir);
  // Why the last run failed; empty when it passed.
  const std::string& failure() const { return failure_; }

 private:
  void RunFor(double seconds);

  Engine& engine_;
  PanelResolver panels_;
  ScreenshotWriter screenshots_;
  std::string failure_;
  // SDL's timer thread, started by the first wait on the real clock.
  bool timerStarted_ = false;
};

}  // namespace platform
