#pragma once
// Turns the scene into a draw list. Tree order is draw order; inactive
// nodes, disabled graphics, fully faded groups, graphics of no area, whatever
// a mask or the screen edge hides and whatever lies under an opaque
// full-screen image are left out. Canvas-group alpha is multiplied on the way
// down, masks intersect their clip rectangles, and texts are re-rendered
// only when they changed. Each visited node's place in the picture goes to
// the scene's Visibility, with the picture's largest opaque rectangles.
#include <cmath>
#include <cstdint>
#include <memory>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/render/DrawList.h"
#include "platform/render/MeshWriter.h"
#include "platform/scene/Visibility.h"

namespace platform {

class Component;
class FontCache;
class Node;
class RenderBackend;
class Scene;
struct Sprite;
class TexturePage;
namespace ui {
class Graphic;
class Image;
class Text;
}  // namespace ui

class DrawListBuilder {
 public:
  // Refills list; pages are made drawable through backend on first use.
  void Build(Scene& scene, RenderBackend& backend, DrawList& list);

 private:
  enum class Role : std::uint8_t { None, Group, Mask, Scaler, Image, Text, Button };
  // What a component does for drawing, looked up once per component class:
  // a dynamic_cast per component and frame costs more than the rest of the walk.
  Role RoleOf(const Component& component);
  // Screen pixels drawn by a subtree; empty when it drew nothing.
  struct Drawn {
    ScreenBox box{INFINITY, INFINITY, -INFINITY, -INFINITY};
    bool empty() const { return box.x0 > box.x1; }
    void Add(const ScreenBox& b);
  };
  // `tint` greys what a button that does nothing holds, so it looks it.
  Drawn Visit(Node& node, float alpha, float canvasScale, const ClipRect& clip, Color tint);
  void AddImage(ui::Image& image, float alpha, const ClipRect& clip, Color tint);
  // Remembers the graphic just written as the last full-screen cover when it is one.
  void NoteScreenCover(const Sprite& sprite, const MeshWriter& writer, const ClipRect& clip);
  // Writes the image's mesh through toWorld; false when nothing was written.
  bool WriteImage(ui::Image& image, const Affine& toWorld, MeshWriter& writer);
  // A canvas narrower or shorter than the screen: its first picture over the
  // whole canvas is also drawn beneath, enlarged evenly about the screen's
  // centre until it covers the screen, and laid beside itself mirrored
  // (MirroredBackdrop.h), so the sides show the background without a seam.
  void NoteBackdrop(const Node& canvas);
  // Tells Visibility about the image's largest quad (inside the clip) when
  // it is opaque and large enough to hide what lies under it.
  void NoteCover(const ui::Image& image, const MeshWriter& writer, const ClipRect& clip);
  void AddText(ui::Text& text, float alpha, float canvasScale, const ClipRect& clip, Color tint);
  bool Drawable(const std::shared_ptr<TexturePage>& page);
  // Re-renders the text's picture when it is missing or out of date.
  bool RefreshText(ui::Text& text, int pixelSize, int wrapWidth);
  // Whether the graphic just written is a quad of opaque colour over the
  // whole screen (its sprite's pixels are asked about only then).
  bool CoversScreen(const MeshWriter& writer, const ClipRect& clip) const;
  // Drops everything drawn before the last full-screen cover.
  void DropCovered();

  // Only valid during Build.
  RenderBackend* backend_ = nullptr;
  FontCache* fonts_ = nullptr;
  DrawList* list_ = nullptr;
  Visibility* visibility_ = nullptr;
  float screenHeight_ = 0;
  const TexturePage* lastPage_ = nullptr;
  bool lastPageDrawable_ = false;
  int screenWidth_ = 0;
  // Where the last full-screen cover starts; batch -1 when there is none.
  int coverBatch_ = -1, coverVertex_ = 0, coverIndex_ = 0;
  // The canvas still waiting for its backdrop, and how much it is enlarged.
  const Node* backdropCanvas_ = nullptr;
  float backdropZoom_ = 1;
  std::vector<std::pair<const std::type_info*, Role>> roles_;
};

}  // namespace platform
