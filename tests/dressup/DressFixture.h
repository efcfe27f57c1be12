/*
 * Sets up what dress-up code reaches through singletons and takes it down again. SetUp registers
 * components, points the stores and the loader manager at this test's objects, and fills the
 * tables by hand; BuildWardrobe then creates the cells and the doll from those records. After
 * that, Click acts on a cell and Worn and RemoveSelected read the result. BuildWardrobe has to
 * come before these three, since they rely on the cells it makes.
 */
#pragma once
// A headless engine on the manual clock with a small catalogue, the real
// dress-up layouts, and a loader whose sprites exist unless their name is
// listed as missing. Cells and the doll are built under one host node.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include "foundation/app/GameComponents.h"
#include "dressup/DressData.h"
#include "dressup/DressItem.h"
#include "dressup/DressItemMgr.h"
#include "dressup/DressRole.h"
#include "dressup/Registration.h"
#include "foundation/core/RunCache.h"
#include "foundation/loading/AssetTemplate.h"
#include "foundation/loading/ILoader.h"
#include "foundation/loading/LoaderManager.h"
#include "foundation/panels/PanelController.h"
#include "foundation/progress/PlayerProgress.h"
#include "foundation/save/LocalDataManager.h"
#include "foundation/store/PrefsData.h"
#include "foundation/tables/CommonData.h"
#include "platform/Engine.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/template/BuiltinComponents.h"
#include "platform/template/Template.h"
#include "platform/files/ScratchFolder.h"
#include "platform/ui/Gradient.h"

namespace dressup::test {

// Must be owned by a shared_ptr, because templates receive a weak pointer to it. The pointer is
// weak since the loader keeps the templates itself, and a strong one would form a cycle. The
// registry is held by reference and has to outlive the loader.
class FakeLoader : public foundation::ILoader, public std::enable_shared_from_this<FakeLoader> {
 public:
  explicit FakeLoader(const platform::ComponentRegistry& registry) : registry_(registry) {}
  // Compared with the bare sprite name, so a listed name is missing from every sheet.
  std::set<std::string> missing;
  // Templates given here instead of read from the game's layouts.
  std::map<std::string, std::string> layouts;
  platform::Routine Init() override { co_return; }
  std::shared_ptr<const foundation::AssetTemplate> LoadTemplate(const std::string& path) override { return GetABGO(path); }
  platform::Sprite GetSpriteFromAB(const std::string& sheet, const std::string& name) override { return Make(sheet + "/" + name, name); }
  platform::Sprite GetABSprite(const std::string& name) override { return Make(name, name); }
  // Looks in the cache, then in the given layouts, then on disk. The cache comes first, so a
  // layout given after its name was loaded has no effect. A file that cannot be opened gives null,
  // which is not cached, so the name can still be supplied later.
  std::shared_ptr<const foundation::AssetTemplate> GetABGO(const std::string& name) override {
    if (auto it = templates_.find(name); it != templates_.end()) return it->second;
    std::stringstream text;
    if (auto given = layouts.find(name); given != layouts.end()) {
      text << given->second;
    } else {
      std::ifstream in(std::string(DOLLHOUSE_SOURCE_DIR) + "/content/layouts/" + name + ".json");
      if (!in) return nullptr;
      text << in.rdbuf();
    }
    auto made = std::make_shared<foundation::AssetTemplate>(
        platform::Template::Parse(text.str(), name + ".json", registry_), nullptr, weak_from_this());
    return templates_[name] = made;
  }
  bool GetABGORes(const std::string&) override { return true; }
  // No table comes from the loader; the records are added straight to CommonData.
  std::optional<std::string> GetTable(const std::string&) override { return std::nullopt; }
  void UnloadUnUsedAtlas(bool) override {}

 private:
  platform::Sprite Make(const std::string& key, const std::string& name) {
    // A default sprite stands for one that could not be found.
    if (missing.contains(name)) return {};
    platform::Sprite s;
    s.name = name;
    s.page = page_;
    // Sprites cover the whole shared page, so their size is 800 by 1400 whatever their name.
    s.rect = {0, 0, 800, 1400};
    s.originalSize = {800, 1400};
    return s;
  }
  const platform::ComponentRegistry& registry_;
  std::shared_ptr<platform::TexturePage> page_ = std::make_shared<platform::TexturePage>("fake", 800, 1400, nullptr);
  std::map<std::string, std::shared_ptr<const foundation::AssetTemplate>> templates_;
};

class DressFixture : public ::testing::Test {
 protected:
  using BigEquipType = foundation::BigEquipType;

