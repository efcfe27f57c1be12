/*
 * Runs the content builder on a scratch copy of the good fixture and checks what lands in the
 * output folder: file names, bundle entries, sprite geometry, pixels, counts and diagnostics.
 * Every test gets a folder of its own, while repeated builds inside one test share its output and
 * state file, which is what the rebuild test relies on. Bundles are opened as zip archives, and
 * their sprite index leads on to the packed pages. Tests that expect an error call the plain build
 * and read its diagnostics themselves.
 */
#include <gtest/gtest.h>
#include <zip.h>
#include <zstd.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>

#include "FixtureFolder.h"
#include "foundation/save/SaveRecordCodec.h"
#include "pipeline/ContentBuilder.h"

namespace fs = std::filesystem;
using pipeline::BuildOptions;
using pipeline::BuildSummary;
using pipeline::ContentBuilder;
using pipeline::Diagnostics;

namespace {

// Gives nothing when the bundle does not open, the entry is absent or the read falls short; an
// empty entry gives an empty string. Entry names are matched with their case.
std::optional<std::string> ReadEntry(const fs::path& bundle, const std::string& entry) {
  zip_t* zip = zip_open(bundle.c_str(), ZIP_RDONLY, nullptr);
  if (!zip) return std::nullopt;
  std::optional<std::string> bytes;
  zip_stat_t stat;
  if (zip_stat(zip, entry.c_str(), 0, &stat) == 0) {
    zip_file_t* file = zip_fopen(zip, entry.c_str(), 0);
    std::string data(stat.size, '\0');
    // The count must equal the full size, so a short read or the -1 of a failed one leaves the
    // result unset.
    if (file && zip_fread(file, data.data(), stat.size) == zip_int64_t(stat.size)) bytes = data;
    if (file) zip_fclose(file);
  }
  zip_close(zip);
  return bytes;
}

// A missing index becomes a JSON null, but malformed text throws out of the parser and fails the
// test.
nlohmann::json SpriteIndex(const fs::path& bundle) {
  std::optional<std::string> text = ReadEntry(bundle, "sprites.json");
  return text ? nlohmann::json::parse(*text) : nlohmann::json();
}

class ContentBuild : public testing::Test {
 protected:
  // The state file lies beside the output folder, not in it, and outlives each call. The font is
  // read from the member at every call, so a test can swap it first.
  BuildSummary Build(Diagnostics& out) {
    BuildOptions options;
    options.source = folder.sources();
    options.output = output();
    options.state = folder.path() / "content.state.json";
    options.font = font;
    options.jobs = 4;
    return ContentBuilder::Build(options, out);
  }
  // Each diagnostic becomes a failure that does not stop the test, so all of them are shown along
  // with the later checks.
  BuildSummary BuildClean() {
    Diagnostics out;
    BuildSummary summary = Build(out);
    for (const auto& d : out.all()) ADD_FAILURE() << d.Text();
    return summary;
  }
  fs::path output() const { return folder.path() / "out"; }

