// Enumerations shared across the game.
#pragma once

#include <cstdint>

namespace data {

struct MyEnums {
  enum class TrailerType : int32_t { Null = 0, Container = 1, Oil = 2, Till = 3, Freezing = 4, HeavyVehicle = 5 };
  // Declared for the parking direction; no logic refers to it.
  enum class Park : int32_t { ForntPark = 0, BackPark = 1 };
  enum class CityName : int32_t {
    Brermen = 0,
    Berlin = 1,
    Leipzig = 2,
    Prague = 3,
    Frankfurt = 4,
    Munich = 5,
    Vienna = 6,
    Venice = 7,
    Milan = 8,
  };
  enum class MissionType : int32_t { Till = 0, Vehicle = 1 };
  enum class Delivery : int32_t { Backward = 0, Forward = 1, Skip = 2 };
  enum class ModifiedState : int32_t { None = 0, Guard = 1, HornRof = 2, Wheel = 3, Color = 4, Picture = 5, Plate = 6 };
  enum class BuyState : int32_t { Buy = 0, Sell = 1, Select = 2 };
  enum class EditPanel : int32_t { Company = 0, User = 1 };
};

}  // namespace data
