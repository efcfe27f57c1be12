/*
 * Draws the doll as numbered layers with one part each and turns her into a save record and back.
 * CreateItem finds or makes the layer, reuses the part in it and enters it in DressData's
 * RoleItemDict under the item id; RemoveItem undoes that entry. Skin and hair colours are stored
 * as values and also applied to the images now drawn, so an item and its colour may arrive in
 * either order. Saved dolls and book suits go through the wardrobe cells and DressItemMgr, not
 * straight to CreateItem, and Record reads the items back from the layers.
 */
#include "dressup/DressRole.h"

#include <charconv>
#include <nlohmann/json.hpp>
#include "dressup/ColorText.h"
#include "foundation/loading/Assets.h"
#include "foundation/ports/Analytics.h"
#include "dressup/DressData.h"
#include "dressup/DressItem.h"
#include "dressup/DressItemMgr.h"
#include "dressup/RoleItem.h"
#include "foundation/progress/PlayerProgress.h"
#include "foundation/save/LocalDataManager.h"
#include "foundation/tables/CommonData.h"
#include "platform/core/Log.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Node.h"
#include "platform/template/Properties.h"
#include "platform/ui/Image.h"

namespace dressup {

using foundation::BigEquipType;
using foundation::CommonData;

namespace {

// A layer node's number; layers are the only children of the doll.
bool LayerNumber(const platform::Node& node, int& out) {
  const std::string& name = node.name();
  auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), out);
  // The whole name has to be a number: "12a" parses as 12 but stops before the end and is refused.
  // The output is to be used only when this is true.
  return error == std::errc() && end == name.data() + name.size();
}

// Replaces the first "{0}", whose length is the 3 below; a text without it comes back unchanged.
// "Doll {0}" with "7" gives "Doll 7".
std::string FormatFirst(std::string text, const std::string& value) {
  if (auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, value);
  return text;
}

}  // namespace

void DressRole::Awake() { _instance = this; }

void DressRole::OnDestroy() {
  // Another doll may have registered itself in the meantime, and her pointer must stay.
  if (_instance == this) _instance = nullptr;
}

platform::Node* DressRole::Layer(int layerIndex) {
  const std::string name = std::to_string(layerIndex);
  // A remembered layer may have been destroyed, so the reference is tested as well as the name.
  if (auto it = orderLayer_.find(name); it != orderLayer_.end() && it->second) return it->second.get();
  // Starts as the last place and moves to the first layer with a higher number. With layers 10, 20
  // and 40, layer 30 gets index 2: it is added at the end and then moved in front of 40.
  int index = int(node().childCount());
  for (std::size_t i = 0; i < node().childCount(); ++i) {
    int number;
    if (LayerNumber(*node().child(i), number) && number > layerIndex) {
      index = int(i);
      break;
    }
  }
  platform::Node* layer = node().AddChild(name);
  // Spans the doll, so every part is placed on the same canvas.
  layer->rect().SetAnchorMin({0, 0});
  layer->rect().SetAnchorMax({1, 1});
  layer->rect().SetSizeDelta({0, 0});
  layer->SetSiblingIndex(index);
  orderLayer_[name] = layer->ref();
  return layer;
}

RoleItem* DressRole::PartIn(platform::Node& layer) {
  for (std::size_t i = 0; i < layer.childCount(); ++i) {
    platform::Node* child = layer.child(i);
    // A removed part can still be a child until its destruction is carried out. Reusing it would
    // draw the new item on a node about to vanish.
    if (child->destroyPending()) continue;
    if (auto* part = child->Get<RoleItem>()) return part;
  }
  return nullptr;
}

void DressRole::SetPicture(RoleItem& part, int id) {
  platform::Sprite sprite = foundation::ItemSprite(std::to_string(id));
  if (!sprite.valid() || !part.image()) return;
  part.image()->SetSprite(std::move(sprite));
  // Comes after the sprite is set, as the size is taken from it.
  part.image()->SetNativeSize();
}

