/*
 * Builds a doll's picture from saved item ids, adding one image node per id under this component's
 * node. The skin and hair colours are parsed once up front, then each layer is drawn, tinted by
 * its equipment type and passed to OnLayer, where a subclass can add to it.
 */
#include "room/RoomGridRole.h"

#include <charconv>
#include <string>

#include "foundation/loading/AssetsPath.h"
#include "foundation/save/LocalRoleData.h"
#include "foundation/tables/CommonData.h"
#include "platform/core/Log.h"
#include "platform/scene/Node.h"
#include "platform/ui/Image.h"
#include "foundation/loading/Assets.h"

namespace room {

namespace {

// "#RRGGBB"; false for anything else.
bool ParseHex(std::string_view text, platform::Color& out) {
  if (text.size() != 7 || text[0] != '#') return false;
  unsigned value = 0;
  auto [end, error] = std::from_chars(text.data() + 1, text.data() + 7, value, 16);
  // from_chars stops at the first bad character, so "#12G456" parses only "12" and is rejected by
  // the end check.
  if (error != std::errc() || end != text.data() + 7) return false;
  // "#FF8000" becomes red 1, green 128 / 255 (about 0.5) and blue 0, with full opacity.
  out = {float((value >> 16) & 0xFF) / 255.f, float((value >> 8) & 0xFF) / 255.f, float(value & 0xFF) / 255.f, 1};
  return true;
}

platform::ui::Image* AddOverlay(platform::Node& layer, const std::string& spriteName) {
  platform::Node* made = foundation::InstantiateTemplate(foundation::AssetsPath::AddImage, layer);
  auto* overlay = made ? made->Get<platform::ui::Image>() : nullptr;
  if (!overlay) return nullptr;
  platform::Sprite sprite = foundation::ItemSprite(spriteName);
  // Without a picture the overlay is disabled but still returned, so callers may tint it either
  // way.
  overlay->SetEnabled(sprite.valid());
  if (sprite.valid()) {
    overlay->SetSprite(std::move(sprite));
    overlay->SetNativeSize();
  }
  return overlay;
}

}  // namespace

// Layers are added without removing earlier ones, so a second call on the same node stacks another
// doll on the first.
void RoomGridRole::CreateRole(const foundation::LocalRoleData& data) {
  auto& common = foundation::CommonData::Instance();
  int hand = common.GlobalTable.Contains("handSmall") ? common.GlobalInt("handSmall") : -1;
  platform::Color skin, hair;
  const auto* bodyColour = common.BodyColor.Find(data.BodyColor);
  // The "#" is added here, so the stored colour must be six bare hex digits; otherwise the layer
  // keeps its own colour.
  bool hasSkin = bodyColour && ParseHex("#" + bodyColour->colorLabel, skin);
  bool hasHair = ParseHex("#" + data.HairColor, hair);
  for (int id : data.roleData) {
    const auto* record = common.DressTableData.Find(id);
    // An id without a record loses only that layer, and the rest of the doll is still drawn.
    if (!record) {
      platform::Log::Error("Saved doll layer " + std::to_string(id) + " has no dress record");
      continue;
    }
    platform::Node* layer = foundation::InstantiateTemplate(foundation::AssetsPath::RoomRoleItem, node());
    auto* image = layer ? layer->Get<platform::ui::Image>() : nullptr;
    if (!image) continue;
    image->SetSprite(foundation::ItemSprite(std::to_string(id)));
    image->SetNativeSize();
    // For a hand the tint goes on the overlay and the base picture stays as drawn; for hair it is
    // the other way round.
    if (record->SmallEquipType == hand) {
      if (auto* overlay = AddOverlay(*layer, std::to_string(id) + "line"); overlay && hasSkin) {
        outColor = skin;
        overlay->SetColor(outColor);
      }
    } else if (record->BigEquipTypeID == foundation::BigEquipType::FrontHair ||
               record->BigEquipTypeID == foundation::BigEquipType::BackHair) {
      AddOverlay(*layer, std::to_string(id) + "light");
      if (hasHair) {
        outColor = hair;
        image->SetColor(outColor);
      }
    }
    // Comes last so an override sees the final sprite, size and tint.
    OnLayer(*layer, *record);
  }
}

}  // namespace room
