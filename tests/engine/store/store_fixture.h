// A fresh directory for one store file, and the log lines a test caused.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "engine/core/log.h"

namespace engine::store::test {

// Base of the store tests. The log is shared by the whole process, so it is emptied and its echo
// silenced for each test. A derived SetUp must call this one first, because dir and file are set
// here.
class StoreDirTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetEcho(false);
    Log::Clear();
    // The random number keeps test processes running side by side out of each other's directories.
    std::random_device rd;
    dir = std::filesystem::temp_directory_path() / ("longhaul-store-" + std::to_string(rd()));
    std::filesystem::create_directories(dir);
    // Only the path is set; the file appears when a test makes it.
    file = dir / "prefs.db";
  }
  void TearDown() override {
    std::filesystem::remove_all(dir);
    Log::SetEcho(true);
  }
  // Log lines holding `part`.
  static std::vector<std::string> LogLines(const std::string& part) {
    std::vector<std::string> found;
    for (const std::string& l : Log::All())
      if (l.find(part) != std::string::npos) found.push_back(l);
    return found;
  }
  std::vector<std::string> DirEntries() const {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir)) names.push_back(e.path().filename().string());
    // Directory iteration has no defined order.
    std::sort(names.begin(), names.end());
    return names;
  }

  std::filesystem::path dir;
  std::filesystem::path file;
};

}  // namespace engine::store::test
