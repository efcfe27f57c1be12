/*
 * Resolves the data and content folders, first from explicit overrides and then from the defaults
 * used when both are empty. The data folder must exist afterwards in either case.
 */
#include "platform/files/Paths.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "platform/files/ScratchFolder.h"

namespace platform {
namespace {

TEST(PathsTest, OverridesAreUsedAndTheDataFolderIsMade) {
  ScratchFolder folder;
  // Trailing slashes are dropped, one or several, and the nested data folder is created.
  const Paths paths = Paths::Resolve(folder / "save/here/", folder / "content//");
  EXPECT_EQ(paths.persistentData, folder / "save/here");
  EXPECT_EQ(paths.streamingAssets, folder / "content");
  EXPECT_TRUE(std::filesystem::is_directory(paths.persistentData));
}

TEST(PathsTest, DefaultsAreThePrefPathAndTheContentBesideTheBinary) {
  ScratchFolder folder;
  const char* previous = getenv("XDG_DATA_HOME");
  const std::string saved = previous ? previous : "";
  // Points the default at the scratch folder, so the user's real data folder is not touched.
  setenv("XDG_DATA_HOME", folder.path().c_str(), 1);
  const Paths paths = Paths::Resolve("", "");
  if (previous)
    setenv("XDG_DATA_HOME", saved.c_str(), 1);
  else
    unsetenv("XDG_DATA_HOME");

  EXPECT_EQ(paths.persistentData, folder / "tinyowl/dollhouse");
  EXPECT_TRUE(std::filesystem::is_directory(paths.persistentData));
  // Found through the running executable, so the current directory does not matter.
  const auto binaryFolder = std::filesystem::canonical("/proc/self/exe").parent_path();
  EXPECT_EQ(paths.streamingAssets, (binaryFolder / "content").string());
}

}  // namespace
}  // namespace platform
