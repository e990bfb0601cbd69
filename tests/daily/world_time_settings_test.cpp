/*
 * Checks how a settings file in the data directory changes the world-time endpoint. The fixture
 * writes the file, ApplyWorldTimeSettings reads it, and the tests look at the resulting endpoint,
 * the log and the file itself. Builds differ in whether they read the file at all: the fixture's
 * tests skip in one kind, the last test in the other.
 */
#include "daily/world_time_settings.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <sstream>

#include "daily/world_time_endpoint.h"
#include "engine/core/log.h"

namespace daily {
namespace {

namespace fs = std::filesystem;

class WorldTimeSettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A skip here leaves out the test body but TearDown still runs, then with dir empty.
    if (!SettingsMayNameEndpoint()) GTEST_SKIP() << "this build reads no endpoint from the data directory";
    engine::Log::SetEcho(false);
    engine::Log::Clear();
    dir = fs::temp_directory_path() / ("longhaul-settings-" + std::to_string(std::random_device{}()));
    fs::create_directories(dir);
  }
  void TearDown() override {
    // The endpoint is shared by the whole process and would otherwise carry over into later tests.
    SetWorldTimeEndpoint("");
    if (!dir.empty()) fs::remove_all(dir);
    engine::Log::SetEcho(true);
  }
  // The stream closes at the end of the statement, so the text is on disk before it is applied.
  // Binary mode on both sides lets Read compare exact bytes.
  void Write(const std::string& text) { std::ofstream(dir / kSettingsFileName, std::ios::binary) << text; }
  std::string Read() {
    std::ifstream in(dir / kSettingsFileName, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  fs::path dir;
};

TEST_F(WorldTimeSettingsTest, TheSettingsFileMayNameAnotherEndpoint) {
  ApplyWorldTimeSettings(dir);
  EXPECT_EQ(WorldTimeEndpoint(), DefaultWorldTimeEndpoint()) << "no file: the built-in endpoint";
  // A missing file is normal and leaves no line in the log.
  EXPECT_TRUE(engine::Log::All().empty());

  Write(R"({"worldTimeEndpoint": "https://time.example.org/base/", "other": 1})");
  ApplyWorldTimeSettings(dir);
  // The closing slash is dropped, so that adding /api/ip gives no double slash; the unknown key
  // "other" is passed over.
  EXPECT_EQ(WorldTimeEndpoint(), "https://time.example.org/base");
  EXPECT_EQ(WorldTimeApiUrl(), "https://time.example.org/base/api/ip");
}

TEST_F(WorldTimeSettingsTest, AnUnusableFileIsReportedIgnoredAndLeftAsItIs) {
  const std::pair<const char*, const char*> cases[] = {
      {"{\"worldTimeEndpoint\": \"http://a.example\"", "is not a JSON object"},
      {"[\"http://a.example\"]", "is not a JSON object"},
      {"{\"worldTimeEndpoint\": 8765}", "worldTimeEndpoint must be a text"},
      {"{\"worldTimeEndpoint\": \"ftp://a.example\"}", "must start with http:// or https://"},
      {"{\"worldTimeEndpoint\": \"http://a.example/?q=1\"}", "must not have a query"},
      {"{\"worldTimeEndpoint\": \"a.example:8765\"}", "refused"},
  };
  for (auto [text, reason] : cases) {
    SCOPED_TRACE(text);
    // With another endpoint in force beforehand, finding the default afterwards proves that a
    // refused file resets it and does not just leave the old one.
    SetWorldTimeEndpoint("http://stale.example");
    engine::Log::Clear();
    Write(text);
    ApplyWorldTimeSettings(dir);
    EXPECT_EQ(WorldTimeEndpoint(), DefaultWorldTimeEndpoint());
    std::vector<std::string> lines = engine::Log::All();
    // Exactly one line per file, holding both its path and the reason; the log was cleared above,
    // so lines of earlier cases do not count.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find((dir / kSettingsFileName).string()), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find(reason), std::string::npos) << lines[0];
    EXPECT_EQ(Read(), text);
  }
}

// Stands outside the fixture, whose SetUp would skip it in the very build it is for.
TEST(WorldTimeSettingsRelease, ABuildWithoutTheDevelopmentOptionKeepsItsOwnEndpoint) {
  if (SettingsMayNameEndpoint()) GTEST_SKIP() << "this development build reads the settings file";
  fs::path dir = fs::temp_directory_path() / ("longhaul-settings-" + std::to_string(std::random_device{}()));
  fs::create_directories(dir);
  // The same key with a well-formed address, so the endpoint stays only because this build does
  // not take it from the file.
  std::ofstream(dir / kSettingsFileName) << R"({"worldTimeEndpoint": "http://time.example.org"})";
  ApplyWorldTimeSettings(dir);
  EXPECT_EQ(WorldTimeEndpoint(), DefaultWorldTimeEndpoint());
  fs::remove_all(dir);
}

}  // namespace
}  // namespace daily
