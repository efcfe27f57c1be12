#pragma once
// Item pictures of a content folder: "item/<name>.bytes" holds the sprite
// <name>. Bundles are opened on first use and kept until Close, which frees
// their textures; close only once nothing drawn from them is shown again.
#include <map>
#include <memory>
#include <string>

#include "platform/core/Sprite.h"

namespace platform {
class Bundle;
}

namespace contactsheet {

class Pictures {
 public:
  explicit Pictures(std::string contentDir);
  ~Pictures();
  Pictures(const Pictures&) = delete;
  Pictures& operator=(const Pictures&) = delete;

  // Invalid when the bundle or its sprite is missing (not logged: callers
  // decide whether an absent picture is a problem).
  platform::Sprite Find(const std::string& name);
  void Close();

 private:
  std::string dir_;
  std::map<std::string, std::unique_ptr<platform::Bundle>> open_;
};

}  // namespace contactsheet
