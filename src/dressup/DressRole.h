#pragma once
// The doll on the dress-up screen (root of the "Role" template): a stack of
// layer nodes named by layer number in ascending order, each holding at most
// one drawn part. Draws and drops items for the wardrobe, tints the hair and
// the hand overlay, rebuilds a saved doll or a suit, and writes the save.
#include <map>
#include <optional>
#include <string>
#include <vector>
#include "foundation/save/LocalRoleData.h"
#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/NodeRef.h"

namespace platform {
class ComponentRegistry;
namespace ui {
class Image;
}
}  // namespace platform

namespace dressup {

class RoleItem;

class DressRole : public platform::Behaviour {
 public:
  static inline DressRole* _instance = nullptr;

  void CreateItem(int id);
  void RemoveItem(int id);

  int BodyColorID() const { return bodyColorID_; }
  void SetBodyColorID(int id);
  const std::string& HairColorID() const { return hairColorID_; }
  void SetHairColorID(std::string hex);

  // Writes the doll as save PlayerProgress.currentSaveID; false when the file
  // could not be written (already logged).
  bool SaveRole();
  // The doll as a save record numbered `saveID`.
  foundation::LocalRoleData Record(int saveID) const;
  // False when the save cannot be read; ids without a cell are skipped.
  bool CreateBuyLocalData(int saveID);
  // Dresses the doll as the record says: the tint, the items and, with
  // `keepName`, the name.
  void Wear(const foundation::LocalRoleData& data, bool keepName = true);
  // Puts on a book suit: its items and the hair colour of its cover.
  void CreateByBook(int bookID);

  // Drawn item ids in drawing order, bottom layer first.
  std::vector<int> DrawnItems() const;

  void Awake() override;
  void OnDestroy() override;

  // Adds the "DressRole" reader (property "hairColorID", the starting tint)
  // and the "RoleItem" reader.
  static void Register(platform::ComponentRegistry& registry);

 private:
  platform::Node* Layer(int layerIndex);
  static RoleItem* PartIn(platform::Node& layer);
  void SetPicture(RoleItem& part, int id);
  platform::ui::Image* Overlay(RoleItem& part);
  void TintHair();

  std::map<std::string, platform::NodeRef> orderLayer_;
  int bodyColorID_ = 1;
  std::string hairColorID_;
  // The name of the doll being edited; a new doll is named by text 10022.
  std::optional<std::string> keptName_;
  platform::Color outColor_;
  platform::ComponentRef<platform::ui::Image> handImage_, forntHairImage_, BackHairImage_;
};

}  // namespace dressup
