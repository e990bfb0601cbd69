// The authored jobs must fit the authored world: each job's route variant
// joins its cities, its sites exist, and its time limit can be met by a
// person who drives the guide's way at sensible speeds and parks at the end.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "data/shared_content.h"
#include "trip/trip_route.h"
#include "world/world_file.h"
#include "trip/world_path.h"
#include "world/world_queries.h"

namespace trip {
namespace {

using world::CheckJob;
using world::JobKind;
using world::LoadWorld;
using world::MinutesAt70WithSpare;
using world::PutTrailers;
using world::RouteVariantFor;
using world::TakeTrailers;
using world::TripDistance;
using world::TripDistances;
using world::WorldModel;

TEST(CatalogueAndWorld, EveryJobCanBeDrivenOnItsRouteInTime) {
  const data::GameResource& content = data::SharedGameResource();
  WorldModel world = LoadWorld(DefaultWorldPath());
  for (const data::Mission& m : content.Missions) {
    SCOPED_TRACE(m.MissionName);
    auto kind = m.MissionType == data::MyEnums::MissionType::Till ? JobKind::Till : JobKind::Vehicle;
    EXPECT_EQ(CheckJob(world, m.StartCityIndex, m.FinishCityIndex, kind, m.RoadsAndCars), "");
    EXPECT_EQ(m.RoadsAndCars, RouteVariantFor(world, m.StartCityIndex, m.FinishCityIndex));
    float longest = 0, slowest = 0;
    for (const TripDistance& d : TripDistances(world, world.routes.at(size_t(m.RoadsAndCars)), m.StartCityIndex,
                                               m.FinishCityIndex))
      if (d.kind == kind) {
        longest = std::max(longest, d.metres);
        slowest = std::max(slowest, TripDriveSeconds(world, d.startCity, d.kind, d.pickup, d.finishCity, d.dropoff, d.route));
      }
    ASSERT_GT(longest, 0);
    ASSERT_GT(slowest, 0);
    // A steady 70 km/h with 30 % to spare, and a person's pace on the way the
    // roads really drive, with the coupling and the parking.
    EXPECT_GE(float(m.Time), MinutesAt70WithSpare(longest));
    EXPECT_GE(float(m.Time), MinutesForAPerson(slowest)) << "needs " << std::ceil(MinutesForAPerson(slowest));
  }
}

TEST(CatalogueAndWorld, SiteListsNameTheWorldsSites) {
  const data::GameResource& content = data::SharedGameResource();
  WorldModel world = LoadWorld(DefaultWorldPath());
  auto take = TakeTrailers(world), put = PutTrailers(world);
  ASSERT_EQ(content.TakeTrailers.size(), take.size());
  for (size_t i = 0; i < take.size(); ++i) {
    EXPECT_EQ(content.TakeTrailers[i].TillMissiionIndexs, take[i].TillMissiionIndexs) << i;
    EXPECT_EQ(content.TakeTrailers[i].VehicleMissiionIndexs, take[i].VehicleMissiionIndexs) << i;
    EXPECT_EQ(content.PutTrailers[i].TillMissiionIndexs, put[i].TillMissiionIndexs) << i;
    EXPECT_EQ(content.PutTrailers[i].VehicleMissiionIndexs, put[i].VehicleMissiionIndexs) << i;
  }
}

}  // namespace
}  // namespace trip
