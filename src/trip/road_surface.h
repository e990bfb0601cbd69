// Which ground is paved: the world's road ribbons (to their edges and a
// little over), towns, yards and car parks. Everything else is grass and
// fields. Looked up through a grid of cells, so asking for every wheel in
// every physics step costs a handful of comparisons.
#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/component.h"
#include "world/world_model.h"

namespace trip {

class RoadSurface {
 public:
  explicit RoadSurface(const world::WorldModel& world);
  bool Paved(engine::Vec3 point) const;

 private:
  struct Segment {
    engine::Vec3 a, b;
    float halfWidth = 0;
  };
  static constexpr float kCell = 64;
  long long CellKey(int x, int z) const { return (long long)(x) * 1000003LL + z; }
  void AddToCells(float minX, float minZ, float maxX, float maxZ, int index, bool isArea);

  std::vector<Segment> segments_;
  std::vector<world::Box> areas_;
  struct Cell {
    std::vector<int> segments, areas;
  };
  std::unordered_map<long long, Cell> cells_;
};

// Tells the vehicle package where the rough ground is while the driving
// scene is live.
class RoadSurfaceLink : public engine::Component {
 public:
  explicit RoadSurfaceLink(std::shared_ptr<const RoadSurface> surface) : surface_(std::move(surface)) {}
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  std::shared_ptr<const RoadSurface> surface_;
};

}  // namespace trip
