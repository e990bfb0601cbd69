// The truck driven on a trip: the garage's model of the catalogue truck on
// the physics truck, showing the stored look, its wheels on the physics
// wheels.
#include "../vehicle/vehicle_fixture.h"

#include <cmath>

#include "data/data_pool.h"
#include "data/shared_content.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/store/memory_pref_store.h"
#include "truck/body_material.h"
#include "vehicle/player_camera.h"
#include "truck/truck_modified.h"
#include "trip/truck_spawn.h"

namespace trip {
namespace {

using engine::GameObject;
using engine::Vec3;

class DrivenTruckTest : public vehicle::test::VehicleTest {
 protected:
  DrivenTruckTest() {
    data::DataPool::Reset();
    data::DataPool::UseStore(std::make_shared<engine::store::MemoryPrefStore>());
  }
  ~DrivenTruckTest() override { data::DataPool::Reset(); }

  // Spawns catalogue truck `id` on the flat ground, heading east.
  GameObject& Spawn(int id) {
    truck = &SpawnPlayerTruck(Scene(), data::SharedGameResource().trucks.at(size_t(id)), {10, 0, 20},
                              engine::Quat::AngleAxis(90, Vec3::Up()));
    return truck->Object();
  }
  GameObject& Part(const std::string& path) {
    GameObject* o = truck->Object().Find(path);
    if (!o) throw std::runtime_error("no " + path + " on the driven truck");
    return *o;
  }
  // Calls `f` with the world position of every vertex of the model's shown parts.
  template <class F>
  void ForEachShownVertex(F f) {
    std::vector<const GameObject*> parts = {&Part("Model")};
    while (!parts.empty()) {
      const GameObject* o = parts.back();
      parts.pop_back();
      if (!o->ActiveInHierarchy()) continue;
      for (const auto& child : o->Children()) parts.push_back(child.get());
      const auto* drawn = o->GetComponent<engine::graphics::MeshRenderer>();
      if (!drawn || !drawn->mesh) continue;
      for (const auto& v : drawn->mesh->vertices) f(o->TransformPoint(v.position));
    }
  }
  // A wheel's axle direction and its height over the ground.
  Vec3 Axle(const std::string& wheel) { return Part("Model/" + wheel).Rotation() * Vec3::Up(); }
};

TEST_F(DrivenTruckTest, TheModelShowsTheStoredLookOfTheSelectedTruckAndIsTheOnlyBody) {
  // Truck 7: three axles; guard 2 and roof horn 1 stored (parts 1 and 0), colour 5, picture 4.
  data::SelectModified& stored = data::DataPool::Instance().TruckData().selectModifieds.at(7);
  stored.SetGuard(2);
  stored.SetHornRof(1);
  stored.SetColor(5);
  stored.SetPicture(4);
  data::DataPool::Instance().TruckData().SetPlate("LH 77");
  Spawn(7);
  Frames(2);

  auto& look = *Part("Model").GetComponent<truck::TruckModified>();
  EXPECT_EQ(look.Id, 7);
  EXPECT_EQ(look.modified.GuardIndex(), 1);
  EXPECT_EQ(look.modified.HornRofIndex(), 0);
  EXPECT_EQ(look.modified.PictureIndex(), 3);
  EXPECT_EQ(look.modified.Plate(), "LH 77");
  for (int k = 0; k < 3; ++k) EXPECT_EQ(Part("Model/Guards/Guard " + std::to_string(k)).ActiveInHierarchy(), k == 1);
  EXPECT_TRUE(Part("Model/HornRofs/HornRof 0").ActiveInHierarchy());
  const engine::Color paint = data::SharedGameResource().Colors.at(5);
  const engine::Color shown = Part("Model").GetComponent<truck::BodyMaterial>()->Color();
  EXPECT_FLOAT_EQ(shown.r, paint.r);
  EXPECT_FLOAT_EQ(shown.g, paint.g);
  EXPECT_FLOAT_EQ(shown.b, paint.b);
  EXPECT_EQ(truck->Object().Find("Body"), nullptr) << "no second, plain body beside the model";
  EXPECT_EQ(vehicle::ActiveVehicle(), truck);
}

TEST_F(DrivenTruckTest, ModelWheelsStandOnTheGroundSteerInFrontAndSpinWhenDriven) {
  for (int id : {0, 11}) {  // two axles and three
    SCOPED_TRACE(id);
    Spawn(id);
    Seconds(2);
    const bool threeAxles = Part("Model").Find("Wheel Rear Left 1") != nullptr;
    EXPECT_EQ(threeAxles, id == 11);
    std::vector<std::string> rear = {"Wheel Rear Left 0", "Wheel Rear Right 0"};
    if (threeAxles) rear.insert(rear.end(), {"Wheel Rear Left 1", "Wheel Rear Right 1"});
    for (const std::string& w : rear) {
      Vec3 at = Part("Model/" + w).Position();
      EXPECT_NEAR(at.y, 0.52f, 0.08f) << w << " rests on the ground";
    }
    // Steering turns the front wheels out of the truck's axle line, not the rear ones.
    Drive(0, 1, 0);
    Seconds(1);
    const Vec3 across = truck->Object().Right();
    for (const char* w : {"Wheel Front Left", "Wheel Front Right"})
      EXPECT_LT(std::abs(engine::Dot(Axle(w), across)), 0.985f) << w << " steers";
    for (const std::string& w : rear) EXPECT_GT(std::abs(engine::Dot(Axle(w), across)), 0.999f) << w << " stays straight";
    // Rolling forward spins them: the wheel's own frame turns about its axle.
    Drive(0.6f, 0, 0);
    Seconds(0.5);
    engine::Quat before = Part("Model/" + rear[0]).Rotation();
    Seconds(0.25);
    engine::Quat after = Part("Model/" + rear[0]).Rotation();
    EXPECT_GT(truck->Speed(), 2.0f);
    EXPECT_LT(std::abs(engine::Dot(before * Vec3::Forward(), after * Vec3::Forward())), 0.999f) << "the wheel turned";
    // Whatever the physics does, the wheels keep to the model's own axles.
    Vec3 local = truck->Object().InverseTransformPoint(Part("Model/Wheel Front Left").Position());
    Vec3 rest = Part("Model").LocalPosition();
    EXPECT_LT(local.x, 0);
    EXPECT_GT(local.z - rest.z, 3.0f) << "the front axle of the model, ahead of its rear axles";
    engine::Destroy(&truck->Object());
    Frames(1);
  }
}

// The view hung over the cab looks ahead over the model: no part of any
// catalogue truck (roof, sun visor, fairing, roof horns) stands ahead of it
// at its height, where it would lie across the picture.
TEST_F(DrivenTruckTest, TheViewOverTheCabLooksOverEveryPartOfTheModel) {
  for (int id = 0; id < int(data::SharedGameResource().trucks.size()); ++id) {
    SCOPED_TRACE(id);
    data::DataPool::Instance().TruckData().selectModifieds.at(size_t(id)).SetHornRof(1);
    Spawn(id);
    Frames(1);
    const GameObject& eye = Part("CeilingCamera");
    const GameObject& cab = truck->Object();
    const float eyeZ = cab.InverseTransformPoint(eye.Position()).z, eyeY = eye.Position().y;
    float highest = -1e9f;
    ForEachShownVertex([&](Vec3 at) {
      if (cab.InverseTransformPoint(at).z > eyeZ) highest = std::max(highest, at.y);
    });
    EXPECT_GT(eyeY - highest, 0.5f) << "the highest part ahead of the view";
    EXPECT_GT(eyeY, 4.5f) << "over a trailer's roof";
    engine::Destroy(&truck->Object());
    Frames(1);
  }
}

// The view low beside the front wheel looks past the model: no part of any
// catalogue truck (cab side, guard, mirror) stands in its picture, even on a
// phone-wide screen (about 51 degrees either side).
TEST_F(DrivenTruckTest, TheViewBesideTheFrontWheelLooksPastTheModel) {
  auto& camera = Scene().CreateObject("Camera").AddComponent<vehicle::PlayerCamera>();
  camera.SetMode(vehicle::CameraMode::WHEEL);
  for (int id = 0; id < int(data::SharedGameResource().trucks.size()); ++id) {
    SCOPED_TRACE(id);
    data::DataPool::Instance().TruckData().selectModifieds.at(size_t(id)).SetGuard(1);
    Spawn(id);
    Frames(2);
    const GameObject& cab = truck->Object();
    const Vec3 eye = cab.InverseTransformPoint(camera.Object().Position());
    int inView = 0;
    ForEachShownVertex([&](Vec3 at) {
      Vec3 d = cab.InverseTransformPoint(at) - eye;
      if (d.z > 0.05f && std::abs(std::atan2(d.x, d.z)) < 51 * engine::kDegToRad &&
          std::abs(std::atan2(d.y, d.z)) < 30 * engine::kDegToRad)
        ++inView;
    });
    EXPECT_EQ(inView, 0) << "corners of the model in the picture";
    engine::Destroy(&truck->Object());
    Frames(1);
  }
}

}  // namespace
}  // namespace trip
