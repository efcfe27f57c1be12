#pragma once
// Draws draw lists with an SDL_Renderer (OpenGL, GLES2 or software) and owns
// the textures of the pages it uploaded. Pages may outlive it: it gives their
// textures back before the SDL renderer goes.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Sprite.h"
#include "platform/render/RenderBackend.h"

struct SDL_Renderer;

namespace platform {

class SdlBackend : public RenderBackend {
 public:
  explicit SdlBackend(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~SdlBackend() override;
  SdlBackend(const SdlBackend&) = delete;
  SdlBackend& operator=(const SdlBackend&) = delete;

  bool Prepare(const std::shared_ptr<TexturePage>& page) override;
  void Submit(const DrawList& list) override;
  // Pages uploaded so far.
  std::uint64_t uploads() const { return uploads_; }

 private:
  SDL_Renderer* renderer_;
  std::vector<std::weak_ptr<TexturePage>> uploaded_;
  std::size_t pruneAt_ = 64;
  std::uint64_t uploads_ = 0;
};

}  // namespace platform
