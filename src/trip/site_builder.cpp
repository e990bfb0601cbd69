/*
 * Turns a site's layout data into a tree of game objects: a switched-off root at the world
 * placement, with trigger boxes, coloured sprites and trailer slots under it. The pick-up and
 * drop-off builders share the small helpers and give the mission component on the root pointers to
 * the nodes it works on. FitBayToTrailer is for later use, on a bay the drop-off builder has made.
 */
#include "trip/site_builder.h"

#include <algorithm>
#include <string>

#include "engine/physics/trigger_volume.h"
#include "trip/base_park.h"
#include "trip/bay_paint.h"
#include "trip/mission_completed.h"
#include "trip/mission_completed_box.h"
#include "trip/mission_control.h"
#include "trip/park_child.h"
#include "trip/park_control.h"
#include "trip/park_direction.h"
#include "world/site_layout.h"
#include "trip/zone_sprite.h"

namespace trip {

using world::Box;
using world::DropoffSite;
using world::kBayCornerInset;
using world::kBayTrailerLength;
using world::ParkBay;
using world::PickupSite;
using world::SiteCommon;
using world::TrailerSlot;

namespace {

engine::Quat Yaw(float degrees) { return engine::Quat::AngleAxis(degrees, engine::Vec3::Up()); }

engine::GameObject& Node(engine::GameObject& parent, const std::string& name, engine::Vec3 at, float yawDeg) {
  engine::GameObject& o = parent.CreateChild(name);
  o.SetLocalPosition(at);
  o.SetLocalRotation(Yaw(yawDeg));
  return o;
}

// The layout gives full sizes and the physics box takes half extents, so a box 4 m long is passed
// on as 2 m.
engine::GameObject& Trigger(engine::GameObject& parent, const std::string& name, const Box& box) {
  engine::GameObject& o = Node(parent, name, box.centre, box.yawDeg);
  o.AddComponent<engine::physics::TriggerVolume>(engine::physics::Shape::Box(box.size * 0.5f));
  return o;
}

// The root is switched off before any component or child is added, so nothing under it is active
// while the builders work. Its pose is set in world space, unlike the local poses of Node.
engine::GameObject& Site(engine::GameObject& parent, const SiteCommon& site) {
  engine::GameObject& o = parent.CreateChild(site.name);
  o.SetActive(false);
  o.SetPosition(site.placement.position);
  o.SetRotation(Yaw(site.placement.yawDeg));
  return o;
}

void Slot(engine::GameObject& site, const TrailerSlot& slot) {
  engine::GameObject& node = Node(site, slot.name, slot.pose.position, slot.pose.yawDeg);
  node.CreateChild("Placeholder");
}

}  // namespace

engine::GameObject& BuildPickupSite(engine::GameObject& parent, const PickupSite& site) {
  engine::GameObject& root = Site(parent, site);
  auto& control = root.AddComponent<MissionControl>();
  engine::GameObject& base = Node(root, "BasePark", site.basePark.centre, site.basePark.yawDeg);
  base.AddComponent<ZoneSprite>().color = ZoneRed();
  base.SetActive(false);
  // The attach zone hangs under the site, so hiding the base park's sprite
  // later does not close it.
  Trigger(root, "AttachZone", site.attachZone).AddComponent<BasePark>();
  control.BasePark = &base;
  for (const TrailerSlot& slot : site.defaultTrailers) {
    Slot(root, slot);
    control.DefaultTrailers.push_back(root.Find(slot.name));
  }
  return root;
}

void FitBayToTrailer(engine::GameObject& bay, float trailerLength) {
  // The distance between the front and rear corners is the length minus twice the inset, so the
  // lower bound keeps them at least 0.5 m apart. The upper bound keeps the rear corners within the
  // markings.
  const float length = std::clamp(trailerLength, 2 * kBayCornerInset + 0.5f, kBayTrailerLength);
  // In the bay's own frame +Z points to the truck's place; the corners
  // stand at +-(kBayTrailerLength / 2 - inset) until fitted.
  const float front = kBayTrailerLength / 2 - kBayCornerInset;
  // With markings 14 m long and an inset of 1 m, a 10 m trailer would give front 6 and rear -2.
  const float rear = kBayTrailerLength / 2 - length + kBayCornerInset;
  for (const auto& child : bay.Children()) {
    if (!child->GetComponent<ParkChild>()) continue;
    engine::Vec3 p = child->LocalPosition();
    // Compared with the front line, not the old rear line, so a bay that was fitted before can be
    // fitted again to another length. The 0.01 absorbs rounding left by the re-parenting.
    if (p.z < front - 0.01f) child->SetLocalPosition({p.x, p.y, rear});
  }
}

engine::GameObject& BuildDropoffSite(engine::GameObject& parent, const DropoffSite& site) {
  engine::GameObject& root = Site(parent, site);
  auto& completed = root.AddComponent<MissionCompleted>();
  engine::GameObject& arrival = root.CreateChild(site.arrivalChildName);
  Trigger(arrival, "ArrivalZone", site.arrivalZone).AddComponent<MissionCompletedBox>();
  for (const ParkBay& bay : site.Parks) {
    engine::GameObject& node = Node(root, bay.name, bay.sprite.centre, bay.sprite.yawDeg);
    node.AddComponent<ZoneSprite>().color = ZoneRed();
    node.AddComponent<ParkControl>();
    // Corners and direction are laid out site-local; the bay's node sits at
    // the sprite, so they are placed in the world under it.
    int n = 0;
    for (const Box& corner : bay.corners) {
      engine::GameObject& c = Trigger(root, "Corner" + std::to_string(n++), corner);
      c.SetParent(&node, true);
      CornerMarks marks = CornerPost(c, ZoneRed());
      auto& child = c.AddComponent<ParkChild>();
      child.post = marks.post;
      child.pad = marks.pad;
    }
    engine::GameObject& d = Trigger(root, "Direction", bay.direction);
    d.SetParent(&node, true);
    d.AddComponent<ParkDirection>();
    OutlineDirection(d, bay.direction, engine::Color::Rgb(240, 240, 240));
    PaintBay(node, bay);
    // Switched off on its own account, so activating the site does not yet show the bay. Parks
    // keeps the order of the layout: index 0 is the layout's first bay.
    node.SetActive(false);
    completed.Parks.push_back(&node);
  }
  for (const TrailerSlot& slot : site.defaultTrailers) {
    TrailerSlot named = slot;
    // A slot called "A" becomes kDefaultTrailerSlotName followed by "A"; a name that already
    // contains that text, at any position, stays as it is.
    if (named.name.find(kDefaultTrailerSlotName) == std::string::npos) named.name = kDefaultTrailerSlotName + named.name;
    Slot(root, named);
  }
  return root;
}

}  // namespace trip
