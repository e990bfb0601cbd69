// A driver for hire at the agency.
#pragma once

#include <cstdint>
#include <string>

#include "data/sprite.h"

namespace data {

struct Driver {
  Driver() = default;
  Driver(const Driver& other) = default;  // all seven fields
  Driver& operator=(const Driver& other) = default;

  int32_t Id = 0;           // equals the driver's position in the catalogue
  std::string Name;
  std::string Age;          // shown as written
  data::Sprite Sprite;            // portrait
  int32_t Money = 0;        // hiring price
  int32_t Commmission = 0;  // kept by the driver from each job's pay
  int32_t Fast = 0;         // percent by which the driver shortens a job's time
};

}  // namespace data
