// A drop-off yard gives a person room to park: from the arrival zone each
// bay is reached with at most a quarter turn, and the ground a rig crosses
// to enter a bay lies inside the yard, clear of the decorative trailers and
// of the other bay.
#include <gtest/gtest.h>

#include <cmath>

#include "world/geometry_2d.h"
#include "world/site_layout.h"

namespace world {
namespace {

constexpr float kTrailerLength = kBayTrailerLength;

float Wrap(float d) {
  while (d > 180) d -= 360;
  while (d < -180) d += 360;
  return d;
}

Box TrailerAt(const Pose& p) { return {p.position, engine::Vec3{2.55f, 4, kTrailerLength}, p.yawDeg}; }

// The open ground a rig crosses to enter a bay: before its rear end for the
// forward bay (driven in nose first), before its truck end for the reverse
// bay (backed in, the rig swinging in front of the mouth).
Box Apron(const ParkBay& bay, bool backedIn) {
  constexpr float kDepth = 20, kWidth = 4.5f + 2 * 8;
  engine::Vec3 f = HeadingVector(bay.trailer.yawDeg) * (backedIn ? 1.0f : -1.0f);
  return {bay.trailer.position + f * (kTrailerLength / 2 + kDepth / 2), engine::Vec3{kWidth, 0, kDepth},
          bay.trailer.yawDeg};
}

TEST(DropoffLayout, EveryBayIsReachedFromTheArrivalZoneWithoutTurningRoundThroughClearGround) {
  DropoffSite site;
  LayOutDropoff(site);
  const std::vector<engine::Vec3> path = DropoffYardPath();
  const float arrival = HeadingOf(path.back() - path.front());
  for (size_t b = 0; b < site.Parks.size(); ++b) {
    const ParkBay& bay = site.Parks[b];
    SCOPED_TRACE(bay.name);
    // The truck ends facing the way the parked trailer faces.
    EXPECT_LE(std::abs(Wrap(bay.trailer.yawDeg - arrival)), 90.01f) << "the rig would have to turn round";
    const Box apron = Apron(bay, b == 1);
    for (engine::Vec2 p : Footprint(apron))
      EXPECT_TRUE(std::abs(p.x) <= kYardWidth / 2 && std::abs(p.y) <= kYardDepth / 2)
          << "the apron reaches outside the yard at " << p.x << ", " << p.y;
    for (const TrailerSlot& slot : site.defaultTrailers) {
      EXPECT_FALSE(FootprintsOverlap(Footprint(apron), Footprint(TrailerAt(slot.pose)))) << slot.name << " on the apron";
      EXPECT_FALSE(FootprintsOverlap(Footprint(bay.sprite), Footprint(TrailerAt(slot.pose)))) << slot.name << " in the bay";
    }
    const ParkBay& other = site.Parks[1 - b];
    EXPECT_FALSE(FootprintsOverlap(Footprint(apron), Footprint(other.sprite))) << other.name << " on the apron";
    EXPECT_FALSE(FootprintsOverlap(Footprint(apron), Footprint(other.direction))) << other.name << "'s truck place on the apron";
  }
}

}  // namespace
}  // namespace world
