// The main content catalogue: jobs, drivers, trucks, trailer models, each
// city's trailer slots, pictures, paints, wheels and colours. Read-only once
// built; see shared_content.h for the process-wide instance.
#pragma once

#include <vector>

#include "data/driver.h"
#include "data/material.h"
#include "data/mission.h"
#include "data/my_enums.h"
#include "data/sprite.h"
#include "data/take_put_trailer.h"
#include "data/trailer_template.h"
#include "data/truck.h"
#include "data/wheel_material.h"
#include "engine/core/math.h"

namespace data {

class GameResource {
 public:
  std::vector<Mission> Missions;
  std::vector<Driver> Drivers;
  std::vector<Truck> trucks;
  std::vector<TrailerTemplate> NullTrailers;
  std::vector<TrailerTemplate> ContainerTrailers;
  std::vector<TrailerTemplate> OilTrailers;
  std::vector<TrailerTemplate> TillTrailers;
  std::vector<TrailerTemplate> FreezinTrailers;
  std::vector<TrailerTemplate> VehicleTrailers;
  std::vector<TakePutTrailer> TakeTrailers;  // by city index
  std::vector<TakePutTrailer> PutTrailers;   // by city index
  std::vector<Sprite> UserSprites;
  std::vector<Sprite> CompanySprites;
  std::vector<Material> ContainerMaterials;
  std::vector<Material> OilContainerMaterials;
  std::vector<Material> OilTankMaterials;
  std::vector<Material> OilTankerMaterials;
  std::vector<Material> FreezinaMaterials;
  std::vector<Sprite> truckSprites;  // paint pictures laid on truck bodies
  std::vector<WheelMaterial> wheelMaterials;
  std::vector<engine::Color> Colors;

  // The trailer models of one trailer kind.
  const std::vector<TrailerTemplate>& TrailersOf(MyEnums::TrailerType type) const;
  // The paint list a trailer model names; throws std::out_of_range for None.
  const std::vector<Material>& MaterialsOf(TrailerPaint paint) const;
};

}  // namespace data
