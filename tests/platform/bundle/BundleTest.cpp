/*
 * Writes small zip bundles into a scratch folder, opens them with Bundle and checks what can be
 * read back, from whole sheets to damaged ones. A test takes the entries of a good sheet, changes
 * the part it is about, writes the file and opens it. Log messages are caught during each test, so
 * a refusal can be checked by its message as well as by its empty result. Damage is expected to
 * stay local: a bad page, sprite or entry leaves the rest of the bundle readable, and only a
 * broken archive fails to open.
 */
#include "platform/bundle/Bundle.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <tuple>
#include <vector>

#include "platform/bundle/BundleWriter.h"
#include "platform/core/Log.h"
#include "platform/files/AtomicFile.h"
#include "platform/files/ScratchFolder.h"

namespace platform {
namespace {

using bundletest::Pattern;
using nlohmann::json;

// The original size is made larger than the packed one, by 10 and 20, so that a test can tell the
// two apart: a sprite of 8 x 6 has an original size of 18 x 26.
json SpriteJson(const std::string& name, int page, int x, int y, int w, int h) {
  return {{"name", name},       {"page", page},          {"x", x},           {"y", y},
          {"w", w},             {"h", h},                {"originalWidth", w + 10},
          {"originalHeight", h + 20}, {"offsetX", 3},     {"offsetY", 4},     {"pivotX", 0.25},
          {"pivotY", 0.75},     {"border", {1, 2, 3, 4}}};
}

// Gives each test its own folder and message list, and builders that go from a map of entries to a
// bundle file on disk.
class BundleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The sink captures this fixture, so TearDown must put the previous one back before the
    // fixture is destroyed. The message is copied because a string_view does not own its text.
    previousSink_ = Log::SetSink([this](LogLevel, std::string_view message) { logged_.emplace_back(message); });
  }
  void TearDown() override { Log::SetSink(previousSink_); }

  // A sheet with a zstd page and a png page, a template and a table text.
  std::map<std::string, std::string> SheetEntries() const {
    // The sprites lie just within their pages, so they also test the bounds from the inside:
    // "10002" ends at 8 + 8 = 16 and 2 + 6 = 8, the far corner of the 16 x 8 page.
    json index = {{"pages",
                   {{{"file", "pages/0.zst"}, {"width", 16}, {"height", 8}, {"format", "rgba-zstd"}},
                    {{"file", "pages/1.png"}, {"width", 4}, {"height", 4}, {"format", "png"}}}},
                  {"sprites",
                   {SpriteJson("10001", 0, 0, 0, 8, 8), SpriteJson("10002", 0, 8, 2, 8, 6),
                    SpriteJson("dressItemSelect", 1, 1, 1, 3, 3)}}};
    return {{"sprites.json", index.dump()},
            {"pages/0.zst", bundletest::Zstd(Pattern(16, 8, 7).rgba)},
            {"pages/1.png", bundletest::Png(Pattern(4, 4, 9))},
            {"templates/GridGold.json", R"({"name":"GridGold"})"},
            {"texts/deploy_dressup.txt", "[\n{\"id\":1}\n]"}};
  }

  // The sheet with page k in place of its own.
  std::map<std::string, std::string> WithPage(int k, const std::string& file, int width, int height,
                                              const std::string& format, std::string bytes) const {
    auto entries = SheetEntries();
    json index = json::parse(entries["sprites.json"]);
    // The old file goes before the new one is stored. The new page may have the same name, as
    // "pages/1.png" does in the PNG case, and erasing afterwards would throw the new bytes away.
    entries.erase(index["pages"][k]["file"].get<std::string>());
    index["pages"][k] = {{"file", file}, {"width", width}, {"height", height}, {"format", format}};
    entries["sprites.json"] = index.dump();
    entries[file] = std::move(bytes);
    return entries;
  }

  // Writing the same name again replaces the file, since WriteZip truncates. A failed assertion
  // inside WriteZip ends only that function, so a path comes back even then and the test goes on
  // to fail at Open.
  std::string Write(const std::string& name, const std::map<std::string, std::string>& entries) {
    const std::string path = folder_ / name;
    bundletest::WriteZip(path, entries);
    return path;
  }

