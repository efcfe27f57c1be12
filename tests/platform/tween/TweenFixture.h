#pragma once
// A scene with one node, a tween manager, and the log captured.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/scene/Scene.h"
#include "platform/tween/TweenManager.h"

class TweenTest : public ::testing::Test {
 protected:
  TweenTest() {
    previousSink_ = platform::Log::SetSink([this](platform::LogLevel level, std::string_view text) {
      logs.push_back(std::string(level == platform::LogLevel::Error ? "E:" : "W:") + std::string(text));
    });
    node = scene.root().AddChild("N");
  }
  ~TweenTest() override { platform::Log::SetSink(previousSink_); }

  // Advances both clocks by `seconds` in frames of `step`.
  void Run(double seconds, double step = 0.1) {
    for (double done = 0; done + 1e-9 < seconds; done += step) tweens.Update(float(step), float(step));
  }
  float X() const { return node->rect().anchoredPosition().x; }

  platform::Scene scene;
  platform::tween::TweenManager tweens;
  platform::Node* node = nullptr;
  std::vector<std::string> logs;

 private:
  platform::Log::Sink previousSink_;
};
