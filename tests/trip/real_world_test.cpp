// The real world file: what the trip and the catalogue rely on.
#include <gtest/gtest.h>

#include <map>

#include "trip/big_map_picture.h"
#include "world/geometry_2d.h"
#include "world/world_check.h"
#include "world/world_file.h"
#include "trip/world_path.h"
#include "world/world_generator.h"
#include "world/world_queries.h"

namespace trip {
namespace {

using engine::Vec3;
using world::CheckJob;
using world::CheckWorld;
using world::City;
using world::ContainsOnGround;
using world::DistanceToPolyline;
using world::FuelStation;
using world::GenerateWorld;
using world::JobKind;
using world::LoadWorld;
using world::LoadWorldDefinition;
using world::Motorway;
using world::PointAtArc;
using world::PolylineLength;
using world::PutTrailers;
using world::RightOf;
using world::RoadRibbon;
using world::RouteVariant;
using world::RouteVariantFor;
using world::TakeTrailers;
using world::TrafficLane;
using world::TripDistance;
using world::TripDistances;
using world::Tunnel;
using world::TunnelType;
using world::WorldDefinition;
using world::WorldModel;

// Loads the world file and generates its model once for the whole suite, then tests that shared
// model from several sides. Cheap structural checks look at cities, jobs, site lists, tunnels,
// fuel stations and route variants, while others walk along road centrelines or draw the big map
// and sample its pixels. Every test reads the same two static pointers, so a test that changed the
// model would spoil the ones after it. Cities, roads and motorways refer to each other by position
// in their lists, which is why indexes are used directly as subscripts throughout.
class RealWorld : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The definition is kept beside the generated model because the determinism test generates a
    // second world from it.
    definition = new WorldDefinition(LoadWorldDefinition(DefaultWorldPath()));
    world = new WorldModel(GenerateWorld(*definition));
  }
  static void TearDownTestSuite() {
    delete world;
    delete definition;
  }
  // The reference points into the shared model, so it holds until the suite is torn down. An
  // unknown name throws, which fails the calling test instead of handing back a wrong city.
  static const City& CityNamed(const std::string& name) {
    for (const City& c : world->cities)
      if (c.name == name) return c;
    throw std::runtime_error("no city " + name);
  }
  static inline WorldDefinition* definition = nullptr;
  static inline WorldModel* world = nullptr;
};

TEST_F(RealWorld, PassesEveryCheck) {
  std::vector<std::string> problems = CheckWorld(*world);
  // Each problem becomes its own failure, so one run lists them all.
  for (const std::string& p : problems) ADD_FAILURE() << p;
  EXPECT_NO_THROW(LoadWorld(DefaultWorldPath()));
}

TEST_F(RealWorld, NineCitiesInTheirCityNameOrderLaidOutAsOnTheMap) {
  const char* names[] = {"Bremen", "Berlin", "Leipzig", "Prague", "Frankfurt", "Munich", "Vienna", "Venice", "Milan"};
  ASSERT_EQ(world->cities.size(), 9u);
  // Other tests pass bare positions, such as 0 for Bremen, 5 for Munich and 8 for Milan.
  // Reordering the cities would make them test other pairs without any sign of it.
  for (int i = 0; i < 9; ++i) {
    EXPECT_EQ(world->cities[size_t(i)].index, i);
    EXPECT_EQ(world->cities[size_t(i)].name, names[i]);
  }
  Vec3 bremen = CityNamed("Bremen").centre, berlin = CityNamed("Berlin").centre, vienna = CityNamed("Vienna").centre;
  for (const City& c : world->cities) {
    if (c.name != "Bremen") {
      // z grows to the north and x to the east. The 1000 m of slack lets another city lie slightly
      // farther north than Bremen.
      EXPECT_GT(bremen.z, c.centre.z - 1000) << c.name;  // far north
    }
    if (c.name != "Vienna") {
      EXPECT_GT(vienna.x, c.centre.x) << c.name;  // farthest east
    }
    if (c.name != "Milan" && c.name != "Venice") {
      EXPECT_GT(c.centre.z, CityNamed("Milan").centre.z + 2000) << c.name;      // the south
      EXPECT_GT(c.centre.z, CityNamed("Venice").centre.z + 2000) << c.name;
    }
  }
  EXPECT_LT(bremen.x, berlin.x);
  // About 1:100: some 600 km from Bremen to Munich become about 6 km.
  EXPECT_NEAR(engine::Distance(bremen, CityNamed("Munich").centre), 6000, 600);
}

