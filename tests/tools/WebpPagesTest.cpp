/*
 * Builds small sprite bundles in a scratch folder, runs WebpPages::Convert on them and compares
 * zip entries of the input with those of the output. The helpers draw two kinds of picture, one
 * smooth and one random, and the fixture packs them with a template and a text so that pages and
 * other entries can be told apart. One test follows a good bundle through the conversion, the
 * other feeds in broken ones and expects an exception and no output.
 */
#include "pipeline/WebpPages.h"

#include <gtest/gtest.h>
#include <webp/decode.h>
#include <zip.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <random>

#include "pipeline/BundleWriter.h"
#include "platform/files/ScratchFolder.h"

namespace webppagestest {

namespace fs = std::filesystem;
using pipeline::WebpPages;

// An unreadable bundle, an absent entry and a short read all give an empty string, so a caller
// cannot tell them apart.
std::string Entry(const fs::path& bundle, const std::string& name) {
  zip_t* zip = zip_open(bundle.c_str(), ZIP_RDONLY, nullptr);
  if (!zip) return {};
  std::string bytes;
  zip_stat_t stat;
  if (zip_stat(zip, name.c_str(), 0, &stat) == 0) {
    bytes.resize(stat.size);
    zip_file_t* file = zip_fopen(zip, name.c_str(), 0);
    if (!file || zip_fread(file, bytes.data(), stat.size) != zip_int64_t(stat.size)) bytes.clear();
    if (file) zip_fclose(file);
  }
  zip_close(zip);
  return bytes;
}

// Drawn art: flat colours with a soft edge, on a transparent ground.
pipeline::SpriteImage Drawn(const std::string& name, int w, int h) {
  pipeline::SpriteImage sprite{name, {w, h, std::vector<std::uint8_t>(std::size_t(w) * h * 4)}, w, h};
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      std::uint8_t* p = &sprite.pixels.rgba[(std::size_t(y) * w + x) * 4];
      // Distance in pixels to the nearest border. The outermost ring keeps the zeroed, transparent
      // pixels; alpha then climbs 64, 128, 192 and reaches 255 at distance 4, where the min stops
      // 4 * 64 = 256 from wrapping to 0.
      const int edge = std::min({x, y, w - 1 - x, h - 1 - y});
      if (edge == 0) continue;
      p[0] = x < w / 2 ? 230 : 40, p[1] = y < h / 2 ? 120 : 200, p[2] = 90;
      p[3] = std::uint8_t(std::min(255, edge * 64));
    }
  return sprite;
}

// Noise, which the strongest levels would spoil.
pipeline::SpriteImage Noise(const std::string& name, int w, int h) {
  pipeline::SpriteImage sprite{name, {w, h, std::vector<std::uint8_t>(std::size_t(w) * h * 4)}, w, h};
  // A fixed seed, so each run converts the same pixels.
  std::mt19937 random(7);
  for (auto& byte : sprite.pixels.rgba) byte = std::uint8_t(random());
  return sprite;
}

class WebpPagesTest : public ::testing::Test {
 protected:
  fs::path Bundle(const std::vector<pipeline::SpriteImage>& sprites) {
    pipeline::BundleWriter writer;
    writer.AddSprites(sprites);
    writer.AddTemplate("Panel", R"({"name":"Panel"})");
    writer.AddText("table", "[\n]");
    const fs::path path = fs::path(folder_.path()) / "in.bytes";
    writer.Write(path);
    return path;
  }
  // Lies in a subfolder the fixture does not create itself.
  fs::path Out() const { return fs::path(folder_.path()) / "out" / "in.bytes"; }

  ScratchFolder folder_;
};

TEST_F(WebpPagesTest, PagesBecomeWebpWithinTheFloorAndTheRestStays) {
  const fs::path in = Bundle({Drawn("dress", 120, 90), Noise("noise", 64, 64)});
  const auto reports = WebpPages::Convert(in, Out());
  const nlohmann::json before = nlohmann::json::parse(Entry(in, "sprites.json"));
  const nlohmann::json after = nlohmann::json::parse(Entry(Out(), "sprites.json"));
  EXPECT_EQ(after["sprites"], before["sprites"]);
  // Asserted rather than expected, since the loop below indexes both lists by the same k.
  ASSERT_EQ(after["pages"].size(), before["pages"].size());
  ASSERT_EQ(reports.size(), after["pages"].size());
  EXPECT_EQ(Entry(Out(), "templates/Panel.json"), R"({"name":"Panel"})");
  EXPECT_EQ(Entry(Out(), "texts/table.txt"), "[\n]");
  for (std::size_t k = 0; k < reports.size(); ++k) {
    const auto& page = after["pages"][k];
    EXPECT_EQ(page["format"], "webp");
    EXPECT_EQ(page["file"], "pages/" + std::to_string(k) + ".webp");
    const std::string webp = Entry(Out(), page["file"]);
    int w = 0, h = 0;
    // Reads only the WebP header: enough for the size, without decoding the page.
    ASSERT_TRUE(WebPGetInfo(reinterpret_cast<const std::uint8_t*>(webp.data()), webp.size(), &w, &h));
    EXPECT_EQ(w, page["width"]);
    EXPECT_EQ(h, page["height"]);
    EXPECT_EQ(reports[k].bytesAfter, webp.size());
    EXPECT_GT(reports[k].bytesBefore, 0u);
    EXPECT_GE(reports[k].psnr, WebpPages::kMinPsnr) << reports[k].page;
    EXPECT_GE(reports[k].ssim, WebpPages::kMinSsim) << reports[k].page;
  }
  EXPECT_EQ(Entry(Out(), "pages/0.zst"), "");
}

TEST_F(WebpPagesTest, BadBundlesAreRefused) {
  const fs::path notZip = fs::path(folder_.path()) / "not.bytes";
  // The temporary stream closes at the end of this statement, so the bytes are written before
  // Convert opens the file.
  std::ofstream(notZip) << "not a zip";
  EXPECT_THROW(WebpPages::Convert(notZip, Out()), std::runtime_error);

  // An index whose page size does not match its pixels.
  const fs::path in = Bundle({Drawn("dress", 40, 30)});
  nlohmann::json index = nlohmann::json::parse(Entry(in, "sprites.json"));
  index["pages"][0]["width"] = 10;
  pipeline::BundleWriter writer;
  writer.AddFile("sprites.json", index.dump(), true);
  writer.AddFile("pages/0.zst", Entry(in, "pages/0.zst"), false);
  const fs::path wrong = fs::path(folder_.path()) / "wrong.bytes";
  writer.Write(wrong);
  EXPECT_THROW(WebpPages::Convert(wrong, Out()), std::runtime_error);
  // Both refused calls were given this path, so this covers the pair.
  EXPECT_FALSE(fs::exists(Out()));
}

}  // namespace webppagestest
