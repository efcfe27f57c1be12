#include "platform/render/SdlBackend.h"

#include <SDL.h>
#include <malloc.h>

#include <algorithm>
#include <utility>

#include "platform/core/Log.h"
#include "platform/render/DrawList.h"
#include "platform/render/HalfSize.h"

namespace platform {

SdlBackend::~SdlBackend() { ReleaseAll(); }

void SdlBackend::ReleaseAll() {
  for (auto& weak : uploaded_)
    if (auto page = weak.lock()) page->ReleaseTexture();
  uploaded_.clear();
}

bool SdlBackend::Prepare(const std::shared_ptr<TexturePage>& page) {
  // Asked for while building counts as drawn, even when an opaque cover
  // then hides it: the screen behind a window comes back without uploads.
  page->MarkDrawn(frame_);
  if (page->texture()) return true;
  if (page->failed()) return false;
  Pixels pixels;
  bool decoded = page->Decode(pixels);
  if (!decoded || pixels.width != page->width() || pixels.height != page->height() ||
      pixels.rgba.size() != static_cast<std::size_t>(pixels.width) * pixels.height * 4 || pixels.width <= 0) {
    page->SetFailed();
    Log::Error("Cannot decode texture page " + page->name());
    return false;
  }
  if (halfSize_ && !page->atScreenResolution()) pixels = HalfSize(pixels);
  SDL_Texture* texture =
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, pixels.width, pixels.height);
  if (!texture || SDL_UpdateTexture(texture, nullptr, pixels.rgba.data(), pixels.width * 4) != 0) {
    if (texture) SDL_DestroyTexture(texture);
    page->SetFailed();
    Log::Error("Cannot upload texture page " + page->name() + ": " + SDL_GetError());
    return false;
  }
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  page->SetTexture(texture);
  ++uploads_;
  uploaded_.push_back(page);
  return true;
}

TexturesHeld SdlBackend::texturesHeld() const {
  auto tiled = [](int side) { return std::size_t(side + 63) / 64 * 64; };
  TexturesHeld held;
  for (const auto& weak : uploaded_) {
    std::shared_ptr<TexturePage> page = weak.lock();
    int w = 0, h = 0;
    if (!page || !page->texture() || SDL_QueryTexture(page->texture(), nullptr, nullptr, &w, &h) != 0) continue;
    ++held.count;
    held.bytes += std::size_t(w) * h * 4;
    held.tiledBytes += tiled(w) * tiled(h) * 4;
  }
  return held;
}

void SdlBackend::SetHalfSize(bool half) {
  if (half == halfSize_) return;
  halfSize_ = half;
  ReleaseAll();
}

void SdlBackend::WaitForRasterizer(void (*finish)(), int draws) {
  finish_ = draws > 0 ? finish : nullptr;
  finishEvery_ = draws;
}

void SdlBackend::EndFrame() {
  ++frame_;
  const bool now = std::exchange(releaseUndrawn_, false);
  if (!now && frame_ % kIdleFrames != 0) return;
  // Pages drawn in the frame just built were marked with the count before it.
  const std::uint64_t idle = now ? 1 : kIdleFrames;
  // Dead pages (texts come and go) leave the list too.
  bool released = false;
  std::erase_if(uploaded_, [this, idle, &released](const std::weak_ptr<TexturePage>& weak) {
    std::shared_ptr<TexturePage> page = weak.lock();
    if (!page || !page->texture()) return true;
    if (frame_ - page->lastDrawn() <= idle) return false;
    page->ReleaseTexture();
    released = true;
    return true;
  });
  // The driver's texture memory goes back to the allocator, which keeps
  // freed blocks of this size unless asked to return them.
#ifdef __GLIBC__
  if (released) malloc_trim(0);
#endif
}

namespace {

// The screen box of the batch's vertices.
ScreenBox BoxOf(const DrawList& list, const DrawBatch& batch) {
  ScreenBox box{1e30f, 1e30f, -1e30f, -1e30f};
  const Vertex* v = list.vertices.data() + batch.firstVertex;
  for (int i = 0; i < batch.vertexCount; ++i) {
    box.x0 = std::min(box.x0, v[i].position.x), box.y0 = std::min(box.y0, v[i].position.y);
    box.x1 = std::max(box.x1, v[i].position.x), box.y1 = std::max(box.y1, v[i].position.y);
  }
  return box;
}

// Whether every vertex lies off one side of the rectangle, so none of the
// batch's triangles reach into it.
bool Misses(const ScreenBox& box, const SDL_Rect& r) {
  return box.x1 < float(r.x) || box.y1 < float(r.y) || box.x0 > float(r.x + r.w) || box.y0 > float(r.y + r.h);
}

}  // namespace

void SdlBackend::Submit(const DrawList& list) { Draw(list, nullptr); }

void SdlBackend::SubmitWithin(const DrawList& list, const SDL_Rect& area) { Draw(list, &area); }

void SdlBackend::Draw(const DrawList& list, const SDL_Rect* area) {
  int sent = 0;
  bool clipped = false;
  SDL_Rect clip{};
  for (const DrawBatch& batch : list.batches) {
    if (batch.vertexCount == 0) continue;
    const ScreenBox box = BoxOf(list, batch);
    // Hidden under an opaque picture drawn later.
    if (list.Covered(box, batch.firstVertex + batch.vertexCount)) continue;
    SDL_Rect wanted = batch.clip;
    if (area) {
      if (!batch.clipped)
        wanted = *area;
      else if (!SDL_IntersectRect(&batch.clip, area, &wanted))
        continue;  // its clip misses the area
      if (Misses(box, wanted)) continue;
    }
    const bool wantClip = batch.clipped || area != nullptr;
    if (wantClip != clipped || (clipped && !SDL_RectEquals(&wanted, &clip))) {
      clipped = wantClip;
      clip = wanted;
      SDL_RenderSetClipRect(renderer_, clipped ? &clip : nullptr);
    }
    const Vertex* v = list.vertices.data() + batch.firstVertex;
    SDL_Texture* texture = batch.page ? batch.page->texture() : nullptr;
    SDL_RenderGeometryRaw(renderer_, texture, &v->position.x, sizeof(Vertex), &v->color, sizeof(Vertex),
                          texture ? &v->uv.x : nullptr, sizeof(Vertex), batch.vertexCount,
                          list.indices.data() + batch.firstIndex, batch.indexCount, sizeof(int));
    if (finish_ && ++sent % finishEvery_ == 0) {
      SDL_RenderFlush(renderer_);
      finish_();
    }
  }
  if (clipped) SDL_RenderSetClipRect(renderer_, nullptr);
}

}  // namespace platform