void DressRole::CreateItem(int id) {
  const auto* r = CommonData::Instance().DressTableData.Find(id);
  if (!r) {
    platform::Log::Warn("DressRole: no dress item " + std::to_string(id));
    return;
  }
  auto& parts = DressData::Instance().RoleItemDict;
  platform::Node* layer = Layer(r->layerIndex01);
  RoleItem* part = PartIn(*layer);
  if (part) {
    // The part is about to change its item, so its old id must stop pointing at it: if 101 gives
    // way to 102, entry 101 goes. This needs the old table row and so comes before SetTable. The
    // pointer is compared because the entry may already belong to another part.
    if (auto old = parts.find(part->m_table().ID); old != parts.end() && old->second == part) parts.erase(old);
  } else {
    platform::Node* clone = foundation::InstantiateTemplate("RoleItem", *layer);
    part = clone ? clone->Get<RoleItem>() : nullptr;
    if (!part) return;
  }
  part->SetTable(*r);
  SetPicture(*part, id);
  parts[id] = part;

  const std::string name = std::to_string(id);
  if (r->BigEquipTypeID == BigEquipType::BackHair || r->BigEquipTypeID == BigEquipType::FrontHair) {
    if (auto* light = Overlay(*part)) {
      platform::Sprite sprite = foundation::ItemSprite(name + "light");
      // A reused part may still show the light of the previous hair, so the overlay is switched
      // off when this item has no such picture.
      light->SetEnabled(sprite.valid());
      if (sprite.valid()) {
        light->SetSprite(std::move(sprite));
        light->SetNativeSize();
      }
    }
    auto ref = part->node().GetRef<platform::ui::Image>();
    (r->BigEquipTypeID == BigEquipType::BackHair ? BackHairImage_ : forntHairImage_) = ref;
    // The reference has to be stored first, since TintHair colours whatever the two references
    // name.
    TintHair();
  } else if (r->BigEquipTypeID == BigEquipType::Body) {
    SetBodyColorID(r->colorId);
  }
  const auto* hand = CommonData::Instance().GlobalTable.Find("handSmall");
  if (hand && std::to_string(r->SmallEquipType) == hand->param1) {
    // Read before Overlay, which adds the child and would make the count 1. Only a new overlay
    // needs its colour here; for an existing one SetBodyColorID has kept it up to date.
    bool fresh = part->node().childCount() == 0;
    if (auto* overlay = Overlay(*part)) {
      if (fresh) {
        const auto* skin = CommonData::Instance().BodyColor.Find(bodyColorID_);
        if (skin && ColorText::TryParse("#" + skin->colorLabel, outColor_)) overlay->SetColor(outColor_);
        handImage_ = overlay->node().GetRef<platform::ui::Image>();
      }
      platform::Sprite sprite = foundation::ItemSprite(name + "line");
      overlay->SetEnabled(sprite.valid());
      if (sprite.valid()) {
        overlay->SetSprite(std::move(sprite));
        overlay->SetNativeSize();
      }
    }
  }
}

// The first child of a part is taken as its overlay and made on first use, so a part gets at most
// one and a reused part keeps hers.
platform::ui::Image* DressRole::Overlay(RoleItem& part) {
  platform::Node& owner = part.node();
  platform::Node* overlay = owner.childCount() > 0 ? owner.child(0) : foundation::InstantiateTemplate("AddImage", owner);
  return overlay ? overlay->Get<platform::ui::Image>() : nullptr;
}

void DressRole::RemoveItem(int id) {
  auto& parts = DressData::Instance().RoleItemDict;
  auto it = parts.find(id);
  if (it == parts.end()) return;
  RoleItem* part = it->second;
  // The entry goes before the node, so the dictionary holds no pointer to a part being destroyed.
  // The empty layer stays and is used again by Layer.
  parts.erase(it);
  part->node().Destroy();
}

void DressRole::SetBodyColorID(int id) {
  // Stored even when no hand is drawn yet; CreateItem reads it when it makes the hand overlay.
  bodyColorID_ = id;
  const auto* row = CommonData::Instance().BodyColor.Find(id);
  if (!row || !ColorText::TryParse("#" + row->colorLabel, outColor_)) {
    platform::Log::Warn("DressRole: no skin colour " + std::to_string(id));
    return;
  }
  if (auto* hand = handImage_.get()) hand->SetColor(outColor_);
}

void DressRole::SetHairColorID(std::string hex) {
  hairColorID_ = std::move(hex);
  TintHair();
}

void DressRole::TintHair() {
  // A text that is no colour leaves the drawn hair as it is. The references below are empty while
  // no such hair is worn.
  if (!ColorText::TryParse("#" + hairColorID_, outColor_)) return;
  if (auto* front = forntHairImage_.get()) front->SetColor(outColor_);
  if (auto* back = BackHairImage_.get()) back->SetColor(outColor_);
}

