/*
 * Looks up item sprites by name, opening a name's bundle at the first request and keeping it in a
 * map for later ones.
 */
#include "contactsheet/Pictures.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "platform/bundle/Bundle.h"

namespace contactsheet {

Pictures::Pictures(std::string contentDir) : dir_(std::move(contentDir)) {}
// Defined here, where Bundle is a complete type, as the unique_ptr in the map needs that to delete
// it.
Pictures::~Pictures() = default;

platform::Sprite Pictures::Find(const std::string& name) {
  auto it = open_.find(name);
  if (it == open_.end()) {
    // Bundle file names are lower case; the sprite inside keeps its case.
    std::string file = name;
    // Takes unsigned char because tolower is undefined for negative values.
    std::transform(file.begin(), file.end(), file.begin(), [](unsigned char c) { return std::tolower(c); });
    const std::string path = dir_ + "/item/" + file + ".bytes";
    std::unique_ptr<platform::Bundle> bundle;
    std::error_code error;
    if (std::filesystem::exists(path, error)) bundle = platform::Bundle::Open(path);
    // A missing bundle is stored as null, so the disk is not asked again for that name until
    // Close.
    it = open_.emplace(name, std::move(bundle)).first;
  }
  return it->second ? it->second->FindSprite(name) : platform::Sprite{};
}

void Pictures::Close() { open_.clear(); }

}  // namespace contactsheet