TEST_F(RealWorld, EveryJobACatalogueCanNameIsSatisfiable) {
  int n = int(world->cities.size());
  // Both directions of a pair are tried: 9 cities give 72 ordered pairs, each with two kinds of
  // job.
  for (int a = 0; a < n; ++a)
    for (int b = 0; b < n; ++b) {
      if (a == b) continue;
      int route = RouteVariantFor(*world, a, b);
      // A negative result means no variant joins the two cities, so the test stops before using it
      // as a route index.
      ASSERT_GE(route, 0) << a << " -> " << b;
      for (JobKind kind : {JobKind::Till, JobKind::Vehicle})
        EXPECT_EQ(CheckJob(*world, a, b, kind, route), "") << a << " -> " << b;
    }
  // A variant that does not reach the finish city is refused.
  int bremenBerlin = RouteVariantFor(*world, 0, 1);
  EXPECT_NE(CheckJob(*world, 0, 8, JobKind::Till, bremenBerlin), "");
  // The size of the list is one past its last index, so this is the smallest route number that is
  // too high.
  EXPECT_NE(CheckJob(*world, 0, 1, JobKind::Till, int(world->routes.size())), "");
}

TEST_F(RealWorld, SiteListsNameExistingSitesOfTheRightKind) {
  auto take = TakeTrailers(*world), put = PutTrailers(*world);
  // Both lists run parallel to the cities: entry c belongs to city c. The sizes are asserted first
  // because the loop subscripts both lists with the city's position.
  ASSERT_EQ(take.size(), world->cities.size());
  ASSERT_EQ(put.size(), world->cities.size());
  for (size_t c = 0; c < world->cities.size(); ++c) {
    const City& city = world->cities[c];
    EXPECT_EQ(take[c].CityName, city.name);
    EXPECT_FALSE(take[c].TillMissiionIndexs.empty());
    EXPECT_FALSE(take[c].VehicleMissiionIndexs.empty());
    EXPECT_FALSE(put[c].TillMissiionIndexs.empty());
    EXPECT_FALSE(put[c].VehicleMissiionIndexs.empty());
    // The stored numbers are positions in this city's own site list. Using at() turns a number
    // outside the list into a failing exception rather than a read past the end.
    for (int i : take[c].TillMissiionIndexs) EXPECT_TRUE(city.pickups.at(size_t(i)).suitsTill);
    for (int i : take[c].VehicleMissiionIndexs) EXPECT_TRUE(city.pickups.at(size_t(i)).suitsVehicle);
    for (int i : put[c].TillMissiionIndexs) EXPECT_TRUE(city.dropoffs.at(size_t(i)).suitsTill);
    for (int i : put[c].VehicleMissiionIndexs) EXPECT_TRUE(city.dropoffs.at(size_t(i)).suitsVehicle);
    EXPECT_GE(city.pickups.size(), 2u);
    EXPECT_LE(city.pickups.size(), 4u);
    EXPECT_GE(city.dropoffs.size(), 2u);
    EXPECT_LE(city.dropoffs.size(), 4u);
  }
}

TEST_F(RealWorld, EveryTripOfEveryVariantIsDrivableAndLongerThanTheStraightLine) {
  auto trips = TripDistances(*world);
  ASSERT_FALSE(trips.empty());
  for (const TripDistance& t : trips) {
    // The straight line runs from centre to centre. For centres 6000 m apart, a trip must come out
    // above 5400 m and below 15000 m.
    float straight = engine::Distance(world->cities[size_t(t.startCity)].centre, world->cities[size_t(t.finishCity)].centre);
    EXPECT_GT(t.metres, straight - 600) << "route " << t.route << " " << t.startCity << " -> " << t.finishCity;
    EXPECT_LT(t.metres, straight * 2 + 3000) << "route " << t.route;
  }
}

TEST_F(RealWorld, OnlyTheAlpineMotorwaysHaveTunnels) {
  std::map<std::string, int> tunnels;
  // Only motorways with a tunnel get an entry, so comparing the whole map also proves that no
  // other motorway has one.
  for (const Tunnel& t : world->tunnels) ++tunnels[world->motorways[size_t(t.motorway)].name];
  EXPECT_EQ(tunnels, (std::map<std::string, int>{{"Munich-Venice", 1}, {"Munich-Milan", 1}, {"Vienna-Venice", 1}}));
  for (const Tunnel& t : world->tunnels) {
    EXPECT_GT(t.endArc - t.startArc, 200) << t.name;
    for (const Vec3& p : t.centre) EXPECT_EQ(p.y, 0);
  }
}

