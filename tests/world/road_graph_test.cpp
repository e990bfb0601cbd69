#include "world/road_graph.h"

#include <gtest/gtest.h>

#include <cmath>

namespace world {
namespace {

using engine::Vec3;

// Four streets meeting in a plus, and a motorway off the east end.
struct Plus {
  RoadGraphBuilder builder;
  int west, east, north, far;
  RoadGraph graph;
  Plus() {
    builder.AddRoad({Vec3{-100, 0, 0}, Vec3{0, 0, 0}});
    builder.AddRoad({Vec3{0, 0, 0}, Vec3{100, 0, 0}});
    builder.AddRoad({Vec3{0, 0, -100}, Vec3{0.2f, 0, 0}});
    builder.AddRoad({Vec3{0, 0, 0}, Vec3{0, 0, 100}});
    builder.AddRoad({Vec3{100, 0, 0}, Vec3{600, 0, 0}}, 0);
    west = builder.AddStop({-60, 0, 2}, 4);
    east = builder.AddStop({100, 0, 0}, 0.5f);
    north = builder.AddStop({0, 0, 80}, 4);
    far = builder.AddStop({600, 0, 0}, 0.5f);
    graph = builder.Build();
  }
};

TEST(RoadGraph, StopsSplitTheRoadTheyStandOnAndNearbyEndsMeet) {
  Plus p;
  // Stops land on the road, not where they were asked for.
  EXPECT_EQ(p.graph.nodes[size_t(p.builder.NodeOf(p.west))], (Vec3{-60, 0, 0}));
  RoadPath path = ShortestPath(p.graph, p.builder.NodeOf(p.west), p.builder.NodeOf(p.north));
  ASSERT_TRUE(path.found);
  // West stop to the middle crossing (60 m), then north to the stop (80 m).
  EXPECT_NEAR(path.length, 140, 1e-3);
  EXPECT_EQ(path.points.front(), (Vec3{-60, 0, 0}));
  EXPECT_EQ(path.points.back(), (Vec3{0, 0, 80}));
}

TEST(RoadGraph, ClosedMotorwaysAreNotDriven) {
  Plus p;
  int from = p.builder.NodeOf(p.west), to = p.builder.NodeOf(p.far);
  EXPECT_NEAR(ShortestPath(p.graph, from, to).length, 660, 1e-3);
  EXPECT_NEAR(ShortestPath(p.graph, from, to, {true}).length, 660, 1e-3);
  EXPECT_FALSE(ShortestPath(p.graph, from, to, {false}).found);
  EXPECT_FALSE(Reachable(p.graph, from, {false})[size_t(to)]);
  EXPECT_TRUE(Reachable(p.graph, from, {false})[size_t(p.builder.NodeOf(p.east))]);
}

TEST(RoadGraph, StopOutOfReachOfEveryRoadHasNoNode) {
  RoadGraphBuilder b;
  b.AddRoad({Vec3{0, 0, 0}, Vec3{100, 0, 0}});
  int stop = b.AddStop({50, 0, 10}, 4);
  b.Build();
  EXPECT_EQ(b.NodeOf(stop), -1);
}

// A town grid of 3 × 3 blocks, 100 m each, with a stop halfway along the
// middle block's south street. The streets round the edge bow out by
// a metre, so the shortest way from corner to corner zigzags through the
// middle; along the edge it is a few centimetres longer and turns once.
struct Grid {
  RoadGraphBuilder builder;
  int corner, opposite, south;
  RoadGraph graph;
  Grid() {
    auto street = [&](Vec3 a, Vec3 b, bool edge) {
      Vec3 mid = (a + b) * 0.5f;
      Vec3 out = mid - Vec3{150, 0, 150};
      if (edge) mid = mid + (std::abs(out.x) > std::abs(out.z) ? Vec3{out.x > 0 ? 1.0f : -1.0f, 0, 0}
                                                              : Vec3{0, 0, out.z > 0 ? 1.0f : -1.0f});
      builder.AddRoad({a, mid, b});
    };
    for (int k = 0; k <= 3; ++k) {
      for (int i = 0; i < 3; ++i) {
        bool edge = k == 0 || k == 3;
        street(Vec3{100.0f * float(i), 0, 100.0f * float(k)}, Vec3{100.0f * float(i + 1), 0, 100.0f * float(k)}, edge);
        street(Vec3{100.0f * float(k), 0, 100.0f * float(i)}, Vec3{100.0f * float(k), 0, 100.0f * float(i + 1)}, edge);
      }
    }
    corner = builder.AddStop({0, 0, 0}, 0.5f);
    opposite = builder.AddStop({300, 0, 300}, 0.5f);
    south = builder.AddStop({150, 0, 100}, 0.5f);
    graph = builder.Build();
  }
};

int Turns(const std::vector<Vec3>& points) {
  int turns = 0;
  for (size_t i = 1; i + 1 < points.size(); ++i) {
    Vec3 a = (points[i] - points[i - 1]).Normalized(), b = (points[i + 1] - points[i]).Normalized();
    if (engine::Dot(a, b) < 0.94f) ++turns;
  }
  return turns;
}

TEST(RoadGraph, AcrossAGridTheWayWithFewTurnsIsAsShortAndTurnsOnce) {
  Grid g;
  int from = g.builder.NodeOf(g.corner), to = g.builder.NodeOf(g.opposite);
  RoadPath shortest = ShortestPath(g.graph, from, to);
  RoadPath few = PathWithFewTurns(g.graph, from, to, 80);
  ASSERT_TRUE(few.found);
  EXPECT_GE(Turns(shortest.points), 3);
  EXPECT_EQ(Turns(few.points), 1);
  EXPECT_NEAR(few.length, shortest.length, 0.1);
  EXPECT_EQ(few.points.front(), (Vec3{0, 0, 0}));
  EXPECT_EQ(few.points.back(), (Vec3{300, 0, 300}));
  // Without a cost for turning it is the shortest way.
  EXPECT_NEAR(PathWithFewTurns(g.graph, from, to, 0).length, shortest.length, 1e-3);
}

TEST(RoadGraph, AWayWithFewTurnsLeavesTheWayTheTruckFacesAndNeverTurnsBack) {
  Grid g;
  int from = g.builder.NodeOf(g.south), to = g.builder.NodeOf(g.corner);
  // Facing east, the corner behind it: round a block, not back.
  RoadPath path = PathWithFewTurns(g.graph, from, to, 80, {}, Vec3{1, 0, 0});
  ASSERT_TRUE(path.found);
  ASSERT_GE(path.points.size(), 2u);
  EXPECT_GT(path.points[1].x, path.points[0].x);
  EXPECT_NEAR(path.length, 50 + 100 + 200, 0.1);
  for (size_t i = 1; i + 1 < path.points.size(); ++i) {
    Vec3 a = path.points[i] - path.points[i - 1], b = path.points[i + 1] - path.points[i];
    EXPECT_GT(engine::Dot(a.Normalized(), b.Normalized()), -0.9f) << "turns back at point " << i;
  }
  // Facing west it just drives there.
  EXPECT_NEAR(PathWithFewTurns(g.graph, from, to, 80, {}, Vec3{-1, 0, 0}).length, 50 + 200, 0.1);
  EXPECT_FALSE(PathWithFewTurns(g.graph, from, -1, 80).found);
}

}  // namespace
}  // namespace world
