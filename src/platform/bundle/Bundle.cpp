#include "platform/bundle/Bundle.h"

#include <SDL.h>
#include <SDL_image.h>
#include <zip.h>
#include <zstd.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <nlohmann/json.hpp>
#include <unordered_map>
#include <vector>

#include "platform/core/JsonNumber.h"
#include "platform/core/Log.h"
#include "platform/render/Png.h"
#include "platform/render/Webp.h"

namespace platform {
namespace {

// Larger pages are not made by the pipeline and would not fit a texture.
constexpr int kMaxPageSide = 16384;
// A page of the pipeline is at most 2048 x 2048 (16 MiB of pixels); an index
// asking for more is damaged, and must not make the decoder allocate it.
constexpr std::int64_t kMaxPageBytes = std::int64_t{64} << 20;
// A damaged directory can claim any entry size; nothing real comes near this.
constexpr zip_uint64_t kMaxEntryBytes = zip_uint64_t{1} << 30;

// Together with std::equal_to<>, is_transparent lets the sprite table be searched with a
// string_view without building a std::string. This works because the standard gives a string and a
// view of the same characters the same hash.
struct NameHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
};

// The open zip file. Pages hold it too, so a page handed out can still be
// decoded after its bundle is closed.
class Archive {
 public:
  Archive(std::string path, zip_t* zip) : path_(std::move(path)), zip_(zip) {}
  // Closes the zip without writing anything back.
  ~Archive() { zip_discard(zip_); }
  Archive(const Archive&) = delete;
  Archive& operator=(const Archive&) = delete;

  bool Has(const std::string& entry) const { return zip_name_locate(zip_, entry.c_str(), 0) >= 0; }

  // The entry's bytes, with room for `spare` more past them; absent (and
  // logged when damaged) otherwise.
  template <typename Bytes = std::vector<std::uint8_t>>
  std::optional<Bytes> Read(const std::string& entry, std::size_t spare = 0) const {
    const zip_int64_t index = zip_name_locate(zip_, entry.c_str(), 0);
    if (index < 0) return std::nullopt;
    zip_stat_t info;
    zip_stat_init(&info);
    if (zip_stat_index(zip_, static_cast<zip_uint64_t>(index), 0, &info) != 0 || !(info.valid & ZIP_STAT_SIZE)) {
      Fail(entry, zip_strerror(zip_));
      return std::nullopt;
    }
    if (info.size > kMaxEntryBytes) {
      Fail(entry, "entry too large");
      return std::nullopt;
    }
    zip_file_t* file = zip_fopen_index(zip_, static_cast<zip_uint64_t>(index), 0);
    if (!file) {
      Fail(entry, zip_strerror(zip_));
      return std::nullopt;
    }
    Bytes bytes;
    bytes.reserve(static_cast<std::size_t>(info.size) + spare);
    bytes.resize(static_cast<std::size_t>(info.size));
    const zip_int64_t got = zip_fread(file, bytes.data(), bytes.size());
    // Reading one byte more makes libzip check the CRC of the whole entry.
    std::uint8_t extra;
    const bool complete = got == static_cast<zip_int64_t>(bytes.size()) && zip_fread(file, &extra, 1) == 0;
    if (!complete) Fail(entry, zip_file_strerror(file));
    zip_fclose(file);
    if (!complete) return std::nullopt;
    return bytes;
  }

  std::optional<std::string> ReadText(const std::string& entry) const {
    return Read<std::string>(entry, Bundle::kTextSpare);
  }

  const std::string& path() const { return path_; }

 private:
  void Fail(const std::string& entry, const char* why) const {
    Log::Error("Damaged bundle " + path_ + ": " + entry + ": " + why);
  }

