/*
 * Assembles a truck from boxes, cylinders and flat panes, placed from a layout worked out from the
 * catalogue entry and varied by the truck's id. A builder holds the layout and gathers pointers to
 * the parts that can change later: painted panels go to the body material; rims, picture panes,
 * guards and horns go into a parts list. That list is moved into the appearance component, which
 * is added once the parts exist because it shows the fitted options through those pointers. The
 * stands use the same layout to centre each model on its pivot.
 */
#include "truck/truck_model.h"

#include <map>
#include <memory>
#include <string>

#include "data/shared_content.h"
#include "engine/graphics/mesh.h"
#include "engine/graphics/mesh_renderer.h"

namespace truck {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Quat;
using engine::Vec3;
using engine::graphics::Material;
using engine::graphics::MeshRenderer;
namespace meshes = engine::graphics::meshes;

const Color kChrome = Color::Rgb(205, 210, 216);
const Color kGlass = Color::Rgb(28, 40, 56);
const Color kTyre = Color::Rgb(24, 24, 26);
const Color kLamp = Color::Rgb(255, 246, 214);
const Color kAmber = Color::Rgb(255, 170, 40);
const Color kRed = Color::Rgb(200, 30, 24);

// Cylinders stand along Y; these lay them along X (axles) or Z (tanks, horns).
const Quat kAlongX = Quat::Euler(0, 0, 90);
const Quat kAlongZ = Quat::Euler(90, 0, 0);

MeshRenderer& Box(GameObject& parent, const std::string& name, Vec3 center, Vec3 size, Color color,
                  bool unlit = false) {
  GameObject& o = parent.CreateChild(name);
  o.SetLocalPosition(center);
  return o.AddComponent<MeshRenderer>(meshes::Box(size), Material{color, nullptr, unlit});
}

MeshRenderer& Tube(GameObject& parent, const std::string& name, Vec3 center, Quat rotation, float radius,
                   float length, Color color, bool unlit = false) {
  GameObject& o = parent.CreateChild(name);
  o.SetLocalPosition(center);
  o.SetLocalRotation(rotation);
  return o.AddComponent<MeshRenderer>(meshes::Cylinder(radius, length, 16), Material{color, nullptr, unlit});
}

// The plane turned to face `normal` shows its picture upside down as seen
// from the front; this copy turns the picture round, so plates and paint
// pictures read the right way up.
engine::graphics::MeshHandle FacingPlane(float width, float height) {
  // Keyed by the exact width and height, so panes of equal size, such as the two side windows,
  // share one turned mesh. Entries are never removed, and the handles keep their meshes alive
  // until the program ends.
  static std::map<std::pair<float, float>, engine::graphics::MeshHandle> cache;
  auto& mesh = cache[{width, height}];
  if (!mesh) {
    // The flip is made on a copy, so the mesh from meshes::Plane keeps its own coordinates. A
    // point at (0.2, 0.9) becomes (0.8, 0.1).
    auto copy = std::make_shared<engine::graphics::Mesh>(*meshes::Plane(width, height));
    for (auto& v : copy->vertices) v.uv = {1 - v.uv.x, 1 - v.uv.y};
    mesh = copy;
  }
  return mesh;
}

// A flat surface of width × height whose front faces `normal` (±X or ±Z),
// its picture upright.
MeshRenderer& Surface(GameObject& parent, const std::string& name, Vec3 center, Vec3 normal, float width,
                      float height, Material material) {
  GameObject& o = parent.CreateChild(name);
  o.SetLocalPosition(center);
  // The plane faces +Y with its depth along Z: turn +Y to the normal and
  // the plane's far edge (+Z) to the top.
  o.SetLocalRotation(Quat::LookRotation(Vec3::Up() * -1.0f, normal));
  return o.AddComponent<MeshRenderer>(FacingPlane(width, height), material);
}

// Working state for one build. The references must outlive it, and body must be set before Cab
// runs because Paint writes through it. Several methods read lay.cabWidth, so the width has to be
// final before the first part is placed.
struct Builder {
  GameObject& root;
  const data::Truck& truck;
  const data::GameResource& resource;
  TruckModelLayout lay;
  TruckModified::Modified parts;
  BodyMaterial* body = nullptr;
  int id = 0;

  Color Trim() const { return truck.truck.trim; }

