/*
 * Assembles a small 3D set in the scene: floor, turntable, truck stands, a light and a camera.
 * They all hang from one room object, so the set moves and switches on or off as a whole. The
 * truck stands come from a shared builder, and their pivots are handed back with the room so the
 * caller can show one truck at a time. The set is returned switched off.
 */
#include "home/home_truck_room.h"

#include <string>

#include "engine/graphics/camera.h"
#include "engine/graphics/light.h"
#include "engine/graphics/mesh.h"
#include "engine/graphics/mesh_renderer.h"
#include "truck/truck_model.h"
#include "menu/menu_style.h"

namespace home {

namespace style = menu::style;

namespace {
using engine::Color;
using engine::GameObject;
using engine::Quat;
using engine::Vec3;
using engine::graphics::Material;
using engine::graphics::MeshRenderer;
namespace meshes = engine::graphics::meshes;
}  // namespace

HomeTruckRoom BuildHomeTruckRoom(engine::Scene& scene, const data::GameResource& resource) {
  HomeTruckRoom out;
  GameObject& room = scene.CreateObject("HomeRoom");
  room.SetLocalPosition(kHomeRoomPosition);
  out.room = &room;

  GameObject& floor = room.CreateChild("Floor");
  floor.AddComponent<MeshRenderer>(meshes::Plane(80, 80), Material{Color::Rgb(30, 42, 62)});
  GameObject& turntable = room.CreateChild("Turntable");
  turntable.SetLocalPosition({0, 0.1f, 0});
  turntable.AddComponent<MeshRenderer>(meshes::Cylinder(5.0f, 0.2f, 48), Material{Color::Rgb(52, 66, 92)});

  for (const truck::TruckStand& s : truck::BuildTruckStands(room, resource)) {
    s.model->showStoredWhenShown = true;
    out.models.push_back(s.pivot);
  }

  GameObject& sun = room.CreateChild("Light");
  sun.SetLocalRotation(Quat::Euler(50, 150, 0));
  sun.AddComponent<engine::graphics::DirectionalLight>().intensity = 1.0f;

  GameObject& eye = room.CreateChild("HomeCamera");
  eye.SetLocalPosition({-9.0f, 3.6f, 9.0f});
  // The view direction is target minus eye, here (9, -3.2, -9) before normalising. The eye
  // position is repeated from the line above, so change both together.
  eye.SetLocalRotation(Quat::LookRotation((Vec3{0, 0.4f, 0} - Vec3{-9.0f, 3.6f, 9.0f}).Normalized()));
  auto& cam = eye.AddComponent<engine::graphics::Camera>();
  cam.depth = 5;
  cam.fieldOfViewDeg = 40;
  cam.background = style::kBackground;

  room.SetActive(false);
  return out;
}

}  // namespace home
