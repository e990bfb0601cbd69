// The towns: streets and driveways, each city's node tree of sites and start
// points, and the guidance signs of both kinds of job at the sites' gates.
#include "scenery/navigation_setting.h"
#include "trip/site_builder.h"
#include "trip/world_parts.h"

namespace trip::parts {

using engine::Color;
using engine::Quat;
using engine::Vec3;
using world::City;
using world::DropoffSite;
using world::PickupSite;
using world::Pose;
using world::RoadKind;
using world::RoadRibbon;
using world::SiteCommon;
using world::ToWorld;
using world::WorldModel;
namespace gfx = engine::graphics;

namespace {
const Color kAsphalt = Color::Rgb(72, 74, 78);
const Color kDriveway = Color::Rgb(96, 94, 90);
const Color kMarking = Color::Rgb(235, 235, 225);
const Color kTillSign = Color::Rgb(240, 150, 30);
const Color kVehicleSign = Color::Rgb(40, 110, 220);

// Draws the streets and driveways of one city; roads of other cities or kinds are passed over.
void Streets(engine::Scene& scene, const WorldModel& world, int city, engine::GameObject& parent) {
  std::vector<std::vector<Vec3>> dashes;
  for (const RoadRibbon& r : world.roads) {
    if (r.city != city || (r.kind != RoadKind::Street && r.kind != RoadKind::Driveway)) continue;
    bool street = r.kind == RoadKind::Street;
    // Driveways lie 0.005 lower than streets, so where the two overlap the street shows and the
    // surfaces do not flicker.
    float lift = street ? kStreetLift : kStreetLift - 0.005f;
    Surfaced(Drawn(scene, &parent, r.name, gfx::meshes::RoadRibbon(OffsetLine(r.centre, 0, lift), r.width),
                   street ? kAsphalt : kDriveway),
             street ? gfx::Surface::Asphalt : gfx::Surface::Concrete, false);
    // Dashes of all the city's streets are gathered first, so the markings become one mesh and one
    // object instead of one per street. Driveways get none.
    if (street)
      for (auto& d : Dashes(OffsetLine(r.centre, 0, kMarkingLift), 3, 9)) dashes.push_back(std::move(d));
  }
  if (!dashes.empty())
    Drawn(scene, &parent, "Markings", StripsMesh(dashes, 0.18f), kMarking)
        .GetComponent<gfx::MeshRenderer>()->material.castsShadow = false;
}

// A sign on a post beside a site's gate, in the colour of the job kind it guides.
engine::GameObject& Sign(engine::Scene& scene, engine::GameObject& parent, const std::string& name, const SiteCommon& site,
                         float across, Color color) {
  const auto& m = WorldMeshes::Get();
  auto& sign = parent.CreateChild(name);
  // The offset is in the site's own frame: across to one side of the gate and 3 back along z.
  // ToWorld then turns and moves it with the site, so signs keep their place at any heading.
  Pose at = ToWorld(site.placement, Pose{site.gate + Vec3{across, 0, -3}, 0});
  Place(sign, at);
  auto& post = Drawn(scene, &sign, "Post", m.cylinder, Color::Rgb(210, 210, 210));
  post.SetLocalPosition({0, 2, 0});
  post.SetLocalScale({0.2f, 4, 0.2f});
  auto& board = Drawn(scene, &sign, "Board", m.box, color);
  board.SetLocalPosition({0, 4.2f, 0});
  board.SetLocalScale({2.6f, 1.4f, 0.15f});
  auto& arrow = Drawn(scene, &sign, "Arrow", m.arrow, color, true);
  // Undoes the sideways offset, so the arrow lies on the gate's centre line. With across = -7 the
  // post stands 7 to one side and the arrow is at +7 from it; along z it ends 1 past the gate,
  // from -3 + 4.
  arrow.SetLocalPosition({-across, kMarkingLift, 4});
  arrow.SetLocalScale({3, 1, 5});
  return sign;
}

}  // namespace

// Builds two trees of objects: the cities with their streets, sites and start points, and apart
// from them the guidance signs, whose pointers are listed by kind of job in one navigation
// component.
void BuildCities(engine::Scene& scene, const WorldModel& world, DrivingWorld& out) {
  auto& cities = scene.CreateObject("Cities");
  auto& guidance = scene.CreateObject("Guidance");
  auto& navigation = guidance.AddComponent<scenery::NavigationSeting>();
  out.navigationSetting = &navigation;
  for (const City& c : world.cities) {
    auto& city = cities.CreateChild(c.name);
    Streets(scene, world, c.index, city.CreateChild("Streets"));
    auto& transform = city.CreateChild("Transform");
    auto& pickups = transform.CreateChild("Pick-up sites");   // child 0
    auto& dropoffs = transform.CreateChild("Drop-off sites");  // child 1
    // A site that suits both kinds gets two signs, 14 apart on opposite sides of the gate; one
    // that suits neither gets none.
    auto signs = [&](const SiteCommon& s) {
      if (s.suitsTill) navigation.tills.push_back(&Sign(scene, guidance, s.name + " Till sign", s, -7, kTillSign));
      if (s.suitsVehicle)
        navigation.vehicles.push_back(&Sign(scene, guidance, s.name + " Vehicle sign", s, 7, kVehicleSign));
    };
    // Every site is built, inactive, at its placement; the trip controller
    // activates the two it draws.
    for (const PickupSite& s : c.pickups) {
      BuildPickupSite(pickups, s);
      signs(s);
    }
    for (const DropoffSite& s : c.dropoffs) {
      BuildDropoffSite(dropoffs, s);
      signs(s);
    }
    auto& till = city.CreateChild("TillSpam");
    Place(till, c.tillStart);
    auto& vehicle = city.CreateChild("VehicleSpam");
    Place(vehicle, c.vehicleStart);
    // Entries follow the order of world.cities. They are filled with addresses of scene objects
    // and of the city in the world model, so both must stay alive and in place while the entry is
    // used.
    out.Citys.push_back({&transform, &till, &vehicle, &c});
  }
}

}  // namespace trip::parts