// Layers are kept in ascending order, so walking the children gives the drawing order. Layers
// without a part add nothing.
std::vector<int> DressRole::DrawnItems() const {
  std::vector<int> ids;
  for (std::size_t i = 0; i < node().childCount(); ++i)
    if (RoleItem* part = PartIn(*node().child(i))) ids.push_back(part->m_table().ID);
  return ids;
}

foundation::LocalRoleData DressRole::Record(int saveID) const {
  auto& common = CommonData::Instance();
  foundation::LocalRoleData data;
  data.SaveNameID = saveID;
  data.BodyColor = bodyColorID_;
  data.HairColor = hairColorID_;
  data.roleData = DrawnItems();
  if (keptName_) {
    data.NickName = *keptName_;
  } else {
    const auto* name = common.LanguageData.Find(10022);
    // A doll without a kept name is named by number; if the language row is missing, doll 7 is
    // simply called "7".
    data.NickName = FormatFirst(name ? name->text : std::string("{0}"), std::to_string(data.SaveNameID));
  }
  return data;
}

bool DressRole::SaveRole() {
  auto& common = CommonData::Instance();
  // The caller must have settled currentSaveID before this, as DressPanel::Save does.
  foundation::LocalRoleData data = Record(foundation::PlayerProgress::Instance().currentSaveID);
  for (int id : data.roleData) if (const auto* item = common.DressTableData.Find(id)) foundation::ports::Analytics::Get().ItemUse(id, static_cast<int>(item->BigEquipTypeID));
  return foundation::LocalDataManager::Instance().SaveDoll(data);
}

bool DressRole::CreateBuyLocalData(int saveID) {
  auto data = foundation::LocalDataManager::Instance().ReadDoll(saveID);
  if (!data) {
    platform::Log::Warn("DressRole: doll " + std::to_string(saveID) + " cannot be read");
    return false;
  }
  Wear(*data);
  return true;
}

void DressRole::Wear(const foundation::LocalRoleData& data, bool keepName) {
  // The tint goes first, so that hair drawn afterwards takes it in CreateItem. The BodyColor of
  // the record is not read here: the skin follows from the colorId of the body item.
  SetHairColorID(data.HairColor);
  // An edited doll keeps the name she was given.
  if (keepName) keptName_ = data.NickName;
  for (int id : data.RoleDataIDList()) {
    if (DressItem* cell = DressData::Instance().Cell(id))
      DressItemMgr::Instance().CreateByData(cell);
    else
      platform::Log::Warn("DressRole: doll " + std::to_string(data.SaveNameID) + " names unknown item " + std::to_string(id));
  }
}

void DressRole::CreateByBook(int bookID) {
  const auto* book = CommonData::Instance().BookTable.Find(bookID);
  if (!book) {
    platform::Log::Warn("DressRole: no book entry " + std::to_string(bookID));
    return;
  }
  for (int id : book->group.suitId)
    if (DressItem* cell = DressData::Instance().Cell(id)) DressItemMgr::Instance().CreateByData(cell);
  // A suit without a hair colour leaves the present one.
  if (book->hairColor.empty()) return;
  platform::Color check;
  // Tested first because SetHairColorID stores any text, and an unreadable one would end up in the
  // next save record.
  if (ColorText::TryParse("#" + book->hairColor, check))
    SetHairColorID(book->hairColor);
  else
    platform::Log::Warn("DressRole: book entry " + std::to_string(bookID) + " has hair colour \"" + book->hairColor +
                        "\", not RRGGBB; the doll keeps hers");
}

void DressRole::Register(platform::ComponentRegistry& registry) {
  registry.Register("DressRole", [](platform::Node& node, const nlohmann::json& properties, const platform::TemplateContext&) {
    platform::Properties p(properties, "DressRole");
    std::string hair = p.String("hairColorID", "FFFFFF");
    platform::Color check;
    if (!ColorText::TryParse("#" + hair, check)) p.Fail("hairColorID", "must be six hex digits RRGGBB");
    p.Finish();
    // No hair is drawn at this point, so the call only stores the starting tint for CreateItem to
    // apply.
    node.Add<DressRole>().SetHairColorID(std::move(hair));
  });
  registry.Register("RoleItem", [](platform::Node& node, const nlohmann::json& properties, const platform::TemplateContext&) {
    platform::Properties p(properties, "RoleItem");
    p.Finish();
    node.Add<RoleItem>();
  });
}

}  // namespace dressup
