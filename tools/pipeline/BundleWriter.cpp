/*
 * Collects named blobs of bytes in memory and writes them out as one zip archive. Each Add method
 * appends to one shared list of entries; sprites are first packed into atlas pages, compressed and
 * described in a JSON index. Write goes through that list in order and leaves it unchanged, so
 * every Add call has to come before it.
 */
#include "pipeline/BundleWriter.h"

#include <zip.h>
#include <zstd.h>

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "pipeline/AtlasPacker.h"

namespace pipeline {

// The index pairs `placements[i]` with `sprites[i]` by position, so Pack must return the
// placements in the order of its input. Call this once per bundle: a second call would reuse names
// such as "pages/0.zst" and "sprites.json", and the later entry wins in Write.
void BundleWriter::AddSprites(const std::vector<SpriteImage>& sprites) {
  std::vector<Placement> placements;
  const std::vector<Picture> pages = AtlasPacker::Pack(sprites, placements);
  nlohmann::ordered_json index;
  index["pages"] = nlohmann::ordered_json::array();
  for (size_t k = 0; k < pages.size(); ++k) {
    const Picture& page = pages[k];
    // The bound is zstd's worst case for this input size, so the buffer cannot be too small; it is
    // cut to the real size below.
    std::string packed(ZSTD_compressBound(page.rgba.size()), '\0');
    const size_t size = ZSTD_compress(packed.data(), packed.size(), page.rgba.data(), page.rgba.size(), kZstdLevel);
    // zstd returns its error codes through the size, so this test must come before the resize.
    if (ZSTD_isError(size)) throw std::runtime_error(std::string("zstd: ") + ZSTD_getErrorName(size));
    packed.resize(size);
    const std::string file = "pages/" + std::to_string(k) + ".zst";
    index["pages"].push_back({{"file", file}, {"width", page.width}, {"height", page.height}, {"format", "rgba-zstd"}});
    entries_.push_back({file, std::move(packed), false});
  }
  index["sprites"] = nlohmann::ordered_json::array();
  for (size_t i = 0; i < sprites.size(); ++i) {
    const SpriteImage& s = sprites[i];
    index["sprites"].push_back({{"name", s.name},
                                {"page", placements[i].page},
                                {"x", placements[i].x},
                                {"y", placements[i].y},
                                {"w", s.pixels.width},
                                {"h", s.pixels.height},
                                {"originalWidth", s.originalWidth},
                                {"originalHeight", s.originalHeight},
                                {"offsetX", s.offsetX},
                                {"offsetY", s.offsetY},
                                {"pivotX", s.pivot[0]},
                                {"pivotY", s.pivot[1]},
                                {"border", s.border}});
  }
  entries_.push_back({"sprites.json", index.dump(), true});
}

void BundleWriter::AddTemplate(const std::string& name, std::string json) {
  entries_.push_back({"templates/" + name + ".json", std::move(json), true});
}

void BundleWriter::AddText(const std::string& name, std::string text) {
  entries_.push_back({"texts/" + name + ".txt", std::move(text), true});
}

void BundleWriter::AddFile(const std::string& name, std::string bytes, bool compress) {
  entries_.push_back({name, std::move(bytes), compress});
}

void BundleWriter::Write(const std::filesystem::path& path) const {
  std::filesystem::create_directories(path.parent_path());
  // Kept beside the target so that the final rename stays within one file system.
  const std::filesystem::path temporary = path.string() + ".part";
  int error = 0;
  zip_t* zip = zip_open(temporary.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  if (!zip) throw std::runtime_error(path.string() + ": cannot create the bundle (libzip error " + std::to_string(error) + ")");
  // Always throws, so callers need no return after it. The reason is built first because the text
  // of zip_strerror belongs to the archive, which zip_discard frees.
  auto fail = [&](const std::string& what) {
    const std::string reason = path.string() + ": " + what + ": " + zip_strerror(zip);
    zip_discard(zip);
    std::filesystem::remove(temporary);
    throw std::runtime_error(reason);
  };
  for (const Entry& e : entries_) {
    // libzip reads the bytes at zip_close; the entries outlive it.
    zip_source_t* source = zip_source_buffer(zip, e.bytes.data(), e.bytes.size(), 0);
    if (!source) fail(e.name);
    const zip_int64_t at = zip_file_add(zip, e.name.c_str(), source, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
    if (at < 0) {
      // The archive takes over the source only when zip_file_add succeeds; until then it must be
      // freed here.
      zip_source_free(source);
      fail(e.name);
    }
    if (zip_set_file_compression(zip, zip_uint64_t(at), e.compress ? ZIP_CM_DEFLATE : ZIP_CM_STORE, 0) < 0) fail(e.name);
  }
  // A failed zip_close leaves the archive open, so `fail` can still read its error and discard it.
  if (zip_close(zip) < 0) fail("writing");
  std::filesystem::rename(temporary, path);
}

}  // namespace pipeline
