/*
 * Lays out contact sheets as scene trees, has the renderer capture them and saves the pixels as
 * PNG. WriteGrid cuts groups into rows and rows into pages, with FitLayer centring each picture's
 * visible part in its cell; WriteDolls stacks whole canvases at one shared scale. A picture that
 * isn't found is noted in ctx.missing and the sheet goes on, while a failed capture or PNG write
 * makes the result empty.
 */
#include "contactsheet/Sheets.h"

#include <algorithm>
#include <cmath>
#include <iostream>

#include "contactsheet/Pictures.h"
#include "platform/render/Png.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace contactsheet {

namespace {

using platform::Color;
using platform::Node;
using platform::Sprite;
using platform::Vec2;

// Kept under the largest texture a small GL driver is sure to allow.
constexpr float kMaxSide = 2048;
constexpr float kMargin = 16;
constexpr float kTitle = 40;
constexpr float kGroupColumn = 130;
constexpr float kCell = 120;
constexpr float kCellPad = 6;
constexpr float kLabel = 20;
constexpr float kGap = 8;

const Color kPage{0.20f, 0.19f, 0.24f, 1};
const Color kCellBack{0.86f, 0.88f, 0.93f, 1};
const Color kMissing{0.85f, 0.20f, 0.25f, 1};
const Color kInk{0.12f, 0.10f, 0.16f, 1};
const Color kPaper{0.96f, 0.95f, 0.98f, 1};

// A child placed by its top-left corner in the parent's top-left space, y down.
Node* Box(Node& parent, const char* name, float x, float y, float w, float h) {
  Node* n = parent.AddChild(name);
  // Anchor and pivot are both the top-left corner, which has y = 1 because the rect's axis points
  // up; hence the negated y below.
  n->rect().SetAnchors({0, 1}, {0, 1});
  n->rect().SetPivot({0, 1});
  n->rect().SetSizeDelta({w, h});
  n->rect().SetAnchoredPosition({x, -y});
  return n;
}

void Fill(Node& node, Color color) { node.Add<platform::ui::Image>().SetColor(color); }

void Label(Node& parent, const std::string& text, float x, float y, float w, float h, int size, Color color,
           platform::ui::Text::Align align) {
  auto& t = Box(parent, "Label", x, y, w, h)->Add<platform::ui::Text>();
  t.SetText(text);
  t.SetFontSize(size);
  t.SetColor(color);
  t.SetAlignment(align);
  t.SetWrap(true);
}

// The full canvas size before trimming, or the stored rectangle's size when either original
// dimension isn't positive.
Vec2 OriginalSize(const Sprite& s) {
  if (s.originalSize.x > 0 && s.originalSize.y > 0) return s.originalSize;
  return {static_cast<float>(s.rect.w), static_cast<float>(s.rect.h)};
}

void Picture(Node& parent, const Sprite& sprite, Color tint, float x, float y, float scale) {
  // The size is left at 0 because SetNativeSize takes it from the sprite, which must be set first.
  // Scaling works about the top-left pivot from Box, so (x, y) stays the picture's corner.
  Node* n = Box(parent, "Picture", x, y, 0, 0);
  auto& image = n->Add<platform::ui::Image>();
  image.SetSprite(sprite);
  image.SetColor(tint);
  image.SetNativeSize();
  n->rect().SetLocalScale(Vec2{scale, scale});
}

bool Write(SheetContext& ctx, platform::Scene& scene, const std::string& path) {
  platform::Pixels pixels = ctx.renderer.Capture(scene);
  if (pixels.rgba.empty() || !platform::WritePng(path, pixels)) {
    std::cerr << "contact_sheet: could not write " << path << '\n';
    return false;
  }
  std::cout << "wrote " << path << " (" << pixels.width << "x" << pixels.height << ")\n";
  return true;
}

// Fits the visible (trimmed) part of a layer into the cell's square; the
// overlay shares the main picture's canvas, so it gets the same placement.
void FitLayer(SheetContext& ctx, Node& cell, const Layer& layer, const std::string& where) {
  Sprite main = ctx.pictures.Find(layer.picture);
  if (!main.valid()) {
    // Recolours the background Image already on the cell, so the caller must Fill the node before
    // calling FitLayer.
    cell.Get<platform::ui::Image>()->SetColor(kMissing);
    Label(cell, "missing", 0, 0, kCell, kCell, 16, Color::White(), platform::ui::Text::Align::MiddleCenter);
    ctx.missing.push_back(layer.picture + " (" + where + ")");
    return;
  }
  const float inner = kCell - 2 * kCellPad;
  // At least 1, so an empty rectangle can't divide by zero below.
  const float w = std::max(1, main.rect.w), h = std::max(1, main.rect.h);
  // The cap of 1 keeps small pictures at their own size. A 216 x 54 picture in the 108 px inner
  // square gets min(1, 0.5, 2) = 0.5.
  const float scale = std::min({1.f, inner / w, inner / h});
  // Places the canvas corner, often outside the cell, so that the visible part is centred. With
  // width 216, trim offset 300 and scale 0.5, x = 60 - (300 + 108) * 0.5 = -144, and the visible
  // part starts at -144 + 150 = 6, which is kCellPad.
  const float x = kCell / 2 - (main.trimOffset.x + w / 2) * scale;
  const float y = kCell / 2 - (main.trimOffset.y + h / 2) * scale;
  Picture(cell, main, layer.tint, x, y, scale);
  if (layer.overlay.empty()) return;
  Sprite overlay = ctx.pictures.Find(layer.overlay);
  if (!overlay.valid()) {
    ctx.missing.push_back(layer.overlay + " (" + where + " overlay)");
    return;
  }
  Picture(cell, overlay, layer.overlayTint, x, y, scale);
}

// One line of a group's cells, starting at index `first`. It points into the caller's groups,
// which must stay in place while the rows are used.
struct Row {
  const Group* group;
  std::size_t first, count;
};

}  // namespace

