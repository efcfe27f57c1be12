// Feeds arbitrary bytes to the bundle reader. Input that starts like a zip
// file is a whole bundle (the content's bundles are its seeds). Otherwise
// the first byte is dropped and the rest, split at the first "\n--\n", is
// an atlas index and the bytes of its page, packed as "sprites.json" with
// "pages/0.png", "pages/0.zst" and "pages/0.webp" by libzip, so the fuzzer reaches the index
// and the page decoders without first having to get a zip directory right.
// Every sprite named "a" to "d" is looked up and its page decoded.
#include <unistd.h>
#include <zip.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "platform/bundle/Bundle.h"
#include "platform/core/Log.h"

namespace {

const std::string& Path() {
  static const std::string path = "/tmp/fuzz_bundle_" + std::to_string(getpid()) + ".bytes";
  return path;
}

bool WriteRaw(std::string_view bytes) {
  std::FILE* file = std::fopen(Path().c_str(), "wb");
  if (!file) return false;
  const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  return std::fclose(file) == 0 && ok;
}

bool Add(zip_t* zip, const char* name, std::string_view bytes) {
  zip_source_t* source = zip_source_buffer(zip, bytes.data(), bytes.size(), 0);
  if (!source) return false;
  if (zip_file_add(zip, name, source, ZIP_FL_OVERWRITE) < 0) {
    zip_source_free(source);
    return false;
  }
  return true;
}

bool WritePacked(std::string_view rest) {
  const std::size_t cut = rest.find("\n--\n");
  const std::string_view index = rest.substr(0, cut);
  const std::string_view page = cut == std::string_view::npos ? std::string_view{} : rest.substr(cut + 4);
  int error = 0;
  zip_t* zip = zip_open(Path().c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  if (!zip) return false;
  const bool added = Add(zip, "sprites.json", index) && Add(zip, "pages/0.png", page) && Add(zip, "pages/0.zst", page) &&
                     Add(zip, "pages/0.webp", page) &&
                     Add(zip, "templates/a.json", index) && Add(zip, "texts/a.txt", page);
  if (zip_close(zip) != 0) {
    zip_discard(zip);
    return false;
  }
  return added;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  platform::Log::SetSink([](platform::LogLevel, std::string_view) {});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const bool written = bytes.starts_with("PK") ? WriteRaw(bytes) : !bytes.empty() && WritePacked(bytes.substr(1));
  if (!written) return 0;
  if (auto bundle = platform::Bundle::Open(Path())) {
    for (const char* name : {"a", "b", "c", "d"}) {
      platform::Sprite sprite = bundle->FindSprite(name);
      platform::Pixels pixels;
      if (sprite.valid() && sprite.page && sprite.page->Decode(pixels) &&
          pixels.rgba.size() != std::size_t(pixels.width) * std::size_t(pixels.height) * 4)
        __builtin_trap();
    }
    bundle->ReadTemplate("a");
    bundle->ReadText("a");
  }
  std::remove(Path().c_str());
  return 0;
}