// Driving through a tunnel either way, the last volume passed on the way in
// is a way-in volume, and the last on the way out a way-out volume.
TEST_F(RealWorld, TunnelVolumesSwitchTheCameraWhicheverWayTheTruckDrives) {
  for (const Tunnel& t : world->tunnels) {
    const RoadRibbon& road = world->roads[size_t(world->motorways[size_t(t.motorway)].ribbon)];
    for (int direction : {1, -1}) {
      std::vector<TunnelType> passed;
      // Index of the volume the point is in, or -1 outside them all. It makes a volume count once
      // on entry rather than at every step within it.
      int inside = -1;
      float length = PolylineLength(road.centre);
      // Steps of half a metre find any volume that covers at least that much of the centreline; a
      // thinner one could be stepped over.
      for (float s = 0; s <= length; s += 0.5f) {
        // The way back walks the same line from its far end: on a 1000 m road, s = 10 gives arc
        // 990.
        float arc = direction > 0 ? s : length - s;
        Vec3 p = PointAtArc(road.centre, arc) + Vec3{0, 1, 0};
        for (size_t v = 0; v < t.volumes.size(); ++v) {
          bool in = ContainsOnGround(t.volumes[v].box, p);
          // Volumes must not overlap along the centreline. Where two did, each would displace the
          // other in `inside` at every step, and `passed` would grow far beyond four entries.
          if (in && inside != int(v)) passed.push_back(t.volumes[v].tunnelType);
          if (in) inside = int(v);
          else if (inside == int(v)) inside = -1;
        }
      }
      // Four entries mean two on the way in and two on the way out, so indexes 1 and 3 are the
      // last of each. The assertion also guards those subscripts.
      ASSERT_EQ(passed.size(), 4u) << t.name;
      EXPECT_EQ(passed[1], TunnelType::Enter) << t.name << " direction " << direction;
      EXPECT_EQ(passed[3], TunnelType::Exit) << t.name << " direction " << direction;
    }
  }
}

TEST_F(RealWorld, EveryMotorwayHasAFuelTriggerOnEachSide) {
  for (const Motorway& m : world->motorways) {
    int sides = 0;
    for (const FuelStation& f : world->fuelStations) {
      if (world->motorways[size_t(f.motorway)].name != m.name) continue;
      EXPECT_EQ(f.trigger.tag, "Fuel");
      // The trigger stands on its lay-by, where the truck drives through it.
      EXPECT_LT(DistanceToPolyline(f.trigger.box.centre, world->roads[size_t(f.layBy)].centre), 0.5f) << f.name;
      // Each station adds 10 plus its side. With sides 1 and -1 a pair gives 11 + 9 = 20, whereas
      // two on the same side give 22 or 18 and a single one 11 or 9.
      sides += f.side;
      sides += 10;
    }
    EXPECT_EQ(sides, 20) << m.name;  // one on each side
  }
}

