#include "trip/guide_route.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <queue>

#include "trip/geometry_2d.h"

namespace trip {

using engine::Vec3;

namespace {

bool Open(const RoadGraph::Edge& e, const std::vector<bool>& open) {
  return e.motorway < 0 || open.empty() || (size_t(e.motorway) < open.size() && open[size_t(e.motorway)]);
}

// Road distance from every node to `goal`, and the edge each node leaves by
// towards it.
void DistancesTo(const RoadGraph& g, int goal, const std::vector<bool>& open, std::vector<float>& dist,
                 std::vector<int>& next) {
  dist.assign(g.nodes.size(), std::numeric_limits<float>::infinity());
  next.assign(g.nodes.size(), -1);
  using Item = std::pair<float, int>;
  std::priority_queue<Item, std::vector<Item>, std::greater<>> queue;
  dist[size_t(goal)] = 0;
  queue.push({0.0f, goal});
  while (!queue.empty()) {
    auto [d, n] = queue.top();
    queue.pop();
    if (d > dist[size_t(n)]) continue;
    for (int ei : g.adjacency[size_t(n)]) {
      const RoadGraph::Edge& e = g.edges[size_t(ei)];
      if (!Open(e, open)) continue;
      int m = e.a == n ? e.b : e.a;
      if (d + e.length < dist[size_t(m)]) {
        dist[size_t(m)] = d + e.length;
        next[size_t(m)] = ei;
        queue.push({dist[size_t(m)], m});
      }
    }
  }
}

void Append(GuideRoute& r, Vec3 p) {
  if (!r.points.empty() && Length2(Flat(p - r.points.back())) < 0.05f) return;
  r.arcs.push_back(r.points.empty() ? 0 : r.arcs.back() + Length2(Flat(p - r.points.back())));
  r.points.push_back(p);
}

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
  std::vector<float> dist;
  std::vector<int> next;
  DistancesTo(g, goal.node, open, dist, next);
  const RoadGraph::Edge& e = g.edges[size_t(edge)];
  Vec3 along;
  Vec3 onRoad = PointAtArc(e.points, edgeArc, &along);
  Vec3 face = FlatUnit(heading);
  bool facesB = face.Length() == 0 || engine::Dot(FlatUnit(along), face) >= 0;
  float viaA = edgeArc + dist[size_t(e.a)] + (facesB ? turnRoundMetres : 0);
  float viaB = e.length - edgeArc + dist[size_t(e.b)] + (facesB ? 0 : turnRoundMetres);
  if (!std::isfinite(viaA) && !std::isfinite(viaB)) return route;
  int node = viaA < viaB ? e.a : e.b;

  Append(route, onRoad);
  Polyline first = node == e.b ? SubPolyline(e.points, edgeArc, e.length) : SubPolyline(e.points, 0, edgeArc);
  if (node == e.a) std::reverse(first.begin(), first.end());
  for (Vec3 p : first) Append(route, p);
  for (int n = node; n != goal.node;) {
    if (g.adjacency[size_t(n)].size() >= 3) route.junctions.push_back(route.points.size() - 1);
    const RoadGraph::Edge& step = g.edges[size_t(next[size_t(n)])];
    std::vector<Vec3> pts = step.points;
    if (step.a != n) std::reverse(pts.begin(), pts.end());
    for (Vec3 p : pts) Append(route, p);
    n = step.a == n ? step.b : step.a;
  }
  Append(route, goal.point);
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
    if (ahead > range) break;
    Vec3 in = FlatUnit(route.points[j] - PointAtArc(route.points, route.arcs[j] - kLook));
    Vec3 out = FlatUnit(PointAtArc(route.points, route.arcs[j] + kLook) - route.points[j]);
    float side = engine::Dot(out, RightOf(in));
    float turnDeg = std::acos(std::clamp(engine::Dot(in, out), -1.0f, 1.0f)) * engine::kRadToDeg;
    TurnKind kind = turnDeg < 30 ? TurnKind::Ahead : side > 0 ? TurnKind::Right : TurnKind::Left;
    return {kind, ahead};
  }
  return {};
}

}  // namespace trip

namespace trip {

GuideGoal TrailerGoal(const WorldModel& world, int city, int pickup) {
  const PickupSite& site = world.cities.at(size_t(city)).pickups.at(size_t(pickup));
  return {site.node, ToWorld(site.placement, site.attachZone.centre)};
}

GuideGoal DropoffGoal(const WorldModel& world, int city, int dropoff) {
  const DropoffSite& site = world.cities.at(size_t(city)).dropoffs.at(size_t(dropoff));
  return {site.node, ToWorld(site.placement, site.arrivalZone.centre)};
}

}  // namespace trip
