#pragma once
// The parts of the packed tables a contact sheet needs: dress items and
// their categories, room items and their categories, and the colour presets.
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace platform {
class Bundle;
}

namespace contactsheet {

struct DressItem {
  int id = 0;
  int category = 0;  // BigEquipTypeID
  int slot = 0;      // SmallEquipType: two worn items never share one
  int layer = 0;     // layerIndex01: higher draws on top
  bool pool = false; // isUnlock: may be picked for a random outfit
  int colorId = 0;   // bodies: their skin row of total_color
};

struct Category {
  int id = 0;
  std::string name;
  int deleteId = 0;  // the "remove" item, which has no picture
};

struct RoomItem {
  int id = 0;
  int category = 0;
};

struct ColorRow {
  int id = 0;
  int type = 0;  // 1 skin, 0 hair
  platform::Color color;
};

struct Catalog {
  std::vector<DressItem> dress;        // table order
  std::vector<Category> dressCategories;
  std::vector<RoomItem> room;
  std::vector<Category> roomCategories;
  std::vector<ColorRow> colors;
  int handSlot = 16;                   // global "handSmall": items held in the hand

  const DressItem* FindDress(int id) const;
  const ColorRow* FindColor(int id) const;
  std::vector<const ColorRow*> ColorsOfType(int type) const;
  // Hair pictures are white; the game tints them with the hair colour.
  static bool IsHair(int category) { return category == 2 || category == 3; }
};

// Reads the tables from thumb/table.bytes; prints the reason and gives
// nothing when a table the sheet needs is missing.
std::optional<Catalog> LoadCatalog(const platform::Bundle& tables);

// "RRGGBB" (an optional leading '#') as an opaque colour.
std::optional<platform::Color> ParseHex(std::string_view text);

}  // namespace contactsheet
