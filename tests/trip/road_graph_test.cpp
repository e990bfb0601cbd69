#include "trip/road_graph.h"

#include <gtest/gtest.h>

namespace trip {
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

}  // namespace
}  // namespace trip