  std::string path_;
  zip_t* zip_;
};

// The size comparison also turns away frames of unknown size and data that is no frame at all:
// zstd reports those as values near the top of 64 bits, which no accepted page size equals.
bool DecodeZstd(const std::vector<std::uint8_t>& bytes, int width, int height, Pixels& out) {
  const std::size_t expected = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
  // The frame must state its size, and that size must be the page's, before
  // anything is allocated.
  if (ZSTD_getFrameContentSize(bytes.data(), bytes.size()) != expected) return false;
  out.rgba.resize(expected);
  const std::size_t got = ZSTD_decompress(out.rgba.data(), expected, bytes.data(), bytes.size());
  if (ZSTD_isError(got) || got != expected) return false;
  out.width = width;
  out.height = height;
  return true;
}

enum class PageFormat { Png, RgbaZstd, Webp };

struct PageEntry {
  std::string file;
  int width, height;
  PageFormat format;
};

bool Decode(const PageEntry& entry, const std::vector<std::uint8_t>& bytes, Pixels& out) {
  switch (entry.format) {
    case PageFormat::Png: return DecodePng(bytes, entry.width, entry.height, out);
    case PageFormat::RgbaZstd: return DecodeZstd(bytes, entry.width, entry.height, out);
    case PageFormat::Webp: return DecodeWebp(bytes, entry.width, entry.height, out);
  }
  return false;
}

std::shared_ptr<TexturePage> MakePage(const std::shared_ptr<const Archive>& archive, PageEntry entry) {
  std::string name = archive->path() + ":" + entry.file;
  const int width = entry.width, height = entry.height;
  return std::make_shared<TexturePage>(
      std::move(name), width, height, [archive, entry = std::move(entry)](Pixels& out) {
        const auto bytes = archive->Read(entry.file);
        if (!bytes) return false;
        const bool decoded = Decode(entry, *bytes, out);
        if (!decoded || out.width != entry.width || out.height != entry.height) {
          Log::Error("Bad page " + entry.file + " in bundle " + archive->path() + ": not a " +
                     std::to_string(entry.width) + "x" + std::to_string(entry.height) + " picture");
          out = Pixels{};
          return false;
        }
        return true;
      });
}

// A whole number of the index within [low, high]; anything else makes the
// index bad, like a missing field.
int WholeAt(const nlohmann::json& object, const char* key, int low, int high) {
  if (auto n = WholeNumberIn(object.at(key), low, high)) return *n;
  throw std::range_error(std::string("\"") + key + "\" is not a whole number from " + std::to_string(low) + " to " +
                         std::to_string(high));
}

}  // namespace

struct Bundle::Impl {
  std::shared_ptr<const Archive> archive;
  bool indexLoaded = false;  // parsed on the first sprite asked for, once
  std::vector<std::shared_ptr<TexturePage>> pages;
  std::unordered_map<std::string, Sprite, NameHash, std::equal_to<>> sprites;

  void LoadIndex();
  std::optional<PageEntry> ParsePage(const nlohmann::json& page) const;
  void IndexError(const std::string& what) const {
    Log::Error("Bundle " + archive->path() + ": sprites.json: " + what);
  }
};

std::optional<PageEntry> Bundle::Impl::ParsePage(const nlohmann::json& page) const {
  // A size out of range reads as 0, which the size check below refuses.
  PageEntry entry{page.at("file").get<std::string>(), WholeNumberIn(page.at("width"), 1, kMaxPageSide).value_or(0),
                  WholeNumberIn(page.at("height"), 1, kMaxPageSide).value_or(0), PageFormat::Png};
  const auto format = page.at("format").get<std::string>();
  if (format == "rgba-zstd")
    entry.format = PageFormat::RgbaZstd;
  else if (format == "webp")
    entry.format = PageFormat::Webp;
  else if (format != "png") {
    IndexError("page " + entry.file + " has unknown format " + format);
    return std::nullopt;
  }
  if (entry.width <= 0 || entry.height <= 0 || entry.width > kMaxPageSide || entry.height > kMaxPageSide ||
      std::int64_t{entry.width} * entry.height * 4 > kMaxPageBytes) {
    IndexError("page " + entry.file + " has a bad size");
    return std::nullopt;
  }
  return entry;
}

