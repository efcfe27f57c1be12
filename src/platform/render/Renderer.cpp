#include "platform/render/Renderer.h"

#include <SDL.h>
#include <SDL_opengl.h>

#include <cmath>
#include <cstring>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <vector>

#if defined(__linux__)
#include <dlfcn.h>
#include <link.h>
#endif

#include "platform/core/Log.h"
#include "platform/render/PartialPresent.h"
#include "platform/render/SdlBackend.h"
#include "platform/scene/Scene.h"

namespace platform {

namespace {

// SDL quietly falls back to another driver when the named one fails, so
// what was made is checked by name.
SDL_Renderer* MakeRenderer(SDL_Window* window, bool headless, std::string& driver) {
  std::initializer_list<const char*> headlessOrder = {"opengl", "opengles2", "software"};
  std::initializer_list<const char*> desktopOrder = {"", "software"};
  for (const char* wanted : headless ? headlessOrder : desktopOrder) {
    bool software = SDL_strcmp(wanted, "software") == 0;
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, wanted);
    SDL_Renderer* renderer =
        SDL_CreateRenderer(window, -1, (software ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED) | SDL_RENDERER_TARGETTEXTURE);
    if (!renderer) continue;
    SDL_RendererInfo info;
    bool ok = SDL_GetRendererInfo(renderer, &info) == 0 &&
              (software ? SDL_strcmp(info.name, "software") == 0
                        : (*wanted ? SDL_strcmp(info.name, wanted) == 0 : (info.flags & SDL_RENDERER_ACCELERATED) != 0));
    if (ok) {
      driver = info.name;
      return renderer;
    }
    SDL_DestroyRenderer(renderer);
  }
  return nullptr;
}

// Mesa's software rasterizer keeps what each queued draw needs until the
// frame is rasterized: for the few hundred texture switches of a full room
// that is over ten megabytes. Waiting for it every so many draws bounds
// that; GPU drivers are left to queue as they like.
constexpr int kDrawsPerSoftwareWait = 64;

using GlFinish = void (*)();
GlFinish SoftwareRasterizerFinish(const std::string& driver) {
  if (driver != "opengl" && driver != "opengles2") return nullptr;
  using GlGetString = const GLubyte* (*)(GLenum);
  auto getString = reinterpret_cast<GlGetString>(SDL_GL_GetProcAddress("glGetString"));
  auto finish = reinterpret_cast<GlFinish>(SDL_GL_GetProcAddress("glFinish"));
  if (!getString || !finish) return nullptr;
  const GLubyte* name = getString(GL_RENDERER);
  return name && std::strstr(reinterpret_cast<const char*>(name), "llvmpipe") ? finish : nullptr;
}

// Mesa frees its driver state only in part when SDL unloads GL with the
// last window, and the leak checker reports the rest in every test that
// renders. The GL libraries stay loaded for the process, which also makes
// the next renderer start faster.
void PinGlLibraries() {
#if defined(__linux__)
  std::vector<std::string> paths;
  dl_iterate_phdr(
      [](dl_phdr_info* info, size_t, void* out) {
        std::string_view path = info->dlpi_name ? info->dlpi_name : "";
        std::string_view file = path.substr(path.find_last_of('/') + 1);  // npos + 1 is 0
        if (file.starts_with("libEGL") || file.starts_with("libGL") || file.ends_with("_dri.so"))
          static_cast<std::vector<std::string>*>(out)->emplace_back(path);
        return 0;
      },
      &paths);
  // Not while iterating: dlopen takes the loader's lock.
  for (const std::string& path : paths) dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
#endif
}

}  // namespace

std::unique_ptr<Renderer> Renderer::Create(const RendererOptions& options) {
  std::unique_ptr<Renderer> r(new Renderer());
  r->headless_ = options.headless;
  r->designSize_ = options.designSize;
  // Only takes effect when video is not started yet.
  SDL_SetHint(SDL_HINT_WINDOWS_DPI_AWARENESS, "permonitorv2");
  // Started here only when nobody did: SDL's start counts are not atomic,
  // and the music opens audio on another thread.
  if (!SDL_WasInit(SDL_INIT_VIDEO)) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
      Log::Error(std::string("Cannot start video: ") + SDL_GetError());
      return nullptr;
    }
    r->videoStarted_ = true;
  }
  SDL_SetHint(SDL_HINT_RENDER_VSYNC, options.headless ? "0" : "1");
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  Uint32 flags = options.headless ? SDL_WINDOW_HIDDEN : (SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  int w = static_cast<int>(std::lround(options.windowSize.x)), h = static_cast<int>(std::lround(options.windowSize.y));
  r->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
  if (!r->window_) {
    Log::Error(std::string("Cannot create a window: ") + SDL_GetError());
    return nullptr;
  }
  r->renderer_ = MakeRenderer(r->window_, options.headless, r->driver_);
  if (!r->renderer_) {
    Log::Error(std::string("Cannot create a renderer: ") + SDL_GetError());
    return nullptr;
  }
  if (r->driver_ == "software")
    Log::Warn("No GPU renderer; rendering with software (slow)");
  else
    Log::Info("Rendering with " + r->driver_);
  PinGlLibraries();
  SDL_SetRenderDrawBlendMode(r->renderer_, SDL_BLENDMODE_BLEND);
  r->backend_ = std::make_unique<SdlBackend>(r->renderer_);
  const GlFinish softwareFinish = SoftwareRasterizerFinish(r->driver_);
  r->backend_->WaitForRasterizer(softwareFinish, kDrawsPerSoftwareWait);
  // Only the software driver keeps the back buffer through a swap.
  if (!options.headless && softwareFinish) r->partial_ = PartialPresent::ForCurrentContext();
  if (r->partial_) Log::Info("Presenting changed areas only (GLX_MESA_copy_sub_buffer)");
  return r;
}

