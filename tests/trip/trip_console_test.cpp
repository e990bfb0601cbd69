// A whole trip in the real driving scene, driven from the console as a test
// script would: pick a job, load the scene, let the trip autopilot take the
// truck to the trailer, couple it and drive to the drop-off, then press the
// delivery button and a choice on the delivery panel. The stored money and
// experience must rise by exactly the account's totals.
#include "../app/game_fixture.h"

#include <cmath>
#include <set>
#include <string>

#include "data/data_pool.h"
#include "data/profile.h"
#include "data/save_data.h"
#include "data/truck_data.h"

namespace trip::test {
namespace {

struct Choice {
  const char* button;  // on the delivery panel
  const char* delivery;
  float parkMoney;
};

class TripConsole : public app::test::GameTest, public ::testing::WithParamInterface<Choice> {
 protected:
  // Waits in steps of five seconds of game time until `done` holds.
  template <class F>
  nlohmann::json WaitFor(F done, int steps = 200) {
    nlohmann::json trip;
    for (int i = 0; i < steps; ++i) {
      trip = Run("trip");
      if (done(trip) || trip["state"] == "failed") break;
      Run("wait 5");
    }
    return trip;
  }
  // One whole trip of catalogue job `job`, delivered with `choice`; the
  // trip's answer once completed.
  nlohmann::json DriveTrip(int job, const Choice& choice) {
    Run("pick " + std::to_string(job));
    EXPECT_EQ(Run("load 2")["scene"], 2);
    Run("wait 0.5");  // the truck is placed in the scene's first frames
    EXPECT_EQ(Run("autopilot trip")["stage"], "to trailer");
    nlohmann::json trip = WaitFor([](const nlohmann::json& t) { return t["autopilot"]["stage"] == "awaiting delivery"; });
    if (trip["autopilot"]["stage"] != "awaiting delivery") return trip;
    EXPECT_TRUE(trip["coupled"].get<bool>());
    EXPECT_EQ(trip["state"], "coupled");
    Run("click TripCanvas/Hud/DeliveryButton");
    EXPECT_EQ(Run("trip")["state"], "delivery choice");
    Run(std::string("click TripCanvas/DeliveryPanel/Card/") + choice.button);
    return WaitFor([](const nlohmann::json& t) { return t["state"] == "completed"; });
  }
  static float StoredXp() {
    auto& profile = data::DataPool::Instance().Profil();
    return float(profile.Level()) * data::Profil::kXpPerLevel + profile.Xp();
  }
};

TEST_P(TripConsole, TheAutopilotDeliversAndTheTripPaysItsAccount) {
  const Choice choice = GetParam();
  // A returning player: no tutorial panels on the way.
  auto& save = data::DataPool::Instance().SaveData();
  save.SetLearingStart(true);
  save.SetLearingMid(true);
  save.SetLearingFinish(true);
  const float money0 = float(save.Money());
  const float xp0 = StoredXp();

  nlohmann::json trip = DriveTrip(0, choice);
  ASSERT_EQ(trip["state"], "completed") << trip.dump();

  const nlohmann::json& account = trip["account"];
  EXPECT_EQ(trip["delivery"], choice.delivery);
  EXPECT_EQ(trip["payouts"], 1);
  EXPECT_FLOAT_EQ(account["parkMoney"].get<float>(), choice.parkMoney);
  EXPECT_FLOAT_EQ(float(save.Money()) - money0, account["totalMoney"].get<float>());
  EXPECT_FLOAT_EQ(StoredXp() - xp0, account["totalXp"].get<float>());
  if (choice.parkMoney > 0) {
    // The parked rig as the answer tells it: every corner post held, the
    // truck in its place, the trailer square in the bay.
    const nlohmann::json& bay = trip["bay"];
    std::set<std::string> where;
    for (const auto& c : bay["corners"]) {
      where.insert(c["at"].get<std::string>());
      EXPECT_TRUE(c["held"].get<bool>()) << bay.dump();
    }
    EXPECT_EQ(where, (std::set<std::string>{"front left", "front right", "rear left", "rear right"}));
    EXPECT_TRUE(bay["direction"].get<bool>());
    EXPECT_LT(std::abs(bay["trailer"]["side"].get<double>()), 0.75) << bay.dump();
    EXPECT_LT(std::abs(bay["trailer"]["angle"].get<double>()), 8) << bay.dump();
    EXPECT_GT(bay["truck"]["along"].get<double>(), bay["trailer"]["along"].get<double>()) << bay.dump();
  } else {
    EXPECT_FALSE(trip.contains("bay"));
  }
}

INSTANTIATE_TEST_SUITE_P(Deliveries, TripConsole,
                         ::testing::Values(Choice{"Put2", "Skip", 0}, Choice{"Put1", "Forward", 250}),
                         [](const ::testing::TestParamInfo<Choice>& p) { return std::string(p.param.delivery); });

// Trips one after another in one run of the game, each back to the menu
// before the next, as a player plays them: nothing of one trip may hold up
// the next.
TEST_P(TripConsole, TripsInARowAllArrive) {
  Run("ads close");  // the player closes the ads shown between trips at once
  auto& save = data::DataPool::Instance().SaveData();
  save.SetLearingStart(true);
  save.SetLearingMid(true);
  save.SetLearingFinish(true);
  for (int job : {8, 10, 16, 24, 3, 8}) {
    SCOPED_TRACE(job);
    // The tank carries over from trip to trip, never below what the next
    // way needs to its first fuel station.
    nlohmann::json trip = DriveTrip(job, GetParam());
    EXPECT_EQ(trip["state"], "completed") << trip.dump();
    EXPECT_EQ(trip["payouts"], 1);
    // The finished trip stopped the time; the menu runs it again.
    ASSERT_EQ(Run("load 1")["scene"], 1);
    double at = Run("wait 0.5")["gameTime"].get<double>();
    EXPECT_NEAR(Run("wait 1")["gameTime"].get<double>() - at, 1.0, 0.02);
  }
}

}  // namespace
}  // namespace trip::test
