#pragma once
// The window and its SDL renderer. On a desktop: a resizable, high-DPI
// window with an accelerated renderer and vsync; the engine paces frames and
// presents only changed pictures. Headless (the
// caller sets SDL_VIDEODRIVER=offscreen before SDL starts): an offscreen
// window drawn by OpenGL on Mesa's llvmpipe, or by SDL's software renderer
// when there is no GL; it draws only when asked (Capture).
#include <SDL_stdinc.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/Math.h"
#include "platform/core/Sprite.h"
#include "platform/render/DrawList.h"
#include "platform/render/DrawListBuilder.h"
#include "platform/render/SdlBackend.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace platform {

class PartialPresent;
class Scene;

struct RendererOptions {
  bool headless = false;
  std::string title;
  // Desktop: the window's first size in screen points. Headless: pixels.
  Vec2 windowSize{540, 960};
  // The screen size the art is drawn for; on a screen at most half of it the
  // pictures are uploaded at half resolution. Zero keeps them whole.
  Vec2 designSize{0, 0};
};

class Renderer {
 public:
  // Null (and logged) when no window or renderer can be made.
  static std::unique_ptr<Renderer> Create(const RendererOptions& options);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // The SDL render driver in use ("opengl", "opengles2", "software", ...).
  const std::string& driver() const { return driver_; }
  bool headless() const { return headless_; }
  SDL_Window* window() const { return window_; }
  // The window's drawable size in pixels: what the scene's screen size should be.
  Vec2 outputSize() const;

  // Builds the scene's draw list and, when the picture differs from the one
  // on screen (or `force`, after a resize or an expose), draws and presents
  // it. True when a frame was presented.
  bool PresentIfChanged(Scene& scene, bool force);
  // The picture the window shows now, read back from the kept frame or the
  // back buffer; empty before the first present.
  Pixels Shown();
  // A screen went away: the textures of what the next frame does not draw
  // are given back then rather than after a second.
  void ScreenLeft();
  // Whether only the changed areas of a frame go to the window (see
  // PartialPresent); else the kept frame goes whole.
  bool presentsChangedAreasOnly() const { return partial_ != nullptr; }
  // The page textures held now (see SdlBackend).
  TexturesHeld texturesHeld() const;
  // Frames presented since the renderer was made.
  std::uint64_t presentedFrames() const { return presentedFrames_; }
  // Draws the scene at its screen size into an offscreen target and reads
  // it back; empty pixels when that fails.
  Pixels Capture(Scene& scene);

 private:
  Renderer() = default;
  void DrawInto(Scene& scene);
  void Clear();
  void ChooseTextureSize(const Scene& scene);
  // Draws list_ again where it changed, or whole, into the current target.
  void Redraw(const std::optional<ChangedAreas>& changes);
  // Makes the kept frame the given size; false when no target can be made.
  bool KeepFrame(int width, int height);

  bool headless_ = false;
  bool videoStarted_ = false;
  Vec2 designSize_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::string driver_;
  std::unique_ptr<SdlBackend> backend_;
  DrawListBuilder builder_;
  DrawList list_;
  // What the window shows now; a frame whose list matches it is not drawn.
  DrawList shown_;
  bool shownValid_ = false;
  std::uint64_t presentedFrames_ = 0;
  // Sends changed areas from the back buffer, which keeps the picture (X11
  // on Mesa's software driver); null where the kept frame goes whole.
  std::unique_ptr<PartialPresent> partial_;
  // The window's picture, kept between presents so a frame draws only what
  // changed; valid once fully drawn (in the back buffer, with partial_).
  SDL_Texture* frame_ = nullptr;
  int frameWidth_ = 0, frameHeight_ = 0;
  bool frameValid_ = false;
  SDL_Texture* captureTarget_ = nullptr;
  int captureWidth_ = 0, captureHeight_ = 0;
};

}  // namespace platform