Renderer::~Renderer() {
  if (captureTarget_) SDL_DestroyTexture(captureTarget_);
  if (frame_) SDL_DestroyTexture(frame_);
  backend_.reset();  // page textures go back before their renderer
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Renderer::ScreenLeft() { backend_->ReleaseUndrawnAtNextFrame(); }

TexturesHeld Renderer::texturesHeld() const { return backend_->texturesHeld(); }

Vec2 Renderer::outputSize() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return {static_cast<float>(w), static_cast<float>(h)};
}

void Renderer::Clear() {
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
}

void Renderer::ChooseTextureSize(const Scene& scene) {
  const Vec2 screen = scene.screenSize();
  backend_->SetHalfSize(designSize_.x > 0 && designSize_.y > 0 && screen.x * 2 <= designSize_.x &&
                        screen.y * 2 <= designSize_.y);
}

void Renderer::DrawInto(Scene& scene) {
  ChooseTextureSize(scene);
  Clear();
  builder_.Build(scene, *backend_, list_);
  backend_->EndFrame();
  backend_->Submit(list_);
}

bool Renderer::PresentIfChanged(Scene& scene, bool force) {
  ChooseTextureSize(scene);
  const std::uint64_t uploads = backend_->uploads();
  builder_.Build(scene, *backend_, list_);
  backend_->EndFrame();
  // A new page may sit at a freed page's address with the same vertices;
  // its upload tells the pictures apart.
  const bool comparable = !force && shownValid_ && uploads == backend_->uploads();
  if (comparable && SameDrawing(list_, shown_)) return false;
  std::optional<ChangedAreas> changes;
  if (comparable && frameValid_) changes = FindChanges(list_, shown_);
  if (partial_) {
    // The back buffer holds the picture shown: Mesa's software driver
    // copies it to the window on a swap and keeps it.
    Redraw(changes);
    if (changes) {
      SDL_RenderFlush(renderer_);
      partial_->Send(changes->rects, changes->count, list_.screenHeight);
    } else {
      SDL_RenderPresent(renderer_);
    }
    frameValid_ = true;
  } else if (!KeepFrame(list_.screenWidth, list_.screenHeight)) {
    Clear();
    backend_->Submit(list_);
    SDL_RenderPresent(renderer_);
  } else {
    // Only what changed is drawn again into the kept frame, which then goes
    // to the window whole: a blinking eye does not redraw the room.
    SDL_SetRenderTarget(renderer_, frame_);
    Redraw(changes);
    SDL_SetRenderTarget(renderer_, nullptr);
    frameValid_ = true;
    SDL_RenderCopy(renderer_, frame_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
  }
  std::swap(list_, shown_);
  shownValid_ = true;
  ++presentedFrames_;
  return true;
}

void Renderer::Redraw(const std::optional<ChangedAreas>& changes) {
  if (!changes) {
    Clear();
    backend_->Submit(list_);
    return;
  }
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  for (int i = 0; i < changes->count; ++i) {
    const SDL_Rect& area = changes->rects[i];
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_RenderFillRect(renderer_, &area);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    backend_->SubmitWithin(list_, area);
  }
}

bool Renderer::KeepFrame(int width, int height) {
  if (frame_ && frameWidth_ == width && frameHeight_ == height) return true;
  if (frame_) SDL_DestroyTexture(frame_);
  frameValid_ = false;
  frameWidth_ = width;
  frameHeight_ = height;
  frame_ = width > 0 && height > 0
               ? SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height)
               : nullptr;
  if (!frame_) return false;
  SDL_SetTextureBlendMode(frame_, SDL_BLENDMODE_NONE);
  SDL_SetTextureScaleMode(frame_, SDL_ScaleModeNearest);
  return true;
}

Pixels Renderer::Shown() {
  Pixels out;
  if (!frameValid_) return out;
  // With partial presents the picture is in the back buffer, the default target.
  if (!partial_ && (!frame_ || SDL_SetRenderTarget(renderer_, frame_) != 0)) return out;
  out.width = shown_.screenWidth;
  out.height = shown_.screenHeight;
  out.rgba.resize(static_cast<std::size_t>(out.width) * out.height * 4);
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, out.rgba.data(), out.width * 4) != 0) out = {};
  if (!partial_) SDL_SetRenderTarget(renderer_, nullptr);
  return out;
}

Pixels Renderer::Capture(Scene& scene) {
  Pixels out;
  int w = static_cast<int>(std::lround(scene.screenSize().x)), h = static_cast<int>(std::lround(scene.screenSize().y));
  if (w <= 0 || h <= 0) return out;
  if (!captureTarget_ || captureWidth_ != w || captureHeight_ != h) {
    if (captureTarget_) SDL_DestroyTexture(captureTarget_);
    captureTarget_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, w, h);
    captureWidth_ = w;
    captureHeight_ = h;
    if (!captureTarget_) {
      Log::Error(std::string("Cannot create a capture target: ") + SDL_GetError());
      return out;
    }
  }
  if (SDL_SetRenderTarget(renderer_, captureTarget_) != 0) {
    Log::Error(std::string("Cannot render to the capture target: ") + SDL_GetError());
    return out;
  }
  DrawInto(scene);
  out.width = w;
  out.height = h;
  out.rgba.resize(static_cast<std::size_t>(w) * h * 4);
  // Read before anything is presented: the back buffer is undefined after.
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, out.rgba.data(), w * 4) != 0) {
    Log::Error(std::string("Cannot read the captured pixels: ") + SDL_GetError());
    out = {};
  }
  SDL_SetRenderTarget(renderer_, nullptr);
  return out;
}

}  // namespace platform
