#pragma once
// A throw-away content folder laid out as the pipeline lays it out, with
// small bundles written by the test: templates, pictures, sheets, tables.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/bundle/BundleWriter.h"
#include "platform/core/Math.h"
#include "platform/files/ScratchFolder.h"

namespace foundation::testing_support {

class ContentFolder {
 public:
  ContentFolder() {
    std::filesystem::create_directories(folder_ / "item");
    std::filesystem::create_directories(folder_ / "thumb");
    std::filesystem::create_directories(folder_ / "audio");
  }

  const std::string& path() const { return folder_.path(); }
  std::string File(const std::string& relative) const { return folder_ / relative; }

  // item/<lower>.bytes holding the template <name>.
  void Template(const std::string& name, const std::string& json) {
    bundletest::WriteZip(File("item/" + Lower(name) + ".bytes"), {{"templates/" + name + ".json", json}});
  }
  // A template from the game's own layouts.
  void GameLayout(const std::string& name) {
    std::ifstream in(std::filesystem::path(DOLLHOUSE_SOURCE_DIR) / "content/layouts" / (name + ".json"));
    ASSERT_TRUE(in) << "no layout " << name;
    Template(name, std::string(std::istreambuf_iterator<char>(in), {}));
  }
  // item/<lower>.bytes holding the picture <name>.
  void Picture(const std::string& name) { bundletest::WriteZip(File("item/" + Lower(name) + ".bytes"), Sprites({name})); }
  // A picture of original size width x height whose transparent border was
  // trimmed away, leaving `kept` (x, y from the top left).
  void TrimmedPicture(const std::string& name, int width, int height, platform::RectI kept) {
    nlohmann::json sprite = {{"name", name}, {"page", 0}, {"x", 0}, {"y", 0}, {"w", kept.w}, {"h", kept.h},
                             {"originalWidth", width}, {"originalHeight", height}, {"offsetX", kept.x},
                             {"offsetY", kept.y}, {"pivotX", 0.5}, {"pivotY", 0.5}, {"border", {0, 0, 0, 0}}};
    nlohmann::json index = {
        {"pages", {{{"file", "pages/0.png"}, {"width", kept.w}, {"height", kept.h}, {"format", "png"}}}},
        {"sprites", {sprite}}};
    bundletest::WriteZip(File("item/" + Lower(name) + ".bytes"),
                         {{"sprites.json", index.dump()},
                          {"pages/0.png", bundletest::Png(bundletest::Pattern(kept.w, kept.h, 1))}});
  }
  // thumb/<sheet>.bytes holding the sprites named.
  void Sheet(const std::string& sheet, const std::vector<std::string>& sprites) {
    bundletest::WriteZip(File("thumb/" + Lower(sheet) + ".bytes"), Sprites(sprites));
  }
  // thumb/table.bytes holding the tables, JSON lines each.
  void Tables(const std::map<std::string, std::vector<std::string>>& tables) {
    std::map<std::string, std::string> entries;
    for (const auto& [name, rows] : tables) {
      std::string text = "[\n";
      for (std::size_t i = 0; i < rows.size(); ++i) text += rows[i] + (i + 1 < rows.size() ? ",\n" : "\n");
      entries["texts/" + name + ".txt"] = text + "]";
    }
    bundletest::WriteZip(File("thumb/table.bytes"), entries);
  }
  // A short silent 16-bit mono WAV (tracks are told apart by their bytes,
  // whatever the name says).
  void Music(const std::string& relative) {
    const std::uint32_t rate = 22050, samples = 2205, bytes = samples * 2;
    std::string wav = "RIFF";
    auto u32 = [&](std::uint32_t v) { for (int i = 0; i < 4; ++i) wav += char((v >> (8 * i)) & 0xFF); };
    auto u16 = [&](std::uint16_t v) { wav += char(v & 0xFF); wav += char(v >> 8); };
    u32(36 + bytes);
    wav += "WAVEfmt ";
    u32(16), u16(1), u16(1), u32(rate), u32(rate * 2), u16(2), u16(16);
    wav += "data";
    u32(bytes);
    wav += std::string(bytes, '\0');
    std::ofstream(File(relative), std::ios::binary) << wav;
  }
  void Remove(const std::string& relative) { std::filesystem::remove(File(relative)); }

  static std::string Lower(std::string s) {
    for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
  }

 private:
  // Every sprite is the whole of one small page.
  static std::map<std::string, std::string> Sprites(const std::vector<std::string>& names) {
    nlohmann::json list = nlohmann::json::array();
    for (const std::string& name : names)
      list.push_back({{"name", name}, {"page", 0}, {"x", 0}, {"y", 0}, {"w", 4}, {"h", 4}, {"originalWidth", 4},
                      {"originalHeight", 4}, {"offsetX", 0}, {"offsetY", 0}, {"pivotX", 0.5}, {"pivotY", 0.5},
                      {"border", {0, 0, 0, 0}}});
    nlohmann::json index = {{"pages", {{{"file", "pages/0.png"}, {"width", 4}, {"height", 4}, {"format", "png"}}}},
                            {"sprites", list}};
    return {{"sprites.json", index.dump()}, {"pages/0.png", bundletest::Png(bundletest::Pattern(4, 4, 1))}};
  }

  ScratchFolder folder_;
};

}  // namespace foundation::testing_support
