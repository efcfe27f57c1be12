#pragma once
// A scratch copy of the good content fixture, optionally with one broken
// fixture's files laid over it, removed again when the test ends.
#include <filesystem>
#include <string>

class FixtureFolder {
 public:
  static std::filesystem::path Fixtures() { return std::filesystem::path(DOLLHOUSE_SOURCE_DIR) / "tests/tools/fixtures"; }

  // `broken` names a folder under fixtures/broken/, or is empty.
  explicit FixtureFolder(const std::string& broken = "");
  ~FixtureFolder();
  FixtureFolder(const FixtureFolder&) = delete;
  FixtureFolder& operator=(const FixtureFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  // The content sources inside the scratch folder.
  std::filesystem::path sources() const { return path_ / "content"; }
  // A source file as messages name it.
  std::string Shown(const std::string& relative) const { return (sources() / relative).string(); }

 private:
  std::filesystem::path path_;
};
