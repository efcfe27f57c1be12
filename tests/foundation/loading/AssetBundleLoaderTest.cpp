/*
 * Checks how templates, sprites and tables are fetched from bundle files in a content folder, with
 * templates and single pictures under item/ and sprite sheets under thumb/. The fixture sets up a
 * component registry, a temporary folder and a loader working on both. Several tests delete or add
 * a file between two requests: the second answer then shows whether it came from an open bundle,
 * from the template cache or from disk.
 */
#include "foundation/loading/AssetBundleLoader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "foundation/app/ContentFolder.h"
#include "foundation/loading/AssetTemplate.h"
#include "platform/core/Log.h"
#include "platform/scene/Scene.h"
#include "platform/template/BuiltinComponents.h"
#include "platform/ui/Image.h"

namespace {

using foundation::AssetBundleLoader;
using foundation::testing_support::ContentFolder;

class AssetBundleLoaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A template can only name component types the registry knows; the "Broken" template further
    // down shows what an unknown one leads to.
    platform::RegisterBuiltinComponents(registry);
    previous_ = platform::Log::SetSink([this](platform::LogLevel, std::string_view m) { logs.emplace_back(m); });
    loader = std::make_shared<AssetBundleLoader>(content.path(), registry);
  }
  void TearDown() override { platform::Log::SetSink(previous_); }

  // The registry and the folder are declared before the loader, so they are destroyed after the
  // fixture's hold on it ends.
  platform::ComponentRegistry registry;
  ContentFolder content;
  // Shared, so that a test can let go of the loader early while a template made by it lives on.
  std::shared_ptr<AssetBundleLoader> loader;
  std::vector<std::string> logs;

 private:
  platform::Log::Sink previous_;
};

TEST_F(AssetBundleLoaderTest, LoadTemplateOpensTheLowerCasedItemBundleAndKeepsTheTemplate) {
  content.Template("GridGold", R"({"name": "GridGold"})");
  auto first = loader->LoadTemplate("GridGold");
  ASSERT_TRUE(first);
  EXPECT_EQ(first->name(), "GridGold");
  // Only the file name is lower-cased; the dictionary key keeps the spelling of the request.
  EXPECT_TRUE(loader->ABDict().contains("item/GridGold"));

  // With the file gone, just the cached template could still answer, so the failure after the
  // unload proves that the cache was emptied.
  content.Remove("item/gridgold.bytes");
  loader->UnloadUnUsedAtlas(false);
  EXPECT_FALSE(loader->LoadTemplate("GridGold")) << "the cache went with the unload";
}

TEST_F(AssetBundleLoaderTest, ASheetIsOpenedOnceUntilUnloaded) {
  content.Sheet("common", {"mask", "star"});
  EXPECT_TRUE(loader->GetSpriteFromAB("common", "mask").valid());
  // Gone from disk: a second request can only be served by the open bundle.
  content.Remove("thumb/common.bytes");
  EXPECT_TRUE(loader->GetSpriteFromAB("common", "star").valid());
  // The sheet is open but holds no such sprite: the result is an invalid sprite, the same as for a
  // missing bundle.
  EXPECT_FALSE(loader->GetSpriteFromAB("common", "heart").valid());

  loader->UnloadUnUsedAtlas(false);
  EXPECT_FALSE(loader->GetSpriteFromAB("common", "mask").valid()) << "the next request opens the file again";
}

TEST_F(AssetBundleLoaderTest, AMissingBundleIsRetriedButAMissingTemplateStaysCachedAsEmpty) {
  EXPECT_FALSE(loader->GetABSprite("12001").valid());
  // LoadTemplate remembers this empty answer, while GetABGORes and GetABSprite look again each
  // time. That is why the same name succeeds through one and fails through the other once the
  // files exist.
  EXPECT_FALSE(loader->LoadTemplate("Later"));
  EXPECT_FALSE(loader->GetABGORes("Later"));
  // A failed opening leaves no entry behind; such an entry would keep later requests from finding
  // the file.
  EXPECT_TRUE(loader->ABDict().empty());

  content.Picture("12001");
  content.Template("Later", R"({"name": "Later"})");
  EXPECT_TRUE(loader->GetABSprite("12001").valid());
  EXPECT_TRUE(loader->GetABGORes("Later"));
  EXPECT_TRUE(loader->GetABGO("Later"));
  EXPECT_FALSE(loader->LoadTemplate("Later")) << "LoadTemplate keeps its first answer";
}

