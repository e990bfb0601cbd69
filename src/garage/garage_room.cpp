/*
 * Builds the garage's 3D room as one object tree, so that moving or hiding the root affects all of
 * it. Positions are local to the root, with the floor's top at height 0. The result carries the
 * root, the camera rig, and matching lists of stands and models for the garage screen to drive.
 */
#include "garage/garage_room.h"

#include <string>

#include "engine/graphics/camera.h"
#include "engine/graphics/light.h"
#include "engine/graphics/mesh.h"
#include "engine/graphics/mesh_renderer.h"
#include "truck/truck_model.h"

namespace garage {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Quat;
using engine::Vec3;
using engine::graphics::Material;
using engine::graphics::MeshRenderer;
namespace meshes = engine::graphics::meshes;

void Box(GameObject& parent, const std::string& name, Vec3 at, Vec3 size, Color color) {
  GameObject& o = parent.CreateChild(name);
  o.SetLocalPosition(at);
  o.AddComponent<MeshRenderer>(meshes::Box(size), Material{color});
}

}  // namespace

GarageRoom BuildGarageRoom(engine::Scene& scene, const data::GameResource& resource) {
  GarageRoom out;
  GameObject& room = scene.CreateObject("GarageRoom");
  room.SetLocalPosition(kGarageRoomPosition);
  out.room = &room;

  // Box positions are centres: a floor 0.1 thick at -0.05 has its top at 0, and walls 8 high at 4
  // stand on it.
  Box(room, "Floor", {0, -0.05f, 0}, {40, 0.1f, 40}, Color::Rgb(70, 74, 82));
  Box(room, "Back Wall", {0, 4, -12}, {40, 8, 0.4f}, Color::Rgb(120, 128, 140));
  Box(room, "Side Wall", {12, 4, 0}, {0.4f, 8, 40}, Color::Rgb(104, 110, 122));
  // The five lamps hang at x = -8, -4, 0, 4 and 8.
  for (int i = 0; i < 5; ++i)
    Box(room, "Ceiling Lamp " + std::to_string(i), {-8.0f + 4.0f * float(i), 7.6f, -2}, {2.4f, 0.1f, 0.5f},
        Color::Rgb(250, 248, 230));
  GameObject& stand = room.CreateChild("Stand");
  stand.AddComponent<MeshRenderer>(meshes::Cylinder(5.2f, 0.2f, 48), Material{Color::Rgb(48, 50, 56)});
  stand.SetLocalPosition({0, 0.1f, 0});

  // Both lists are filled in the same pass, so an index means the same truck in each.
  for (const truck::TruckStand& s : truck::BuildTruckStands(room, resource)) {
    out.models.push_back(s.model);
    out.stands.push_back(s.pivot);
  }

  GameObject& sun = room.CreateChild("Light");
  sun.SetLocalRotation(Quat::Euler(50, 150, 0));
  sun.AddComponent<engine::graphics::DirectionalLight>().intensity = 1.0f;

  GameObject& eye = room.CreateChild("GarageCamera");
  auto& cam = eye.AddComponent<engine::graphics::Camera>();
  cam.depth = 10;
  cam.fieldOfViewDeg = 50;
  cam.background = Color::Rgb(60, 66, 78);
  GarageCamera& rig = eye.AddComponent<GarageCamera>();
  // View names are used only by the triggers below, so each trigger's target must be added here.
  rig.AddView(GarageCamera::kMain, {{-8.5f, 3.4f, 8.5f}, {1.6f, 1.5f, 0.4f}});
  rig.AddView("Guard", {{-2.8f, 1.9f, 8.2f}, {0, 1.1f, 3.6f}});
  rig.AddView("HornRof", {{-3.2f, 6.0f, 7.0f}, {0, 3.4f, 2.2f}});
  rig.AddView("Wheel", {{-5.2f, 1.1f, 5.6f}, {-1.0f, 0.6f, 2.2f}});
  rig.AddView("Paint", {{-8.6f, 2.2f, 1.0f}, {0, 1.3f, 1.0f}});
  rig.AddView("Plate", {{-0.5f, 1.0f, 6.4f}, {0, 0.85f, 3.6f}});
  // These trigger names must match the strings GarageManager passes when a category opens. Colour
  // has none of its own and uses "Finish", the way back to the main view.
  rig.AddTrigger("MainToGuard", "Guard");
  rig.AddTrigger("MainToHornRof", "HornRof");
  rig.AddTrigger("MainToWheel", "Wheel");
  rig.AddTrigger("MainToPaint", "Paint");
  rig.AddTrigger("MainToPlate", "Plate");
  rig.AddTrigger("Finish", GarageCamera::kMain);
  out.camera = &rig;

  room.SetActive(false);
  return out;
}

}  // namespace garage
