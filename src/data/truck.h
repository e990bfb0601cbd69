// A truck model for sale in the garage.
#pragma once

#include <cstdint>
#include <string>

#include "data/sprite.h"
#include "data/truck_template.h"

namespace data {

struct Truck {
  int32_t id = 0;            // equals the truck's position in the catalogue
  TruckTemplate truck;       // how the model is built
  std::string truckName;
  Sprite truckSprite;        // showroom picture
  int32_t truckPower = 0;    // hp
  int32_t truckTroq = 0;     // Nm
  int32_t fuelTank = 0;      // litres
  int32_t Money = 0;         // price; a sale refunds half
};

}  // namespace data
