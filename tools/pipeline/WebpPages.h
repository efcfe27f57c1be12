#pragma once
// The web build's copy of a bundle: its raw-RGBA pages re-encoded as
// near-lossless WebP (values moved a few steps where that saves bytes, with
// alpha), everything else as it was but stored rather than deflated. Each page takes the strongest level whose
// loss, measured against the original, stays within the floor below; drawn
// art with flat colours loses less there than with WebP's lossy (VP8) mode at
// the same size.
#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace pipeline {

struct WebpPageReport {
  std::string page;  // "<bundle>:<entry>"
  int width = 0, height = 0;
  std::size_t bytesBefore = 0, bytesAfter = 0;
  // Over the premultiplied colour (what reaches the screen): PSNR in dB of
  // the pixels that are not fully transparent, and the SSIM of the page.
  double psnr = 0, ssim = 0;
};

class WebpPages {
 public:
  // The floor: a page looks the same as drawn at these.
  static constexpr double kMinPsnr = 38, kMinSsim = 0.985;

  // Writes `to` from the bundle `from`; throws std::runtime_error when the
  // bundle or one of its pages is bad.
  static std::vector<WebpPageReport> Convert(const std::filesystem::path& from, const std::filesystem::path& to);
};

}  // namespace pipeline