  // Looks for a part of a message anywhere in what was logged since the test began or since
  // logged_ was last cleared.
  bool Logged(std::string_view part) const {
    for (const auto& line : logged_)
      if (line.find(part) != std::string::npos) return true;
    return false;
  }

  ScratchFolder folder_;
  std::vector<std::string> logged_;
  Log::Sink previousSink_;
};

TEST_F(BundleTest, SpritesCarryTheirIndexEntry) {
  auto bundle = Bundle::Open(Write("sheet.bytes", SheetEntries()));
  ASSERT_NE(bundle, nullptr);
  // This sprite has an offset within the page and differing sides, so swapped axes or a mix-up of
  // the packed and original sizes would show.
  const Sprite sprite = bundle->FindSprite("10002");
  ASSERT_TRUE(sprite.valid());
  EXPECT_EQ(sprite.name, "10002");
  EXPECT_EQ(sprite.rect, (RectI{8, 2, 8, 6}));
  EXPECT_EQ(sprite.originalSize, (Vec2{18, 26}));
  EXPECT_EQ(sprite.trimOffset, (Vec2{3, 4}));
  EXPECT_EQ(sprite.pivot, (Vec2{0.25f, 0.75f}));
  EXPECT_EQ(sprite.border, (Vec4{1, 2, 3, 4}));
  EXPECT_EQ(sprite.page->width(), 16);
  EXPECT_EQ(sprite.page->height(), 8);

  // Names keep their case and a missing one is just absent.
  EXPECT_FALSE(bundle->FindSprite("dressitemselect").valid());
  EXPECT_FALSE(bundle->FindSprite("10003").valid());
}

TEST_F(BundleTest, TemplatesAndTextsByName) {
  auto bundle = Bundle::Open(Write("gridgold.bytes", SheetEntries()));
  ASSERT_NE(bundle, nullptr);
  EXPECT_TRUE(bundle->HasTemplate("GridGold"));
  EXPECT_EQ(bundle->ReadTemplate("GridGold"), R"({"name":"GridGold"})");
  const std::optional<std::string> table = bundle->ReadText("deploy_dressup");
  EXPECT_EQ(table, "[\n{\"id\":1}\n]");
  // Room for the table reader to parse it where it lies.
  ASSERT_TRUE(table);
  EXPECT_GE(table->capacity() - table->size(), Bundle::kTextSpare);
  EXPECT_FALSE(bundle->HasTemplate("gridgold"));
  EXPECT_EQ(bundle->ReadTemplate("Missing"), std::nullopt);
  EXPECT_EQ(bundle->ReadText("Missing"), std::nullopt);
}

TEST_F(BundleTest, SpritesOfOneSheetShareTheOpenFileAndPage) {
  const std::string path = Write("dresscommon.bytes", SheetEntries());
  auto bundle = Bundle::Open(path);
  ASSERT_NE(bundle, nullptr);
  // Opened once and kept: with the file gone, everything still reads from it.
  std::filesystem::remove(path);
  const Sprite a = bundle->FindSprite("10001"), b = bundle->FindSprite("10002");
  ASSERT_TRUE(a.valid() && b.valid());
  // Both sprites refer to the same page object, so a picture decoded or a texture set through one
  // serves the other.
  EXPECT_EQ(a.page, b.page);
  Pixels pixels;
  ASSERT_TRUE(a.page->Decode(pixels));
  EXPECT_EQ(pixels.rgba, Pattern(16, 8, 7).rgba);
  EXPECT_TRUE(bundle->ReadTemplate("GridGold"));
}

