/*
 * Gives a test a private store and a known starting state for the singletons that read from it.
 * SetUp opens the file, clears the singletons, binds PrefsData and then redirects the log and the
 * clock; TearDown undoes this and deletes the file. A derived fixture that overrides either method
 * has to call the base version, set-up first and teardown last.
 */
#pragma once
// A fresh store on a temporary file bound to PrefsData, fresh game
// singletons, a pinned "now" and captured log lines, all undone afterwards.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

#include "foundation/core/RunCache.h"
#include "foundation/helpers/Tools.h"
#include "foundation/progress/PlayerProgress.h"
#include "foundation/progress/TIO_TimeManager.h"
#include "foundation/store/PrefsData.h"
#include "foundation/tables/CommonData.h"
#include "foundation/tables/TableManager.h"
#include "foundation/time/DateTime.h"
#include "platform/core/Log.h"
#include "platform/store/Store.h"

namespace foundation::testing_support {

class StoreFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    static int counter = 0;
    // The process id separates test processes running at once, the counter separates tests within
    // one process.
    path_ = std::filesystem::path(::testing::TempDir()) /
            ("gamedata_" + std::to_string(getpid()) + "_" + std::to_string(counter++) + ".db");
    store_ = std::make_unique<platform::Store>(path_.string());
    ResetSingletons();
    // Binding comes after the reset, which clears PrefsData as well and would drop an earlier
    // binding.
    PrefsData::Instance().Bind(*store_);
    previousSink_ = platform::Log::SetSink([this](platform::LogLevel, std::string_view message) {
      logs.emplace_back(message);
    });
    PinNow({2024, 4, 25, 10, 30, 0});
  }

  void TearDown() override {
    // The sink captures this fixture, so the previous one is put back before the fixture goes
    // away.
    platform::Log::SetSink(std::move(previousSink_));
    SetNowForTesting(std::nullopt);
    ResetSingletons();
    // The store is closed before its files are deleted. The two suffixes are SQLite's side files;
    // removing one that does not exist is not an error.
    store_.reset();
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(path_.string() + suffix);
  }

  static void PinNow(const DateTime& local) { SetNowForTesting(FromLocal(local)); }

  platform::Store& store() { return *store_; }

  std::vector<std::string> logs;

 private:
  static void ResetSingletons() {
    PrefsData::Reset();
    CommonData::Reset();
    PlayerProgress::Reset();
    RunCaches::ResetAll();
    TableManager::Reset();
    TIO_TimeManager::Reset();
    Tools::Reset();
  }

  std::filesystem::path path_;
  std::unique_ptr<platform::Store> store_;
  platform::Log::Sink previousSink_;
};

}  // namespace foundation::testing_support
