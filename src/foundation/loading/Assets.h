#pragma once
// Shorthands the screens use to reach the installed asset loader:
// sprites of the thumbnail and chrome sheets, the doll's item pictures
// ("item/<name>") and clones of object templates. With no loader installed
// every request comes back empty, which callers treat as missing content.
#include <string_view>
#include "platform/core/Sprite.h"

namespace platform {
class Node;
}

namespace foundation {

// Sprite `name` of the sheet bundle "thumb/<sheet>"; invalid when missing.
platform::Sprite SheetSprite(std::string_view sheet, std::string_view name);
// The picture bundle "item/<name>"; invalid when missing.
platform::Sprite ItemSprite(std::string_view name);
// A clone of template `name` as the last child of `parent`; null (logged)
// when the template is missing.
platform::Node* InstantiateTemplate(std::string_view name, platform::Node& parent);

}  // namespace foundation
