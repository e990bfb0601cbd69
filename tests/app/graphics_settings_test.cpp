// The graphics level in settings.json: read at start, written back with the
// file's other settings kept, a damaged file left as it is.
#include "app/graphics_settings.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/graphics/graphics_quality.h"

namespace app {
namespace {

namespace gfx = engine::graphics;

// The graphics level and the function that stores it are shared by the whole process, so each test
// has to put both back.
class GraphicsSettingsTest : public ::testing::Test {
 protected:
  // The process id and test name give each test its own folder, even when several run at once.
  void SetUp() override {
    dir = std::filesystem::temp_directory_path() /
          ("longhaul-graphics-" + std::to_string(::getpid()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir);
  }
  void TearDown() override {
    // Removes the storing function first, so that nothing later writes into the deleted folder.
    gfx::OnGraphicsQualityStored({});
    gfx::ResetGraphicsQuality();
    std::filesystem::remove_all(dir);
  }
  // Replaces the whole file, and closes it before the next statement reads it.
  void Write(const std::string& text) { std::ofstream(dir / "settings.json") << text; }
  std::string Read() {
    std::ifstream in(dir / "settings.json");
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  std::filesystem::path dir;
};

TEST_F(GraphicsSettingsTest, TheStoredLevelIsUsedAndAChoiceKeepsTheOtherSettings) {
  // The endpoint is here only as another setting that has to survive the rewrite.
  Write(R"({"worldTimeEndpoint": "http://127.0.0.1:9/time", "graphicsQuality": "low"})");
  ApplyGraphicsSettings(dir);
  EXPECT_TRUE(gfx::GraphicsQualityChosen());
  EXPECT_EQ(gfx::CurrentGraphicsQuality(), gfx::GraphicsQuality::Low);

  // Choosing a level writes the file at once, through the hook that applying the settings left in
  // place.
  gfx::SetGraphicsQuality(gfx::GraphicsQuality::High);
  nlohmann::json file = nlohmann::json::parse(Read());
  EXPECT_EQ(file["graphicsQuality"], "high");
  EXPECT_EQ(file["worldTimeEndpoint"], "http://127.0.0.1:9/time");
}

TEST_F(GraphicsSettingsTest, WithoutALevelTheFirstChoiceIsWrittenToANewFile) {
  ApplyGraphicsSettings(dir);
  EXPECT_FALSE(gfx::GraphicsQualityChosen()) << "the first renderer picks one";
  gfx::SetGraphicsQuality(gfx::GraphicsQuality::Low);
  EXPECT_EQ(nlohmann::json::parse(Read())["graphicsQuality"], "low");
}

TEST_F(GraphicsSettingsTest, AWrongLevelIsChosenAgainAndADamagedFileIsLeftAlone) {
  // The file is valid JSON but the level is unknown, which counts as no choice at all.
  Write(R"({"graphicsQuality": "ultra"})");
  ApplyGraphicsSettings(dir);
  EXPECT_FALSE(gfx::GraphicsQualityChosen());

  // Cut off after the comma: the level is legible, but a file that does not parse as a whole
  // supplies nothing.
  const std::string damaged = "{\"graphicsQuality\": \"low\", ";
  Write(damaged);
  ApplyGraphicsSettings(dir);
  EXPECT_FALSE(gfx::GraphicsQualityChosen());
  gfx::SetGraphicsQuality(gfx::GraphicsQuality::High);
  EXPECT_EQ(gfx::CurrentGraphicsQuality(), gfx::GraphicsQuality::High) << "the level still applies to this run";
  EXPECT_EQ(Read(), damaged) << "the file is not overwritten";
}

}  // namespace
}  // namespace app
