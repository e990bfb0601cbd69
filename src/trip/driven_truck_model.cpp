#include "trip/driven_truck_model.h"

#include <algorithm>
#include <string>

#include "engine/core/game_object.h"
#include "truck/truck_model.h"
#include "trip/truck_lamps.h"
#include "vehicle/model_wheels.h"
#include "vehicle/vehicle_controller.h"

namespace trip {

namespace {

using engine::Vec3;

// The model's origin lies under the middle of its rear axles; the physics
// truck's rear axles are its driven ones.
Vec3 ModelOrigin(const vehicle::TruckSpec& spec) {
  float sum = 0;
  int driven = 0;
  for (const vehicle::Axle& a : spec.axles)
    if (a.driven) sum += a.z, ++driven;
  return {0, 0, driven ? sum / float(driven) : 0.0f};
}

vehicle::BoxLook Between(Vec3 low, Vec3 high, engine::Color color) {
  return {(low + high) * 0.5f, (high - low) * 0.5f, color};
}

}  // namespace

vehicle::TruckSpec DrivenTruckSpec(const data::Truck& truck, const data::GameResource& resource) {
  vehicle::TruckSpec spec = vehicle::TruckSpec::FromCatalogue(truck.truckPower, truck.truckTroq, truck.fuelTank);
  const truck::TruckModelLayout lay = truck::TruckLayout(resource.trucks.at(size_t(truck.id)).truck);
  const float z = ModelOrigin(spec).z;
  const float halfWidth = lay.cabWidth * 0.5f;
  // The frame under the deck, then the cab with the nose and bumper before
  // it: the tallest box is the cab, where the camera anchors go.
  spec.look.boxes = {
      Between({-0.6f, 0.7f, lay.rearZ + z}, {0.6f, 1.2f, lay.cabRearZ + z}, engine::Color::Rgb(40, 40, 45)),
      Between({-halfWidth, 0.55f, lay.cabRearZ + z}, {halfWidth, lay.cabTopY, lay.frontZ + z}, truck.truck.trim),
  };
  // The trailer couples on the model's fifth wheel.
  spec.trailerAttachPoint = lay.trailerAttachPoint + Vec3{0, 0, z};
  // The driver sits on the left behind the windscreen, at its middle height.
  const float screenTop = std::min(lay.cabTopY - 0.18f, 2.85f);
  spec.driverEye = {-0.55f, screenTop - 0.4f, lay.cabFrontZ - 0.7f + z};
  return spec;
}

truck::TruckModified& AddDrivenTruckModel(vehicle::VehicleController& truck, const data::Truck& catalogueTruck,
                                           const data::GameResource& resource) {
  engine::GameObject& root = truck.Object();
  engine::GameObject& model = root.CreateChild(kTruckModel);
  model.SetLocalPosition(ModelOrigin(truck.Spec()));
  truck::TruckModified& look = truck::BuildTruckModel(model, catalogueTruck.id, resource);

  // The controller numbers its wheels by axle, left then right.
  const std::vector<vehicle::Axle>& axles = truck.Spec().axles;
  std::vector<int> rearAxles;
  int frontAxle = 0;
  for (int i = 0; i < int(axles.size()); ++i) {
    if (axles[size_t(i)].steers) frontAxle = i;
    if (!axles[size_t(i)].steers) rearAxles.push_back(i);
  }
  std::vector<vehicle::ModelWheels::Link> links;
  auto link = [&](const std::string& name, int axle, int side) {
    if (engine::GameObject* wheel = model.Find(name)) links.push_back({wheel, axle * 2 + side});
  };
  link("Wheel Front Left", frontAxle, 0);
  link("Wheel Front Right", frontAxle, 1);
  const size_t modelRear = truck::TruckLayout(resource.trucks.at(size_t(catalogueTruck.id)).truck).rearAxleZ.size();
  for (size_t k = 0; k < modelRear && !rearAxles.empty(); ++k) {
    // One model axle over two physics ones takes the first; more take theirs in order.
    int axle = rearAxles[std::min(k, rearAxles.size() - 1)];
    link("Wheel Rear Left " + std::to_string(k), axle, 0);
    link("Wheel Rear Right " + std::to_string(k), axle, 1);
  }
  root.AddComponent<vehicle::ModelWheels>(std::move(links));
  AddTruckLamps(truck, model, truck::TruckLayout(resource.trucks.at(size_t(catalogueTruck.id)).truck));
  return look;
}

}  // namespace trip
