/*
 * Finds a dress cell by its id; the map keeps ownership, so callers only borrow the pointer and
 * get null for an unknown id.
 */
#include "dressup/DressData.h"

#include "dressup/DressHorizontalItem.h"
#include "dressup/DressItem.h"
#include "dressup/DressVerticalItem.h"

namespace dressup {

DressData::DressData() = default;
DressData::~DressData() = default;

DressItem* DressData::Cell(int id) const {
  auto it = DressAllGridItem.find(id);
  return it == DressAllGridItem.end() ? nullptr : it->second.get();
}

}  // namespace dressup
