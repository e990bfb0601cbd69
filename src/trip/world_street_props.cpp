// Street lamps along the towns' streets (lit with the truck's headlights),
// and signs beside the motorways
// naming the city each carriageway leads to and how far it is.
#include <memory>
#include <string>
#include <vector>

#include "engine/graphics/graphics_quality.h"
#include "engine/graphics/light_pool.h"
#include "scenery/street_lights.h"
#include "truck/plate_font.h"
#include "world/geometry_2d.h"
#include "trip/world_parts.h"

namespace trip::parts {

using engine::Color;
using engine::Quat;
using engine::Vec3;
using world::HeadingOf;
using world::Motorway;
using world::PointAtArc;
using world::PolylineLength;
using world::RightOf;
using world::RoadKind;
using world::RoadRibbon;
using world::WorldModel;
namespace gfx = engine::graphics;

namespace {

const Color kPost = Color::Rgb(120, 124, 130);
const Color kLampHead = Color::Rgb(235, 232, 215);
const Color kSignGreen = Color::Rgb(20, 110, 60);

// Builds the lamp with its local +Z towards the road, so the arm and head reach out over it from
// `foot`, which must lie on the ground.
void StreetLamp(engine::Scene& scene, engine::GameObject& group, scenery::StreetLights& lights, Vec3 foot,
                Vec3 towardsRoad) {
  const auto& m = WorldMeshes::Get();
  auto& lamp = group.CreateChild("Street Lamp");
  lamp.SetPositionAndRotation(foot, Quat::AngleAxis(HeadingOf(towardsRoad), Vec3::Up()));
  auto& post = Drawn(scene, &lamp, "Post", m.cylinder, kPost);
  post.SetLocalPosition({0, 3.5f, 0});
  post.SetLocalScale({0.16f, 7, 0.16f});
  auto& arm = Drawn(scene, &lamp, "Arm", m.box, kPost);
  // The arm starts at the post's axis and ends 1.4 m out, its top level with the post's at 7 m.
  arm.SetLocalPosition({0, 6.95f, 0.7f});
  arm.SetLocalScale({0.1f, 0.1f, 1.4f});
  auto& head = Drawn(scene, &lamp, "Head", m.box, kLampHead);
  head.SetLocalPosition({0, 6.85f, 1.35f});
  head.SetLocalScale({0.35f, 0.15f, 0.7f});
  // The pool lies on the ground further out than the head, so more of its light falls on the road.
  auto& pool = gfx::AddLightPool(lamp, {0, 0, 2.2f}, 10, Color::Rgb(120, 100, 64));
  // The head and its pool are registered together, so StreetLights has both parts of each lamp.
  lights.Add(*head.GetComponent<gfx::MeshRenderer>(), pool);
}

// Holds the signs' pictures for as long as the scene draws them.
class SignPictures : public engine::Component {
 public:
  // The materials hold plain pointers to these pictures, so an entry must stay as long as its sign
  // is drawn.
  std::vector<std::unique_ptr<engine::Picture>> pictures;
};

// `along` is the driver's direction of travel. The board's picture side faces local -Z, back
// towards the approaching driver.
void Sign(engine::Scene& scene, engine::GameObject& group, SignPictures& store, Vec3 at, Vec3 along,
          const std::string& text) {
  const auto& m = WorldMeshes::Get();
  auto& sign = group.CreateChild("Sign " + text);
  sign.SetPositionAndRotation(at, Quat::AngleAxis(HeadingOf(along), Vec3::Up()));
  for (float x : {-1.6f, 1.6f}) {
    auto& post = Drawn(scene, &sign, "Post", m.cylinder, kPost);
    post.SetLocalPosition({x, 2.2f, 0.05f});
    post.SetLocalScale({0.18f, 4.4f, 0.18f});
  }
  auto& back = Drawn(scene, &sign, "Back", m.box, kSignGreen);
  back.SetLocalPosition({0, 4.2f, 0.05f});
  back.SetLocalScale({4.6f, 1.6f, 0.08f});
  auto picture = std::make_unique<engine::Picture>("sign/" + text, 256, 64);
  truck::DrawPlate(*picture, text, kSignGreen, Color::White());
  auto& face = Drawn(scene, &sign, "Face", m.board, Color::White(), true);
  face.GetComponent<gfx::MeshRenderer>()->material.picture = picture.get();
  // The face sits 2 cm in front of the green panel, so the two do not flicker, and is 10 cm
  // smaller each way, which leaves a green rim.
  face.SetLocalPosition({0, 4.2f, -0.01f});
  face.SetLocalScale({4.5f, 1.5f, 1});
  // Moving the owner does not move the picture itself, so the pointer in the material stays valid.
  store.pictures.push_back(std::move(picture));
}

std::string Upper(std::string s) {
  // toupper is undefined for negative values, hence the cast. It works byte by byte, so in the
  // default C locale letters outside ASCII stay as they are.
  for (char& c : s) c = char(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

}  // namespace

void BuildStreetProps(engine::Scene& scene, const WorldModel& world) {
  auto& lamps = scene.CreateObject("Street Lamps");
  auto& lights = lamps.AddComponent<scenery::StreetLights>();
  // The low graphics level puts up half as many.
  const float spacing = gfx::CurrentGraphicsQuality() == gfx::GraphicsQuality::Low ? 70.0f : 35.0f;
  for (const RoadRibbon& r : world.roads) {
    if (r.kind != RoadKind::Street || r.centre.size() < 2) continue;
    float length = PolylineLength(r.centre);
    int k = 0;
    // Lamps keep 12 m clear of both ends. A 100 m street at 35 m spacing gets them at 12, 47 and
    // 82, on the right, left and right; one of 24 m or less gets none.
    for (float s = 12; s < length - 12; s += spacing, ++k) {
      Vec3 d;
      Vec3 c = PointAtArc(r.centre, s, &d);
      float side = k % 2 == 0 ? 1.0f : -1.0f;
      Vec3 out = RightOf(d) * side;
      // The post stands 1.2 m beyond the road's edge, which puts the middle of the lamp head just
      // inside it.
      Vec3 foot = c + out * (r.width / 2 + 1.2f);
      foot.y = 0;
      StreetLamp(scene, lamps, lights, foot, out * -1.0f);
    }
  }

  auto& signs = scene.CreateObject("Motorway Signs");
  auto& store = signs.AddComponent<SignPictures>();
  for (const Motorway& mw : world.motorways) {
    if (mw.ribbon < 0 || size_t(mw.ribbon) >= world.roads.size()) continue;
    const RoadRibbon& r = world.roads[size_t(mw.ribbon)];
    float length = PolylineLength(r.centre);
    // Signs stand 160 m in from each end, so at this minimum length the two are still 80 m apart.
    if (length < 400) continue;
    // Rounded to the nearest kilometre but never below one: 2600 m reads 3 and 400 m reads 1.
    int km = std::max(1, int(length / 1000 + 0.5f));
    // Leaving each end: the city at the other end, on the right of the way out.
    for (int end = 0; end < 2; ++end) {
      int city = end == 0 ? mw.to : mw.from;
      if (city < 0 || size_t(city) >= world.cities.size()) continue;
      Vec3 d;
      Vec3 c = PointAtArc(r.centre, end == 0 ? 160 : length - 160, &d);
      // The line's direction points towards the `to` end, so it is reversed for traffic leaving
      // that end. This also moves the sign to the other side of the road.
      if (end == 1) d = d * -1.0f;
      // The board reaches 2.3 m either side of this point, which leaves 0.7 m between it and the
      // road.
      Vec3 at = c + RightOf(d) * (r.width / 2 + 3);
      at.y = 0;
      Sign(scene, signs, store, at, d, Upper(world.cities[size_t(city)].name) + " " + std::to_string(km) + " KM");
    }
  }
}

}  // namespace trip::parts
