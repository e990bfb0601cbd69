#include "trip/trip_guide.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

#include "data/data_pool.h"
#include "data/mission.h"
#include "engine/core/engine.h"
#include "engine/graphics/map_layer.h"
#include "engine/graphics/mesh_renderer.h"
#include "trip/game_manager.h"
#include "world/geometry_2d.h"
#include "world/world_queries.h"

namespace trip {

using engine::Color;
using engine::Vec3;
using world::City;
using world::ContainsOnGround;
using world::Flat;
using world::Length2;
using world::OpenMotorways;
using world::RightOf;
using world::WorldModel;
namespace gfx = engine::graphics;

namespace {

constexpr float kOffRoute = 18;        // metres from the route before it is planned again
constexpr double kPlanEvery = 0.5;     // game seconds between plans at most
constexpr float kTurnRange = 250;      // metres ahead the turn arrow looks
constexpr float kYardReach = 150;     // metres from the drop-off within which parking needs no route
// A rig turns round on a street only where there is no way on: the guide
// takes the way round the block unless turning round saves this much.
constexpr float kTurnRoundMetres = 1000;
constexpr float kRoadLineLift = 0.12f; // over the road markings
constexpr float kMapLineLift = 1.0f;   // over the roads, seen from the minimap camera only
const Color kRouteColor = Color::Rgb(30, 190, 255);
const Color kGoalColor = Color::Rgb(235, 50, 60);

std::vector<Vec3> Lifted(const std::vector<Vec3>& points, float y) {
  std::vector<Vec3> out;
  out.reserve(points.size());
  for (Vec3 p : points) out.push_back({p.x, y, p.z});
  return out;
}

constexpr int kAheadPoints = 8;        // points of the line ahead that `trip` reports
constexpr float kAheadSpacing = 10;    // metres between them

// The route on the road is kept to the right-hand lane, a quarter of the
// road's width from its middle (the streets in the towns, the motorway
// between them): `p` moved that far right of the way `d` it runs.
Vec3 LanePoint(const WorldModel& world, Vec3 p, Vec3 d) {
  d.y = 0;
  if (d.Length() <= 1e-3f) return p;
  bool town = false;
  for (const City& c : world.cities) town = town || ContainsOnGround(c.bounds, p);
  return p + RightOf(d) * ((town ? world.streetWidth : world.motorwayWidth) / 4);
}

std::vector<Vec3> InLane(const WorldModel& world, const std::vector<Vec3>& points, float y) {
  std::vector<Vec3> out;
  out.reserve(points.size());
  for (size_t i = 0; i < points.size(); ++i) {
    Vec3 p = LanePoint(world, points[i], points[std::min(i + 1, points.size() - 1)] - points[i == 0 ? 0 : i - 1]);
    out.push_back({p.x, y, p.z});
  }
  return out;
}

engine::GameObject& LineObject(engine::GameObject& parent, const std::string& name, Color color, bool mapOnly) {
  engine::GameObject& o = parent.CreateChild(name);
  gfx::Material m{color};
  m.unlit = true;
  o.AddComponent<gfx::MeshRenderer>(gfx::MeshHandle{}, m);
  if (mapOnly) o.AddComponent<gfx::MapOnly>();
  return o;
}

}  // namespace

std::string TurnDistanceText(float metres) {
  // Rounded as a driver reads a sign: to 10 m close in, to 50 m further off.
  int step = metres < 100 ? 10 : 50;
  int shown = std::max(step, int(std::lround(metres / float(step))) * step);
  return fmt::format("{} m", shown);
}

bool TripGuide::Init(GameManager& manager) {
  const auto& job = data::DataPool::Instance().Mission();
  if (!world || !job || !manager.PickupSite() || !manager.DropoffSite()) return false;
  manager_ = &manager;
  startCity_ = job->StartCityIndex;
  finishCity_ = job->FinishCityIndex;
  pickup_ = int(manager.PickupSite()->SiblingIndex());
  dropoff_ = int(manager.DropoffSite()->SiblingIndex());
  if (job->RoadsAndCars >= 0 && size_t(job->RoadsAndCars) < world->routes.size())
    open_ = OpenMotorways(*world, world->routes[size_t(job->RoadsAndCars)]);
  goal_ = TrailerGoal(*world, startCity_, pickup_);
  if (roadLineParent) roadLine_ = &LineObject(*roadLineParent, "Route", kRouteColor, false);
  mapLine_ = &LineObject(Object(), "Map Route", kRouteColor, true);
  goalMarker_ = &Object().CreateChild("Goal Marker");
  gfx::Material m{kGoalColor};
  m.unlit = true;
  goalMarker_->AddComponent<gfx::MeshRenderer>(gfx::meshes::Cylinder(0.5f, 1, 20), m);
  goalMarker_->AddComponent<gfx::MapOnly>();
  goalMarker_->SetLocalScale({22, 0.2f, 22});
  return true;
}

void TripGuide::OnUpdate() {
  GameManager* manager = GameManager::Instance();
  if (!manager) return;
  if (!manager_ && !Init(*manager)) return;
  // A completed or failed trip has nowhere left to go; a trip continued
  // after a failure is guided again.
  TripState state = manager->State();
  if (state == TripState::Completed || state == TripState::Failed) {
    Stop();
    return;
  }
  engine::GameObject* truck = manager->TruckObject();
  if (!truck) return;
  // Parking in the drop-off's yard: the bay is painted on the ground there,
  // and a way round the block back to the arrival zone would only mislead.
  // A rig that wanders off is guided back again.
  if (manager->DrivingState() == TripState::Parking && toDropoff_ &&
      engine::Distance(truck->Position(), goal_.point) < kYardReach) {
    Stop();
    return;
  }
  if (stopped_) {
    stopped_ = false;
    if (block) block->SetActive(true);
  }
  if (manager->Coupled() != toDropoff_) {
    toDropoff_ = manager->Coupled();
    goal_ = toDropoff_ ? DropoffGoal(*world, finishCity_, dropoff_) : TrailerGoal(*world, startCity_, pickup_);
    route_ = {};
  }
  Vec3 at = truck->Position();
  double now = engine::time::GameTime();
  if (route_.found) {
    RouteProgress p = ProgressAlong(route_, at, segment_ > 2 ? segment_ - 2 : 0, 80);
    if (p.offRoute > kOffRoute && now - lastPlan_ >= kPlanEvery) {
      Plan(*truck);
    } else if (p.offRoute <= kOffRoute) {
      segment_ = p.segment;
      arc_ = p.arc;
      metresLeft_ = std::max(0.0f, route_.metres - p.arc);
      turn_ = NextTurn(route_, p.arc, kTurnRange);
    }
  } else if (now - lastPlan_ >= kPlanEvery || plans_ == 0) {
    Plan(*truck);
  }
  ShowHud();
}

void TripGuide::Plan(engine::GameObject& truck) {
  lastPlan_ = engine::time::GameTime();
  Vec3 at = truck.Position();
  GuideRoute planned = PlanGuideRoute(world->graph, at, truck.Forward(), goal_, open_, kTurnRoundMetres);
  if (planned.found) {
    // The route starts where the truck stands, then joins the road.
    GuideRoute r;
    r.found = true;
    r.points.push_back({at.x, 0, at.z});
    r.arcs.push_back(0);
    float lead = Length2(Flat(planned.points.front() - at));
    for (size_t i = 0; i < planned.points.size(); ++i) {
      r.points.push_back(planned.points[i]);
      r.arcs.push_back(planned.arcs[i] + lead);
    }
    for (size_t j : planned.junctions) r.junctions.push_back(j + 1);
    r.metres = planned.metres + lead;
    route_ = std::move(r);
  } else {
    route_ = {};
  }
  ++plans_;
  segment_ = 0;
  arc_ = 0;
  metresLeft_ = route_.metres;
  turn_ = route_.found ? NextTurn(route_, 0, kTurnRange) : TurnAhead{};
  DrawLines();
}

void TripGuide::DrawLines() {
  auto set = [this](engine::GameObject* o, const std::vector<Vec3>& line, float width) {
    if (!o) return;
    auto* r = o->GetComponent<gfx::MeshRenderer>();
    r->mesh = line.size() >= 2 ? gfx::meshes::RoadRibbon(line, width) : gfx::MeshHandle{};
  };
  set(roadLine_, InLane(*world, route_.points, kRoadLineLift), 2.2f);
  set(mapLine_, Lifted(route_.points, kMapLineLift), 7);
  if (goalMarker_) {
    goalMarker_->SetActive(route_.found);
    goalMarker_->SetPosition({goal_.point.x, kMapLineLift + 0.5f, goal_.point.z});
  }
}

void TripGuide::Stop() {
  if (stopped_) return;
  stopped_ = true;
  route_ = {};
  turn_ = {};
  metresLeft_ = 0;
  arc_ = 0;
  DrawLines();
  if (block) block->SetActive(false);
}

void TripGuide::ShowHud() {
  std::string left = route_.found ? fmt::format("{:.1f} km", metresLeft_ / 1000) : "-- km";
  bool turnShown = route_.found && turn_.kind != TurnKind::None;
  if (distanceText) distanceText->SetValue(turnShown ? TurnDistanceText(turn_.metres) : left);
  if (toGoText) toGoText->SetValue(turnShown ? left + " to go" : "");
  if (turnImage) {
    const engine::Picture* pic = turnPictures[int(turn_.kind)];
    turnImage->Object().SetActive(pic != nullptr);
    if (pic) turnImage->sprite = pic;
  }
}

void TripGuide::Describe(nlohmann::json& out) const {
  out["goal"] = toDropoff_ ? "drop-off" : "trailer";
  out["metres"] = metresLeft_;
  out["plans"] = plans_;
  if (!route_.points.empty()) out["from"] = {{"x", route_.points.front().x}, {"z", route_.points.front().z}};
  // The line on the road ahead of the truck, as the driver sees it.
  nlohmann::json ahead = nlohmann::json::array();
  if (route_.found && route_.points.size() >= 2) {
    for (int k = 1; k <= kAheadPoints; ++k) {
      float arc = arc_ + float(k) * kAheadSpacing;
      if (arc >= route_.metres) {
        // The line's end, the goal itself, closes the list.
        Vec3 end = route_.points.back();
        ahead.push_back({{"x", end.x}, {"z", end.z}});
        break;
      }
      Vec3 along;
      Vec3 p = LanePoint(*world, world::PointAtArc(route_.points, arc, &along), along);
      ahead.push_back({{"x", p.x}, {"z", p.z}});
    }
  }
  out["ahead"] = std::move(ahead);
}

}  // namespace trip
