/*
 * Walks the scene tree once per frame and writes what shows into a DrawList, while telling the
 * scene's Visibility where nodes landed and which opaque boxes may hide them. Build sets up the
 * shared state, Visit carries alpha, clip, scale and tint down the tree and drawn boxes back up,
 * and images and texts are written as meshes as they are met. While writing, the builder remembers
 * the latest opaque graphic over the whole screen, and DropCovered cuts away what precedes it
 * after the walk. Page answers are kept for one build, component roles across builds.
 */
#include "platform/render/DrawListBuilder.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Sprite.h"
#include "platform/render/MirroredBackdrop.h"
#include "platform/render/ImageMesh.h"
#include "platform/render/RenderBackend.h"
#include "platform/scene/CanvasGroup.h"
#include "platform/scene/Scene.h"
#include "platform/text/FontCache.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace platform {

namespace {

// A button that does nothing: darker and a little see-through.
constexpr Color kDisabledTint{0.6f, 0.6f, 0.6f, 0.75f};

// Rounds to the nearest byte: an alpha of 0.5 gives 127.5 + 0.5, so 128. An alpha under about
// 0.002 becomes 0, which AddImage and AddText treat as nothing to draw.
SDL_Color ToSdl(Color c, float alpha) {
  auto byte = [](float v) { return static_cast<Uint8>(Clamp01(v) * 255 + 0.5f); };
  return {byte(c.r), byte(c.g), byte(c.b), byte(c.a * alpha)};
}

// The screen pixels of a node's rectangle, as an axis-aligned box (rotated
// masks clip to their bounds), y down.
SDL_Rect ScreenBounds(const Node& node, float screenHeight) {
  Vec2 corners[4];
  node.rect().WorldCorners(corners);
  float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
  for (const Vec2& p : corners) {
    x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
  }
  // Rounds outward so that a partly touched pixel stays inside, and flips y. On a screen 720 high,
  // world y from 100.5 to 200.2 gives top 519 and bottom 620, a height of 101.
  int left = static_cast<int>(std::floor(x0)), right = static_cast<int>(std::ceil(x1));
  int top = static_cast<int>(std::floor(screenHeight - y1)), bottom = static_cast<int>(std::ceil(screenHeight - y0));
  return {left, top, right - left, bottom - top};
}

ScreenBox BoxOf(const SDL_Rect& r) {
  return {float(r.x), float(r.y), float(r.x + r.w), float(r.y + r.h)};
}

// Smaller opaque quads hide too little to be worth a look at their pixels.
constexpr float kMinCoverArea = 64 * 64;

// Relies on Text::Align counting row by row in threes and on FontCache's enum using the same
// column order. Value 5 is column 2 of row 1. Reordering either enum breaks this cast.
FontCache::HorizontalAlign HorizontalOf(ui::Text::Align align) {
  return static_cast<FontCache::HorizontalAlign>(static_cast<int>(align) % 3);
}

}  // namespace

void DrawListBuilder::Build(Scene& scene, RenderBackend& backend, DrawList& list) {
  backend_ = &backend;
  fonts_ = scene.fonts();
  list_ = &list;
  visibility_ = &scene.visibility();
  screenHeight_ = scene.screenSize().y;
  // Cleared for each build, because the remembered answer belongs to one back end and one moment.
  lastPage_ = nullptr;
  lastPageDrawable_ = false;
  list.Clear();
  Vec2 screen = scene.screenSize();
  // The clip starts switched off but already holds the screen rectangle, so the first mask is
  // intersected with the screen as well. Sizes round up to take in a fractional last pixel.
  ClipRect whole{false, {0, 0, static_cast<int>(std::ceil(screen.x)), static_cast<int>(std::ceil(screen.y))}};
  list.screenWidth = screenWidth_ = whole.rect.w;
  list.screenHeight = whole.rect.h;
  coverBatch_ = -1;
  // Must come before Visit, which adds marks and covers to this picture. Those use vertex numbers
  // from before DropCovered; only the list's own covers are renumbered there.
  visibility_->BeginPicture(screen.x, screen.y);
  Visit(scene.root(), 1, 1, whole, Color::White());
  DropCovered();
  backend_ = nullptr;
  list_ = nullptr;
  visibility_ = nullptr;
}