TEST_F(BundleTest, PngAndWebpPagesDecodeToRgba) {
  // The WebP is encoded without loss, so both formats can be held to exactly the same pixels.
  const std::string png = bundletest::Png(Pattern(4, 4, 9)), webp = bundletest::Webp(Pattern(4, 4, 9));
  for (const auto& [format, file, bytes] : {std::tuple{"png", "pages/1.png", png}, {"webp", "pages/1.webp", webp}}) {
    SCOPED_TRACE(format);
    auto bundle = Bundle::Open(Write("sheet.bytes", WithPage(1, file, 4, 4, format, bytes)));
    ASSERT_NE(bundle, nullptr);
    const Sprite sprite = bundle->FindSprite("dressItemSelect");
    ASSERT_TRUE(sprite.valid());
    Pixels pixels;
    ASSERT_TRUE(sprite.page->Decode(pixels));
    EXPECT_EQ(pixels.width, 4);
    EXPECT_EQ(pixels.height, 4);
    EXPECT_EQ(pixels.rgba, Pattern(4, 4, 9).rgba);
  }
}

TEST_F(BundleTest, PageOutlivesItsBundleAndLosesItsTexture) {
  auto bundle = Bundle::Open(Write("sheet.bytes", SheetEntries()));
  ASSERT_NE(bundle, nullptr);
  const Sprite sprite = bundle->FindSprite("10001");
  // A software renderer draws into a plain surface, so a real texture can be made without a
  // window.
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
  ASSERT_NE(renderer, nullptr) << SDL_GetError();
  sprite.page->SetTexture(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 16, 8));
  ASSERT_NE(sprite.page->texture(), nullptr);

  // The sprite still holds its page here, so the page itself survives; what must go with the
  // bundle is the texture.
  bundle.reset();
  EXPECT_EQ(sprite.page->texture(), nullptr);
  // Still drawable later: the page keeps what it needs to decode again.
  Pixels pixels;
  EXPECT_TRUE(sprite.page->Decode(pixels));
  // The renderer goes before the surface it draws into.
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(target);
}

// One page whose bytes do not match what the index says of it. The bytes come from a function so
// that the encoders, which contain test expectations, run inside a test and not while the table is
// set up.
struct BadPage {
  const char* name;
  const char* format;
  std::string (*bytes)();
};

// The index will declare 16 x 8 pixels, or 512 bytes of RGBA, for each of these. The first case
// unpacks without error but gives only 16 x 4 x 4 = 256 bytes, so a page must be checked against
// its declared size and not just for decoding errors. The WebP literal holds zero bytes and is
// therefore given a length, as the string would otherwise end at the first of them.
const BadPage kBadPages[] = {
    {"ZstdOfTheWrongSize", "rgba-zstd", [] { return bundletest::Zstd(Pattern(16, 4, 7).rgba); }},
    {"ZstdGarbage", "rgba-zstd", [] { return std::string(300, '\x11'); }},
    {"PngOfTheWrongSize", "png", [] { return bundletest::Png(Pattern(8, 8, 1)); }},
    {"PngGarbage", "png", [] { return std::string("\x89PNG\r\n\x1a\n but not really", 24); }},
    {"Empty", "png", [] { return std::string(); }},
    {"WebpOfTheWrongSize", "webp", [] { return bundletest::Webp(Pattern(8, 8, 1)); }},
    {"WebpGarbage", "webp", [] { return std::string("RIFF\x1a\0\0\0WEBPVP8L\x0d\0\0\0 but not really", 34); }},
    // The header says 16 x 8; the picture's data stops short.
    {"WebpCutShort", "webp", [] { return bundletest::Webp(Pattern(16, 8, 7)).substr(0, 30); }},
    {"WebpEmpty", "webp", [] { return std::string(); }},
};

class BadPageTest : public BundleTest, public ::testing::WithParamInterface<BadPage> {};

