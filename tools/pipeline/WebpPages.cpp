/*
 * Rewrites a sprite bundle with its zstd-packed RGBA pages turned into WebP. The bundle is read
 * whole, its index is edited first to learn which entries are pages, and then the entries are
 * written out in their old order, with pages re-encoded and the rest copied. Each page is tried at
 * successive near-lossless levels, decoded again and compared with the original until its loss is
 * within the floor. A failure throws before the new bundle is written, and a report per page goes
 * back to the caller.
 */
#include "pipeline/WebpPages.h"

#include <webp/decode.h>
#include <webp/encode.h>
#include <zip.h>
#include <zstd.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <unordered_map>

#include "pipeline/BundleWriter.h"
#include "pipeline/SpriteImage.h"

namespace pipeline {
namespace {

// WebP's own limit on a side.
constexpr int kMaxSide = WEBP_MAX_DIMENSION;

struct ZipEntry {
  std::string name;
  std::string bytes;
};

// Loads the entries in archive order, with their contents unpacked in memory. A single entry that
// cannot be read fails the whole bundle.
std::vector<ZipEntry> ReadAll(const std::filesystem::path& path) {
  int error = 0;
  std::unique_ptr<zip_t, decltype(&zip_discard)> zip(zip_open(path.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &error),
                                                     zip_discard);
  if (!zip) throw std::runtime_error(path.string() + ": not a bundle (libzip error " + std::to_string(error) + ")");
  std::vector<ZipEntry> entries;
  const zip_int64_t count = zip_get_num_entries(zip.get(), 0);
  for (zip_int64_t i = 0; i < count; ++i) {
    zip_stat_t info;
    if (zip_stat_index(zip.get(), zip_uint64_t(i), 0, &info) != 0)
      throw std::runtime_error(path.string() + ": " + zip_strerror(zip.get()));
    ZipEntry entry{info.name, std::string(info.size, '\0')};
    zip_file_t* file = zip_fopen_index(zip.get(), zip_uint64_t(i), 0);
    // A short read counts as a failure too, so an entry never goes on with a tail of zero bytes.
    const bool read = file && zip_fread(file, entry.bytes.data(), info.size) == zip_int64_t(info.size);
    if (file) zip_fclose(file);
    if (!read) throw std::runtime_error(path.string() + ": " + entry.name + ": cannot be read");
    entries.push_back(std::move(entry));
  }
  return entries;
}

// The frame's stated size must be the index's before anything is allocated.
Picture Unpack(const std::string& bytes, int width, int height, const std::string& where) {
  const auto bad = [&] {
    return std::runtime_error(where + ": not a " + std::to_string(width) + "x" + std::to_string(height) + " page");
  };
  // Checked before the product below, so negative sides cannot turn into huge sizes and the byte
  // count has a known upper bound.
  if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) throw bad();
  const std::size_t size = std::size_t(width) * std::size_t(height) * 4;
  // zstd reports an unknown size or a broken frame as a huge value, so those cases fail this
  // comparison as well.
  if (ZSTD_getFrameContentSize(bytes.data(), bytes.size()) != size) throw bad();
  Picture page{width, height, std::vector<std::uint8_t>(size)};
  // Errors also come back as a size_t, so comparing with the expected size covers both a failed
  // and a short decompression.
  if (ZSTD_decompress(page.rgba.data(), size, bytes.data(), bytes.size()) != size) throw bad();
  return page;
}

std::string Encode(const Picture& page, int nearLossless, const std::string& where) {
  WebPConfig config;
  if (!WebPConfigInit(&config)) throw std::runtime_error("libwebp: version mismatch");
  config.lossless = 1;
  config.near_lossless = nearLossless;
  config.method = 6;
  config.quality = 100;
  // The colour under a transparent pixel is free to be the one that packs
  // best, usually its neighbour's: at a filtered edge that shows as the
  // edge's own colour rather than the black the rasteriser leaves.
  WebPPicture picture;
  WebPPictureInit(&picture);
  // Lossless coding works on ARGB; without this flag the import would convert the page to YUV and
  // lose colour before encoding starts.
  picture.use_argb = 1;
  picture.width = page.width;
  picture.height = page.height;
  WebPMemoryWriter writer;
  WebPMemoryWriterInit(&writer);
  picture.writer = WebPMemoryWrite;
  picture.custom_ptr = &writer;
  const bool encoded = WebPPictureImportRGBA(&picture, page.rgba.data(), page.width * 4) &&
                       WebPEncode(&config, &picture);
  WebPPictureFree(&picture);
  // The bytes are copied before the writer's memory is released, and both clean-ups come before
  // the throw below, so a failed encoding does not leak.
  std::string bytes(reinterpret_cast<const char*>(writer.mem), writer.size);
  WebPMemoryWriterClear(&writer);
  if (!encoded) throw std::runtime_error(where + ": WebP encoding failed (error " + std::to_string(picture.error_code) + ")");
  return bytes;
}

// Weights colour by alpha, so that a change under a transparent pixel, which nobody sees, counts
// as none. Adding 127 rounds to the nearest value: 200 at alpha 128 gives 25727 / 255, stored as
// 100.
std::vector<std::uint8_t> Premultiplied(const std::vector<std::uint8_t>& rgba) {
  std::vector<std::uint8_t> out(rgba.size());
  for (std::size_t i = 0; i < rgba.size(); i += 4) {
    const unsigned a = rgba[i + 3];
    for (int c = 0; c < 3; ++c) out[i + c] = std::uint8_t((rgba[i + c] * a + 127) / 255);
    out[i + 3] = std::uint8_t(a);
  }
  return out;
}

// Near-lossless levels, strongest first: 100 is lossless, which always
// passes.
constexpr int kNearLosslessLevels[] = {0, 20, 40, 60, 80, 100};

// Decodes the WebP and fills in the report's PSNR and SSIM, both taken on premultiplied pixels and
// over alpha as well as colour. The decoded size must match first, since the comparison reads both
// buffers with the original's dimensions.
void Measure(const Picture& original, const std::string& webp, WebpPageReport& report) {
  int width = 0, height = 0;
  std::unique_ptr<std::uint8_t, decltype(&WebPFree)> decoded(
      WebPDecodeRGBA(reinterpret_cast<const std::uint8_t*>(webp.data()), webp.size(), &width, &height), WebPFree);
  if (!decoded || width != original.width || height != original.height)
    throw std::runtime_error(report.page + ": its WebP does not decode");
  const std::vector<std::uint8_t> before = Premultiplied(original.rgba);
  const std::vector<std::uint8_t> after =
      Premultiplied(std::vector<std::uint8_t>(decoded.get(), decoded.get() + original.rgba.size()));
  double squares = 0;
  std::size_t samples = 0;
  for (std::size_t i = 0; i < before.size(); i += 4) {
    // Fully transparent pixels are left out of the average; a page with wide empty areas would
    // otherwise score well however poor its art looked.
    if (original.rgba[i + 3] == 0) continue;
    for (int c = 0; c < 4; ++c) squares += std::pow(double(before[i + c]) - after[i + c], 2);
    samples += 4;
  }
  // An identical or fully transparent page gets 99, which avoids a division by zero. A mean
  // squared error of 1 gives 10 * log10(65025), about 48.1 dB.
  report.psnr = samples == 0 || squares == 0 ? 99 : 10 * std::log10(255.0 * 255.0 * double(samples) / squares);
  double ssim = 0;
  for (int c = 0; c < 4; ++c) {
    float raw = 0, logSsim = 0;
    // Takes one channel at a time: the start is shifted by c, and a step of 4 bytes leads to the
    // same channel of the next pixel. Type 1 selects SSIM.
    if (!WebPPlaneDistortion(before.data() + c, std::size_t(width) * 4, after.data() + c, std::size_t(width) * 4,
                             width, height, 4, 1, &raw, &logSsim))
      throw std::runtime_error(report.page + ": cannot measure its loss");
    // A log of 20 gives 1 - 0.01 = 0.99.
    ssim += 1 - std::pow(10.0, -double(logSsim) / 10);  // the log is -10 log10(1 - SSIM)
  }
  report.ssim = ssim / 4;
}

bool WithinFloor(const WebpPageReport& report) {
  return report.psnr >= WebpPages::kMinPsnr && report.ssim >= WebpPages::kMinSsim;
}

// The strongest level within the floor, at the encoder's hardest effort
// (a tenth smaller than its default, in a few times the time).
std::string Smallest(const Picture& page, WebpPageReport& report) {
  std::string webp;
  // Each try overwrites the report, so it ends up describing the returned bytes. If no earlier
  // level passes, the lossless result of the last round is returned.
  for (const int level : kNearLosslessLevels) {
    webp = Encode(page, level, report.page);
    Measure(page, webp, report);
    if (WithinFloor(report)) break;
  }
  return webp;
}

}  // namespace