  // Records the panel so that a later colour change reaches it; white matches the body material's
  // own starting colour.
  MeshRenderer& Paint(GameObject& parent, const std::string& name, Vec3 center, Vec3 size) {
    MeshRenderer& r = Box(parent, name, center, size, Color::White());
    body->renderers.push_back(&r);
    return r;
  }

  void Chassis(GameObject& b) {
    float len = lay.cabFrontZ - lay.rearZ;
    float mid = (lay.cabFrontZ + lay.rearZ) * 0.5f;
    Box(b, "Frame Left", {-0.45f, 0.95f, mid}, {0.18f, 0.3f, len}, Trim());
    Box(b, "Frame Right", {0.45f, 0.95f, mid}, {0.18f, 0.3f, len}, Trim());
    Box(b, "Deck", {0, 1.12f, (lay.cabRearZ + lay.rearZ) * 0.5f}, {1.2f, 0.05f, lay.cabRearZ - lay.rearZ},
        Color::Rgb(60, 60, 64));
    // The bumper is 0.34 deep and centred 0.17 behind frontZ, so it exactly fills the gap that
    // TruckLayout leaves between cabFrontZ and frontZ.
    Box(b, "Bumper", {0, 0.72f, lay.frontZ - 0.17f}, {lay.cabWidth + 0.05f, 0.42f, 0.34f}, Trim());
    Box(b, "Rear Bar", {0, 0.7f, lay.rearZ + 0.05f}, {2.3f, 0.16f, 0.1f}, Trim());
    Box(b, "Tail Lamp Left", {-1.0f, 0.7f, lay.rearZ - 0.01f}, {0.22f, 0.1f, 0.04f}, kRed, true);
    Box(b, "Tail Lamp Right", {1.0f, 0.7f, lay.rearZ - 0.01f}, {0.22f, 0.1f, 0.04f}, kRed, true);
    Box(b, "Indicator Rear Left", {-1.0f, 0.84f, lay.rearZ - 0.01f}, {0.22f, 0.1f, 0.04f}, kAmber);
    Box(b, "Indicator Rear Right", {1.0f, 0.84f, lay.rearZ - 0.01f}, {0.22f, 0.1f, 0.04f}, kAmber);
    // The fifth wheel.
    Tube(b, "Fifth Wheel", lay.trailerAttachPoint - Vec3{0, 0.05f, 0}, Quat::Identity(), 0.5f, 0.1f,
         Color::Rgb(40, 40, 40));
    // Fuel tank on the left, a battery box and step on the right.
    float tankZ = (lay.frontAxleZ + lay.cabRearZ) * 0.5f - 0.35f;
    float tankLen = 0.9f + 0.1f * float(id % 4);
    Tube(b, "Fuel Tank", {-0.95f, 0.78f, tankZ}, kAlongZ, 0.3f, tankLen, kChrome);
    Box(b, "Battery Box", {0.95f, 0.78f, tankZ}, {0.45f, 0.5f, 0.8f}, Trim());
  }

