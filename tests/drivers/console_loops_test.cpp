// Both daily loops driven through the game's console as a script would:
// hiring a driver and being paid for the job they drove, and claiming the
// calendar's prizes on consecutive days.
#include "../daily/world_time_menu_fixture.h"

#include "data/game_resource.h"
#include "data/shared_content.h"

namespace menus::test {
namespace {

class ConsoleLoopsTest : public WorldTimeMenuTest {
 protected:
  // Runs the script's lines; each answer must hold the fields given with its line.
  void Script(const std::vector<std::pair<std::string, nlohmann::json>>& lines) {
    for (const auto& [line, expected] : lines) {
      nlohmann::json answer = Run(line);
      for (const auto& [field, value] : expected.items()) EXPECT_EQ(answer[field], value) << line;
    }
  }
};

TEST_F(ConsoleLoopsTest, AHiredDriverDrivesAJobAndIsPaidAfterTheGameWasClosed) {
  Visit("2024-03-05T10:00:00");
  const data::Driver& hanne = data::SharedGameResource().Drivers.at(0);
  Pool().SaveData().SetMoney(float(hanne.Money) + 50);
  Script({{"click Canvas/Home/Drivers", {}},
          {"click Canvas/Drivers/Card0", {}},
          {"click Canvas/Drivers/SelectDrive/Card/Hire", {}},
          {"pref Drivers", {{"value", "0"}}},
          {"pref Money", {{"value", 50.0}}},
          {"click Canvas/Drivers/Back", {}},
          {"click Canvas/Home/Jobs", {}},
          {"click Canvas/Jobs/Card0/Select", {}},
          {"click Canvas/Jobs/SelectDriver/Card/Driver0/Give", {}},
          {"pref Job", {{"value", "True"}}},
          {"pref WorkDriver", {{"value", 0}}}});
  const int pay = Pool().Mission()->Money;
  Relaunch("2024-03-05T16:00:00");
  Script({{"wait 0.2", {}},
          {"pref Job", {{"value", "False"}}},
          {"pref Money", {{"value", 50.0 + pay - hanne.Commmission}}},
          {"click Canvas/Home/DriverMoney/Close", {}}});
  EXPECT_FALSE(Shown("Canvas/Home/DriverMoney"));
}

TEST_F(ConsoleLoopsTest, TheCalendarGrantsOnArrivalEachNewDay) {
  Visit("2024-06-10T10:00:00");
  Script({{"daily", {{"SaveDay", 162}, {"DailyDay", 1}, {"dailyState", "210000000"}, {"shown", true}}},
          {"pref Money", {{"value", 1000.0}}},
          {"click Canvas/DailyReward/Back", {}},
          {"daily", {{"shown", false}}}});
  Visit("2024-06-11T10:00:00");
  Script({{"daily", {{"SaveDay", 163}, {"DailyDay", 2}, {"dailyState", "2210000000"}, {"shown", true}}},
          {"pref TruckId", {{"value", 0}}},
          {"click Canvas/DailyReward/Day2", {}},
          {"daily", {{"shown", false}}}});
  EXPECT_TRUE(Shown("Canvas/Home"));
}

}  // namespace
}  // namespace menus::test