  void SetUp() override {
    // Registration comes before any template is loaded, because layouts are parsed against this
    // registry.
    platform::RegisterBuiltinComponents(registry);
    platform::ui::Gradient::Register(registry);
    foundation::RegisterGameComponents(registry);  // as the game does: layouts use LanguageText
    RegisterComponents(registry);
    foundation::PrefsData::Instance().Bind(engine.store());
    foundation::LocalDataManager::Instance().SetRoot(engine.paths().persistentData);
    loader = std::make_shared<FakeLoader>(registry);
    foundation::LoaderManager::Instance().loader = loader;
    auto& common = foundation::CommonData::Instance();
    for (int c = 1; c <= 18; ++c) {
      foundation::PathJsonObject path;
      path.ID = c;
      // The id of the category's removal cell: category 11 gives 20000 + 1100 = 21100.
      // RemoveSelected uses the same formula, so the two must change together.
      path.DeleteID = 20000 + c * 100;
      path.picName = "sheet" + std::to_string(c);
      common.DressPath.Add(c, path);
    }
    // id, category, slot, layer
    Item(20100, 1, 1, 10);
    // The last argument refers to a colour row added below: 20101 uses colour 1 and 20102 uses
    // colour 2.
    Item(20101, 1, 1, 10, 1);
    Item(20102, 1, 1, 10, 2);
    Item(20200, 2, 2, 70);
    Item(20201, 2, 2, 70);
    Item(20300, 3, 3, 8);
    Item(20301, 3, 3, 8);
    Item(21000, 10, 10, 35);
    Item(21001, 10, 10, 35);
    Item(21100, 11, 10, 40);
    Item(21101, 11, 10, 40);
    Item(21500, 15, 15, 75);
    Item(21501, 15, 15, 75);
    Item(21600, 16, 16, 80);
    Item(21601, 16, 16, 80);
    Item(21700, 17, 17, 5);
    Item(21701, 17, 17, 5);
    Item(21702, 17, 17, 20);  // a second layer order case
    Colour(1, 1, "FFE8DA");
    Colour(2, 1, "FBD5BD");
    Colour(10, 0, "8A5A3C");
    Global("frontHairSmall", "2");
    Global("backHairSmall", "3");
    Global("handSmall", "16");
    Global("DefaultBodyID", "20102");
    host = engine.scene().root().AddChild("Host");
    // The host node must exist before a reference to it can be handed out.
    DressData::Instance().routineHost = host->ref();
  }

  void TearDown() override {
    // The engine is a member and lives on after this method, so the scene is emptied by hand,
    // before the singletons its components may use are reset.
    engine.scene().Clear();
    DressData::Reset();
    DressItemMgr::Reset();
    foundation::CommonData::Reset();
    foundation::PlayerProgress::Reset();
    foundation::RunCaches::ResetAll();
    foundation::LoaderManager::Reset();
    foundation::PanelController::Reset();
    foundation::LocalDataManager::Reset();
    foundation::PrefsData::Reset();
  }

  // Adds one record; fields not set here keep their defaults, and a colorId of 0 matches none of
  // the colour rows.
  void Item(int id, int category, int slot, int layer, int colorId = 0) {
    foundation::DressJsonObject r;
    r.ID = id;
    r.BigEquipTypeID = BigEquipType(category);
    r.SmallEquipType = short(slot);
    r.layerIndex01 = short(layer);
    r.colorId = short(colorId);
    foundation::CommonData::Instance().DressTableData.Add(id, r);
  }
  void Colour(int id, int type, std::string label) {
    foundation::ColoObject c;
    c.ID = id;
    c.type = type;
    c.colorLabel = std::move(label);
    foundation::CommonData::Instance().BodyColor.Add(id, c);
  }
  void Global(std::string key, std::string value) {
    foundation::GlobalJsonObject g;
    // Copied rather than moved, because key is needed again for the table entry.
    g.stringID = key;
    g.param1 = std::move(value);
    foundation::CommonData::Instance().GlobalTable.Add(key, g);
  }

  // Cells for every record and the doll, as the screen builds them.
  void BuildWardrobe() {
    auto& data = DressData::Instance();
    for (const auto& [id, record] : foundation::CommonData::Instance().DressTableData) {
      auto* cell = loader->GetABGO("DressItem")->Instantiate(*host);
      ASSERT_NE(cell, nullptr);
      // The node belongs to the host, while DressData owns the DressItem wrapped around it.
      data.DressAllGridItem[id] = std::make_unique<DressItem>(*cell, record);
    }
    platform::Node* doll = loader->GetABGO("Role")->Instantiate(*host);
    ASSERT_NE(doll, nullptr);
    // A plain pointer into the doll's node, valid until the scene is cleared.
    role = doll->Get<DressRole>();
    // Instantiating the doll must also have made it the shared instance.
    ASSERT_EQ(DressRole::_instance, role);
  }

  // Goes straight to the manager, with no pointer event or layout involved.
  void Click(int id) { DressItemMgr::Instance().OnClickDressItem(DressData::Instance().Cell(id)); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.RunFrame();
  }
  // Searches all categories and slots by id, so the caller need not know where an item is worn.
  bool Worn(int id) const {
    for (const auto& [category, slots] : DressData::Instance().DressThumbItemDict)
      for (const auto& [slot, cell] : slots)
        if (cell->id() == id) return true;
    return false;
  }
  bool RemoveSelected(int category) const { return DressData::Instance().Cell(20000 + category * 100)->selected(); }

  platform::ComponentRegistry registry;
  // Settings and saves of this test only.
  ScratchFolder data;
  platform::Engine engine{platform::EngineOptions{
      .headless = true, .screenSize = {1080, 1920}, .clock = platform::Clock::Mode::Manual, .dataDir = data.path(),
      .contentDir = data.path(), .lang = "en", .region = "US"}};
  // Declared after the registry, so this reference to the loader is released before the registry
  // goes.
  std::shared_ptr<FakeLoader> loader;
  platform::Node* host = nullptr;
  DressRole* role = nullptr;
};

}  // namespace dressup::test
