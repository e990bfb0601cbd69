#include "engine/net/net_commands.h"

#include <gtest/gtest.h>

#include "engine/net/reachability.h"

namespace engine::net {
namespace {

class OfflineDevice : public Reachability {
 public:
  bool IsOnline() const override { return false; }
};

class NetCommandsTest : public ::testing::Test {
 protected:
  void SetUp() override { RegisterNetCommands(console); }
  void TearDown() override {
    ForceOnline(std::nullopt);
    SetReachability(nullptr);
  }
  Console console;
};

TEST_F(NetCommandsTest, ForcesTheDevicesConnectionOverItsOwnCheck) {
  EXPECT_TRUE(IsDeviceOnline()) << "without a check the device counts as online";
  SetReachability(std::make_shared<OfflineDevice>());
  EXPECT_FALSE(IsDeviceOnline());
  EXPECT_EQ(console.Execute("net"), (nlohmann::json{{"ok", true}, {"online", false}}));

  EXPECT_EQ(console.Execute("net online"), (nlohmann::json{{"ok", true}, {"online", true}}));
  EXPECT_TRUE(IsDeviceOnline());
  EXPECT_EQ(console.Execute("net offline"), (nlohmann::json{{"ok", true}, {"online", false}}));
  EXPECT_FALSE(IsDeviceOnline());
}

TEST_F(NetCommandsTest, RefusesOtherWordsAndChangesNothing) {
  console.Execute("net offline");
  for (const char* line : {"net sideways", "net online now"}) {
    nlohmann::json answer = console.Execute(line);
    EXPECT_FALSE(answer["ok"].get<bool>()) << line;
    EXPECT_FALSE(answer["error"].get<std::string>().empty());
  }
  EXPECT_FALSE(IsDeviceOnline());
}

}  // namespace
}  // namespace engine::net
