// The parts on their own: gearbox choices and bad numbers refused.
#include <gtest/gtest.h>

#include "vehicle/fuel_tank.h"
#include "vehicle/gearbox.h"
#include "vehicle/truck_spec.h"

namespace vehicle {
namespace {

// Feeds a three-speed gearbox chosen shaft speeds and checks its shifts, then checks that specs
// and tanks refuse zero or negative figures.
TEST(GearboxTest, ShiftsUpWithSpeedDownWhenSlowAndKeepsReverse) {
  Gearbox g({10, 5, 2.5f}, 9, 1, 0.3f);
  g.Update(0.1, 250, 1900, 1000);  // 2500 rpm in first
  EXPECT_EQ(g.Gear(), 1);
  EXPECT_TRUE(g.Shifting());
  // At 250 the second ratio gives 250 * 5 = 1250 rpm, between the limits of 1000 and 1900, so the
  // shift can finish without starting another.
  g.Update(0.5, 250, 1900, 1000);  // shift finishing
  g.Update(0.1, 120, 1900, 1000);  // 600 rpm in second
  EXPECT_EQ(g.Gear(), 0);
  g.Select(-1);
  // 400 * 10 would be 4000 rpm, far past the upshift limit, yet reverse must hold.
  for (int i = 0; i < 10; ++i) g.Update(0.5, 400, 1900, 1000);
  EXPECT_EQ(g.Gear(), -1);
  // Three ratios make 2 the highest index; a refused Select leaves the gear as it was.
  EXPECT_THROW(g.Select(3), std::out_of_range);
  EXPECT_EQ(g.Gear(), -1);
}

TEST(SpecTest, CatalogueValuesMustBePositive) {
  TruckSpec s = TruckSpec::FromCatalogue(500, 2400, 600);
  EXPECT_NEAR(s.powerKw, 372.9, 0.5);
  EXPECT_EQ(s.fuelTankLitres, 600);
  EXPECT_THROW(TruckSpec::FromCatalogue(0, 2400, 600), std::invalid_argument);
  EXPECT_THROW(TruckSpec::FromCatalogue(500, -1, 600), std::invalid_argument);
  EXPECT_THROW(TruckSpec::FromCatalogue(500, 2400, 0), std::invalid_argument);
  EXPECT_THROW(FuelTank(0), std::invalid_argument);
  EXPECT_EQ(TruckSpec::Tractor().Problem(), "");
  EXPECT_EQ(TrailerSpec::SemiTrailer().Problem(), "");
}

}  // namespace
}  // namespace vehicle
