// Finding the way: routes from the start point to the job's trailer and on
// to the drop-off for every catalogue job, and the guide, minimap and big map
// of a live trip.
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <set>
#include <tuple>

#include "data/data_pool.h"
#include "data/mission.h"
#include "data/shared_content.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/physics/rigid_body.h"
#include "engine/store/memory_pref_store.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "trip/big_map_view.h"
#include "trip/driving_scene.h"
#include "trip/driving_world.h"
#include "world/geometry_2d.h"
#include "trip/mini_map_heading.h"
#include "trip/mission_control.h"
#include "trip/trip_autopilot.h"
#include "trip/trip_guide.h"
#include "world/world_queries.h"
#include "vehicle/active_vehicle.h"
#include "vehicle/vehicle_controller.h"

namespace trip {
namespace {

using engine::Vec3;
using world::City;
using world::ContainsOnGround;
using world::DistanceToPolyline;
using world::DropoffSite;
using world::Flat;
using world::HeadingVector;
using world::JobKind;
using world::Length2;
using world::OpenMotorways;
using world::PickupSite;
using world::PointAtArc;
using world::Pose;
using world::RoadGraph;
using world::RoadGraphBuilder;
using world::SiteCommon;
using world::ToWorld;
using world::WorldModel;

// Any kind other than Vehicle is judged by suitsTill.
bool Suits(const SiteCommon& s, JobKind kind) { return kind == JobKind::Vehicle ? s.suitsVehicle : s.suitsTill; }

// Plans both legs of each distinct job: from the start point to every suitable trailer, then from
// that trailer to every suitable drop-off in the finish city. The second leg starts where the
// trailer stands, not where the first route ended.
TEST(GuideRoutes, EveryJobHasAWayToEachOfItsTrailersAndOnToEachDropOff) {
  const WorldModel& world = SharedWorld();
  // Jobs that share both cities, the route variant and the kind would plan the same routes, so a
  // repeated key is skipped and each combination is checked once.
  std::set<std::tuple<int, int, int, JobKind>> seen;
  for (const data::Mission& m : data::SharedGameResource().Missions) {
    JobKind kind = m.MissionType == data::MyEnums::MissionType::Vehicle ? JobKind::Vehicle : JobKind::Till;
    if (!seen.insert({m.StartCityIndex, m.FinishCityIndex, m.RoadsAndCars, kind}).second) continue;
    SCOPED_TRACE(m.MissionName);
    // Both legs are planned with the motorways of this job's own route variant, so a way that
    // exists only under another variant does not count.
    auto open = OpenMotorways(world, world.routes.at(size_t(m.RoadsAndCars)));
    const City& start = world.cities.at(size_t(m.StartCityIndex));
    const Pose& spawn = kind == JobKind::Vehicle ? start.vehicleStart : start.tillStart;
    for (const PickupSite& p : start.pickups) {
      if (!Suits(p, kind)) continue;
      GuideRoute toTrailer = PlanGuideRoute(world.graph, spawn.position, HeadingVector(spawn.yawDeg),
                                            TrailerGoal(world, start.index, p.index), open);
      // Stops the test here, since an empty route has no first or last point to look at.
      ASSERT_TRUE(toTrailer.found) << p.name;
      EXPECT_LT(Length2(Flat(toTrailer.points.front() - spawn.position)), 15) << p.name;
      // The zone is stored relative to its site and is turned into world space by the site's
      // placement before the test.
      EXPECT_TRUE(ContainsOnGround(ToWorld(p.placement, p.attachZone), toTrailer.points.back())) << p.name;
      Vec3 trailer = ToWorld(p.placement, p.basePark.centre);
      for (const DropoffSite& d : world.cities.at(size_t(m.FinishCityIndex)).dropoffs) {
        if (!Suits(d, kind)) continue;
        GuideRoute toDropoff = PlanGuideRoute(world.graph, trailer, HeadingVector(p.placement.yawDeg),
                                              DropoffGoal(world, d.city, d.index), open);
        ASSERT_TRUE(toDropoff.found) << p.name << " to " << d.name;
        EXPECT_TRUE(ContainsOnGround(ToWorld(d.placement, d.arrivalZone), toDropoff.points.back())) << d.name;
        // Through the streets and along the motorway, never much longer than the way as the crow flies.
        EXPECT_LT(toDropoff.metres, 3 * Length2(Flat(trailer - toDropoff.points.back())) + 1500) << d.name;
      }
    }
  }
  // Guards the loop itself: an almost empty catalogue, or keys that all collapse into one, would
  // otherwise pass unnoticed.
  EXPECT_GT(seen.size(), 1u);
}

TEST(GuideRoutes, TheTurnArrowNamesTheSideTheRouteLeavesAJunctionBy) {
  // A crossing at the origin: in from the south, out to the east or west.
  RoadGraphBuilder b;
  // The four roads share the point at the origin, which makes it the one crossing between the
  // southern arm and the other three.
  b.AddRoad({{0, 0, -200}, {0, 0, 0}});
  b.AddRoad({{0, 0, 0}, {0, 0, 200}});
  b.AddRoad({{0, 0, 0}, {200, 0, 0}});
  b.AddRoad({{0, 0, 0}, {-200, 0, 0}});
  int east = b.AddStop({200, 0, 0}, 1), west = b.AddStop({-200, 0, 0}, 1), north = b.AddStop({0, 0, 200}, 1);
  RoadGraph g = b.Build();
  struct Case {
    int stop;
    TurnKind kind;
  };
  // North is +z and east is +x, so a truck coming up from the south has east on its right. Going
  // straight on is reported as Ahead, which is not the same as None.
  for (Case c : {Case{east, TurnKind::Right}, Case{west, TurnKind::Left}, Case{north, TurnKind::Ahead}}) {
    GuideRoute r = PlanGuideRoute(g, {0, 0, -150}, {0, 0, 1}, {b.NodeOf(c.stop), g.nodes[size_t(b.NodeOf(c.stop))]});
    ASSERT_TRUE(r.found);
    // The start is 150 m short of the crossing and each arm is 200 m long, so all three routes
    // measure 350 m.
    EXPECT_NEAR(r.metres, 350, 1);
    // The second argument is the distance already covered, the third how far to look ahead. The
    // crossing at 150 m falls within 250 but not within 100, where the answer is None.
    TurnAhead t = NextTurn(r, 0, 250);
    EXPECT_EQ(t.kind, c.kind);
    EXPECT_NEAR(t.metres, 150, 1);
    EXPECT_EQ(NextTurn(r, 0, 100).kind, TurnKind::None);  // too far ahead yet
  }
}

// Starts each test inside a running trip with its three tutorials marked as done. The manager and
// the guide belong to the loaded scene, so a test that loads the scene again must fetch the
// pointers it goes on to use.
class GuidedTrip : public ::testing::Test {
 protected:
  GuidedTrip() : engine(clock) {
    engine::Log::SetEcho(false);
    data::DataPool::Reset();
    data::DataPool::UseStore(std::make_shared<engine::store::MemoryPrefStore>());
    // The flags must be saved before the scene loads. With one left unset, its tutorial would open
    // over the trip under test.
    auto& save = data::DataPool::Instance().SaveData();
    save.SetLearingStart(true);
    save.SetLearingMid(true);
    save.SetLearingFinish(true);
    engine.Scenes().Register(2, "Driving scene", [](engine::Scene& s) { BuildDrivingScene(s); });
    engine.Scenes().LoadNow(2);
    Frames(3);
    manager = GameManager::Instance();
    guide = engine.Scenes().Active()->Find("Guide")->GetComponent<TripGuide>();
  }
  ~GuidedTrip() override {
    // The time scale is global like the data pool, so a test that ends with time slowed or stopped
    // must not hand that on.
    engine::time::SetTimeScale(1);
    data::DataPool::Reset();
    engine::Log::SetEcho(true);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      clock.Advance(1.0 / 60.0);
      engine.Frame();
    }
  }
  // Asks the manager on each call, so it follows the manager pointer when a test replaces it.
  engine::GameObject& Truck() { return *manager->TruckObject(); }

