#pragma once
// Where a draw list goes: the SDL renderer on screen, or a counter in tests
// and benchmarks. The builder asks it to make each texture page drawable.
#include <memory>

namespace platform {

class DrawList;
class TexturePage;

class RenderBackend {
 public:
  virtual ~RenderBackend() = default;
  // Makes a page drawable, decoding and uploading it the first time; false
  // when it cannot be drawn (its quads are then left out).
  virtual bool Prepare(const std::shared_ptr<TexturePage>& page) = 0;
  // Draws the list onto the current target.
  virtual void Submit(const DrawList& list) = 0;
};

}  // namespace platform