std::vector<std::string> WriteGrid(SheetContext& ctx, const std::string& base, const std::string& title,
                                   const std::vector<Group>& groups) {
  const float pitch = kCell + kGap;
  // n cells need only n - 1 gaps, hence the added kGap: (2048 - 32 - 130 + 8) / 128 = 14.8, so 14
  // columns.
  const int columns = static_cast<int>((kMaxSide - 2 * kMargin - kGroupColumn + kGap) / pitch);
  const float rowHeight = kCell + kLabel + kGap;

  std::vector<Row> rows;
  // Groups never share a row: 30 cells become rows of 14, 14 and 2, and a group without cells gets
  // neither row nor title.
  for (const Group& g : groups)
    for (std::size_t i = 0; i < g.cells.size(); i += columns)
      rows.push_back({&g, i, std::min<std::size_t>(columns, g.cells.size() - i)});

  // Pages of whole rows, each as tall as it needs and no taller than the limit.
  const int rowsPerPage = std::max(1, static_cast<int>((kMaxSide - 2 * kMargin - kTitle) / rowHeight));
  // Rounds up: at 13 rows to a page, 14 rows take 2 pages. No rows at all still give one page with
  // just the heading.
  const int pages = std::max<int>(1, static_cast<int>((rows.size() + rowsPerPage - 1) / rowsPerPage));
  std::size_t widest = 1;
  for (const Row& r : rows) widest = std::max(widest, r.count);
  const float width = 2 * kMargin + kGroupColumn + widest * pitch - kGap;

  std::vector<std::string> written;
  for (int page = 0; page < pages; ++page) {
    const std::size_t begin = page * static_cast<std::size_t>(rowsPerPage);
    const std::size_t end = std::min(rows.size(), begin + rowsPerPage);
    const float height = 2 * kMargin + kTitle + (end - begin) * rowHeight - kGap;
    {
      platform::Scene scene({std::round(width), std::round(std::max(height, kTitle + 2 * kMargin))});
      scene.SetFonts(&ctx.fonts);
      Node* back = Box(scene.root(), "Page", 0, 0, scene.screenSize().x, scene.screenSize().y);
      Fill(*back, kPage);
      std::string heading = title;
      if (pages > 1) heading += "  (page " + std::to_string(page + 1) + " of " + std::to_string(pages) + ")";
      Label(*back, heading, kMargin, kMargin, width - 2 * kMargin, kTitle - kGap, 24, kPaper,
            platform::ui::Text::Align::MiddleLeft);
      // Reset for each page, so a group that runs on to the next page has its title repeated
      // there.
      const Group* shown = nullptr;
      for (std::size_t r = begin; r < end; ++r) {
        const Row& row = rows[r];
        const float top = kMargin + kTitle + (r - begin) * rowHeight;
        if (row.group != shown) {
          shown = row.group;
          Label(*back, row.group->title, kMargin, top, kGroupColumn - kGap, kCell, 18, kPaper,
                platform::ui::Text::Align::MiddleLeft);
        }
        for (std::size_t i = 0; i < row.count; ++i) {
          const Cell& cell = row.group->cells[row.first + i];
          const float left = kMargin + kGroupColumn + i * pitch;
          Node* frame = Box(*back, "Cell", left, top, kCell, kCell);
          Fill(*frame, kCellBack);
          FitLayer(ctx, *frame, cell.layer, row.group->title);
          Label(*back, cell.label, left, top + kCell, kCell, kLabel, 15, kPaper,
                platform::ui::Text::Align::MiddleCenter);
        }
      }
      const std::string name = pages > 1 ? base + "_" + std::to_string(page + 1) : base;
      const std::string path = ctx.outDir + "/" + name + ".png";
      // Gives up at the first failed page; pages saved before it stay on disk though their paths
      // aren't returned.
      if (!Write(ctx, scene, path)) return {};
      written.push_back(path);
    }
    // The scene is gone, so nothing shows the pictures' textures any more.
    ctx.pictures.Close();
  }
  return written;
}