std::vector<WebpPageReport> WebpPages::Convert(const std::filesystem::path& from, const std::filesystem::path& to) {
  std::vector<ZipEntry> entries = ReadAll(from);
  std::vector<WebpPageReport> reports;
  nlohmann::ordered_json index;
  std::unordered_map<std::string, std::string> renamed;  // page entry -> its WebP entry
  // Done as a pass of its own because a page may stand before the index in the archive, and the
  // new names must be known before entries are written.
  for (const ZipEntry& entry : entries) {
    if (entry.name != "sprites.json") continue;
    index = nlohmann::ordered_json::parse(entry.bytes);
    for (auto& page : index.at("pages")) {
      // Pages in other formats keep their name and format, and their entries are copied unchanged
      // below.
      if (page.at("format") != "rgba-zstd") continue;
      const std::string file = page.at("file");
      const std::string webpFile = std::filesystem::path(file).replace_extension(".webp").string();
      renamed[file] = webpFile;
      page["file"] = webpFile;
      page["format"] = "webp";
    }
  }
  // Every entry is stored: the site is served compressed, and the packed
  // content as one stream packs the many alike indexes and templates better
  // than deflating each on its own (a twentieth less art to download).
  BundleWriter writer;
  for (ZipEntry& entry : entries) {
    if (entry.name == "sprites.json") {
      writer.AddFile(entry.name, index.dump(), false);
      continue;
    }
    const auto found = renamed.find(entry.name);
    if (found == renamed.end()) {
      writer.AddFile(entry.name, std::move(entry.bytes), false);
      continue;
    }
    // The index already carries the new name, so the search uses that one. It finds a page because
    // each name in the map was written into this same index.
    const auto& page = *std::find_if(index["pages"].begin(), index["pages"].end(),
                                     [&](const auto& p) { return p["file"] == found->second; });
    // Width and height come from the index, and Unpack then holds the page's data to them. The
    // size before is that of the zstd data, not of the raw pixels.
    WebpPageReport report{from.filename().string() + ":" + entry.name, page["width"], page["height"],
                          entry.bytes.size()};
    const Picture original = Unpack(entry.bytes, report.width, report.height, report.page);
    std::string webp = Smallest(original, report);
    report.bytesAfter = webp.size();
    writer.AddFile(found->second, std::move(webp), false);
    reports.push_back(report);
  }
  // Each renamed page must have been met as an entry; otherwise the new index would name a WebP
  // file that the bundle lacks. Being ahead of the write, this leaves no output behind on failure.
  if (reports.size() != renamed.size()) throw std::runtime_error(from.string() + ": a page in its index is missing");
  writer.Write(to);
  return reports;
}

}  // namespace pipeline
