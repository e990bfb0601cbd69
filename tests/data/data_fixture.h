// The data pool on a store file in a fresh directory, rebuilt as a new
// launch would build it.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "data/data_pool.h"
#include "engine/core/log.h"
#include "engine/store/sqlite_pref_store.h"
#include "vehicle/mode/control_mode.h"

namespace data::test {

class PoolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Log::SetEcho(false);
    engine::Log::Clear();
    vehicle::DefaultControlModeRecorder().Reset();
    DataPool::Reset();
    std::random_device rd;
    dir = std::filesystem::temp_directory_path() / ("longhaul-data-" + std::to_string(rd()));
    std::filesystem::create_directories(dir);
  }
  void TearDown() override {
    DataPool::Reset();
    std::filesystem::remove_all(dir);
    engine::Log::SetEcho(true);
  }
  // A store on the directory's file, without a pool (to write a file by hand
  // or to look at what a launch left).
  std::shared_ptr<engine::store::SqlitePrefStore> OpenStore() const {
    return std::make_shared<engine::store::SqlitePrefStore>(dir / "prefs.db");
  }
  // A launch: drops any pool and builds a new one on the file.
  DataPool& Launch() {
    DataPool::Reset();
    DataPool::UseStore(OpenStore());
    return DataPool::Instance();
  }
  static std::vector<std::string> LogLines(const std::string& part) {
    std::vector<std::string> found;
    for (const std::string& l : engine::Log::All())
      if (l.find(part) != std::string::npos) found.push_back(l);
    return found;
  }

  std::filesystem::path dir;
};

}  // namespace data::test
