/*
 * Plans the way to a goal over the road graph and answers questions about it along the drive.
 * PlanGuideRoute puts the truck on the nearest open road, compares setting off towards either end
 * and writes the cheaper way as points with their arcs and junctions. ProgressAlong turns a
 * position into an arc on that route, and NextTurn takes such an arc and looks for the junction
 * ahead. Arcs are measured flat, with height left out.
 */
#include "trip/guide_route.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <queue>

#include "world/geometry_2d.h"

namespace trip {

using engine::Vec3;
using world::DistanceToPolyline;
using world::Dot2;
using world::DropoffSite;
using world::Flat;
using world::Length2;
using world::PathWithFewTurns;
using world::PickupSite;
using world::PointAtArc;
using world::Polyline;
using world::PolylineLength;
using world::RightOf;
using world::RoadGraph;
using world::RoadPath;
using world::SubPolyline;
using world::ToWorld;
using world::WorldModel;

namespace {

// Ordinary roads, with a negative motorway index, are open whatever the list says; a motorway
// whose index lies beyond a non-empty list is closed.
bool Open(const RoadGraph::Edge& e, const std::vector<bool>& open) {
  return e.motorway < 0 || open.empty() || (size_t(e.motorway) < open.size() && open[size_t(e.motorway)]);
}

// Points under 5 cm from the last are dropped, so arcs stays as long as points and keeps growing
// along the route.
void Append(GuideRoute& r, Vec3 p) {
  if (!r.points.empty() && Length2(Flat(p - r.points.back())) < 0.05f) return;
  r.arcs.push_back(r.points.empty() ? 0 : r.arcs.back() + Length2(Flat(p - r.points.back())));
  r.points.push_back(p);
}

// What a right-angle corner costs in choosing the way, in metres of road, as
// the trip's autopilot counts it: of two about equally long ways through a
// street grid the guide shows the one with fewer corners.
constexpr float kGuideTurnMetres = 80;

Vec3 FlatUnit(Vec3 d) {
  d.y = 0;
  return d.Length() > 1e-4f ? d.Normalized() : Vec3{};
}

}  // namespace

GuideRoute PlanGuideRoute(const RoadGraph& g, Vec3 from, Vec3 heading, const GuideGoal& goal,
                          const std::vector<bool>& open, float turnRoundMetres) {
  GuideRoute route;
  if (goal.node < 0 || size_t(goal.node) >= g.nodes.size()) return route;
  // The road the truck is on: the nearest open edge.
  int edge = -1;
  float edgeArc = 0, best = std::numeric_limits<float>::infinity();
  for (size_t i = 0; i < g.edges.size(); ++i) {
    const RoadGraph::Edge& e = g.edges[i];
    if (!Open(e, open) || e.points.size() < 2) continue;
    float arc;
    float d = DistanceToPolyline(from, e.points, &arc);
    if (d < best) best = d, edge = int(i), edgeArc = arc;
  }
  if (edge < 0) return route;
  const RoadGraph::Edge& e = g.edges[size_t(edge)];
  Vec3 along;
  Vec3 onRoad = PointAtArc(e.points, edgeArc, &along);
  Vec3 face = FlatUnit(heading);
  // A truck without a usable heading counts as facing b.
  bool facesB = face.Length() == 0 || engine::Dot(FlatUnit(along), face) >= 0;

  // On along the road to either of its ends, then the way with few corners
  // on from there, never straight back along the same road.
  struct Way {
    int node;
    Polyline lead;
    RoadPath path;
    float cost;
  };
  // The cost of leaving by one end: the lead to it, the path on from there and, when that end lies
  // behind the truck, the turning round. At 150 for the turn, 400 m behind costs 550 and loses to
  // 500 m ahead.
  auto wayVia = [&](int node) {
    Way w{node, {}, {}, std::numeric_limits<float>::infinity()};
    w.lead = node == e.b ? SubPolyline(e.points, edgeArc, e.length) : SubPolyline(e.points, 0, edgeArc);
    if (node == e.a) std::reverse(w.lead.begin(), w.lead.end());
    w.path = PathWithFewTurns(g, node, goal.node, kGuideTurnMetres, open, {}, edge);
    if (!w.path.found) return w;
    bool ahead = (node == e.b) == facesB;
    w.cost = PolylineLength(w.lead) + w.path.length + (ahead ? 0 : turnRoundMetres);
    return w;
  };
  Way viaA = wayVia(e.a), viaB = wayVia(e.b);
  const Way& way = viaA.cost < viaB.cost ? viaA : viaB;
  // Both costs stay infinite when neither end has a path to the goal.
  if (!std::isfinite(way.cost)) return route;

  Append(route, onRoad);
  for (Vec3 p : way.lead) Append(route, p);
  // Junctions: the path's points that are nodes where three or more roads meet.
  std::vector<Vec3> junctions;
  for (size_t n = 0; n < g.nodes.size(); ++n)
    if (g.adjacency[n].size() >= 3) junctions.push_back(g.nodes[n]);
  // Path points are compared with junctions by place, within 20 cm on x and z, not by node index.
  auto isJunction = [&junctions](Vec3 p) {
    for (Vec3 j : junctions)
      if (std::abs(j.x - p.x) < 0.2f && std::abs(j.z - p.z) < 0.2f) return true;
    return false;
  };
  for (Vec3 p : way.path.points) {
    Append(route, p);
    // Append may have dropped p as a repeat; the index then means the point already there, and the
    // check keeps it from being listed twice.
    if (isJunction(p) && (route.junctions.empty() || route.junctions.back() != route.points.size() - 1))
      route.junctions.push_back(route.points.size() - 1);
  }
  Append(route, goal.point);
  // A route needs at least one segment; 0.1 m is enough to get past Append's 5 cm limit.
  if (route.points.size() < 2) Append(route, goal.point + Vec3{0, 0, 0.1f});
  route.found = true;
  route.metres = route.arcs.back();
  return route;
}

RouteProgress ProgressAlong(const GuideRoute& route, Vec3 at, size_t hint, size_t window) {
  RouteProgress best;
  best.offRoute = std::numeric_limits<float>::infinity();
  if (route.points.size() < 2) return best;
  size_t last = route.points.size() - 1;
  size_t from = std::min(hint, last - 1);
  size_t to = window == 0 ? last : std::min(last, from + window);
  for (size_t i = from; i < to; ++i) {
    engine::Vec2 a = Flat(route.points[i]), b = Flat(route.points[i + 1]), p = Flat(at);
    engine::Vec2 ab{b.x - a.x, b.y - a.y};
    float len2 = Dot2(ab, ab);
    // For a segment from (0, 0) to (10, 0) and a truck at (4, 3), t is 0.4, offRoute 3 and the arc
    // 4 past the segment's start.
    float t = len2 > 0 ? std::clamp(Dot2({p.x - a.x, p.y - a.y}, ab) / len2, 0.0f, 1.0f) : 0;
    engine::Vec2 q{a.x + ab.x * t, a.y + ab.y * t};
    float d = Length2({p.x - q.x, p.y - q.y});
    if (d < best.offRoute) {
      best.offRoute = d;
      best.segment = i;
      best.arc = route.arcs[i] + (route.arcs[i + 1] - route.arcs[i]) * t;
    }
  }
  return best;
}

TurnAhead NextTurn(const GuideRoute& route, float arc, float range) {
  constexpr float kLook = 12;  // metres either side of the junction the turn is judged over
  for (size_t j : route.junctions) {
    float ahead = route.arcs[j] - arc;
    if (ahead < 3) continue;
    // Junction indices rise along the route, so the rest lie further still.
    if (ahead > range) break;
    Vec3 in = FlatUnit(route.points[j] - PointAtArc(route.points, route.arcs[j] - kLook));
    Vec3 out = FlatUnit(PointAtArc(route.points, route.arcs[j] + kLook) - route.points[j]);
    float side = engine::Dot(out, RightOf(in));
    // The clamp keeps rounding from pushing the dot product outside acos's range. A square
    // right-hand corner gives 90 degrees and a positive side, so Right; under 30 degrees counts as
    // Ahead.
    float turnDeg = std::acos(std::clamp(engine::Dot(in, out), -1.0f, 1.0f)) * engine::kRadToDeg;
    TurnKind kind = turnDeg < 30 ? TurnKind::Ahead : side > 0 ? TurnKind::Right : TurnKind::Left;
    return {kind, ahead};
  }
  return {};
}

}  // namespace trip

namespace trip {

// at() throws for an index out of range, and a negative one becomes a huge size_t, so it throws
// too.
GuideGoal TrailerGoal(const WorldModel& world, int city, int pickup) {
  const PickupSite& site = world.cities.at(size_t(city)).pickups.at(size_t(pickup));
  return {site.node, ToWorld(site.placement, site.attachZone.centre)};
}

GuideGoal DropoffGoal(const WorldModel& world, int city, int dropoff) {
  const DropoffSite& site = world.cities.at(size_t(city)).dropoffs.at(size_t(dropoff));
  return {site.node, ToWorld(site.placement, site.arrivalZone.centre)};
}

}  // namespace trip
