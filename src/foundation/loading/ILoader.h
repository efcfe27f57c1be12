#pragma once
// How the game reaches its installed assets: screen and object templates,
// pictures, sprites of sheets and configuration tables. Every result may be
// empty (a missing bundle or asset); the caller decides what that means.
#include <memory>
#include <optional>
#include <string>

#include "platform/core/Sprite.h"
#include "platform/routine/Routine.h"

namespace foundation {

class AssetTemplate;

class ILoader {
 public:
  virtual ~ILoader() = default;

  // Prepares the loader; run once on the start-up routine host.
  virtual platform::Routine Init() = 0;
  // A template fetched once with GetABGO and kept (an empty result too).
  virtual std::shared_ptr<const AssetTemplate> LoadTemplate(const std::string& path) = 0;
  // The sprite spriteName of the sheet bundle "thumb/" + abPath.
  virtual platform::Sprite GetSpriteFromAB(const std::string& abPath, const std::string& spriteName) = 0;
  // The picture bundle "item/" + abName, its sprite abName.
  virtual platform::Sprite GetABSprite(const std::string& abName) = 0;
  // The bundle "item/" + abName, its template abName.
  virtual std::shared_ptr<const AssetTemplate> GetABGO(const std::string& abName) = 0;
  // Opens the bundle "item/" + abName (or finds it open); false when missing.
  virtual bool GetABGORes(const std::string& abName) = 0;
  // The text asset abName of the table bundle "thumb/table".
  virtual std::optional<std::string> GetTable(const std::string& abName) = 0;
  // Closes every open bundle and forgets every cached template, so the next
  // request opens its file again.
  virtual void UnloadUnUsedAtlas(bool UnloadAll) = 0;
};

}  // namespace foundation