TEST_F(AssetBundleLoaderTest, ADamagedBundleIsLoggedOnceNotOnEveryLookUp) {
  std::filesystem::create_directories(content.path() + "/item");
  // The stream is a temporary, closed at the end of the statement, so the bytes are on disk before
  // the loader opens the file.
  std::ofstream(content.path() + "/item/12001.bytes", std::ios::binary) << "not a zip archive";
  logs.clear();
  for (int i = 0; i < 3; ++i) {
    EXPECT_FALSE(loader->GetABSprite("12001").valid());
    EXPECT_FALSE(loader->GetABGO("12001"));
  }
  // Counts just the lines naming this file, since the look-ups may log other things. Six requests
  // through two methods must give a single one.
  int lines = 0;
  for (const std::string& line : logs)
    if (line.find("12001.bytes") != std::string::npos) ++lines;
  EXPECT_EQ(lines, 1);
}

TEST_F(AssetBundleLoaderTest, TablesComeFromTheTableBundle) {
  content.Tables({{"global", {R"({"ID":1,"stringID":"BGsmallID","param1":"12001"})"}}});
  auto text = loader->GetTable("global");
  ASSERT_TRUE(text);
  EXPECT_NE(text->find("BGsmallID"), std::string::npos);
  EXPECT_FALSE(loader->GetTable("sieve_map"));
}

TEST_F(AssetBundleLoaderTest, TemplateSpritesResolveThroughTheLoaderWhileItLives) {
  content.Sheet("common", {"mask"});
  content.Picture("12001");
  // Uses both forms of sprite path: thumb/, sheet and sprite name for a sheet, item/ and a name
  // for a single picture. "Lost" asks for a sprite its sheet does not have.
  content.Template("Card", R"({"name": "Card", "children": [
      {"name": "Sheet", "components": [{"type": "Image", "sprite": "thumb/common/mask"}]},
      {"name": "Picture", "components": [{"type": "Image", "sprite": "item/12001"}]},
      {"name": "Lost", "components": [{"type": "Image", "sprite": "thumb/common/nothing"}]}]})");
  platform::Scene scene;
  auto card = loader->GetABGO("Card");
  ASSERT_TRUE(card);
  platform::Node* made = card->Instantiate(scene.root());
  ASSERT_TRUE(made);
  EXPECT_EQ(made->name(), "Card(Clone)");
  EXPECT_EQ(made->Find("Sheet")->Get<platform::ui::Image>()->sprite().name, "mask");
  EXPECT_EQ(made->Find("Picture")->Get<platform::ui::Image>()->sprite().name, "12001");
  // A sprite that cannot be found does not stop the build; the node and its image are made and
  // just the sprite stays invalid.
  EXPECT_FALSE(made->Find("Lost")->Get<platform::ui::Image>()->sprite().valid());

  // A template kept past its loader still builds; shared sprites are then missing.
  loader.reset();
  platform::Node* late = card->Instantiate(scene.root());
  ASSERT_TRUE(late);
  EXPECT_FALSE(late->Find("Sheet")->Get<platform::ui::Image>()->sprite().valid());
}

TEST_F(AssetBundleLoaderTest, BadTemplatesAndNamesLeavingTheFolderAreRefused) {
  content.Template("Broken", R"({"name": "Broken", "components": [{"type": "Imag"}]})");
  EXPECT_FALSE(loader->GetABGO("Broken"));
  EXPECT_FALSE(logs.empty());

  // Parent steps at the start or in the middle, an absolute path, a backslash and an empty name
  // are turned down by name.
  for (const char* name : {"../secret", "a/../../b", "/etc/passwd", "a\\b", ""}) {
    // Cleared for each name, because exactly one refusal line is expected per request.
    logs.clear();
    EXPECT_FALSE(loader->GetABSprite(name).valid()) << name;
    ASSERT_EQ(logs.size(), 1u) << name;
    EXPECT_NE(logs[0].find("refused"), std::string::npos) << logs[0];
  }
}

}  // namespace