  void Cab(GameObject& b) {
    const float w = lay.cabWidth, cabLen = lay.cabFrontZ - lay.cabRearZ;
    const float h = lay.cabTopY - lay.cabBottomY;
    const float midZ = (lay.cabFrontZ + lay.cabRearZ) * 0.5f;
    Paint(b, "Cab", {0, lay.cabBottomY + h * 0.5f, midZ}, {w, h, cabLen});
    // Windscreen, and the side windows on the doors: one-sided panes facing
    // out, so a camera inside the cab (the driver's view) looks through them.
    const float screenTop = std::min(lay.cabTopY - 0.18f, 2.85f);
    const float screenH = 0.78f + 0.04f * float(id % 3);
    // The glass hangs from screenTop, which is 2.77 under the 2.95 day roof and capped at 2.85
    // under the 3.1 and 3.7 roofs, so a taller cab gets more panel above the glass.
    const float screenY = screenTop - screenH * 0.5f;
    Surface(b, "Windscreen", {0, screenY, lay.cabFrontZ + 0.01f}, Vec3::Forward(), w - 0.28f, screenH,
            Material{kGlass});
    const float doorZ = lay.cabFrontZ - 0.55f;
    Surface(b, "Window Left", {-w * 0.5f - 0.01f, screenY, doorZ}, {-1, 0, 0}, 0.8f, screenH * 0.9f, Material{kGlass});
    Surface(b, "Window Right", {w * 0.5f + 0.01f, screenY, doorZ}, {1, 0, 0}, 0.8f, screenH * 0.9f, Material{kGlass});
    // Grille: a trim panel with chrome slats, their number by model.
    const float grilleTop = screenY - screenH * 0.5f - 0.12f;
    const float grilleBottom = 1.0f;
    const float grilleW = 1.1f + 0.08f * float(id % 5);
    Box(b, "Grille", {0, (grilleTop + grilleBottom) * 0.5f, lay.cabFrontZ + 0.02f},
        {grilleW, grilleTop - grilleBottom, 0.04f}, Trim());
    const int slats = 3 + id % 4;
    for (int i = 0; i < slats; ++i) {
      // Puts each slat in the middle of an equal band, so none lies on the panel's edge: with the
      // grille top at 1.87, three slats sit at 1.145, 1.435 and 1.725.
      float y = grilleBottom + (grilleTop - grilleBottom) * (float(i) + 0.5f) / float(slats);
      Box(b, "Grille Slat " + std::to_string(i), {0, y, lay.cabFrontZ + 0.05f}, {grilleW - 0.12f, 0.05f, 0.02f},
          kChrome);
    }
    // Headlamps: round on even models, square on odd ones.
    for (int side = -1; side <= 1; side += 2) {
      const std::string n = side < 0 ? "Headlamp Left" : "Headlamp Right";
      Vec3 at{float(side) * (w * 0.5f - 0.3f), 1.22f, lay.frontZ + 0.01f};
      if (id % 2 == 0)
        Tube(b, n, at, kAlongZ, 0.13f, 0.04f, kLamp, true);
      else
        Box(b, n, at, {0.34f, 0.16f, 0.04f}, kLamp, true);
    }
    // Indicators at the bumper's corners, wrapping round to the sides.
    for (int side = -1; side <= 1; side += 2)
      Box(b, side < 0 ? "Indicator Front Left" : "Indicator Front Right",
          {float(side) * (w * 0.5f - 0.08f), 0.98f, lay.frontZ - 0.1f}, {0.16f, 0.1f, 0.2f}, kAmber);
    // Mirrors on arms by the doors.
    for (int side = -1; side <= 1; side += 2) {
      const std::string n = side < 0 ? "Mirror Left" : "Mirror Right";
      Box(b, n + " Arm", {float(side) * (w * 0.5f + 0.12f), screenY + 0.1f, lay.cabFrontZ - 0.15f},
          {0.24f, 0.04f, 0.04f}, Trim());
      Box(b, n, {float(side) * (w * 0.5f + 0.24f), screenY, lay.cabFrontZ - 0.15f}, {0.06f, 0.42f, 0.2f},
          Trim());
    }
    // A sun visor over the windscreen on every third model.
    if (id % 3 == 0)
      Paint(b, "Visor", {0, screenTop + 0.06f, lay.cabFrontZ + 0.15f}, {w - 0.1f, 0.06f, 0.35f});
    // Roof fairing on the odd day and sleeper cabs.
    if (truck.truck.cab != data::CabStyle::HighRoof && id % 2 == 1)
      Paint(b, "Roof Fairing", {0, lay.cabTopY + 0.25f, midZ - 0.2f}, {w - 0.2f, 0.5f, cabLen - 0.6f});
    // Side skirts between the axles on the larger models.
    if (id >= 6) {
      // The 0.15 is clearance from the tyres. The skirt's length is to - from, so the wheelbase
      // must leave room for it: a three-axle truck of length 7 gets a skirt from 1.345 to 3.68.
      float from = lay.rearAxleZ.front() + lay.wheelRadius + 0.15f;
      float to = lay.frontAxleZ - lay.wheelRadius - 0.15f;
      for (int side = -1; side <= 1; side += 2)
        Paint(b, side < 0 ? "Skirt Left" : "Skirt Right", {float(side) * 1.12f, 0.7f, (from + to) * 0.5f},
              {0.05f, 0.55f, to - from});
    }
    // Exhaust stacks behind the cab: two on the odd models.
    const int stacks = 1 + id % 2;
    for (int i = 0; i < stacks; ++i) {
      // A single stack stands on the right; a pair takes both sides. Each is 0.4 longer than the
      // cab is high and its centre is raised by 0.3, so it starts 0.1 above cabBottomY and ends
      // 0.5 above the roof.
      float x = stacks == 1 ? 0.95f : (i == 0 ? -0.95f : 0.95f);
      Tube(b, "Exhaust " + std::to_string(i), {x, (lay.cabBottomY + lay.cabTopY) * 0.5f + 0.3f, lay.cabRearZ - 0.12f},
           Quat::Identity(), 0.08f, lay.cabTopY - lay.cabBottomY + 0.4f, kChrome);
    }
    // The paint picture on both cab sides.
    const float picH = std::min(1.0f, h - 1.1f);
    // Starting 0.1 ahead of the cab's rear, this length ends the picture 1.05 behind the cab
    // front. The side window reaches back to 0.95, so 0.1 of panel stays between them.
    const float picLen = cabLen - 1.15f;
    const float picZ = lay.cabRearZ + 0.1f + picLen * 0.5f;
    const float picY = lay.cabBottomY + 0.2f + picH * 0.5f;
    for (int side = -1; side <= 1; side += 2) {
      MeshRenderer& r = Surface(b, side < 0 ? "Picture Left" : "Picture Right",
                                {float(side) * (w * 0.5f + 0.01f), picY, picZ}, {float(side), 0, 0}, picLen, picH,
                                Material{});
      parts.picture.push_back(&r);
    }
    // Fenders over the wheels.
    for (int side = -1; side <= 1; side += 2) {
      float x = float(side) * lay.track * 0.5f;
      Box(b, side < 0 ? "Fender Front Left" : "Fender Front Right",
          {x, lay.wheelRadius * 2 + 0.06f, lay.frontAxleZ}, {lay.wheelWidth + 0.12f, 0.08f, 1.3f}, Trim());
      // One mudguard covers the whole rear group, reaching 0.65 past its outer axles: 2.65 long
      // for axles at 0.675 and -0.675, 1.3 for a single axle.
      float rf = lay.rearAxleZ.front() + 0.65f, rb = lay.rearAxleZ.back() - 0.65f;
      Box(b, side < 0 ? "Mudguard Rear Left" : "Mudguard Rear Right",
          {x, lay.wheelRadius * 2 + 0.06f, (rf + rb) * 0.5f}, {lay.wheelWidth + 0.12f, 0.08f, rf - rb}, Trim());
    }
  }