namespace {

// Whether a picture's rectangle spans the whole canvas, to the pixel.
bool CoversCanvas(const RectTransform& picture, const RectTransform& canvas) {
  // Corners 0 and 2 are opposite, so two matching corners are enough for rectangles that are
  // turned alike.
  Vec2 p[4], c[4];
  picture.WorldCorners(p);
  canvas.WorldCorners(c);
  return std::abs(p[0].x - c[0].x) < 1 && std::abs(p[0].y - c[0].y) < 1 && std::abs(p[2].x - c[2].x) < 1 &&
         std::abs(p[2].y - c[2].y) < 1;
}

}  // namespace

DrawListBuilder::Role DrawListBuilder::RoleOf(const Component& component) {
  // typeid gives the object's dynamic class, so a derived class gets its own entry. Classes
  // without a role are stored as None too, which spares them the casts next time. In the chain
  // below the first match wins.
  const std::type_info* type = &typeid(component);
  for (const auto& [known, role] : roles_)
    if (known == type) return role;
  Role role = Role::None;
  if (dynamic_cast<const CanvasGroup*>(&component)) role = Role::Group;
  else if (dynamic_cast<const RectMask*>(&component)) role = Role::Mask;
  else if (dynamic_cast<const ui::CanvasScaler*>(&component)) role = Role::Scaler;
  else if (dynamic_cast<const ui::Image*>(&component)) role = Role::Image;
  else if (dynamic_cast<const ui::Text*>(&component)) role = Role::Text;
  else if (dynamic_cast<const ui::Button*>(&component)) role = Role::Button;
  roles_.emplace_back(type, role);
  return role;
}

// The box starts inverted at infinity, so the first Add simply becomes the box. A single point
// gives a box of no size that still does not count as empty.
void DrawListBuilder::Drawn::Add(const ScreenBox& b) {
  box.x0 = std::min(box.x0, b.x0), box.y0 = std::min(box.y0, b.y0);
  box.x1 = std::max(box.x1, b.x1), box.y1 = std::max(box.y1, b.y1);
}

