/*
 * Loads an SVG, checks its size and draws it through Cairo into straight-alpha RGBA. Both public
 * calls share the same open and draw steps; the fitted one draws twice, first to find the visible
 * part and then to place it. Failures in loading, sizing or rendering are thrown as runtime
 * errors.
 */
#include "pipeline/SvgRasteriser.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>

namespace pipeline {
namespace {

// Art larger than this is a mistake in the file, not a picture to allocate.
constexpr double kMaxSide = 8192;

// The handle is a GObject, so it is released by dropping its reference, not with delete.
struct HandleDeleter {
  void operator()(RsvgHandle* h) const { g_object_unref(h); }
};
using Handle = std::unique_ptr<RsvgHandle, HandleDeleter>;

Handle Open(const std::filesystem::path& svg, double& width, double& height) {
  GError* error = nullptr;
  Handle handle(rsvg_handle_new_from_file(svg.c_str(), &error));
  if (!handle) {
    // The message is copied before the error that owns it is cleared.
    std::string reason = error ? error->message : "cannot read the SVG";
    g_clear_error(&error);
    throw std::runtime_error(reason);
  }
  if (!rsvg_handle_get_intrinsic_size_in_pixels(handle.get(), &width, &height))
    throw std::runtime_error("the SVG needs a width and a height in pixels");
  if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide)
    throw std::runtime_error("the SVG's size " + std::to_string(width) + "x" + std::to_string(height) +
                             " is outside 1..8192 pixels");
  return handle;
}

// Draws the document, scaled by `scale` and moved by (dx, dy), into a
// width x height picture.
Picture Draw(RsvgHandle* handle, double docWidth, double docHeight, int width, int height, double scale, double dx,
             double dy) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  cairo_t* cr = cairo_create(surface);
  // Translating before scaling keeps dx and dy in output pixels, unaffected by the scale.
  cairo_translate(cr, dx, dy);
  cairo_scale(cr, scale, scale);
  const RsvgRectangle viewport{0, 0, docWidth, docHeight};
  GError* error = nullptr;
  const bool ok = rsvg_handle_render_document(handle, cr, &viewport, &error);
  cairo_destroy(cr);
  std::string reason = error ? error->message : "cannot render the SVG";
  g_clear_error(&error);
  if (!ok) {
    cairo_surface_destroy(surface);
    throw std::runtime_error(reason);
  }
  // Cairo must finish pending drawing before the pixels are read directly.
  cairo_surface_flush(surface);

  // Cairo keeps premultiplied native-endian ARGB words; the atlas wants
  // straight RGBA bytes.
  Picture picture{width, height, std::vector<std::uint8_t>(size_t(width) * height * 4)};
  const unsigned char* data = cairo_image_surface_get_data(surface);
  // Rows may be padded, so they are stepped by stride rather than by width * 4.
  const int stride = cairo_image_surface_get_stride(surface);
  for (int y = 0; y < height; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(data + size_t(y) * stride);
    for (int x = 0; x < width; ++x) {
      const std::uint32_t p = row[x];
      const unsigned a = p >> 24;
      std::uint8_t* out = &picture.rgba[(size_t(y) * width + x) * 4];
      // The picture starts zeroed, so skipping leaves transparent black and avoids a division by
      // zero below.
      if (a == 0) continue;
      const unsigned channel[3] = {(p >> 16) & 0xff, (p >> 8) & 0xff, p & 0xff};
      // Divides the alpha back out, rounding to nearest: channel 64 at alpha 128 becomes 128.
      for (int c = 0; c < 3; ++c) out[c] = std::uint8_t(std::min(255u, (channel[c] * 255 + a / 2) / a));
      out[3] = std::uint8_t(a);
    }
  }
  cairo_surface_destroy(surface);
  return picture;
}

}  // namespace

Picture SvgRasteriser::Render(const std::filesystem::path& svg) {
  double w = 0, h = 0;
  Handle handle = Open(svg, w, h);
  // Rounding up keeps a fractional last row or column: a width of 100.5 gives 101 pixels.
  return Draw(handle.get(), w, h, int(std::ceil(w)), int(std::ceil(h)), 1, 0, 0);
}

Picture SvgRasteriser::RenderFitted(const std::filesystem::path& svg, int size) {
  double w = 0, h = 0;
  Handle handle = Open(svg, w, h);
  // This first drawing only measures the visible box; the result is drawn afresh from the vectors,
  // so enlarging does not blur it.
  const SpriteImage visible = SpriteImage::Trim("", Draw(handle.get(), w, h, int(std::ceil(w)), int(std::ceil(h)), 1, 0, 0));
  const double vw = visible.pixels.width, vh = visible.pixels.height;
  const double scale = std::min(size / vw, size / vh);
  // Centres the visible box and cancels its scaled offset. A 50x100 box at (10, 20) fitted to 200
  // gets scale 2, dx 50 - 20 = 30 and dy 0 - 40 = -40.
  return Draw(handle.get(), w, h, size, size, scale, (size - vw * scale) / 2 - visible.offsetX * scale,
              (size - vh * scale) / 2 - visible.offsetY * scale);
}

}  // namespace pipeline
