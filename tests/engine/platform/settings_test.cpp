/*
 * Tests the saved window size and mode against real files, and the default-route check against
 * routing tables held in strings. Each window test gets its own fixture object, and so a fresh
 * temporary directory that goes when the test ends. The route test needs no files: each table is
 * appended to a header row and read as a stream.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "engine/core/log.h"
#include "engine/platform/network.h"
#include "engine/platform/window_settings.h"

namespace engine::platform {
namespace {

class WindowSettingsTest : public ::testing::Test {
 protected:
  WindowSettingsTest() {
    // Echo is a setting shared by the whole process, so the destructor must turn it back on for
    // later tests.
    Log::SetEcho(false);
    dir = std::filesystem::temp_directory_path() / ("longhaul-window-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(dir);
  }
  ~WindowSettingsTest() override {
    std::filesystem::remove_all(dir);
    Log::SetEcho(true);
  }
  // The temporary stream closes at the end of the statement, so the text is on disk before a test
  // loads it.
  void Write(const std::string& text) { std::ofstream(dir / "window.cfg") << text; }
  std::filesystem::path dir;
};

TEST_F(WindowSettingsTest, RemembersTheSizeAndMode) {
  EXPECT_EQ(LoadWindowSettings(dir.string()), WindowSettings{}) << "first run: the defaults";
  ASSERT_TRUE(SaveWindowSettings(dir.string(), {1600, 900, true}));
  EXPECT_EQ(LoadWindowSettings(dir.string()), (WindowSettings{1600, 900, true}));
}

TEST_F(WindowSettingsTest, ADamagedFileGivesUsableSizes) {
  const WindowSettings defaults;
  // Both sizes must come back as defaults even when one line looks usable, as height=900 does
  // beside width=99999.
  for (const char* text : {"width=99999\nheight=900\n", "width=abc\nheight=\n", "garbage", "width=-5\nheight=200\n"}) {
    Write(text);
    WindowSettings s = LoadWindowSettings(dir.string());
    EXPECT_EQ(s.width, defaults.width) << text;
    EXPECT_EQ(s.height, defaults.height) << text;
  }
}

TEST_F(WindowSettingsTest, AnUnwritableDirectoryIsReportedNotHidden) {
  // The parent directory does not exist either, so the file cannot be opened unless saving creates
  // directories.
  EXPECT_FALSE(SaveWindowSettings((dir / "missing" / "deeper").string(), {}));
}

struct RouteCase {
  const char* name;
  const char* table;
  bool reachable;
};

class DefaultRoute : public ::testing::TestWithParam<RouteCase> {};

TEST_P(DefaultRoute, IsFoundOnlyOnAnInterfaceThatIsUp) {
  std::istringstream in(std::string("Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\n") +
                        GetParam().table);
  EXPECT_EQ(HasDefaultRoute(in), GetParam().reachable);
}

// Bit 1 of the flags column means up: 0003 has it, 0002 does not. Loopback is up with an all-zero
// destination, yet must not count.
INSTANTIATE_TEST_SUITE_P(
    Tables, DefaultRoute,
    ::testing::Values(RouteCase{"Default", "eth0\t00000000\t0102A8C0\t0003\t0\t0\t100\t00000000\n", true},
                      RouteCase{"OnlyLocalNet", "eth0\t0002A8C0\t00000000\t0001\t0\t0\t100\t00FFFFFF\n", false},
                      RouteCase{"DefaultDown", "eth0\t00000000\t0102A8C0\t0002\t0\t0\t100\t00000000\n", false},
                      RouteCase{"Loopback", "lo\t00000000\t00000000\t0001\t0\t0\t0\t00000000\n", false},
                      RouteCase{"Empty", "", false}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace engine::platform
