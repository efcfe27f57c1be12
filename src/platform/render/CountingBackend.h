#pragma once
// A back end that draws nothing and counts what a frame would cost: geometry
// calls, texture changes between calls, vertices, and the pixels the
// triangles cover inside their clip and the screen (overdraw is that over
// the screen's pixels).
#include "platform/render/RenderBackend.h"

namespace platform {

struct DrawStats {
  int drawCalls = 0;
  int textureSwitches = 0;
  int vertices = 0;
  double pixels = 0;
  double screenPixels = 0;
  double overdraw() const { return screenPixels > 0 ? pixels / screenPixels : 0; }
};

class CountingBackend : public RenderBackend {
 public:
  // Every page counts as drawable unless it already failed to decode.
  bool Prepare(const std::shared_ptr<TexturePage>& page) override;
  void Submit(const DrawList& list) override;

  // The counts of the last list submitted.
  const DrawStats& stats() const { return stats_; }

 private:
  DrawStats stats_;
};

}  // namespace platform