  // Rim and hub are children of the turned wheel, so they need no rotation of their own. They are
  // 0.02 and 0.05 wider than the tyre so that they show at both faces. Only the rim is recorded,
  // so choosing a wheel look leaves tyre and hub as they are.
  void Wheel(const std::string& name, float x, float z, bool front) {
    GameObject& wheel = root.CreateChild(name);
    wheel.SetLocalPosition({x, lay.wheelRadius, z});
    wheel.SetLocalRotation(kAlongX);
    wheel.AddComponent<MeshRenderer>(meshes::Cylinder(lay.wheelRadius, lay.wheelWidth, 20), Material{kTyre});
    MeshRenderer& rim = Tube(wheel, "Rim", {}, Quat::Identity(), lay.wheelRadius * 0.62f, lay.wheelWidth + 0.02f,
                             Color::White());
    Tube(wheel, "Hub", {}, Quat::Identity(), lay.wheelRadius * 0.2f, lay.wheelWidth + 0.05f, Color::Rgb(70, 70, 74));
    (front ? parts.wheelFront : parts.wheelBack).push_back(&rim);
  }

  void Wheels() {
    Wheel("Wheel Front Left", -lay.track * 0.5f, lay.frontAxleZ, true);
    Wheel("Wheel Front Right", lay.track * 0.5f, lay.frontAxleZ, true);
    for (size_t i = 0; i < lay.rearAxleZ.size(); ++i) {
      Wheel("Wheel Rear Left " + std::to_string(i), -lay.track * 0.5f, lay.rearAxleZ[i], false);
      Wheel("Wheel Rear Right " + std::to_string(i), lay.track * 0.5f, lay.rearAxleZ[i], false);
    }
  }