DrawListBuilder::Drawn DrawListBuilder::Visit(Node& node, float alpha, float canvasScale, const ClipRect& clip, Color tint) {
  Drawn drawn;
  if (!node.activeSelf()) return drawn;
  // Taken before this node's own group changes alpha: it tells a fade inherited from above apart
  // from one that starts here.
  const bool fadedAbove = alpha <= 0;
  bool ignoresAbove = false;
  // Groups, masks and scalers first: they govern this node's own graphics too.
  ClipRect inner = clip;
  bool drawsItself = false;
  for (const auto& component : node.components()) {
    if (!component->enabled()) continue;
    switch (RoleOf(*component)) {
      case Role::Group: {
        auto& group = static_cast<const CanvasGroup&>(*component);
        // Groups of 0.5 inside 0.5 give 0.25; one that ignores its parents restarts at its own
        // 0.5, even under a parent at 0.
        alpha = group.ignoreParentGroups ? group.alpha : alpha * group.alpha;
        ignoresAbove = ignoresAbove || group.ignoreParentGroups;
        break;
      }
      case Role::Mask: {
        SDL_Rect bounds = ScreenBounds(node, screenHeight_);
        SDL_Rect both;
        // An empty intersection ends the whole subtree here, before its graphics, its children and
        // its Mark. The empty result adds nothing to the parent's box.
        if (!SDL_IntersectRect(&bounds, &inner.rect, &both)) return drawn;
        inner = {true, both};
        break;
      }
      case Role::Scaler:
        canvasScale = node.rect().localScale().y;
        NoteBackdrop(node);
        break;
      case Role::Image:
      case Role::Text: drawsItself = true; break;
      // The tint is a by-value parameter, so it reaches this node's graphics and its descendants
      // but not its siblings.
      case Role::Button:
        // Its own flag only: a window's group is not interactable while it opens.
        if (!static_cast<const ui::Button&>(*component).interactable) tint = kDisabledTint;
        break;
      case Role::None: break;
    }
  }
  // A faded-out subtree is still walked: a group below may ignore its parents.
  if (drawsItself && alpha > 0) {
    const std::size_t first = list_->vertices.size();
    for (const auto& component : node.components()) {
      if (!component->enabled()) continue;
      Role role = RoleOf(*component);
      if (role == Role::Image)
        AddImage(static_cast<ui::Image&>(*component), alpha, inner, tint);
      else if (role == Role::Text)
        AddText(static_cast<ui::Text&>(*component), alpha, canvasScale, inner, tint);
    }
    // Measures the vertices as they were written, which takes in vertex effects and any enlarged
    // or mirrored backdrop that AddImage added.
    for (std::size_t i = first; i < list_->vertices.size(); ++i) {
      const Vec2 p = list_->vertices[i].position;
      drawn.Add({p.x, p.y, p.x, p.y});
    }
  }
  for (std::size_t i = 0; i < node.childCount(); ++i) {
    const Drawn child = Visit(*node.child(i), alpha, canvasScale, inner, tint);
    if (!child.empty()) drawn.Add(child.box);
  }
  // Marked after the children, so the vertex number is the end of the whole subtree and a cover
  // starting there or later was drawn over it. A node that drew nothing reports its own rectangle.
  // The last flag needs a fade from above, no group here that ignores it, and nothing drawn below.
  visibility_->Mark(node, static_cast<std::uint32_t>(list_->vertices.size()),
                    drawn.empty() ? BoxOf(ScreenBounds(node, screenHeight_)) : drawn.box,
                    fadedAbove && !ignoresAbove && drawn.empty());
  return drawn;
}

bool DrawListBuilder::Drawable(const std::shared_ptr<TexturePage>& page) {
  // Neighbouring quads mostly share a page; ask the back end once per run.
  if (page.get() != lastPage_) {
    lastPage_ = page.get();
    lastPageDrawable_ = backend_->Prepare(page);
  }
  return lastPageDrawable_;
}

void DrawListBuilder::AddImage(ui::Image& image, float alpha, const ClipRect& clip, Color tint) {
  const Sprite& sprite = image.sprite();
  SDL_Color color = ToSdl(image.color() * tint, alpha);
  // Tested before Drawable, so an invisible image does not make the back end prepare its page.
  if (color.a == 0) return;
  if (sprite.valid() && !Drawable(sprite.page)) return;
  const RectTransform& rt = image.node().rect();
  const bool backdrop = backdropCanvas_ && CoversCanvas(rt, backdropCanvas_->rect());
  if (backdrop) {
    // One picture per canvas takes this role. Images that returned above leave the canvas waiting
    // for the next candidate.
    backdropCanvas_ = nullptr;
    const Vec2 centre{screenWidth_ / 2.f, screenHeight_ / 2};
    // Applied right to left: move the centre to the origin, scale, move back. On a 1920 wide
    // screen with zoom 1.2, a left edge at 160 goes to 960 - 1.2 * 800 = 0.
    const Affine zoom = Affine::Translate(centre) * Affine::TRS({}, 0, {backdropZoom_, backdropZoom_}) *
                        Affine::Translate(-centre);
    // This writer hides the bool of the same name inside the block only; the test after the
    // picture reads the bool. The enlarged copy is written first so that it lies under the
    // picture.
    MeshWriter backdrop(*list_);
    backdrop.Begin(sprite.page.get(), clip, color);
    if (WriteImage(image, zoom * rt.localToWorld(), backdrop)) NoteScreenCover(sprite, backdrop, clip);
  }
  MeshWriter writer(*list_);
  writer.Begin(sprite.page.get(), clip, color);
  if (!WriteImage(image, rt.localToWorld(), writer)) return;
  NoteScreenCover(sprite, writer, clip);
  if (color.a == 255) NoteCover(image, writer, clip);
  if (backdrop)
    WriteMirroredBackdrop(*list_, writer.firstVertex(), sprite.page.get(), clip, color, float(screenWidth_),
                          screenHeight_);
}