// A bad index leaves the bundle without sprites (or without the bad ones);
// its templates and texts still read.
void Bundle::Impl::LoadIndex() {
  if (!archive->Has("sprites.json")) return;
  const auto text = archive->ReadText("sprites.json");
  if (!text) return;
  try {
    const auto index = nlohmann::json::parse(*text);
    for (const auto& page : index.at("pages")) {
      auto entry = ParsePage(page);
      pages.push_back(entry ? MakePage(archive, std::move(*entry)) : nullptr);
    }
    for (const auto& item : index.at("sprites")) {
      Sprite sprite;
      sprite.name = item.at("name").get<std::string>();
      const int pageIndex = WholeAt(item, "page", 0, kMaxPageSide);
      if (pageIndex < 0 || pageIndex >= static_cast<int>(pages.size()) || !pages[pageIndex]) {
        IndexError("sprite " + sprite.name + " is on a missing page");
        continue;
      }
      sprite.page = pages[pageIndex];
      sprite.rect = {WholeAt(item, "x", 0, kMaxPageSide), WholeAt(item, "y", 0, kMaxPageSide),
                     WholeAt(item, "w", 1, kMaxPageSide), WholeAt(item, "h", 1, kMaxPageSide)};
      const RectI& r = sprite.rect;
      if (r.x < 0 || r.y < 0 || r.w <= 0 || r.h <= 0 || r.x > sprite.page->width() - r.w ||
          r.y > sprite.page->height() - r.h) {
        IndexError("sprite " + sprite.name + " lies outside its page");
        continue;
      }
      sprite.originalSize = {item.at("originalWidth").get<float>(), item.at("originalHeight").get<float>()};
      sprite.trimOffset = {item.at("offsetX").get<float>(), item.at("offsetY").get<float>()};
      sprite.pivot = {item.at("pivotX").get<float>(), item.at("pivotY").get<float>()};
      const auto& border = item.at("border");
      sprite.border = {border.at(0).get<float>(), border.at(1).get<float>(), border.at(2).get<float>(),
                       border.at(3).get<float>()};
      auto name = sprite.name;
      sprites.insert_or_assign(std::move(name), std::move(sprite));
    }
  } catch (const std::exception& error) {  // the JSON library's, and WholeAt's
    IndexError(error.what());
    sprites.clear();
  }
}

std::unique_ptr<Bundle> Bundle::Open(const std::string& path) {
  // With an error_code the check does not throw; a path that cannot be examined counts as missing.
  std::error_code missing;
  if (!std::filesystem::is_regular_file(path, missing)) {
    Log::Warn("Bundle not found: " + path);
    return nullptr;
  }
  int error = 0;
  // ZIP_CHECKCONS asks libzip for stricter consistency checks, so some damage shows up here and
  // not at a later read.
  zip_t* zip = zip_open(path.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &error);
  if (!zip) {
    zip_error_t details;
    zip_error_init_with_code(&details, error);
    Log::Error("Damaged bundle " + path + ": " + zip_error_strerror(&details));
    zip_error_fini(&details);
    return nullptr;
  }
  auto impl = std::make_unique<Impl>();
  // From here the Archive owns the zip and closes it when the last holder, bundle or page, lets
  // go.
  impl->archive = std::make_shared<const Archive>(path, zip);
  // The constructor is private, so std::make_unique could not call it.
  return std::unique_ptr<Bundle>(new Bundle(path, std::move(impl)));
}

Bundle::Bundle(std::string path, std::unique_ptr<Impl> impl) : path_(std::move(path)), impl_(std::move(impl)) {}

// Textures go with the bundle; a page still held elsewhere is decoded again
// on its next draw.
Bundle::~Bundle() {
  for (const auto& page : impl_->pages)
    if (page) page->ReleaseTexture();
}

// Bundles opened for a template never pay for their sprite index.
Sprite Bundle::FindSprite(std::string_view name) const {
  if (!impl_->indexLoaded) {
    // Set before loading, so a bad index is parsed and logged once, not again at each look-up.
    impl_->indexLoaded = true;
    impl_->LoadIndex();
  }
  const auto found = impl_->sprites.find(name);
  return found == impl_->sprites.end() ? Sprite{} : found->second;
}

std::optional<std::string> Bundle::ReadTemplate(std::string_view name) const {
  return impl_->archive->ReadText("templates/" + std::string(name) + ".json");
}

std::optional<std::string> Bundle::ReadText(std::string_view name) const {
  return impl_->archive->ReadText("texts/" + std::string(name) + ".txt");
}

// Consults only the zip's directory: true does not promise that ReadTemplate succeeds, as the
// entry itself may be damaged.
bool Bundle::HasTemplate(std::string_view name) const {
  return impl_->archive->Has("templates/" + std::string(name) + ".json");
}

}  // namespace platform