  // Guard k: bars in front of the bumper, a different design for each k.
  void Guard(GameObject& guards, int k) {
    GameObject& g = guards.CreateChild("Guard " + std::to_string(k));
    const Color c = k % 3 == 2 ? Color::Rgb(30, 30, 32) : (k % 3 == 1 ? Color::Rgb(214, 180, 70) : kChrome);
    const float z = lay.frontZ + 0.16f, w = lay.cabWidth - 0.1f;
    const int rails = 1 + k % 3;
    const float top = 0.9f + 0.25f * float(rails) + (k >= 3 ? 0.2f : 0.0f);
    for (int i = 0; i < rails; ++i) {
      // Spreads the rails evenly up to top, with each rail 0.2 shorter than the one below. Guard 2
      // has three rails and a top of 1.65, which puts them at 0.95, 1.30 and 1.65.
      float y = 0.6f + (top - 0.6f) * float(i + 1) / float(rails);
      Tube(g, "Rail " + std::to_string(i), {0, y, z}, kAlongX, 0.045f, w - 0.2f * float(i), c);
    }
    // Even guards get four posts and odd ones two, with two more from guard 4 on. The count never
    // drops below two, which keeps the divisor posts - 1 above zero.
    const int posts = 2 + 2 * ((k + 1) % 2) + (k >= 4 ? 2 : 0);
    for (int i = 0; i < posts; ++i) {
      float x = -w * 0.45f + w * 0.9f * float(i) / float(posts - 1);
      Tube(g, "Post " + std::to_string(i), {x, (0.5f + top) * 0.5f, z}, Quat::Identity(), 0.05f, top - 0.5f, c);
    }
    if (k >= 3) {
      const int lamps = 2 + k % 3;
      for (int i = 0; i < lamps; ++i) {
        float x = -0.6f + 1.2f * float(i) / float(lamps - 1);
        Tube(g, "Lamp " + std::to_string(i), {x, top + 0.02f, z + 0.05f}, kAlongZ, 0.09f, 0.08f, kLamp, true);
      }
    }
    // Starts hidden; the appearance component turns on the fitted one. The push order makes k the
    // position by which SetGuardIndex finds this guard.
    g.SetActive(false);
    parts.guards.push_back(&g);
  }

  // Roof horn k: air horns on the roof, with a lamp bar on the later ones.
  void HornRof(GameObject& horns, int k) {
    GameObject& h = horns.CreateChild("HornRof " + std::to_string(k));
    const Color c = k % 2 == 0 ? kChrome : Color::Rgb(214, 180, 70);
    // Repeats the test Cab uses for the roof fairing, whose box is 0.5 high, so the horns stand on
    // top of it. Change the test or the height in both places. An odd-numbered sleeper gives 3.1 +
    // 0.5 = 3.6.
    const float top = lay.cabTopY + (truck.truck.cab != data::CabStyle::HighRoof && id % 2 == 1 ? 0.5f : 0.0f);
    const int count = 1 + k % 3;
    const float z = lay.cabFrontZ - 0.5f;
    for (int i = 0; i < count; ++i) {
      float len = 0.5f + 0.18f * float(i) + 0.05f * float(k);
      // Spaces the horns 0.22 apart about a point 0.5 to the right for even k and to the left for
      // odd; k = 1 gives -0.61 and -0.39. The z below takes off half the length, which lines up
      // the front ends 0.3 behind the cab front.
      float x = (float(i) - float(count - 1) * 0.5f) * 0.22f + (k % 2 == 0 ? 0.5f : -0.5f);
      Tube(h, "Horn " + std::to_string(i), {x, top + 0.1f, z - len * 0.5f + 0.2f}, kAlongZ, 0.06f + 0.01f * float(i),
           len, c);
    }
    if (k >= 2) {
      const int lamps = 2 + k;
      const float barW = lay.cabWidth - 0.3f;
      Box(h, "Lamp Bar", {0, top + 0.08f, lay.cabFrontZ - 0.12f}, {barW, 0.1f, 0.12f}, Color::Rgb(30, 30, 32));
      for (int i = 0; i < lamps; ++i) {
        float x = -barW * 0.45f + barW * 0.9f * float(i) / float(lamps - 1);
        Box(h, "Lamp " + std::to_string(i), {x, top + 0.08f, lay.cabFrontZ - 0.05f}, {0.14f, 0.1f, 0.03f},
            k % 2 == 0 ? kLamp : kAmber, true);
      }
    }
    h.SetActive(false);
    parts.hornRofs.push_back(&h);
  }

  void Plates(PlateText& plate) {
    // The material points at the plate's own picture. SetText redraws that picture in place, so
    // both plates change without new materials, and the PlateText must live as long as the
    // renderers.
    Material m{Color::White(), &plate.Picture(), true};
    Surface(root, "Plate Front", {0, 0.72f, lay.frontZ + 0.01f}, Vec3::Forward(), 0.62f, 0.15f, m);
    Surface(root, "Plate Rear", {0, 0.9f, lay.rearZ - 0.01f}, Vec3::Forward() * -1.0f, 0.62f, 0.15f, m);
  }
};

}  // namespace

