// The world checks find the faults they are there for, on small worlds.
#include "world/world_check.h"

#include <gtest/gtest.h>

#include <functional>

#include "world/world_generator.h"
#include "world_fixture.h"

namespace world {
namespace {

// Generates worlds from small definitions and compares what CheckWorld reports with what should be
// found. A sound two-town world must give no problems. Each fault case then spoils a fresh copy of
// that definition in one way, before generation, and looks for its message among the reports. The
// last test shows the allowed counterpart of a blocked road: a motorway through a mountain, which
// gets a tunnel. Joined puts the problems in one string, so that a failure prints them all.
std::string Joined(const std::vector<std::string>& problems) {
  std::string all;
  for (const std::string& p : problems) all += p + "\n";
  return all;
}

TEST(WorldCheck, TheSmallWorldIsSound) {
  WorldModel w = GenerateWorld(test::TwoTowns());
  EXPECT_EQ(Joined(CheckWorld(w)), "");
  EXPECT_TRUE(w.tunnels.empty());
}

// One way to break the two-town definition, with the report it must cause. The expected text is
// matched as a substring, so it may stop short of details such as a house number.
struct FaultCase {
  const char* name;
  std::function<void(WorldDefinition&)> spoil;
  const char* expected;  // part of one reported problem
};

class WorldCheckFault : public ::testing::TestWithParam<FaultCase> {};

TEST_P(WorldCheckFault, IsReportedNamingItsEntryAndField) {
  WorldDefinition def = test::TwoTowns();
  // The fault goes into the definition, not the finished model, so the generator has to get
  // through it without throwing before the check can report it.
  GetParam().spoil(def);
  std::string problems = Joined(CheckWorld(GenerateWorld(def)));
  // Other problems may be reported alongside; only the expected one is required.
  EXPECT_NE(problems.find(GetParam().expected), std::string::npos) << problems;
}

// The closing lambda uses each case's name as the test's suffix, so names must be unique and hold
// no spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(
    Faults, WorldCheckFault,
    ::testing::Values(
        FaultCase{"MotorwayThroughATown",
                  [](WorldDefinition& d) { d.cities.push_back(test::SmallTown(2, "Middle", {0, 0})); },
                  "motorways[0] \"West-East\": field \"bend\": road \"West-East\" runs into building \"Middle house"},
        FaultCase{"MotorwayOverAYard",
                  [](WorldDefinition& d) {
                    // The two towns already hold indices 0 and 1, so this one is reported as
                    // cities[2].
                    CityDef mid = test::SmallTown(2, "Middle", {0, 0});
                    mid.pickups = {SiteDef{0, 1, Side::North, true, true}, SiteDef{1, 1, Side::North, true, true}};
                    mid.dropoffs = {SiteDef{0, 0, Side::South, true, true}, SiteDef{1, 0, Side::South, true, true}};
                    d.cities.push_back(mid);
                  },
                  "cities[2] \"Middle\": dropoffs[0]: field \"block\": the yard lies on road \"West-East\""},
        FaultCase{"MountainOnTheStreets",
                  [](WorldDefinition& d) {
                    d.mountains.push_back({"Hill", {-1000, 0}, {100, 80, 100}, 0, engine::Color::White()});
                  },
                  "cities[0] \"West\": field \"block\": road \"West street"},
        FaultCase{"FuelStationInATunnel",
                  [](WorldDefinition& d) {
                    // Centred on x -350 and 300 wide, the ridge spans x -500 to -200, and the
                    // motorway's tunnel through it takes in the fuel station.
                    d.mountains.push_back({"Ridge", {-350, 0}, {300, 80, 600}, 0, engine::Color::White()});
                  },
                  "motorways[0] \"West-East\": field \"fuelAt\": the fuel station stands in tunnel"},
        FaultCase{"RouteWithoutItsMotorway", [](WorldDefinition& d) { d.routes[0].motorways.clear(); },
                  "routes[0]: field \"motorways\": they do not join West and East"},
        FaultCase{"NoDropOffForVehicleJobs", [](WorldDefinition& d) { d.cities[1].dropoffs[0].suitsVehicle = false; },
                  "cities[1] \"East\": field \"dropoffs\": no drop-off site suits Vehicle jobs"},
        FaultCase{"NoPickUpForTillJobs", [](WorldDefinition& d) { d.cities[0].pickups[0].suitsTill = false; },
                  "cities[0] \"West\": field \"pickups\": no pick-up site suits Till jobs"}),
    [](const ::testing::TestParamInfo<FaultCase>& p) { return std::string(p.param.name); });

TEST(WorldCheck, AMotorwayThroughAMountainGetsATunnelCoveringTheCrossing) {
  WorldDefinition def = test::TwoTowns();
  // Moves the fuel station away from the ridge added next; a station inside the tunnel would be
  // reported and the world would no longer pass.
  def.motorways[0].fuelAt = 0.2f;
  def.mountains.push_back({"Ridge", {100, 0}, {300, 80, 600}, 0, engine::Color::White()});
  WorldModel w = GenerateWorld(def);
  EXPECT_EQ(Joined(CheckWorld(w)), "");
  // Stops the test here if there is no tunnel, since the next line reads the first element.
  ASSERT_EQ(w.tunnels.size(), 1u);
  const Tunnel& t = w.tunnels[0];
  EXPECT_EQ(t.volumes.size(), 4u);
  // The tube reaches beyond the ridge's foot on both sides (ridge spans x -50 .. 250).
  EXPECT_LT(t.centre.front().x, -50 - 20);
  EXPECT_GT(t.centre.back().x, 250 + 20);
}

}  // namespace
}  // namespace world
