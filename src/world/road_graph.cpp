/*
 * Joins road centre lines into a graph of nodes and edges, then searches that graph for ways
 * between nodes. Roads and stops are only collected at first; Build() matches stops to roads, cuts
 * each road there and records the node each stop became, so NodeOf() has answers only after it.
 * The two path searches are Dijkstra's: one keeps a best distance per node, the other per edge and
 * walking direction, so that corners can be priced. They and the reachability fill share one test
 * for which motorways are open.
 */
#include "world/road_graph.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <queue>

#include "world/geometry_2d.h"

namespace world {

using engine::Vec3;

void RoadGraphBuilder::AddRoad(std::vector<Vec3> points, int motorway) {
  roads_.push_back({std::move(points), motorway});
}

// The handle is the stop's index, which Build() also uses for stopNodes_.
int RoadGraphBuilder::AddStop(Vec3 point, float reach) {
  stops_.push_back({point, reach});
  return int(stops_.size()) - 1;
}

RoadGraph RoadGraphBuilder::Build() {
  RoadGraph g;
  // Reuses the first node within 0.5 m on the ground, ignoring height, so roads that nearly meet
  // share a node. The node keeps the position of the point that created it, which makes the order
  // of roads matter slightly.
  auto nodeAt = [&g](Vec3 p) {
    for (size_t i = 0; i < g.nodes.size(); ++i)
      if (Length2(Flat(g.nodes[i] - p)) < 0.5f) return int(i);
    g.nodes.push_back(p);
    g.adjacency.emplace_back();
    return int(g.nodes.size()) - 1;
  };

  // Each stop splits the road nearest to it.
  struct Cut {
    float arc;
    int stop;
  };
  std::vector<std::vector<Cut>> cuts(roads_.size());
  stopNodes_.assign(stops_.size(), -1);
  for (size_t s = 0; s < stops_.size(); ++s) {
    // Starting from the reach means a road must be nearer than that to be chosen; otherwise the
    // stop's node stays -1.
    float best = stops_[s].reach;
    int bestRoad = -1;
    float bestArc = 0;
    for (size_t r = 0; r < roads_.size(); ++r) {
      float arc;
      float d = DistanceToPolyline(stops_[s].point, roads_[r].points, &arc);
      // A road passing through the point wins over one that only ends there.
      if (arc < 0.01f || arc > PolylineLength(roads_[r].points) - 0.01f) d += 0.01f;
      // The small margin leaves near-equal distances with the road added first.
      if (d < best - 1e-4f) best = d, bestRoad = int(r), bestArc = arc;
    }
    if (bestRoad >= 0) cuts[size_t(bestRoad)].push_back({bestArc, int(s)});
  }

  for (size_t r = 0; r < roads_.size(); ++r) {
    const Road& road = roads_[r];
    float length = PolylineLength(road.points);
    auto& list = cuts[r];
    // Cuts must be in arc order, since each edge starts where the one before it ended.
    std::sort(list.begin(), list.end(), [](const Cut& a, const Cut& b) { return a.arc < b.arc; });
    float from = 0;
    int fromNode = nodeAt(road.points.front());
    auto addEdge = [&](float a0, float a1, int n0, int n1) {
      if (n0 == n1) return;
      RoadGraph::Edge e;
      e.a = n0;
      e.b = n1;
      e.points = SubPolyline(road.points, a0, a1);
      // The ends are moved onto the nodes, which may lie up to 0.5 m away, so edges join without
      // gaps. The length is measured after that.
      e.points.front() = g.nodes[size_t(n0)];
      e.points.back() = g.nodes[size_t(n1)];
      e.length = PolylineLength(e.points);
      e.motorway = road.motorway;
      g.adjacency[size_t(n0)].push_back(int(g.edges.size()));
      g.adjacency[size_t(n1)].push_back(int(g.edges.size()));
      g.edges.push_back(std::move(e));
    };
    for (const Cut& c : list) {
      int n = nodeAt(PointAtArc(road.points, c.arc));
      stopNodes_[size_t(c.stop)] = n;
      addEdge(from, c.arc, fromNode, n);
      // If the cut fell on the node already reached, no edge was added, so the start stays put and
      // the next edge covers that bit too. With cuts at 0.3 and 50 m, the first edge runs from 0
      // to 50, not from 0.3.
      if (n != fromNode) from = c.arc;
      fromNode = n;
    }
    addEdge(from, length, fromNode, nodeAt(road.points.back()));
  }
  return g;
}

namespace {

// A motorway index beyond the end of a non-empty list counts as closed.
bool Usable(const RoadGraph::Edge& e, const std::vector<bool>& open) {
  return e.motorway < 0 || open.empty() || (size_t(e.motorway) < open.size() && open[size_t(e.motorway)]);
}

}  // namespace

RoadPath ShortestPath(const RoadGraph& graph, int from, int to, const std::vector<bool>& openMotorways,
                      Vec3 leaveAlong) {
  RoadPath path;
  // A stop that found no road has node -1, which ends here as "not found".
  if (from < 0 || to < 0) return path;
  std::vector<float> dist(graph.nodes.size(), std::numeric_limits<float>::infinity());
  std::vector<int> via(graph.nodes.size(), -1);
  using Item = std::pair<float, int>;
  std::priority_queue<Item, std::vector<Item>, std::greater<>> queue;
  dist[size_t(from)] = 0;
  queue.push({0.0f, from});
  while (!queue.empty()) {
    auto [d, n] = queue.top();
    queue.pop();
    // Improved nodes are pushed again rather than updated, so older, longer entries are dropped
    // here.
    if (d > dist[size_t(n)]) continue;
    // Once the target is taken from the queue no shorter way to it can remain.
    if (n == to) break;
    for (int ei : graph.adjacency[size_t(n)]) {
      const RoadGraph::Edge& e = graph.edges[size_t(ei)];
      if (!Usable(e, openMotorways)) continue;
      if (n == from && leaveAlong.Length() > 0 && e.points.size() >= 2) {
        Vec3 step = e.a == n ? e.points[1] - e.points[0] : e.points[e.points.size() - 2] - e.points.back();
        // A road exactly at right angles is refused too: leaving along (0, 0, 1), a road due east
        // gives 0.
        if (step.x * leaveAlong.x + step.z * leaveAlong.z <= 0) continue;
      }
      int m = e.a == n ? e.b : e.a;
      if (d + e.length < dist[size_t(m)]) {
        dist[size_t(m)] = d + e.length;
        via[size_t(m)] = ei;
        queue.push({dist[size_t(m)], m});
      }
    }
  }
  if (!std::isfinite(dist[size_t(to)])) return path;
  path.found = true;
  path.length = dist[size_t(to)];
  std::vector<int> chain;
  for (int n = to; n != from;) {
    int ei = via[size_t(n)];
    chain.push_back(ei);
    const RoadGraph::Edge& e = graph.edges[size_t(ei)];
    n = e.a == n ? e.b : e.a;
  }
  std::reverse(chain.begin(), chain.end());
  int at = from;
  path.points.push_back(graph.nodes[size_t(from)]);
  for (int ei : chain) {
    const RoadGraph::Edge& e = graph.edges[size_t(ei)];
    std::vector<Vec3> pts = e.points;
    if (e.a != at) std::reverse(pts.begin(), pts.end());
    // The first point is the node already added at the end of the path, so it is skipped.
    path.points.insert(path.points.end(), pts.begin() + 1, pts.end());
    at = e.a == at ? e.b : e.a;
  }
  return path;
}

namespace {

// The edge's points walked from node `at`.
std::vector<Vec3> Walked(const RoadGraph::Edge& e, int at) {
  std::vector<Vec3> pts = e.points;
  if (e.a != at) std::reverse(pts.begin(), pts.end());
  return pts;
}

// Height is dropped so that slopes don't count as turns; coinciding points give a zero vector.
Vec3 FlatDirection(Vec3 from, Vec3 to) {
  Vec3 d = to - from;
  d.y = 0;
  return d.Length() > 1e-4f ? d.Normalized() : Vec3{};
}

}  // namespace

// The cost of a corner depends on the edge come in by, so the search runs over walked edges
// instead of nodes. Edge 3 is state 6 from a to b and state 7 from b to a.
RoadPath PathWithFewTurns(const RoadGraph& graph, int from, int to, float turnMetres,
                          const std::vector<bool>& openMotorways, Vec3 leaveAlong, int arrivedBy) {
  RoadPath path;
  if (from < 0 || to < 0) return path;
  if (from == to) {
    path.found = true;
    path.points.push_back(graph.nodes[size_t(from)]);
    return path;
  }
  // A state is an edge walked one way: 2 * edge + (1 when walked from b to a).
  const size_t states = graph.edges.size() * 2;
  std::vector<float> dist(states, std::numeric_limits<float>::infinity());
  std::vector<int> via(states, -1);
  auto endOf = [&](int s) {
    const RoadGraph::Edge& e = graph.edges[size_t(s / 2)];
    return s % 2 ? e.a : e.b;
  };
  auto arrival = [&](int s) {  // the direction of the state's last step
    const RoadGraph::Edge& e = graph.edges[size_t(s / 2)];
    size_t n = e.points.size();
    return s % 2 ? FlatDirection(e.points[1], e.points[0]) : FlatDirection(e.points[n - 2], e.points[n - 1]);
  };
  auto departure = [&](int ei, int at) {
    const RoadGraph::Edge& e = graph.edges[size_t(ei)];
    size_t n = e.points.size();
    return e.a == at ? FlatDirection(e.points[0], e.points[1]) : FlatDirection(e.points[n - 1], e.points[n - 2]);
  };
  using Item = std::pair<float, int>;
  std::priority_queue<Item, std::vector<Item>, std::greater<>> queue;
  const RoadGraph::Edge* came = arrivedBy >= 0 && size_t(arrivedBy) < graph.edges.size() ? &graph.edges[size_t(arrivedBy)] : nullptr;
  // An edge that doesn't touch the start says nothing about the way in, so it is ignored.
  if (came && came->a != from && came->b != from) came = nullptr;
  for (int ei : graph.adjacency[size_t(from)]) {
    const RoadGraph::Edge& e = graph.edges[size_t(ei)];
    if (!Usable(e, openMotorways) || e.points.size() < 2 || (came && ei == arrivedBy)) continue;
    Vec3 step = departure(ei, from);
    if (leaveAlong.Length() > 0 && step.x * leaveAlong.x + step.z * leaveAlong.z <= 0) continue;
    float cost = e.length;
    if (came) {
      Vec3 in = arrival(2 * arrivedBy + (came->b == from ? 0 : 1));
      // Rounding can push the dot product just past 1, where acos would give NaN.
      float angle = std::acos(std::clamp(engine::Dot(in, step), -1.0f, 1.0f)) * engine::kRadToDeg;
      if (angle > 20) cost += turnMetres * angle / 90;
    }
    int s = 2 * ei + (e.a == from ? 0 : 1);
    if (cost < dist[size_t(s)]) dist[size_t(s)] = cost, queue.push({cost, s});
  }
  int reached = -1;
  while (!queue.empty()) {
    auto [d, s] = queue.top();
    queue.pop();
    if (d > dist[size_t(s)]) continue;
    int n = endOf(s);
    if (n == to) {
      reached = s;
      break;
    }
    Vec3 in = arrival(s);
    for (int ei : graph.adjacency[size_t(n)]) {
      const RoadGraph::Edge& e = graph.edges[size_t(ei)];
      if (ei == s / 2 || !Usable(e, openMotorways) || e.points.size() < 2) continue;
      float angle = std::acos(std::clamp(engine::Dot(in, departure(ei, n)), -1.0f, 1.0f)) * engine::kRadToDeg;
      // With turnMetres at 60, a 90° corner adds 60 m, a 45° one 30 m and a 15° bend nothing.
      float turn = angle > 20 ? turnMetres * angle / 90 : 0;
      int t = 2 * ei + (e.a == n ? 0 : 1);
      if (d + e.length + turn < dist[size_t(t)]) {
        dist[size_t(t)] = d + e.length + turn;
        via[size_t(t)] = s;
        queue.push({dist[size_t(t)], t});
      }
    }
  }
  if (reached < 0) return path;
  std::vector<int> chain;
  // First edges have no predecessor, so their -1 ends the walk back.
  for (int s = reached; s >= 0; s = via[size_t(s)]) chain.push_back(s);
  std::reverse(chain.begin(), chain.end());
  path.found = true;
  int at = from;
  path.points.push_back(graph.nodes[size_t(from)]);
  for (int s : chain) {
    const RoadGraph::Edge& e = graph.edges[size_t(s / 2)];
    std::vector<Vec3> pts = Walked(e, at);
    path.points.insert(path.points.end(), pts.begin() + 1, pts.end());
    // Only real metres are summed here; the turn costs steer the choice but don't show in the
    // length.
    path.length += e.length;
    at = endOf(s);
  }
  return path;
}

std::vector<bool> Reachable(const RoadGraph& graph, int from, const std::vector<bool>& openMotorways) {
  std::vector<bool> seen(graph.nodes.size(), false);
  if (from < 0) return seen;
  std::vector<int> stack{from};
  seen[size_t(from)] = true;
  while (!stack.empty()) {
    int n = stack.back();
    stack.pop_back();
    for (int ei : graph.adjacency[size_t(n)]) {
      const RoadGraph::Edge& e = graph.edges[size_t(ei)];
      if (!Usable(e, openMotorways)) continue;
      int m = e.a == n ? e.b : e.a;
      // Marking a node when it is pushed keeps it from being stacked twice, so loops end.
      if (!seen[size_t(m)]) seen[size_t(m)] = true, stack.push_back(m);
    }
  }
  return seen;
}

}  // namespace world