  FixtureFolder folder;
  // A small stand-in: the real font is large and only copied.
  fs::path font = FixtureFolder::Fixtures() / "good/audio/tune.score";
};

TEST_F(ContentBuild, WritesEveryBundleNamedInLowerCase) {
  BuildClean();
  for (const char* file : {"item/10001.bytes", "item/20001light.bytes", "item/150001_2.bytes", "item/taskpanel.bytes",
                           "thumb/booksuit.bytes", "thumb/weekbg.bytes", "thumb/table.bytes", "audio/tune.ogg",
                           "fonts/game.ttf"})
    EXPECT_TRUE(fs::exists(output() / file)) << file;
  EXPECT_TRUE(ReadEntry(output() / "item/taskpanel.bytes", "templates/TaskPanel.json"));
  // Compared byte for byte, line breaks included. A missing entry compares unequal instead of
  // being dereferenced.
  EXPECT_EQ(ReadEntry(output() / "thumb/table.bytes", "texts/total_color.txt"),
            "[\n{\"ID\":1,\"type\":0,\"colorLabel\":\"F0C8A0\"},\n{\"ID\":2,\"type\":1,\"colorLabel\":\"FBD5BD\"}\n]");
}

// The room copies the princesses' dolls by their exact names and the quiz
// reads them as saved dolls.
TEST_F(ContentBuild, PrincessSourcesBecomeSavedDollFiles) {
  BuildClean();
  const fs::path file = output() / "TestPrincessData/rose.data";
  ASSERT_TRUE(fs::exists(file));
  std::ifstream in(file, std::ios::binary);
  // The empty braces are the end-of-stream iterator, so this reads the whole file.
  const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
  std::string error;
  auto doll = foundation::SaveRecordCodec::DecodeRole(bytes, error);
  ASSERT_TRUE(doll) << error;
  EXPECT_EQ(doll->BodyColor, 2);
  EXPECT_EQ(doll->HairColor, "F0C8A0");
  // Vectors compare in order, so swapped layers would fail too.
  EXPECT_EQ(doll->roleData, (std::vector<int>{10001, 20001}));
}

// A doll layer drawn at (120, 40) size 160x120 on a 400x640 canvas.
TEST_F(ContentBuild, TrimmedSpriteKeepsItsPlaceOnTheCanvas) {
  BuildClean();
  const nlohmann::json index = SpriteIndex(output() / "item/20001.bytes");
  ASSERT_EQ(index["sprites"].size(), 1u);
  const nlohmann::json& s = index["sprites"][0];
  EXPECT_EQ(s["name"], "20001");
  // The offsets equal the drawn position; counted from the opposite edge, y would be 640 - 40 -
  // 120 = 480.
  EXPECT_EQ((std::vector<int>{s["w"], s["h"], s["originalWidth"], s["originalHeight"], s["offsetX"], s["offsetY"]}),
            (std::vector<int>{160, 120, 400, 640, 120, 40}));

  const nlohmann::json& page = index["pages"][0];
  EXPECT_EQ(page["format"], "rgba-zstd");
  const std::string packed = *ReadEntry(output() / "item/20001.bytes", page["file"]);
  // For an unknown size or a broken frame zstd returns a huge value, which the assertion below
  // stops before it can size the buffer.
  const unsigned long long size = ZSTD_getFrameContentSize(packed.data(), packed.size());
  ASSERT_EQ(size, page["width"].get<unsigned long long>() * page["height"].get<unsigned long long>() * 4);
  std::string rgba(size, '\0');
  ASSERT_EQ(ZSTD_decompress(rgba.data(), rgba.size(), packed.data(), packed.size()), size);
  // The fixture's fill #e05080, opaque, at the trimmed rectangle's corner.
  EXPECT_EQ(rgba.substr(0, 4), std::string("\xe0\x50\x80\xff"));
}

TEST_F(ContentBuild, SheetSettingsAndThumbnails) {
  BuildClean();
  std::map<std::string, nlohmann::json> sprites;
  const nlohmann::json common = SpriteIndex(output() / "thumb/dresscommon.bytes");
  // Keyed by name, so the order within the index does not matter.
  for (const auto& s : common["sprites"]) sprites[s["name"]] = s;
  EXPECT_EQ(sprites["dressItemSelect"]["border"], nlohmann::json({12, 12, 12, 12}));
  EXPECT_EQ(sprites["hat"]["pivotY"], 0.0);

  // A 100x60 hat fitted into 160x160: 160x96, centred.
  nlohmann::json hat = SpriteIndex(output() / "thumb/hat.bytes")["sprites"];
  auto thumb = std::find_if(hat.begin(), hat.end(), [](const auto& s) { return s["name"] == "150001"; });
  ASSERT_NE(thumb, hat.end());
  // The scale is 1.6, the smaller of 160/100 and 160/60. The height becomes 60 * 1.6 = 96, which
  // leaves (160 - 96) / 2 = 32 above.
  EXPECT_EQ((std::vector<int>{(*thumb)["w"], (*thumb)["h"], (*thumb)["originalWidth"], (*thumb)["offsetY"]}),
            (std::vector<int>{160, 96, 160, 32}));
}

TEST_F(ContentBuild, RebuildsOnlyWhatChangedAndRemovesWhatIsGone) {
  const BuildSummary first = BuildClean();
  EXPECT_GT(first.built, 20u);
  EXPECT_EQ(BuildClean().built, 0u);

  // 7002 is a picture and a thumbnail of the "decorate" sheet.
  std::ofstream(folder.sources() / "art/item/7002.svg")
      << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"300\" height=\"300\"><circle cx=\"150\" cy=\"150\" r=\"90\"/></svg>";
  BuildSummary changed = BuildClean();
  EXPECT_EQ(changed.built, 2u);
  // The first build counted every output as built, so all but the two rebuilt ones must now be up
  // to date.
  EXPECT_EQ(changed.upToDate, first.built - 2);

  fs::remove(folder.sources() / "art/item/900.svg");
  Diagnostics out;
  BuildSummary removed = Build(out);
  EXPECT_EQ(removed.removed, 1u);
  EXPECT_FALSE(fs::exists(output() / "item/900.bytes"));
}

TEST_F(ContentBuild, BadSourceFailsThatOutputWithItsFile) {
  // Both streams are temporaries that close at the end of their statement, so the files are
  // complete before the build reads them.
  std::ofstream(folder.sources() / "art/item/900.svg") << "<svg xmlns=\"http://www.w3.org/2000/svg\"><rect";
  std::ofstream(folder.sources() / "layouts/Broken.json") << "{\n  \"name\": \"Broken\",\n  \"children\": [\n}\n";
  Diagnostics out;
  Build(out);
  std::vector<std::string> files;
  for (const auto& d : out.all()) files.push_back(d.file + ":" + std::to_string(d.line));
  EXPECT_EQ(files, (std::vector<std::string>{folder.Shown("art/item/900.svg") + ":1",
                                              folder.Shown("layouts/Broken.json") + ":4"}));
  EXPECT_FALSE(fs::exists(output() / "item/900.bytes"));
  EXPECT_TRUE(fs::exists(output() / "item/10001.bytes"));
}

TEST_F(ContentBuild, MissingFontIsReported) {
  font = folder.path() / "no-such-font.ttf";
  Diagnostics out;
  Build(out);
  ASSERT_EQ(out.all().size(), 1u);
  EXPECT_EQ(out.all()[0].Text(), font.string() + ":1: the font is missing (install the Debian package fonts-wqy-microhei)");
}

}  // namespace
