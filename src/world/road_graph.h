// The road network as a graph: nodes where roads meet or where a truck stops
// (start points, sites), edges along the roads with their lengths. Edges on a
// motorway carry its index, so a route variant can open only its own.
#pragma once

#include <vector>

#include "engine/core/math.h"

namespace world {

struct RoadGraph {
  struct Edge {
    int a = -1;
    int b = -1;
    float length = 0;
    int motorway = -1;
    std::vector<engine::Vec3> points;  // from a to b
    bool operator==(const Edge&) const = default;
  };
  std::vector<engine::Vec3> nodes;
  std::vector<Edge> edges;
  std::vector<std::vector<int>> adjacency;  // edge indices per node
  bool operator==(const RoadGraph&) const = default;
};

// Collects road centre lines and the points that must become nodes, then
// joins them: ends closer than 0.5 m meet, and a stop splits the road nearest
// to it.
class RoadGraphBuilder {
 public:
  void AddRoad(std::vector<engine::Vec3> points, int motorway = -1);
  // Returns a handle for NodeOf(); the stop lands on the nearest road within `reach`.
  int AddStop(engine::Vec3 point, float reach);
  RoadGraph Build();
  // The node a stop became; -1 if no road was within its reach.
  int NodeOf(int stop) const { return stopNodes_.at(size_t(stop)); }

 private:
  struct Road {
    std::vector<engine::Vec3> points;
    int motorway;
  };
  struct Stop {
    engine::Vec3 point;
    float reach;
  };
  std::vector<Road> roads_;
  std::vector<Stop> stops_;
  std::vector<int> stopNodes_;
};

struct RoadPath {
  bool found = false;
  float length = 0;
  std::vector<engine::Vec3> points;
};

// Shortest path from node `from` to node `to`. Motorway edges are usable only
// when `openMotorways[index]` is true; streets are always usable. An empty
// `openMotorways` opens every motorway. A non-zero `leaveAlong` keeps the
// first step to roads that leave `from` in that direction, for a truck that
// stands there facing one way and cannot turn on the spot.
RoadPath ShortestPath(const RoadGraph& graph, int from, int to, const std::vector<bool>& openMotorways = {},
                      engine::Vec3 leaveAlong = {});
// As ShortestPath(), counting besides each edge's length `turnMetres` for
// every right angle the way turns through at a node (in proportion, bends
// under 20° free): of two equally long ways through a street grid it takes
// the one with fewer corners. It never turns back along the edge it came by.
// With `arrivedBy` an edge of `from`, the way goes on as if it had come in
// along that edge: its first corner counts and it does not turn straight back.
RoadPath PathWithFewTurns(const RoadGraph& graph, int from, int to, float turnMetres,
                          const std::vector<bool>& openMotorways = {}, engine::Vec3 leaveAlong = {}, int arrivedBy = -1);
// Every node reachable from `from` under the same rule.
std::vector<bool> Reachable(const RoadGraph& graph, int from, const std::vector<bool>& openMotorways = {});

}  // namespace world
