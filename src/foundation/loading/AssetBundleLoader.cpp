/*
 * Finds sprites, templates and table texts in bundle files under the streaming assets folder. Each
 * request goes through GetAB, which checks the name, opens the file on first use and keeps it in
 * ABDict_. Parsed templates are cached beside their bundle, and LoadTemplate adds a second cache
 * by path. Failures are logged or returned as empty results rather than thrown on.
 */
#include "foundation/loading/AssetBundleLoader.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "foundation/loading/AssetTemplate.h"
#include "platform/bundle/Bundle.h"
#include "platform/core/Error.h"
#include "platform/core/Log.h"
#include "platform/routine/Wait.h"

namespace foundation {

namespace {

// The unsigned char parameter matters: tolower is undefined for negative values, which a plain
// char may hold for non-ASCII bytes.
std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return text;
}

// Asset names come from tables and layouts; none may reach outside the folder.
bool SafeName(const std::string& name) {
  if (name.empty() || name.front() == '/' || name.find('\\') != std::string::npos) return false;
  std::size_t start = 0;
  // The <= lets a trailing slash be seen: for "item/" the last round starts at 5, the length,
  // finds an empty part and refuses the name.
  while (start <= name.size()) {
    std::size_t end = std::min(name.find('/', start), name.size());
    std::string_view part(name.data() + start, end - start);
    if (part.empty() || part == "." || part == "..") return false;
    start = end + 1;
  }
  return true;
}

}  // namespace

AssetBundleLoader::AssetBundleLoader(std::string streamingAssets, const platform::ComponentRegistry& registry)
    : streamingAssets_(std::move(streamingAssets)), registry_(registry) {}

AssetBundleLoader::~AssetBundleLoader() = default;

// No bundle is opened here; that waits for the first request.
platform::Routine AssetBundleLoader::Init() { co_await platform::NextFrame(); }

// The result points into ABDict_, so it must not be kept across UnloadUnUsedAtlas.
AssetBundleLoader::OpenBundle* AssetBundleLoader::GetAB(const std::string& abName) {
  if (auto found = ABDict_.find(abName); found != ABDict_.end()) return &found->second;
  if (!SafeName(abName)) {
    platform::Log::Error("Asset name refused: \"" + abName + "\"");
    return nullptr;
  }
  // A damaged file is reported once, not on every look-up; a missing one is
  // looked for again, as it may be installed later.
  if (damaged_.contains(abName)) return nullptr;
  // Only the file name is lowered; the caches keep the caller's spelling, so two spellings of one
  // name are opened separately.
  const std::string path = streamingAssets_ + "/" + Lower(abName) + ".bytes";
  std::shared_ptr<const platform::Bundle> bundle = platform::Bundle::Open(path);
  if (!bundle) {
    std::error_code error;
    // A file that exists but did not open counts as damaged. The error_code form keeps a failed
    // check from throwing.
    if (std::filesystem::is_regular_file(path, error)) damaged_.insert(abName);
    return nullptr;
  }
  return &ABDict_.emplace(abName, OpenBundle{std::move(bundle), {}}).first->second;
}

std::shared_ptr<const AssetTemplate> AssetBundleLoader::LoadTemplate(const std::string& path) {
  if (auto found = ResTemplateDict_.find(path); found != ResTemplateDict_.end()) return found->second;
  std::shared_ptr<const AssetTemplate> loaded = GetABGO(path);
  // A null result is stored too, so a path that failed is not tried again through here until the
  // caches are cleared.
  ResTemplateDict_.emplace(path, loaded);
  return loaded;
}

platform::Sprite AssetBundleLoader::GetSpriteFromAB(const std::string& abPath, const std::string& spriteName) {
  OpenBundle* open = GetAB("thumb/" + abPath);
  return open ? open->bundle->FindSprite(spriteName) : platform::Sprite{};
}

// An item's sprite carries the same name as its bundle, unlike the thumb bundles, where the caller
// names both.
platform::Sprite AssetBundleLoader::GetABSprite(const std::string& abName) {
  OpenBundle* open = GetAB("item/" + abName);
  return open ? open->bundle->FindSprite(abName) : platform::Sprite{};
}

std::shared_ptr<const AssetTemplate> AssetBundleLoader::GetABGO(const std::string& abName) {
  OpenBundle* open = GetAB("item/" + abName);
  if (!open) return nullptr;
  if (auto found = open->templates.find(abName); found != open->templates.end()) return found->second;
  std::optional<std::string> json = open->bundle->ReadTemplate(abName);
  if (!json) {
    platform::Log::Error("No template " + abName + " in bundle " + open->bundle->path());
    // The null entry marks the failure, so later calls return at the look-up without reading or
    // logging again.
    open->templates.emplace(abName, nullptr);
    return nullptr;
  }
  try {
    // The template gets only a weak link to the loader. The loader caches the template, so a
    // strong link would form a cycle that keeps both alive.
    auto made = std::make_shared<const AssetTemplate>(platform::Template::Parse(*json, abName + ".json", registry_),
                                                      open->bundle, weak_from_this());
    open->templates.emplace(abName, made);
    return made;
  } catch (const platform::Error& e) {
    platform::Log::Error(e.what());
    open->templates.emplace(abName, nullptr);
    return nullptr;
  }
}

// Besides answering, this leaves the bundle open in ABDict_ for a later load.
bool AssetBundleLoader::GetABGORes(const std::string& abName) { return GetAB("item/" + abName) != nullptr; }

std::optional<std::string> AssetBundleLoader::GetTable(const std::string& abName) {
  OpenBundle* open = GetAB("thumb/table");
  if (!open) return std::nullopt;
  return open->bundle->ReadText(abName);
}

// Templates still held by callers outlive this through their shared pointers. The damaged_ names
// stay, so those files are not tried again.
void AssetBundleLoader::UnloadUnUsedAtlas(bool UnloadAll) {
  ABDict_.clear();
  ResTemplateDict_.clear();
}

}  // namespace foundation
