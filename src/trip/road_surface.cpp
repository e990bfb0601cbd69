/*
 * Sorts the world's paved shapes into a square grid and answers whether a point lies on one of
 * them. The constructor enters road segments and ground areas in the cells their bounds touch, so
 * Paved needs to look in just the point's own cell. RoadSurfaceLink hands the negated answer to
 * the vehicle package while enabled.
 */
#include "trip/road_surface.h"

#include <algorithm>
#include <cmath>

#include "vehicle/ground_surface.h"

namespace trip {

using world::Box;
using world::GroundArea;
using world::GroundKind;
using world::RoadRibbon;
using world::WorldModel;

namespace {
constexpr float kShoulder = 1.0f;  // a wheel on the kerb is still on the road

// Turns the offset into the box's own axes; at yaw 90 the box's length runs along world x. Height
// is ignored.
bool InsideBox(const Box& box, engine::Vec3 p) {
  float a = box.yawDeg * engine::kDegToRad;
  float dx = p.x - box.centre.x, dz = p.z - box.centre.z;
  float along = dx * std::sin(a) + dz * std::cos(a);
  float across = dx * std::cos(a) - dz * std::sin(a);
  return std::abs(across) <= box.size.x * 0.5f && std::abs(along) <= box.size.z * 0.5f;
}

float DistanceToSegment(engine::Vec3 p, engine::Vec3 a, engine::Vec3 b) {
  float abx = b.x - a.x, abz = b.z - a.z;
  float l2 = abx * abx + abz * abz;
  // Clamping keeps the nearest point on the segment, and a segment of almost no length is measured
  // from its start.
  float t = l2 > 1e-6f ? std::clamp(((p.x - a.x) * abx + (p.z - a.z) * abz) / l2, 0.0f, 1.0f) : 0.0f;
  float dx = p.x - (a.x + abx * t), dz = p.z - (a.z + abz * t);
  return std::sqrt(dx * dx + dz * dz);
}
}  // namespace

RoadSurface::RoadSurface(const WorldModel& world) {
  for (const RoadRibbon& r : world.roads)
    for (size_t i = 1; i < r.centre.size(); ++i) {
      // A ribbon 8 wide gives 4 + 1 = 5 on either side.
      Segment s{r.centre[i - 1], r.centre[i], r.width * 0.5f + kShoulder};
      int index = int(segments_.size());
      segments_.push_back(s);
      AddToCells(std::min(s.a.x, s.b.x) - s.halfWidth, std::min(s.a.z, s.b.z) - s.halfWidth,
                 std::max(s.a.x, s.b.x) + s.halfWidth, std::max(s.a.z, s.b.z) + s.halfWidth, index, false);
    }
  for (const GroundArea& g : world.groundAreas) {
    if (g.kind == GroundKind::Land) continue;
    int index = int(areas_.size());
    areas_.push_back(g.area);
    // Half the diagonal covers the box at any yaw: 30 by 40 gives 25.
    float r = 0.5f * std::hypot(g.area.size.x, g.area.size.z);
    AddToCells(g.area.centre.x - r, g.area.centre.z - r, g.area.centre.x + r, g.area.centre.z + r, index, true);
  }
}

void RoadSurface::AddToCells(float minX, float minZ, float maxX, float maxZ, int index, bool isArea) {
  // Floor keeps negative coordinates apart: -10 falls in cell -1, where a plain cast would give 0.
  int x0 = int(std::floor(minX / kCell)), x1 = int(std::floor(maxX / kCell));
  int z0 = int(std::floor(minZ / kCell)), z1 = int(std::floor(maxZ / kCell));
  for (int x = x0; x <= x1; ++x)
    for (int z = z0; z <= z1; ++z) {
      Cell& cell = cells_[CellKey(x, z)];
      (isArea ? cell.areas : cell.segments).push_back(index);
    }
}

bool RoadSurface::Paved(engine::Vec3 p) const {
  auto it = cells_.find(CellKey(int(std::floor(p.x / kCell)), int(std::floor(p.z / kCell))));
  if (it == cells_.end()) return false;
  for (int i : it->second.segments) {
    const Segment& s = segments_[size_t(i)];
    if (DistanceToSegment(p, s.a, s.b) <= s.halfWidth) return true;
  }
  for (int i : it->second.areas)
    if (InsideBox(areas_[size_t(i)], p)) return true;
  return false;
}

void RoadSurfaceLink::OnEnabled() {
  std::shared_ptr<const RoadSurface> surface = surface_;
  // The query holds its own share of the surface, so it doesn't depend on this component's
  // lifetime.
  vehicle::SetRoughGroundQuery([surface](engine::Vec3 p) { return !surface->Paved(p); });
}

void RoadSurfaceLink::OnDisabled() { vehicle::SetRoughGroundQuery({}); }

}  // namespace trip