  engine::VirtualClock clock;
  engine::Engine engine;
  GameManager* manager = nullptr;
  TripGuide* guide = nullptr;
};

TEST_F(GuidedTrip, LeavingTheRouteMakesANewOneFromTheTruckWithinASecond) {
  ASSERT_NE(guide, nullptr);
  ASSERT_TRUE(guide->Route().found);
  EXPECT_FALSE(guide->ToDropoff());
  // A street away: a road node of the town well clear of the route.
  const WorldModel& world = SharedWorld();
  const City& city = world.cities.at(size_t(data::DataPool::Instance().Mission()->StartCityIndex));
  Vec3 away;
  bool found = false;
  // Takes the first road node that lies in the start city and more than 60 m from the route. The
  // found flag keeps later nodes from replacing it.
  for (Vec3 n : world.graph.nodes)
    if (!found && ContainsOnGround(city.bounds, n) && DistanceToPolyline(n, guide->Route().points) > 60) away = n, found = true;
  ASSERT_TRUE(found);
  // Read before the move, so that a higher count afterwards can only come from a new plan.
  int plans = guide->Plans();
  auto& body = vehicle::ActiveVehicle()->Body();
  // Set down 1 m above the node, so the truck drops onto the road and does not begin inside it.
  body.Teleport(away + Vec3{0, 1, 0}, engine::Quat::Identity());
  Frames(60);
  EXPECT_GT(guide->Plans(), plans);
  EXPECT_LT(Length2(Flat(guide->Route().points.front() - away)), 3);
  // Hardly anything of the new route has been driven, so the distance left is about its full
  // length.
  EXPECT_NEAR(guide->MetresLeft(), guide->Route().metres, 5);
}

TEST_F(GuidedTrip, NothingGuidesOnceTheTripHasFailedOrIsCompleteAndAContinuedTripIsGuidedAgain) {
  engine::GameObject* block = engine.Scenes().Active()->Find("TripCanvas/Hud/MiniMap/Guidance");
  auto* mapLine = engine.Scenes().Active()->Find("Guide/Map Route")->GetComponent<engine::graphics::MeshRenderer>();
  // The guide shows itself in three places: its route, the HUD block and the line on the map. The
  // two checks are not opposites: a half-cleared state, such as a route gone but its line still
  // drawn, fails both.
  auto guiding = [&] { return guide->Route().found && block->ActiveInHierarchy() && mapLine->mesh != nullptr; };
  auto stopped = [&] { return !guide->Route().found && !block->ActiveInHierarchy() && mapLine->mesh == nullptr; };
  ASSERT_NE(block, nullptr);
  ASSERT_TRUE(guiding());
  manager->GameOver(FailReason::TimeUp);
  Frames(2);
  EXPECT_TRUE(stopped()) << "failed";
  manager->ComplateRewardRestart();  // the player watched the ad to go on
  // A whole second, not two frames, because going on needs a newly planned route and not just a
  // cleared one.
  Frames(60);
  EXPECT_TRUE(guiding()) << "continued";
  manager->MissionComplete();
  Frames(2);
  EXPECT_TRUE(stopped()) << "complete";
}

// Parking in the drop-off's yard the bay is on the ground: no route round
// the block, no distance to go. A rig that wanders away is guided back.
TEST_F(GuidedTrip, ParkingInTheYardHasNoRouteAndARigThatLeavesIsGuidedBack) {
  engine::GameObject* block = engine.Scenes().Active()->Find("TripCanvas/Hud/MiniMap/Guidance");
  ASSERT_NE(block, nullptr);
  // Coupled, and the rig moved whole into the drop-off's yard.
  manager->TrailerAttach();
  // Coupling turns the guide from the trailer to the drop-off, which it picks up on a following
  // frame.
  Frames(2);
  ASSERT_TRUE(guide->ToDropoff());
  const Vec3 yard = manager->DropoffSite()->Position();
  auto moveRig = [&](Vec3 to) {
    // One shift, worked out from the truck before anything moves, is applied to truck and trailer
    // alike. Their distance and angle stay the same, so the coupling is not pulled apart. The
    // extra 0.5 m lifts both clear of the ground.
    const Vec3 by = to - Truck().Position() + Vec3{0, 0.5f, 0};
    for (engine::GameObject* part : {&Truck(), MissionControl::Instance()->PlacedTrailer()}) {
      auto* rb = part->GetComponent<engine::physics::RigidBody>();
      rb->Teleport(part->Position() + by, part->Rotation());
    }
    Frames(2);
  };
  moveRig(yard);
  manager->PutTrailer(int32_t(data::MyEnums::Delivery::Forward));
  Frames(30);
  EXPECT_FALSE(guide->Route().found);
  EXPECT_FALSE(block->ActiveInHierarchy());
  // Pausing and resuming changes what the HUD shows, so the block is checked again to see that
  // this does not bring it back.
  manager->Pause();
  Frames(2);
  EXPECT_FALSE(block->ActiveInHierarchy()) << "nor under the pause panel";
  manager->Resume();
  // 600 m to the side is far outside the yard, which must end the quiet of parking and bring a
  // route back within a second.
  moveRig(yard + Vec3{600, 0, 0});
  Frames(60);
  EXPECT_TRUE(guide->Route().found);
  EXPECT_TRUE(block->ActiveInHierarchy());
}

TEST_F(GuidedTrip, TheArrowSaysHowFarOffItsTurnIsAndTheWholeWayLeftStandsUnderIt) {
  // Short distances go to the nearest ten but never down to zero: 3 gives 10, 84 gives 80 and 96
  // gives 100. Longer ones take coarser steps, so 238 gives 250 and not 240.
  for (auto [metres, shown] : {std::pair{3.0f, "10 m"}, {84.0f, "80 m"}, {96.0f, "100 m"}, {238.0f, "250 m"}})
    EXPECT_EQ(TurnDistanceText(metres), shown) << metres;
  auto* block = engine.Scenes().Active()->Find("TripCanvas/Hud/MiniMap/Guidance");
  ASSERT_NE(block, nullptr);
  auto text = [&](const char* name) { return block->Find(name)->GetComponent<engine::ui::Text>()->Shown(); };
  // The autopilot drives the truck, so the distances change between the samples below.
  auto& pilot = manager->Object().AddComponent<TripAutopilot>();
  pilot.Begin(SharedWorld());
  int withTurn = 0;
  // Forty samples a quarter of a second apart, ten seconds of driving in all.
  for (int i = 0; i < 40; ++i) {
    Frames(15);
    std::string left = fmt::format("{:.1f} km", guide->MetresLeft() / 1000);
    // With no turn near, the large text holds the whole way left. Once a turn comes up it holds
    // the distance to that turn, and the whole way moves to the smaller text.
    if (guide->Turn().kind == TurnKind::None) {
      EXPECT_EQ(text("Distance"), left);
      continue;
    }
    ++withTurn;
    EXPECT_EQ(text("Distance"), TurnDistanceText(guide->Turn().metres));
    EXPECT_EQ(text("ToGo"), left + " to go");
  }
  // Without a single turn on the way, the checks of the arrow's text would never have run.
  EXPECT_GT(withTurn, 0);
}

TEST_F(GuidedTrip, TheReportedLineAheadRunsInTheRightHandLaneFromTheTruckOnward) {
  // What an outside driver steers by: points every 10 m along the road line
  // ahead, kept to the lane the line is drawn in.
  const WorldModel& world = SharedWorld();
  auto& pilot = manager->Object().AddComponent<TripAutopilot>();
  pilot.Begin(world);
  int checked = 0, points = 0, inTheLane = 0;
  // Twelve samples two seconds apart. Those without a route are skipped, and the count at the end
  // limits how many may be.
  for (int i = 0; i < 12; ++i) {
    Frames(120);
    if (!guide->Route().found) continue;
    nlohmann::json out;
    guide->Describe(out);
    const auto& ahead = out.at("ahead");
    // Near the goal the list is shorter and ends at the goal itself.
    const size_t inLane = size_t(std::min(8.0f, std::ceil(guide->MetresLeft() / 10) - 1));
    // With 45 m left there are ceil(4.5) - 1 = 4 lane points, at 10 to 40 m, and then the goal:
    // five entries. With 200 m left the count is capped at eight and the goal is not listed.
    ASSERT_EQ(ahead.size(), std::min<size_t>(8, inLane + 1));
    Vec3 prev = Truck().Position();
    for (size_t k = 0; k < ahead.size(); ++k) {
      Vec3 p{ahead[k].at("x").get<float>(), 0, ahead[k].at("z").get<float>()};
      // The goal itself need not lie in the lane, so it is compared with the end of the route and
      // not with the lane's limits. With eight lane points this index is never reached.
      if (k == inLane) {
        EXPECT_LT(Length2(Flat(p - guide->Route().points.back())), 0.01f);
        break;
      }
      // The middle of the right-hand lane lies a quarter of the road's width from the road line.
      // Streets set the lower limit and motorways the upper one, each with half a metre to spare.
      float off = DistanceToPolyline(p, guide->Route().points);
      // Inside a corner a point lies nearer the other leg of the line.
      if (off > world.streetWidth / 4 - 0.5f) ++inTheLane;
      ++points;
      EXPECT_LT(off, world.motorwayWidth / 4 + 0.5f);
      float step = Length2(Flat(p - prev));
      // The first step is measured from the truck, which may stand off the line, so it may be
      // longer. Later points are 10 m apart along the road, but on the inside of a corner they
      // draw together, hence the lower limit of 4 m.
      EXPECT_LT(step, k == 0 ? 25.0f : 11.0f) << "point " << k;
      if (k > 0) {
        EXPECT_GT(step, 4.0f) << "point " << k;
      }
      prev = p;
    }
    ++checked;
  }
  EXPECT_GE(checked, 8);
  // Four points in five are enough, because corner points can measure too close to the line even
  // when they are in the lane.
  EXPECT_GT(inTheLane, points * 8 / 10);
}

TEST_F(GuidedTrip, TheRouteLeavesAheadOfTheTruckWhicheverWayItStandsOnATownStreet) {
  // Thirty metres along every street of the town from a junction, facing either way.
  const WorldModel& world = SharedWorld();
  const City& city = world.cities.at(size_t(data::DataPool::Instance().Mission()->StartCityIndex));
  auto& body = vehicle::ActiveVehicle()->Body();
  int checked = 0;
  for (const RoadGraph::Edge& e : world.graph.edges) {
    // Both ends must lie in the town, and 80 m of length leaves at least 50 m of street beyond the
    // point 30 m in.
    if (e.length < 80 || !ContainsOnGround(city.bounds, e.points.front()) || !ContainsOnGround(city.bounds, e.points.back()))
      continue;
    Vec3 along;
    // Gives the point 30 m along the street and writes the street's direction there into along.
    Vec3 at = PointAtArc(e.points, 30, &along);
    for (float way : {1.0f, -1.0f}) {
      Vec3 face = Vec3{along.x, 0, along.z}.Normalized() * way;
      // Yaw counts from +z towards +x, so x goes first: facing +x gives 90 degrees and facing +z
      // gives 0.
      float yaw = std::atan2(face.x, face.z) * engine::kRadToDeg;
      body.Teleport(at + Vec3{0, 1, 0}, engine::Quat::AngleAxis(yaw, Vec3::Up()));
      int plans = guide->Plans();
      Frames(40);
      // An unchanged count means the old route still held, so its start says nothing about which
      // way the truck now faces.
      if (guide->Plans() == plans) continue;  // it stood on the route already
      const GuideRoute& r = guide->Route();
      ASSERT_TRUE(r.found);
      ASSERT_GE(r.points.size(), 3u);
      // Measured from the second point to 8 m beyond it, so the short link from the truck to the
      // road does not decide the direction. This is why at least three points are required.
      Vec3 leaves = PointAtArc(r.points, r.arcs[1] + 8) - r.points[1];
      // Both directions are flattened and of length one, so a product above 0.5 means the route
      // leaves within 60 degrees of the truck's nose.
      EXPECT_GT(engine::Dot(Vec3{leaves.x, 0, leaves.z}.Normalized(), Vec3{Truck().Forward().x, 0, Truck().Forward().z}.Normalized()), 0.5f)
          << "at " << at.x << ", " << at.z << " facing " << yaw;
      ++checked;
    }
    // Looked at after both facings of a street are done, so a street is never tried one way only.
    if (checked >= 16) break;
  }
  EXPECT_GE(checked, 8);
}

TEST_F(GuidedTrip, TheMinimapKeepsTheTruckInItsMiddleHeadingUpAndTheBigMapIconFollowsIt) {
  auto* camera = engine.Scenes().Active()->Find("Truck Icon/MiniMapCamera");
  ASSERT_NE(camera, nullptr);
  auto& pilot = manager->Object().AddComponent<TripAutopilot>();
  pilot.Begin(SharedWorld());
  Frames(600);
  manager->ShowBigMap();
  auto* view = manager->panelManager.bigMapCamera->GetComponent<BigMapView>();
  ASSERT_NE(view, nullptr);
  Frames(2);
  // The icon and the truck are read with no frame between them, so both movements below start from
  // the same moment.
  engine::Vec2 iconAt = view->truckIcon->Object().GetComponent<engine::ui::RectTransform>()->position;
  Vec3 truckAt = Truck().Position();
  for (int i = 0; i < 6; ++i) {
    Frames(240);
    const auto& cam = *camera->GetComponent<engine::graphics::Camera>();
    // Projected coordinates run from -1 to 1 with the middle at 0, so 0.02 allows a hundredth of
    // the map's width. The 1 is the aspect ratio of a square map.
    Vec3 p = (cam.ProjectionMatrix(1) * cam.ViewMatrix()).TransformPoint(Truck().Position());
    EXPECT_NEAR(p.x, 0, 0.02f);
    EXPECT_NEAR(p.y, 0, 0.02f);
    // The truck's nose points up the minimap.
    Vec3 nose = (cam.ProjectionMatrix(1) * cam.ViewMatrix()).TransformPoint(Truck().Position() + Truck().Forward() * 20);
    // A point 20 m in front of the truck must land above the middle and not to either side, which
    // holds only if the map turns with the truck.
    EXPECT_GT(nose.y, 0.1f);
    EXPECT_NEAR(nose.x, 0, 0.02f);
  }
  float moved = Length2(Flat(Truck().Position() - truckAt));
  ASSERT_GT(moved, 10);
  engine::Vec2 now = view->truckIcon->Object().GetComponent<engine::ui::RectTransform>()->position;
  float span = std::max(SharedWorld().ground.size.x, SharedWorld().ground.size.z);
  // The map's side covers the longer side of the ground: if 1000 pixels showed 10000 m, a move of
  // 100 m would shift the icon by 10. Both sides compare straight-line movement, so bends on the
  // way do not matter.
  EXPECT_NEAR(std::hypot(now.x - iconAt.x, now.y - iconAt.y), moved * view->Side() / span, 1.5f);
}

TEST_F(GuidedTrip, TheCouplingTutorialShowsTheWholeBigMapOverTheGaugesAndMirrors) {
  // The trip has to be loaded again after this flag is cleared, and the manager fetched anew. The
  // guide pointer still belongs to the old scene and is not used in this test.
  data::DataPool::Instance().SaveData().SetLearingMid(false);
  engine.Scenes().LoadNow(2);
  Frames(3);
  manager = GameManager::Instance();
  manager->TrailerAttach();
  engine::GameObject* mid = manager->learings.Mid;
  ASSERT_TRUE(mid->ActiveInHierarchy());
  engine::GameObject* hud = mid->Parent();
  auto* next = mid->Find("Box/Next")->GetComponent<engine::ui::Button>();
  // The gauges it pointed at are back under it, and the mirrors stay under it too.
  auto underThePanel = [&](const std::string& at) {
    for (const char* name : {"Speedometer", "Tachometer", "FuelGauge", "HeatGauge", "CountDown", "MiniMap", "RearView",
                             "RearViewAside", "LeftMirror", "RightMirror"}) {
      engine::GameObject* o = hud->Find(name);
      // The tutorial takes the control it points at into its own panel for that step, so a name
      // missing from the HUD is looked for there.
      if (!o) o = mid->Find(name);  // pointed at now
      ASSERT_NE(o, nullptr) << name;
      // Later siblings are drawn over earlier ones, so a control left in the HUD needs a lower
      // index than the panel. One inside the panel is meant to stand out and is not compared.
      if (o->Parent() == hud) {
        EXPECT_LT(o->SiblingIndex(), mid->SiblingIndex()) << name << " at " << at;
      }
    }
  };
  underThePanel("the first box");
  // Seven presses lead from the first box to the big-map step, and the order of the controls is
  // checked after each, since every step may move one.
  for (int i = 0; i < 7; ++i) {
    ASSERT_TRUE(next->Press());
    Frames(2);
    underThePanel("step " + std::to_string(i + 1));
  }
  // The big map as the MAP button shows it: its overlays and legend with it.
  auto* view = manager->panelManager.bigMapCamera->GetComponent<BigMapView>();
  ASSERT_TRUE(manager->panelManager.bigMapPanel->ActiveInHierarchy());
  EXPECT_TRUE(view->Object().ActiveInHierarchy());
  EXPECT_TRUE(view->legend->Object().ActiveInHierarchy());
  engine::ui::Rect map = view->map->CanvasRect();
  EXPECT_NEAR(map.width, map.height, 0.5f);
  // The eighth press leaves the map step and must close both the panel and the view that fills it.
  ASSERT_TRUE(next->Press());
  Frames(2);
  EXPECT_FALSE(manager->panelManager.bigMapPanel->ActiveSelf());
  EXPECT_FALSE(view->Object().ActiveInHierarchy());
}

TEST_F(GuidedTrip, TheBigMapAndItsLegendFitTheScreenAtAnyWindowShape) {
  manager->ShowBigMap();
  auto* view = manager->panelManager.bigMapCamera->GetComponent<BigMapView>();
  ASSERT_NE(view, nullptr);
  auto* canvas = engine::ui::FindCanvas(view->Object());
  ASSERT_NE(canvas, nullptr);
  struct Shape {
    int width, height;
  };
  // A common wide screen, a phone held sideways, the same phone upright and a square window, so
  // that either width or height can be the tight side.
  for (Shape shape : {Shape{1280, 720}, Shape{2340, 1080}, Shape{1080, 2340}, Shape{1024, 1024}}) {
    SCOPED_TRACE(std::to_string(shape.width) + "x" + std::to_string(shape.height));
    // A frame runs after the new size, so the map and legend are measured once they have been laid
    // out for it.
    canvas->FitTo(shape.width, shape.height);
    Frames(1);
    engine::Vec2 screen = canvas->Size();
    engine::ui::Rect map = view->map->CanvasRect(), legend = view->legend->CanvasRect();
    for (engine::ui::Rect r : {map, legend}) {
      EXPECT_GE(r.x, 0);
      EXPECT_GE(r.y, 0);
      EXPECT_LE(r.x + r.width, screen.x + 0.5f);
      EXPECT_LE(r.y + r.height, screen.y + 0.5f);
    }
    EXPECT_NEAR(map.width, map.height, 0.5f);
    EXPECT_LE(map.x + map.width, legend.x);  // side by side, not over each other
    // Shrinking the map to almost nothing would satisfy the limits above, so it must also keep 40%
    // of the screen's shorter side.
    EXPECT_GT(map.width, 0.4f * std::min(screen.x, screen.y));
  }
}

}  // namespace
}  // namespace trip
