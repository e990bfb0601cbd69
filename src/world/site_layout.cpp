#include "world/site_layout.h"

#include <fmt/format.h>

#include "world/geometry_2d.h"

namespace world {

using engine::Vec3;

namespace {

constexpr float kTrailerLength = kBayTrailerLength;
constexpr float kTrailerWidth = 2.55f;

void CommonYard(SiteCommon& site) {
  site.yard = {Vec3{0, 0, 0}, Vec3{kYardWidth, 0, kYardDepth}, 0};
  site.gate = {0, 0, -kYardDepth / 2};
}

void Slots(SiteCommon& site, std::initializer_list<Vec3> places) {
  site.defaultTrailers.clear();
  int i = 0;
  for (Vec3 p : places) site.defaultTrailers.push_back({fmt::format("DefaultTrailer{}", i++), Pose{p, 0}});
}

// A bay for a trailer standing at `trailer`, facing its heading; the truck
// stands in front of the trailer, where the direction trigger is.
ParkBay Bay(const std::string& name, Pose trailer) {
  ParkBay bay;
  bay.name = name;
  bay.trailer = trailer;
  Vec3 f = HeadingVector(trailer.yawDeg);
  Vec3 c = trailer.position;
  bay.sprite = {c + Vec3{0, 0.02f, 0}, Vec3{4.5f, 0, kTrailerLength + 2}, trailer.yawDeg};
  // Corner triggers sit just inside the trailer's outline, so a trailer that
  // covers all four stands wholly within the bay's markings.
  float hx = kTrailerWidth / 2 - 0.45f, hz = kTrailerLength / 2 - kBayCornerInset;
  // The corners turn with the bay.
  Vec3 r = RightOf(f);
  for (Vec3 k : {Vec3{-hx, 0, hz}, Vec3{hx, 0, hz}, Vec3{-hx, 0, -hz}, Vec3{hx, 0, -hz}})
    bay.corners.push_back({c + r * k.x + f * k.z + Vec3{0, 1.0f, 0}, Vec3{0.6f, 1.2f, 0.6f}, trailer.yawDeg});
  // The tractor's cab is ahead of the kingpin, about 5 m beyond the trailer's front.
  bay.direction = {c + f * (kTrailerLength / 2 + 3.5f) + Vec3{0, 1.5f, 0}, Vec3{3.5f, 3, 4}, trailer.yawDeg};
  return bay;
}

}  // namespace

void LayOutPickup(PickupSite& site) {
  CommonYard(site);
  // The job's trailer waits facing inward; the truck pulls up ahead of it and
  // reverses onto the kingpin, its rear inside the attach zone.
  site.basePark = {Vec3{12, 0.02f, 8}, Vec3{4, 0, kTrailerLength + 1.5f}, 0};
  site.attachZone = {Vec3{12, 1.5f, 8 + kTrailerLength / 2 + 3}, Vec3{5, 3, 9}, 0};
  Slots(site, {Vec3{-8, 0, 8}, Vec3{-15, 0, 8}, Vec3{-22, 0, 8}});
}

void LayOutDropoff(DropoffSite& site) {
  CommonYard(site);
  // Just inside the gate, so the trailer's tail is in the yard once the truck
  // has been braked.
  site.arrivalZone = {Vec3{0, 1.5f, -20}, Vec3{14, 3, 12}, 0};
  // Parks[0] Forward: driven in nose first, trailer behind the truck.
  site.Parks[0] = Bay("ForwardPark", Pose{Vec3{-26, 0, 16}, 0});
  // Parks[1] Backward: along the yard's right edge, facing across the yard. A rig
  // stopped in the arrival zone pulls on up the yard past the bay's mouth,
  // swinging left, and backs in with a quarter turn to the right; the truck
  // ends facing the yard's middle.
  site.Parks[1] = Bay("BackwardPark", Pose{Vec3{31, 0, 6}, -90});
  // The decorative trailers stand in the corner right of the gate, clear of
  // the way up the yard, of the open ground where a rig swings to back into
  // the reverse bay and of the lead-in to the forward bay.
  Slots(site, {Vec3{20, 0, -34}, Vec3{27, 0, -34}, Vec3{34, 0, -34}});
}

std::vector<Vec3> PickupYardPath() {
  return {Vec3{0, 0, -kYardDepth / 2}, Vec3{0, 0, -36}, Vec3{25, 0, -14}, Vec3{25, 0, 26}, Vec3{12, 0, 26}};
}

std::vector<Vec3> DropoffYardPath() { return {Vec3{0, 0, -kYardDepth / 2}, Vec3{0, 0, -20}}; }

}  // namespace world