void DrawListBuilder::NoteScreenCover(const Sprite& sprite, const MeshWriter& writer, const ClipRect& clip) {
  // The geometry test runs first because it is cheap. A later cover overwrites an earlier one, so
  // the last one found decides how much can be dropped.
  if (!CoversScreen(writer, clip) || (sprite.valid() && !sprite.page->Opaque(sprite.rect))) return;
  coverBatch_ = static_cast<int>(list_->batches.size()) - 1;
  coverVertex_ = writer.firstVertex();
  coverIndex_ = writer.firstIndex();
}

bool DrawListBuilder::WriteImage(ui::Image& image, const Affine& toWorld, MeshWriter& writer) {
  const RectTransform& rt = image.node().rect();
  BuildImageMesh(image, rt.rect(), rt.pivot(), writer);
  // The effect must run before End: it works in the rectangle's own units, and End then takes the
  // vertices to screen pixels.
  if (auto* effect = image.vertexEffect()) effect->ModifyVertices(writer.vertices(), rt.rect());
  return writer.End(toWorld, screenHeight_, false);
}

void DrawListBuilder::NoteBackdrop(const Node& canvas) {
  // Cleared first, so a canvas that needs no backdrop also cancels one still waiting from an
  // earlier canvas.
  backdropCanvas_ = nullptr;
  Vec2 corners[4];
  canvas.rect().WorldCorners(corners);
  const float width = corners[2].x - corners[0].x, height = corners[2].y - corners[0].y;
  if (width <= 0 || height <= 0) return;
  // The larger ratio covers both directions. A 1600x900 canvas on a 1920x900 screen gives max(1.2,
  // 1) = 1.2; a canvas that already fills the screen stays under the threshold below.
  const float zoom = std::max(float(screenWidth_) / width, screenHeight_ / height);
  if (zoom < 1.001f) return;
  backdropCanvas_ = &canvas;
  backdropZoom_ = zoom;
}

void DrawListBuilder::NoteCover(const ui::Image& image, const MeshWriter& writer, const ClipRect& clip) {
  // Windows and panels are sliced or plain colour; asking about the pixels
  // of every picture would decode its page again.
  if (image.sprite().valid() && image.type() != ui::Image::Type::Sliced) return;
  const auto& vertices = list_->vertices;
  const int first = writer.firstVertex(), count = static_cast<int>(vertices.size()) - first;
  if (count % 4 != 0) return;
  int best = -1;
  ScreenBox bestBox;
  // One less than the minimum, so that the strict comparison still accepts a 64x64 quad: 4096 >
  // 4095.
  float bestArea = kMinCoverArea - 1;
  for (int q = first; q < first + count; q += 4) {
    // Quads are written corner by corner round the rectangle.
    const Vec2 a = vertices[q].position, b = vertices[q + 1].position, c = vertices[q + 2].position,
               d = vertices[q + 3].position;
    const bool upright = a.x == b.x && b.y == c.y && c.x == d.x && d.y == a.y;
    if (!upright) continue;
    ScreenBox box{std::min(a.x, c.x), std::min(a.y, c.y), std::max(a.x, c.x), std::max(a.y, c.y)};
    // Only the part inside the clip can hide anything, so quads compete by their clipped area.
    if (clip.on) {
      box.x0 = std::max(box.x0, float(clip.rect.x)), box.y0 = std::max(box.y0, float(clip.rect.y));
      box.x1 = std::min(box.x1, float(clip.rect.x + clip.rect.w)), box.y1 = std::min(box.y1, float(clip.rect.y + clip.rect.h));
      if (box.x1 <= box.x0 || box.y1 <= box.y0) continue;
    }
    const float area = (box.x1 - box.x0) * (box.y1 - box.y0);
    if (area > bestArea) best = q, bestBox = box, bestArea = area;
  }
  if (best < 0) return;
  // The image's colour was opaque, but a vertex effect may have changed single corners. When the
  // largest quad fails here or below, no smaller one is tried.
  for (int i = best; i < best + 4; ++i)
    if (vertices[i].color.a != 255) return;
  const Sprite& sprite = image.sprite();
  if (sprite.valid()) {
    // The pixels the quad samples, whole ones only.
    const float pw = float(sprite.page->width()), ph = float(sprite.page->height());
    // Corners 1 and 3 are opposite, so they span the quad's texture area. On a page 256 wide, u
    // from 0.1 to 0.5 is 25.6 to 128, so columns 26 to 127 are checked. This is the whole quad,
    // even where the clip cuts it.
    const Vec2 uv0 = vertices[best + 1].uv, uv1 = vertices[best + 3].uv;
    const int x0 = int(std::ceil(std::min(uv0.x, uv1.x) * pw)), x1 = int(std::floor(std::max(uv0.x, uv1.x) * pw));
    const int y0 = int(std::ceil(std::min(uv0.y, uv1.y) * ph)), y1 = int(std::floor(std::max(uv0.y, uv1.y) * ph));
    if (x1 <= x0 || y1 <= y0 || !sprite.page->Opaque({x0, y0, x1 - x0, y1 - y0})) return;
  }
  visibility_->AddCover(bestBox, static_cast<std::uint32_t>(best));
  list_->AddCover(bestBox, best);
}