TEST_F(RealWorld, RouteVariantsOpenTheirOwnRoadsAndLeadFromCityToCity) {
  // Nine cities make 9 * 8 / 2 = 36 unordered pairs, so one variant serves both directions.
  EXPECT_EQ(world->routes.size(), 36u);  // one per pair of cities
  for (const RouteVariant& v : world->routes) {
    const City& a = world->cities[size_t(v.from)];
    const City& b = world->cities[size_t(v.to)];
    ASSERT_GE(v.navigation.size(), 2u) << v.index;
    EXPECT_LT(engine::Distance(v.navigation.front(), a.centre), 200) << v.index;
    EXPECT_LT(engine::Distance(v.navigation.back(), b.centre), 200) << v.index;
    // Each road the variant opens must belong to a motorway it lists.
    for (int r : v.road) {
      int m = world->roads[size_t(r)].motorway;
      EXPECT_NE(std::find(v.motorways.begin(), v.motorways.end(), m), v.motorways.end()) << v.index;
    }
    // Lanes come in pairs, two per motorway: even positions hold lane A and the following odd ones
    // lane B. The loop below relies on this when it reads k + 1.
    ASSERT_EQ(v.car.size(), v.motorways.size() * 2);
    for (size_t k = 0; k < v.car.size(); k += 2) {
      const Motorway& m = world->motorways[size_t(v.car[k].motorway)];
      // Right-hand traffic: lane A runs from the motorway's first city, lane B back.
      Vec3 from = world->cities[size_t(m.from)].centre;
      EXPECT_LT(engine::Distance(v.car[k].points.front(), from), engine::Distance(v.car[k].points.back(), from));
      EXPECT_GT(engine::Distance(v.car[k + 1].points.front(), from), engine::Distance(v.car[k + 1].points.back(), from));
      Vec3 d = v.car[k].points[1] - v.car[k].points[0];
      Vec3 toLane = v.car[k].points[0] - world->roads[size_t(m.ribbon)].centre[0];
      // A positive dot product puts the start of lane A to the right of the ribbon's first point,
      // seen in the lane's own direction. Heading north, for example, the lane must start east of
      // the centreline.
      EXPECT_GT(Dot(RightOf(d), toLane), 0) << m.name;
    }
    // Cars start over at their lane's beginning when they reach its end: both
    // lie out on the motorway, not in a town's streets where the truck turns.
    for (const TrafficLane& lane : v.car)
      for (Vec3 end : {lane.points.front(), lane.points.back()})
        for (const City& c : world->cities) EXPECT_FALSE(ContainsOnGround(c.bounds, end)) << lane.name << " in " << c.name;
  }
}

TEST_F(RealWorld, GenerationAndBigMapsAreDeterministic) {
  EXPECT_TRUE(GenerateWorld(*definition) == *world);
  engine::Picture a = DrawBigMap(*world, 5), b = DrawBigMap(*world, 5);
  EXPECT_EQ(a.width, 1024);
  EXPECT_EQ(a.height, 1024);
  EXPECT_EQ(a.rgba, b.rgba);
  // A different variant must change the pixels, which shows that the route number really reaches
  // the drawing.
  EXPECT_NE(a.rgba, DrawBigMap(*world, 6).rgba);
}

TEST_F(RealWorld, BigMapMarksTheRouteOverTheMotorways) {
  const RouteVariant& v = world->routes[size_t(RouteVariantFor(*world, 0, 5))];  // Bremen to Munich
  engine::Picture map = DrawBigMap(*world, v.index, 512);
  // Along the navigation line, away from the towns, the picture shows the route colour.
  Vec3 mid;
  // Tries points from 30% of the route onwards in steps of 5% and stops at the first one more than
  // 800 m from every city centre.
  for (float share = 0.3f; share < 0.8f; share += 0.05f) {
    mid = PointAtArc(v.navigation, PolylineLength(v.navigation) * share);
    float nearest = 1e9f;
    for (const City& c : world->cities) nearest = std::min(nearest, engine::Distance(c.centre, mid));
    if (nearest > 800) break;
  }
  // The picture is a square with the longer side of the ground, centred on it. Columns count from
  // the west edge and rows from the north edge, so z is flipped. With a span of 8000 m around the
  // origin, the point x = 1000, z = 1000 falls on column 320, row 192.
  float span = std::max(world->ground.size.x, world->ground.size.z);
  int px = int((mid.x - (world->ground.centre.x - span / 2)) / span * 512);
  int py = int(((world->ground.centre.z + span / 2) - mid.z) / span * 512);
  EXPECT_EQ(map.Get(px, py), engine::Color::Rgb(255, 140, 0));
  // A motorway the route does not use is drawn, in the motorway colour.
  const Motorway& other = world->motorways.back();  // Venice-Milan
  // If the route did use this motorway, the pixel below would show the route colour and the
  // comparison would mean nothing.
  ASSERT_EQ(std::find(v.motorways.begin(), v.motorways.end(), world->motorways.size() - 1), v.motorways.end());
  Vec3 q = PointAtArc(world->roads[size_t(other.ribbon)].centre, other.length / 3);
  px = int((q.x - (world->ground.centre.x - span / 2)) / span * 512);
  py = int(((world->ground.centre.z + span / 2) - q.z) / span * 512);
  EXPECT_EQ(map.Get(px, py), engine::Color::Rgb(110, 110, 115));
}

}  // namespace
}  // namespace trip
