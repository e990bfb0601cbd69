/*
 * Turns road polylines and stops into a graph, then searches it. Roads and stops are added first;
 * Build cuts the roads at the stops, merges nearby ends into shared nodes and records the node of
 * each attached stop. ShortestPath and Reachable work on the finished graph and apply the same
 * rule for closed motorways.
 */
#include "trip/road_graph.h"

#include <algorithm>
#include <limits>
#include <queue>

#include "trip/geometry_2d.h"

namespace trip {

using engine::Vec3;

void RoadGraphBuilder::AddRoad(std::vector<Vec3> points, int motorway) {
  roads_.push_back({std::move(points), motorway});
}

// The returned index is also the stop's place in stopNodes_ after Build.
int RoadGraphBuilder::AddStop(Vec3 point, float reach) {
  stops_.push_back({point, reach});
  return int(stops_.size()) - 1;
}

// Each road must have at least one point, because its front and back are read unchecked.
RoadGraph RoadGraphBuilder::Build() {
  RoadGraph g;
  // Returns the first node close to the point on the flat, or makes a new one; this is what joins
  // roads that meet.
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
  // A stop with no road within its reach keeps -1, which the searches answer with an empty result.
  stopNodes_.assign(stops_.size(), -1);
  for (size_t s = 0; s < stops_.size(); ++s) {
    float best = stops_[s].reach;
    int bestRoad = -1;
    float bestArc = 0;
    for (size_t r = 0; r < roads_.size(); ++r) {
      float arc;
      float d = DistanceToPolyline(stops_[s].point, roads_[r].points, &arc);
      // A road passing through the point wins over one that only ends there.
      if (arc < 0.01f || arc > PolylineLength(roads_[r].points) - 0.01f) d += 0.01f;
      // The small margin lets the earlier road win a near tie.
      if (d < best - 1e-4f) best = d, bestRoad = int(r), bestArc = arc;
    }
    if (bestRoad >= 0) cuts[size_t(bestRoad)].push_back({bestArc, int(s)});
  }

  for (size_t r = 0; r < roads_.size(); ++r) {
    const Road& road = roads_[r];
    float length = PolylineLength(road.points);
    auto& list = cuts[r];
    // Stops were handled in their own order, so the cuts are sorted to make the pieces follow one
    // another along the road.
    std::sort(list.begin(), list.end(), [](const Cut& a, const Cut& b) { return a.arc < b.arc; });
    float from = 0;
    int fromNode = nodeAt(road.points.front());
    auto addEdge = [&](float a0, float a1, int n0, int n1) {
      if (n0 == n1) return;
      RoadGraph::Edge e;
      e.a = n0;
      e.b = n1;
      e.points = SubPolyline(road.points, a0, a1);
      // The ends are snapped to the shared nodes before measuring, so joined edges leave no gap
      // and the length fits the points.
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
      // When a cut merges into the previous node no edge was added, so the start stays: after a
      // cut at 0.1 that merges with the road's start, the next piece still begins at 0.
      if (n != fromNode) from = c.arc;
      fromNode = n;
    }
    addEdge(from, length, fromNode, nodeAt(road.points.back()));
  }
  return g;
}

namespace {

// A negative motorway marks an ordinary road. An empty list opens everything, while an index past
// the list's end counts as closed.
bool Usable(const RoadGraph::Edge& e, const std::vector<bool>& open) {
  return e.motorway < 0 || open.empty() || (size_t(e.motorway) < open.size() && open[size_t(e.motorway)]);
}

}  // namespace

RoadPath ShortestPath(const RoadGraph& graph, int from, int to, const std::vector<bool>& openMotorways,
                      Vec3 leaveAlong) {
  RoadPath path;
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
    // A shorter way to this node was found after this entry was queued, so the entry is stale.
    if (d > dist[size_t(n)]) continue;
    if (n == to) break;
    for (int ei : graph.adjacency[size_t(n)]) {
      const RoadGraph::Edge& e = graph.edges[size_t(ei)];
      if (!Usable(e, openMotorways)) continue;
      if (n == from && leaveAlong.Length() > 0 && e.points.size() >= 2) {
        Vec3 step = e.a == n ? e.points[1] - e.points[0] : e.points[e.points.size() - 2] - e.points.back();
        // Applies to the start node alone: a first step at right angles or backwards is refused.
        // With leaveAlong (0, 0, 1), a step of (3, 0, -1) gives -1 and is skipped.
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
  // Walks back from the target over the edges that reached each node; when from equals to, the
  // chain stays empty.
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
    // The first point is left out because it is the node where the path already ends.
    path.points.insert(path.points.end(), pts.begin() + 1, pts.end());
    at = e.a == at ? e.b : e.a;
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

}  // namespace trip