bool DrawListBuilder::CoversScreen(const MeshWriter& writer, const ClipRect& clip) const {
  const SDL_Rect& c = clip.rect;
  if (clip.on && (c.x > 0 || c.y > 0 || c.x + c.w < screenWidth_ || c.y + c.h < screenHeight_)) return false;
  const int first = writer.firstVertex();
  // Only a single quad qualifies; a sliced image of several pieces is left to NoteCover.
  if (static_cast<int>(list_->vertices.size()) - first != 4) return false;
  float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
  for (int i = first; i < first + 4; ++i) {
    const Vertex& v = list_->vertices[i];
    if (v.color.a != 255) return false;
    x0 = std::min(x0, v.position.x), x1 = std::max(x1, v.position.x);
    y0 = std::min(y0, v.position.y), y1 = std::max(y1, v.position.y);
  }
  // Axis-aligned: every corner sits on the box's edges in both directions.
  for (int i = first; i < first + 4; ++i) {
    Vec2 p = list_->vertices[i].position;
    if ((p.x != x0 && p.x != x1) || (p.y != y0 && p.y != y1)) return false;
  }
  return x0 <= 0 && y0 <= 0 && x1 >= screenWidth_ && y1 >= screenHeight_;
}

void DrawListBuilder::DropCovered() {
  if (coverBatch_ < 0 || coverVertex_ == 0) return;  // nothing under the cover
  DrawList& list = *list_;
  DrawBatch& kept = list.batches[coverBatch_];
  // The cover may share its batch with what came before it; its indices
  // count from the batch's first vertex, so they move with the batch start.
  const int rebase = coverVertex_ - kept.firstVertex;
  for (int i = coverIndex_; i < kept.firstIndex + kept.indexCount; ++i) list.indices[i] -= rebase;
  kept.vertexCount -= rebase;
  kept.indexCount -= coverIndex_ - kept.firstIndex;
  kept.firstVertex = coverVertex_;
  kept.firstIndex = coverIndex_;
  list.batches.erase(list.batches.begin(), list.batches.begin() + coverBatch_);
  list.vertices.erase(list.vertices.begin(), list.vertices.begin() + coverVertex_);
  list.indices.erase(list.indices.begin(), list.indices.begin() + coverIndex_);
  for (DrawBatch& batch : list.batches) {
    batch.firstVertex -= coverVertex_;
    batch.firstIndex -= coverIndex_;
  }
  // Covers under the full-screen one hid only what went with them.
  int covers = 0;
  // Compacts in place: the write position never passes the read position.
  for (int i = 0; i < list.coverCount; ++i)
    if (list.covers[i].firstVertex >= coverVertex_)
      list.covers[covers++] = {list.covers[i].box, list.covers[i].firstVertex - coverVertex_};
  list.coverCount = covers;
}

