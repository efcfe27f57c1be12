/*
 * Creates a scratch folder for each object and deletes it on destruction. The good content goes in
 * first, so that the broken fixture's files replace their counterparts.
 */
#include "FixtureFolder.h"

#include <gtest/gtest.h>

#include <atomic>
#include <unistd.h>

namespace fs = std::filesystem;

FixtureFolder::FixtureFolder(const std::string& broken) {
  static std::atomic<int> count = 0;
  // Process id and counter keep concurrent test binaries and several folders in one test apart.
  path_ = fs::path(testing::TempDir()) / ("pipeline-" + std::to_string(getpid()) + "-" + std::to_string(count++));
  fs::remove_all(path_);
  fs::create_directories(path_);
  fs::copy(Fixtures() / "good", sources(), fs::copy_options::recursive);
  if (!broken.empty())
    fs::copy(Fixtures() / "broken" / broken, sources(),
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

FixtureFolder::~FixtureFolder() {
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  std::error_code ec;
  fs::remove_all(path_, ec);
}