// Places frontZ so that frontZ - rearZ equals the truck's length, then measures the front axle and
// cab back from it. A two-axle day cab of length 6 gives rearZ -1, frontZ 5, frontAxleZ 3.65,
// cabFrontZ 4.66 and cabRearZ 2.76. The cab width keeps its default here.
TruckModelLayout TruckLayout(const data::TruckTemplate& truck) {
  TruckModelLayout lay;
  const bool three = truck.axles >= 3;
  // The pair sits evenly about zero, which keeps the origin under the middle of the group. The
  // front-most axle must come first, as Cab relies on front() and back().
  if (three)
    lay.rearAxleZ = {0.675f, -0.675f};
  else
    lay.rearAxleZ = {0.0f};
  const float frontOverhang = 1.35f;
  const float rearOverhang = three ? 1.3f : 1.0f;
  lay.rearZ = -rearOverhang;
  lay.frontZ = truck.length - rearOverhang;
  lay.frontAxleZ = lay.frontZ - frontOverhang;
  lay.cabFrontZ = lay.frontZ - 0.34f;
  float cabLen = 1.9f;
  switch (truck.cab) {
    case data::CabStyle::Day: cabLen = 1.9f; lay.cabTopY = 2.95f; break;
    case data::CabStyle::Sleeper: cabLen = 2.5f; lay.cabTopY = 3.1f; break;
    case data::CabStyle::HighRoof: cabLen = 2.5f; lay.cabTopY = 3.7f; break;
  }
  lay.cabRearZ = lay.cabFrontZ - cabLen;
  lay.trailerAttachPoint = {0, 1.2f, three ? 0.25f : 0.3f};
  return lay;
}

TruckModified& BuildTruckModel(engine::GameObject& root, int truckId) {
  return BuildTruckModel(root, truckId, data::SharedGameResource());
}

TruckModified& BuildTruckModel(engine::GameObject& root, int truckId, const data::GameResource& resource) {
  // Looked up before anything is added, so a bad id throws with root unchanged; a negative id
  // turns into a huge size_t and is refused too.
  const data::Truck& truck = resource.trucks.at(size_t(truckId));
  Builder b{root, truck, resource, TruckLayout(truck.truck), {}, nullptr, truckId};
  b.body = &root.AddComponent<BodyMaterial>();
  // Replaces the layout's default width with 2.40 to 2.46, and has to come before the parts are
  // placed from it.
  b.lay.cabWidth = 2.4f + 0.02f * float(truckId % 4);

  GameObject& body = root.CreateChild("Body");
  b.Chassis(body);
  b.Cab(body);
  b.Wheels();
  GameObject& guards = root.CreateChild("Guards");
  // At least one guard is built even when the catalogue count is 0, because Modified hides the
  // guard at position 0 when none is shown. The same holds for the horns below.
  for (int k = 0; k < std::max(1, truck.truck.guards); ++k) b.Guard(guards, k);
  GameObject& horns = root.CreateChild("HornRofs");
  for (int k = 0; k < std::max(1, truck.truck.hornRofs); ++k) b.HornRof(horns, k);
  GameObject& plateObject = root.CreateChild("Plate");
  PlateText& plate = plateObject.AddComponent<PlateText>();
  b.Plates(plate);
  root.CreateChild("Trailer Attach Point").SetLocalPosition(b.lay.trailerAttachPoint);

  b.parts.bodyMaterial = b.body;
  b.parts.plateText = &plate;
  // Only the address is kept, so the resource must outlive the model.
  b.parts.gameResource = &resource;
  return root.AddComponent<TruckModified>(truckId, std::move(b.parts));
}

std::vector<TruckStand> BuildTruckStands(engine::GameObject& room, const data::GameResource& resource) {
  std::vector<TruckStand> stands;
  for (size_t i = 0; i < resource.trucks.size(); ++i) {
    engine::GameObject& pivot = room.CreateChild("Truck " + std::to_string(i));
    pivot.SetLocalPosition({0, 0.2f, 0});
    engine::GameObject& model = pivot.CreateChild("Model");
    TruckModelLayout lay = TruckLayout(resource.trucks[i].truck);
    // With frontZ 5 and rearZ -1 the shift is -2, so the model reaches from -3 to 3 about the
    // pivot.
    model.SetLocalPosition({0, 0, -(lay.frontZ + lay.rearZ) * 0.5f});
    TruckModified& look = BuildTruckModel(model, int(i), resource);
    pivot.SetActive(false);
    stands.push_back({&pivot, &look});
  }
  return stands;
}

}  // namespace truck