bool DrawListBuilder::RefreshText(ui::Text& text, int pixelSize, int wrapWidth) {
  auto& r = text.rendered();
  int align = static_cast<int>(HorizontalOf(text.alignment()));
  // The page's loader gives its pixels away once, so a page that had a texture and lost it cannot
  // refill one and must be rendered anew.
  bool lostTexture = r.page && r.uploaded && !r.page->texture();
  if (r.page && !lostTexture && r.revision == text.revision() && r.pixelSize == pixelSize &&
      r.wrapWidth == wrapWidth && r.horizontalAlign == align)
    return !r.page->failed();
  r.page.reset();
  lastPage_ = nullptr;  // the next page may reuse the freed one's address
  r.revision = text.revision();
  r.pixelSize = pixelSize;
  r.wrapWidth = wrapWidth;
  r.horizontalAlign = align;
  r.uploaded = false;
  auto pixels = std::make_shared<Pixels>();
  if (!fonts_->Render(text.text(), pixelSize, wrapWidth, HorizontalOf(text.alignment()), *pixels)) {
    // Remembered as failed so a bad text is not rendered again every frame.
    r.page = std::make_shared<TexturePage>("text", 0, 0, nullptr);
    r.page->SetFailed();
    return false;
  }
  // Read now, because the loader below moves the pixels out when it runs.
  int w = pixels->width, h = pixels->height;
  // The pixels go to the texture once; a later renderer re-renders.
  r.page = std::make_shared<TexturePage>("text", w, h, [pixels](Pixels& out) {
    out = std::move(*pixels);
    return !out.rgba.empty();
  });
  r.page->SetAtScreenResolution();
  return true;
}

void DrawListBuilder::AddText(ui::Text& text, float alpha, float canvasScale, const ClipRect& clip, Color tint) {
  // The scale divides the picture's size further down, so zero must stop here.
  if (!fonts_ || text.text().empty() || canvasScale <= 0) return;
  SDL_Color color = ToSdl(text.color() * tint, alpha);
  if (color.a == 0) return;
  const RectTransform& rt = text.node().rect();
  Rect rect = rt.rect();
  // Rendered at screen size so the glyphs stay sharp: size 24 at scale 1.5 is rendered at 36
  // pixels. A wrap width of 0 stands for no wrapping.
  int pixelSize = std::max(1, static_cast<int>(std::lround(text.shownFontSize() * canvasScale)));
  int wrapWidth = text.wrap() ? std::max(1, static_cast<int>(std::lround(rect.w * canvasScale))) : 0;
  if (!RefreshText(text, pixelSize, wrapWidth)) return;
  auto& rendered = text.rendered();
  if (!Drawable(rendered.page)) return;
  // Stays true once a texture has been seen, which lets RefreshText notice its loss later.
  rendered.uploaded = rendered.uploaded || rendered.page->texture();

  // Back from pixels to canvas units: a picture 300 pixels wide at scale 1.5 takes 200 units.
  Vec2 size{rendered.page->width() / canvasScale, rendered.page->height() / canvasScale};
  int column = static_cast<int>(text.alignment()) % 3, row = static_cast<int>(text.alignment()) / 3;
  // Column 0, 1 or 2 takes none, half or all of the spare width: 200 units in a 400 wide rect
  // start at 0, 100 or 200. Rows do the same downward from the top. Text larger than its rect has
  // negative spare room, so centred text sticks out equally on both sides.
  float x = rect.x + (rect.w - size.x) * 0.5f * column;
  float top = rect.y + rect.h - (rect.h - size.y) * 0.5f * row;
  MeshWriter writer(*list_);
  writer.Begin(rendered.page.get(), clip, color);
  writer.Quad({x, top - size.y, size.x, size.y}, {});
  if (auto* effect = text.vertexEffect()) effect->ModifyVertices(writer.vertices(), rect);
  writer.End(rt.localToWorld(), screenHeight_, true);
}

}  // namespace platform
