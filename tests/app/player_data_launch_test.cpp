// The player data of a real launch: the executable on a fresh, and on a
// damaged, data directory.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>

namespace {

namespace fs = std::filesystem;

// Each Run is a process of its own, so whatever one launch hands to the next must have gone
// through the data directory.
class PlayerDataLaunch : public ::testing::Test {
 protected:
  void SetUp() override {
    std::random_device rd;
    // The random number keeps test runs in parallel apart; the script lies beside the data
    // directory, not in it.
    dir = fs::temp_directory_path() / ("longhaul-launch-" + std::to_string(rd()));
    fs::create_directories(dir / "data");
  }
  void TearDown() override { fs::remove_all(dir); }

  std::vector<nlohmann::json> Run(const std::string& script) {
    // The temporary stream is closed at the end of this statement, so the script is complete on
    // disk before the shell opens it.
    std::ofstream(dir / "script.txt") << script;
    std::string cmd = std::string(LONGHAUL_BINARY_DIR) + "/longhaul --headless --data-dir " + (dir / "data").string() +
                      " --exec - < " + (dir / "script.txt").string() + " 2>/dev/null";
    std::vector<nlohmann::json> answers;
    FILE* p = ::popen(cmd.c_str(), "r");
    // No process gives no answers, which the callers' size checks turn into a failure.
    if (!p) return answers;
    std::string out;
    std::array<char, 4096> buf{};
    while (size_t n = std::fread(buf.data(), 1, buf.size(), p)) out.append(buf.data(), n);
    ::pclose(p);
    std::istringstream lines(out);
    // One JSON answer per line: parse throws on any other text in standard output, and that fails
    // the test.
    for (std::string l; std::getline(lines, l);) answers.push_back(nlohmann::json::parse(l));
    return answers;
  }
  // The answers come in the order of the commands. Money must be missing, not zero, on a fresh
  // start.
  void ExpectFreshDefaults() {
    auto a = Run("pref Sound\npref BuyTruckIds\npref Money\n");
    ASSERT_EQ(a.size(), 3u);
    EXPECT_EQ(a[0]["kind"], "float");
    EXPECT_EQ(a[0]["value"], 1.0);
    EXPECT_EQ(a[1]["kind"], "text");
    EXPECT_EQ(a[1]["value"], "0-");
    EXPECT_EQ(a[2]["kind"], "missing");
  }

  fs::path dir;
};

TEST_F(PlayerDataLaunch, AFreshDataDirectoryStartsFromTheDefaultsAndKeepsWhatWasSet) {
  ExpectFreshDefaults();
  ASSERT_TRUE(fs::exists(dir / "data" / "prefs.db"));
  // The values a launch wrote are there for the next one.
  auto a = Run("wait 1.5\npref Sound\npool\n");
  // a[0] answers the wait, so the values start at a[1].
  ASSERT_EQ(a.size(), 3u);
  EXPECT_EQ(a[1]["value"], 1.0);
  EXPECT_EQ(a[2]["pool"]["TruckData"]["BuyTruckValue"], "0-");
}

TEST_F(PlayerDataLaunch, AGarbagePreferenceFileIsMovedAsideAndTheGameStartsWithDefaults) {
  std::ofstream(dir / "data" / "prefs.db") << "this is not a preference store";
  ExpectFreshDefaults();
  int aside = 0;
  // rfind with position 0 matches only names that start with the prefix; the ending after it is
  // free.
  for (const auto& e : fs::directory_iterator(dir / "data"))
    if (e.path().filename().string().rfind("prefs.db.damaged-", 0) == 0) ++aside;
  EXPECT_EQ(aside, 1);
}

}  // namespace