TEST_P(BadPageTest, IsRefusedWhenDecoded) {
  // Opening succeeds and the sprite is valid although the page is bad: page data is not judged
  // until Decode, which must then leave the pixels empty and name the file in the log.
  auto bundle = Bundle::Open(Write("bad.bytes", WithPage(0, "pages/bad", 16, 8, GetParam().format, GetParam().bytes())));
  ASSERT_NE(bundle, nullptr);
  const Sprite sprite = bundle->FindSprite("10001");
  ASSERT_TRUE(sprite.valid());
  Pixels pixels;
  EXPECT_FALSE(sprite.page->Decode(pixels));
  EXPECT_TRUE(pixels.rgba.empty());
  EXPECT_TRUE(Logged("pages/bad"));
  EXPECT_TRUE(bundle->FindSprite("dressItemSelect").valid()) << "the other page is fine";
}

// The case name becomes part of the test name, so it must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Kinds, BadPageTest, ::testing::ValuesIn(kBadPages),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BundleTest, BadIndexEntriesAreSkippedWithTheRest) {
  auto entries = SheetEntries();
  json index = json::parse(entries["sprites.json"]);
  // The sheet has pages 0 and 1, so this one becomes page 2 and the huge one below page 3. A
  // refused page has to keep its place in the numbering, or later sprites would point at the wrong
  // page.
  index["pages"].push_back({{"file", "pages/2.jpg"}, {"width", 4}, {"height", 4}, {"format", "jpeg"}});
  // 10 + 8 = 18 passes the page width of 16, though the sprite's corner lies inside.
  index["sprites"].push_back(SpriteJson("outside", 0, 10, 0, 8, 8));
  index["sprites"].push_back(SpriteJson("noPage", 5, 0, 0, 1, 1));
  index["sprites"].push_back(SpriteJson("onJpeg", 2, 0, 0, 1, 1));
  // Within the side limit, but a page of 1 GiB of pixels.
  index["pages"].push_back({{"file", "pages/3.zst"}, {"width", 16384}, {"height", 16384}, {"format", "rgba-zstd"}});
  // The sprite itself is tiny and within bounds, so only the size of its page, 16384 x 16384 x 4
  // bytes, can be the reason to refuse it.
  index["sprites"].push_back(SpriteJson("onHugePage", 3, 0, 0, 1, 1));
  entries["sprites.json"] = index.dump();
  auto bundle = Bundle::Open(Write("sheet.bytes", entries));
  ASSERT_NE(bundle, nullptr);
  EXPECT_TRUE(bundle->FindSprite("10001").valid());
  for (const char* name : {"outside", "noPage", "onJpeg", "onHugePage"})
    EXPECT_FALSE(bundle->FindSprite(name).valid()) << name;
  EXPECT_TRUE(Logged("jpeg"));
  EXPECT_TRUE(Logged("outside its page"));
}

// Numbers of the index that do not fit an int are refused as they stand,
// never converted first (a double out of range is undefined, a large
// integer wraps to a small one).
TEST_F(BundleTest, IndexNumbersOutOfRangeAreRefusedBeforeConversion) {
  // The large integers are chosen to look harmless once cut to 32 bits: 4294967300 is 2^32 + 4 and
  // would become 4, the true width of the picture, and 4294967297 would become 1. Likewise 4.5
  // would be cut to 4. The last two are not numbers at all.
  const json sizes[] = {1e20, -1e20, 4294967300ull, 4294967297ull, 4.5, "4", nullptr};
  for (const json& size : sizes) {
    SCOPED_TRACE(size.dump());
    auto entries = SheetEntries();
    json index = json::parse(entries["sprites.json"]);
    index["pages"].push_back({{"file", "pages/1.png"}, {"width", size}, {"height", 4}, {"format", "png"}});
    // One pixel at the corner fits even a page of width 1, so a wrongly converted width would make
    // this sprite valid and the test fail.
    index["sprites"].push_back(SpriteJson("onOddPage", 2, 0, 0, 1, 1));
    entries["sprites.json"] = index.dump();
    auto bundle = Bundle::Open(Write("odd.bytes", entries));
    ASSERT_NE(bundle, nullptr);
    EXPECT_FALSE(bundle->FindSprite("onOddPage").valid());
    EXPECT_TRUE(bundle->FindSprite("10001").valid()) << "the rest of the index still reads";
  }
  // In a sprite, such a number spoils the index like a missing field.
  for (const json& x : {json(1e20), json(4294967296ull), json(-1.5)}) {
    // 4294967296 is 2^32 and would wrap to 0, which is this sprite's proper x, so a conversion
    // before the check would go unnoticed.
    SCOPED_TRACE(x.dump());
    auto entries = SheetEntries();
    json index = json::parse(entries["sprites.json"]);
    index["sprites"][0]["x"] = x;
    entries["sprites.json"] = index.dump();
    auto bundle = Bundle::Open(Write("odd.bytes", entries));
    ASSERT_NE(bundle, nullptr);
    EXPECT_FALSE(bundle->FindSprite("10001").valid());
    EXPECT_TRUE(Logged("not a whole number"));
  }
}