std::string WriteDolls(SheetContext& ctx, const std::string& name, const std::string& title,
                       const std::vector<Doll>& dolls) {
  // The doll canvas is whatever the first layer of the first doll uses
  // (800 x 1400 by the art guide); every layer should share it.
  Vec2 canvas{800, 1400};
  // Skips dolls without layers, then stops at the first doll that has some. If its picture isn't
  // found, the default size stands.
  for (const Doll& d : dolls) {
    if (d.layers.empty()) continue;
    if (Sprite s = ctx.pictures.Find(d.layers.front().picture); s.valid()) canvas = OriginalSize(s);
    break;
  }
  const int columns = std::min<int>(4, std::max<int>(1, static_cast<int>(dolls.size())));
  const int rowsCount = (static_cast<int>(dolls.size()) + columns - 1) / columns;
  const float caption = 72;
  // One scale for all dolls, at most half size. Five dolls on 800 x 1400 give 4 columns and 2
  // rows; the width allows 0.62 and the height 0.67, so 0.5 wins and each doll is 400 x 700.
  const float scale = std::min((kMaxSide - 2 * kMargin) / columns / (canvas.x + kGap),
                               std::min(0.5f, (kMaxSide - 2 * kMargin - kTitle) / rowsCount / (canvas.y + caption)));
  const float cellW = canvas.x * scale, cellH = canvas.y * scale;
  const float width = 2 * kMargin + columns * (cellW + kGap) - kGap;
  const float height = 2 * kMargin + kTitle + rowsCount * (cellH + caption + kGap) - kGap;

  std::string path = ctx.outDir + "/" + name + ".png";
  {
    platform::Scene scene({std::round(width), std::round(height)});
    scene.SetFonts(&ctx.fonts);
    Node* back = Box(scene.root(), "Page", 0, 0, width, height);
    Fill(*back, kPage);
    Label(*back, title, kMargin, kMargin, width - 2 * kMargin, kTitle - kGap, 24, kPaper,
          platform::ui::Text::Align::MiddleLeft);
    for (std::size_t i = 0; i < dolls.size(); ++i) {
      const Doll& doll = dolls[i];
      const float left = kMargin + (i % columns) * (cellW + kGap);
      const float top = kMargin + kTitle + (i / columns) * (cellH + caption + kGap);
      Node* stage = Box(*back, "Doll", left, top, cellW, cellH);
      Fill(*stage, kCellBack);
      for (const Layer& layer : doll.layers) {
        const std::string where = "doll " + std::to_string(i + 1);
        // Picture first, then its overlay, so the overlay lies over its own picture but under the
        // next layer.
        for (int part = 0; part < 2; ++part) {
          const std::string& picture = part == 0 ? layer.picture : layer.overlay;
          if (picture.empty()) continue;
          Sprite s = ctx.pictures.Find(picture);
          if (!s.valid()) {
            ctx.missing.push_back(picture + " (" + where + ")");
            continue;
          }
          // Only a warning: the picture is still drawn, from the same corner and at the same
          // scale.
          if (OriginalSize(s) != canvas)
            std::cerr << "contact_sheet: " << picture << " is " << OriginalSize(s).x << "x" << OriginalSize(s).y
                      << ", not on the " << canvas.x << "x" << canvas.y << " doll canvas\n";
          Picture(*stage, s, part == 0 ? layer.tint : layer.overlayTint, 0, 0, scale);
        }
      }
      Label(*back, doll.caption, left, top + cellH + 2, cellW, caption - 4, 13, kPaper,
            platform::ui::Text::Align::UpperLeft);
    }
    if (!Write(ctx, scene, path)) path.clear();
  }
  // Reached after a failed write too, and only once the block above has destroyed the scene using
  // the textures.
  ctx.pictures.Close();
  return path;
}

}  // namespace contactsheet
