// One wheel look of the garage.
#pragma once

#include <string>

#include "data/material.h"

namespace data {

struct WheelMaterial {
  Material fornt;  // front wheels
  Material back;   // rear wheels
};

}  // namespace data
