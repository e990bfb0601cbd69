// The way the player is shown: from where the truck stands, along the road
// graph, to a goal (the job's trailer, then the drop-off's arrival zone).
// It joins the road nearest the truck, preferring to set off the way the
// truck faces, and marks the junctions on the way for the turn arrow.
#pragma once

#include <vector>

#include "engine/core/math.h"
#include "world/road_graph.h"
#include "world/world_model.h"

namespace trip {

enum class TurnKind { None, Ahead, Left, Right };

struct GuideRoute {
  bool found = false;
  std::vector<engine::Vec3> points;  // the truck's place on the road first, the goal last
  std::vector<float> arcs;           // metres from the first point, one per point
  std::vector<size_t> junctions;     // points where three or more roads meet
  float metres = 0;
};

// The goal: a road-graph node and the point beyond it to end at.
struct GuideGoal {
  int node = -1;
  engine::Vec3 point;
};

// `heading` is the way the truck faces; turning round on the road costs
// `turnRoundMetres`. Only motorways open in `openMotorways` are used (an empty
// list opens all).
GuideRoute PlanGuideRoute(const world::RoadGraph& graph, engine::Vec3 from, engine::Vec3 heading, const GuideGoal& goal,
                          const std::vector<bool>& openMotorways = {}, float turnRoundMetres = 150);

// Where a point is along the route: the arc of its nearest point among the
// segments from `hint` to `hint + window`, and its distance from the route.
struct RouteProgress {
  size_t segment = 0;
  float arc = 0;
  float offRoute = 0;
};
RouteProgress ProgressAlong(const GuideRoute& route, engine::Vec3 at, size_t hint = 0, size_t window = 0);

struct TurnAhead {
  TurnKind kind = TurnKind::None;
  float metres = 0;  // from `arc` to the junction
};
// The first junction more than a few metres past `arc` and within `range`
// metres of it, and which way the route leaves it.
TurnAhead NextTurn(const GuideRoute& route, float arc, float range);

}  // namespace trip

// The guide's two goals in the world: the job's trailer on pick-up site
// `pickup` of `city` (its attach zone), and drop-off site `dropoff` (its
// arrival zone).
namespace trip {

GuideGoal TrailerGoal(const world::WorldModel& world, int city, int pickup);
GuideGoal DropoffGoal(const world::WorldModel& world, int city, int dropoff);

}  // namespace trip
