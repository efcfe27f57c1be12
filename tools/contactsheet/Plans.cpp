/*
 * Plans what the sheets show, without drawing: groups of cells by category, random dolls as stacks
 * of layers with captions, and a list of pictures whose canvas differs in size. Dress cells and
 * dolls both go through LayerOf, so an item gets the same tints and overlays in either place. The
 * first three plans work from the catalog alone, while OffCanvas loads the pictures themselves.
 */
#include "contactsheet/Plans.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <set>
#include <string>

#include "contactsheet/Pictures.h"

namespace contactsheet {

namespace {

using platform::Color;

constexpr int kBody = 1;
constexpr int kFrontHair = 2;
// Eyes, brows and mouth: the body has no face, so a doll always gets them.
constexpr int kFaceParts[] = {4, 5, 6};
// Any other category is left empty this often, so outfits vary.
constexpr double kNoneChance = 0.35;

// Both the category and the id must match, so an id counts as a remove item only within its own
// category.
bool IsRemove(const Catalog& catalog, const DressItem& item) {
  for (const Category& c : catalog.dressCategories)
    if (c.id == item.category && c.deleteId == item.id) return true;
  return false;
}

// A middling hair colour, so white hair and its outline both show on a
// light cell.
Color DisplayHair(const Catalog& catalog) {
  Color best = Color::White();
  // Luma runs from 0 to 1, so its distance from 0.5 is at most 0.5 and the first row always beats
  // this 2. With lumas 0.2 and 0.6 the distances are 0.3 and 0.1, and the second row wins. White
  // stays when there are no hair rows.
  float bestDistance = 2;
  for (const ColorRow* row : catalog.ColorsOfType(0)) {
    const float luma = 0.3f * row->color.r + 0.59f * row->color.g + 0.11f * row->color.b;
    if (std::abs(luma - 0.5f) < bestDistance) bestDistance = std::abs(luma - 0.5f), best = row->color;
  }
  return best;
}

Color FirstSkin(const Catalog& catalog) {
  auto skins = catalog.ColorsOfType(1);
  return skins.empty() ? Color::White() : skins.front()->color;
}

// The item as the game draws it: hair tinted with a highlight over it, a
// held item with the hand over it tinted with the skin.
Layer LayerOf(const Catalog& catalog, const DressItem& item, Color hair, Color skin) {
  Layer layer;
  layer.picture = std::to_string(item.id);
  // Tested before the hand slot, so a hair item never gets the hand overlay. Hair item 2001 would
  // be drawn as "2001" with "2001light" over it, a held item 2001 with "2001line".
  if (Catalog::IsHair(item.category)) {
    layer.tint = hair;
    layer.overlay = layer.picture + "light";
  } else if (item.slot == catalog.handSlot) {
    layer.overlay = layer.picture + "line";
    layer.overlayTint = skin;
  }
  return layer;
}

std::vector<int> SortedCategoryIds(const std::vector<Category>& categories, const std::vector<int>& used) {
  // The set merges the ids in use with those of the table, sorted and without repeats. Items of a
  // category the table lacks thus still get a group, and Title says what is wrong with it.
  std::set<int> ids(used.begin(), used.end());
  for (const Category& c : categories) ids.insert(c.id);
  return {ids.begin(), ids.end()};
}

std::string Title(const std::vector<Category>& categories, int id) {
  for (const Category& c : categories)
    if (c.id == id) return std::to_string(id) + " " + c.name;
  return std::to_string(id) + " (not in the category table)";
}

}  // namespace

std::vector<Group> DressGroups(const Catalog& catalog) {
  const Color hair = DisplayHair(catalog), skin = FirstSkin(catalog);
  std::vector<int> used;
  for (const DressItem& item : catalog.dress) used.push_back(item.category);
  std::vector<Group> groups;
  for (int id : SortedCategoryIds(catalog.dressCategories, used)) {
    Group group{Title(catalog.dressCategories, id), {}};
    for (const DressItem& item : catalog.dress)
      if (item.category == id && !IsRemove(catalog, item))
        group.cells.push_back({LayerOf(catalog, item, hair, skin), std::to_string(item.id)});
    // A category with no items, or with just its remove item, gets no group.
    if (!group.cells.empty()) groups.push_back(std::move(group));
  }
  return groups;
}

std::vector<Group> RoomGroups(const Catalog& catalog) {
  std::vector<int> used;
  for (const RoomItem& item : catalog.room) used.push_back(item.category);
  std::vector<Group> groups;
  for (int id : SortedCategoryIds(catalog.roomCategories, used)) {
    Group group{Title(catalog.roomCategories, id), {}};
    for (const RoomItem& item : catalog.room)
      if (item.category == id) {
        // Room pictures need no tint or overlay, so the layer keeps its defaults.
        Layer layer;
        layer.picture = std::to_string(item.id);
        group.cells.push_back({layer, layer.picture});
      }
    if (!group.cells.empty()) groups.push_back(std::move(group));
  }
  return groups;
}

std::vector<Doll> RandomDolls(const Catalog& catalog, int count, std::uint32_t seed, bool everyItem) {
  // One generator serves every choice below, so adding, dropping or moving a draw changes the
  // dolls a given seed produces.
  std::mt19937 rng(seed);
  // The list must not be empty: size() - 1 would wrap round to a huge index. The callers below
  // check first.
  auto pick = [&rng](const auto& from) { return from[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(rng)]; };
  auto chance = [&rng](double p) { return std::uniform_real_distribution<double>(0, 1)(rng) < p; };

  // The pool per category; bodies fall back to every body when none is pooled.
  auto pooled = [everyItem](const DressItem& item) { return everyItem || item.pool; };
  std::vector<const DressItem*> bodies, anyBody;
  std::vector<int> categories;
  for (const DressItem& item : catalog.dress) {
    if (IsRemove(catalog, item)) continue;
    if (item.category == kBody) {
      anyBody.push_back(&item);
      if (pooled(item)) bodies.push_back(&item);
    } else if (pooled(item) && std::find(categories.begin(), categories.end(), item.category) == categories.end()) {
      // Listed once, in the order the table first names it. Bodies are kept out, as each doll gets
      // its body before the other categories.
      categories.push_back(item.category);
    }
  }
  if (bodies.empty()) bodies = anyBody;
  const auto skins = catalog.ColorsOfType(1), hairs = catalog.ColorsOfType(0);

  std::vector<Doll> dolls;
  for (int n = 0; n < count; ++n) {
    Doll doll;
    std::vector<const DressItem*> worn;
    std::set<int> slots;
    std::string caption;
    Color skin = Color::White(), hair = Color::White();
    if (!bodies.empty()) {
      const DressItem* body = pick(bodies);
      worn.push_back(body);
      slots.insert(body->slot);
      // A body with a colour row of its own fixes the skin. Otherwise one is drawn at random and
      // the caption marks it, as in "skin 7?".
      if (const ColorRow* row = catalog.FindColor(body->colorId)) {
        skin = row->color;
        caption += "skin " + std::to_string(row->id);
      } else if (!skins.empty()) {
        const ColorRow* row = pick(skins);
        skin = row->color;
        caption += "skin " + std::to_string(row->id) + "?";
      }
    }
    if (!hairs.empty()) {
      const ColorRow* row = pick(hairs);
      hair = row->color;
      if (!caption.empty()) caption += ", ";
      caption += "hair " + std::to_string(row->id);
    }
    // A shuffled category order, so no category always wins a shared slot
    // (trousers, skirts and dresses share one).
    std::vector<int> order = categories;
    // Shuffles a copy, made afresh for each doll.
    std::shuffle(order.begin(), order.end(), rng);
    for (int category : order) {
      const bool always = category == kFrontHair || std::find(std::begin(kFaceParts), std::end(kFaceParts), category) !=
                                                        std::end(kFaceParts);
      // For the face parts and the front hair no chance is drawn at all. They can still be missing
      // if no item is left to choose.
      if (!always && chance(kNoneChance)) continue;
      std::vector<const DressItem*> choices;
      // Items in a taken slot are no choice: once a dress has the slot, a skirt sharing it is
      // passed over, and a category with nothing else is skipped.
      for (const DressItem& item : catalog.dress)
        if (item.category == category && pooled(item) && !IsRemove(catalog, item) && !slots.contains(item.slot))
          choices.push_back(&item);
      if (choices.empty()) continue;
      const DressItem* item = pick(choices);
      worn.push_back(item);
      slots.insert(item->slot);
    }
    // Layers are drawn in list order, so the lowest comes first. The stable sort keeps items of
    // equal layer in the order they were put on, with the body ahead of the rest.
    std::stable_sort(worn.begin(), worn.end(), [](const DressItem* a, const DressItem* b) { return a->layer < b->layer; });
    caption += ":";
    for (const DressItem* item : worn) {
      doll.layers.push_back(LayerOf(catalog, *item, hair, skin));
      caption += ' ';
      caption += std::to_string(item->id);
    }
    doll.caption = std::move(caption);
    dolls.push_back(std::move(doll));
  }
  return dolls;
}

std::vector<std::string> OffCanvas(const Catalog& catalog, Pictures& pictures) {
  std::vector<std::string> out;
  platform::Vec2 canvas{};
  for (const DressItem& item : catalog.dress) {
    if (IsRemove(catalog, item)) continue;
    platform::Sprite sprite = pictures.Find(std::to_string(item.id));
    // An absent picture has no size to compare and is not reported here.
    if (!sprite.valid()) continue;
    // The first picture found sets the size the others are held to; an x of 0 means none has been
    // found yet.
    if (canvas.x == 0) canvas = sprite.originalSize;
    if (sprite.originalSize != canvas)
      out.push_back(std::to_string(item.id) + " is " + std::to_string(int(sprite.originalSize.x)) + "x" +
                    std::to_string(int(sprite.originalSize.y)) + ", not " + std::to_string(int(canvas.x)) + "x" +
                    std::to_string(int(canvas.y)));
  }
  // Also frees the bundles opened before this call, so sprites taken from these pictures earlier
  // must not be drawn afterwards. The sheets have to be written first.
  pictures.Close();
  return out;
}

}  // namespace contactsheet
