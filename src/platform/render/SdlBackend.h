#pragma once
// Draws draw lists with an SDL_Renderer (OpenGL, GLES2 or software) and owns
// the textures of the pages it uploaded. Pages may outlive it: it gives their
// textures back before the SDL renderer goes. Textures only live while their
// pages are drawn: a closed screen's pictures do not hold the driver's memory.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Sprite.h"
#include "platform/render/RenderBackend.h"

struct SDL_Renderer;
struct SDL_Rect;

namespace platform {

// The textures a back end holds now, for benchmarks: their pixels, and the
// same rounded up to whole 64-pixel tiles per side, as Mesa's software
// driver lays them out (there a small picture costs up to a tile a side).
struct TexturesHeld {
  int count = 0;
  std::size_t bytes = 0, tiledBytes = 0;
};

class SdlBackend : public RenderBackend {
 public:
  explicit SdlBackend(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~SdlBackend() override;
  SdlBackend(const SdlBackend&) = delete;
  SdlBackend& operator=(const SdlBackend&) = delete;

  // A page not drawn in this many built frames gives its texture back; it is
  // decoded and uploaded again when next drawn. A second of animation.
  static constexpr std::uint64_t kIdleFrames = 60;

  bool Prepare(const std::shared_ptr<TexturePage>& page) override;
  void Submit(const DrawList& list) override;
  // Draws only inside `area` (target pixels); a batch that cannot reach into
  // it is not sent.
  void SubmitWithin(const DrawList& list, const SDL_Rect& area);
  // True when the screen is at most half the size the art is drawn for: art
  // is then uploaded at half resolution. A change gives every texture back.
  void SetHalfSize(bool half);
  // Calls `finish` (glFinish) after every `draws` geometry calls; null turns
  // it off.
  void WaitForRasterizer(void (*finish)(), int draws);
  // Called once a frame's draw list is built; now and then releases the
  // textures of pages that were not drawn lately.
  void EndFrame();
  // A screen went away: at the next EndFrame every page that frame did not
  // draw gives its texture back, so the screen coming in does not hold the
  // old one's pictures beside its own for a second.
  void ReleaseUndrawnAtNextFrame() { releaseUndrawn_ = true; }
  // Pages uploaded so far.
  std::uint64_t uploads() const { return uploads_; }
  TexturesHeld texturesHeld() const;

 private:
  void Draw(const DrawList& list, const SDL_Rect* area);
  void ReleaseAll();

  SDL_Renderer* renderer_;
  std::vector<std::weak_ptr<TexturePage>> uploaded_;  // those holding a texture
  std::uint64_t frame_ = 0;
  std::uint64_t uploads_ = 0;
  bool halfSize_ = false;
  bool releaseUndrawn_ = false;
  void (*finish_)() = nullptr;
  int finishEvery_ = 0;
};

}  // namespace platform