TEST_F(BundleTest, UnreadableIndexLeavesTemplatesReadable) {
  auto entries = SheetEntries();
  // The text is valid JSON but the name is a number, so the failure comes from reading the fields
  // and not from parsing. It must not escape from Open.
  entries["sprites.json"] = R"({"pages": [], "sprites": [{"name": 12}]})";
  auto bundle = Bundle::Open(Write("sheet.bytes", entries));
  ASSERT_NE(bundle, nullptr);
  EXPECT_FALSE(bundle->FindSprite("10001").valid());
  EXPECT_TRUE(bundle->ReadTemplate("GridGold"));
  EXPECT_TRUE(Logged("sprites.json"));
}

TEST_F(BundleTest, MissingBundleIsAbsentUntilItAppears) {
  const std::string path = folder_ / "later.bytes";
  EXPECT_EQ(Bundle::Open(path), nullptr);
  EXPECT_TRUE(Logged(path));
  bundletest::WriteZip(path, SheetEntries());
  // The earlier failure is not remembered: the same path opens as soon as the file is there.
  EXPECT_NE(Bundle::Open(path), nullptr);
}

// Returns the bytes of a good archive with one template, for tests to damage. They are read into
// the result before the scratch folder goes out of scope.
std::string WholeZip() {
  ScratchFolder scratch;
  bundletest::WriteZip(scratch / "z", {{"templates/GridGold.json", R"({"name":"GridGold"})"}});
  return *ReadTextFile(scratch / "z");
}

TEST_F(BundleTest, DamagedArchivesAreEmptyResults) {
  const std::string zip = WholeZip();
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"garbage", std::string(4096, '\x42')},
      {"truncated", zip.substr(0, zip.size() / 2)},
      {"empty", ""},
  };
  for (const auto& [name, bytes] : cases) {
    SCOPED_TRACE(name);
    const std::string path = folder_ / (name + ".bytes");
    ASSERT_TRUE(WriteFileAtomically(path, bytes));
    // Messages of the case before are dropped, so each kind of damage has to log its own.
    logged_.clear();
    EXPECT_EQ(Bundle::Open(path), nullptr);
    EXPECT_TRUE(Logged("Damaged bundle " + path));
  }
}

TEST_F(BundleTest, SpoiledEntryReadsAsAbsent) {
  std::string zip = WholeZip();
  // The closing quote and brace belong to the search so that it passes over the entry's name,
  // which also contains GridGold but goes on with ".json".
  const auto at = zip.find("GridGold\"}");  // the stored bytes, after the local header's name
  ASSERT_NE(at, std::string::npos);
  // One byte changes and the length stays, so the archive's structure is intact and only the
  // entry's checksum no longer matches. That is why the bundle opens and still lists the template,
  // while reading it fails.
  zip[at] = 'X';
  const std::string path = folder_ / "spoiled.bytes";
  ASSERT_TRUE(WriteFileAtomically(path, zip));
  auto bundle = Bundle::Open(path);
  ASSERT_NE(bundle, nullptr);
  EXPECT_TRUE(bundle->HasTemplate("GridGold"));
  EXPECT_EQ(bundle->ReadTemplate("GridGold"), std::nullopt);
  EXPECT_TRUE(Logged("Damaged bundle " + path));
}

}  // namespace
}  // namespace platform
