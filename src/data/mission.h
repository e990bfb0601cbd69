// One job of the job board.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/my_enums.h"
#include "data/sprite.h"

namespace data {

struct Mission {
  Mission() = default;
  // Copies every field; the copy shares the paint list with its source
  // (nobody changes that list while the game runs).
  Mission(const Mission& other) = default;
  Mission& operator=(const Mission& other) = default;

  data::Sprite Sprite;                 // cargo picture on the job card
  std::string MissionName;       // title on the job card
  std::string StartCityName;
  int32_t StartCityIndex = 0;    // index into TakeTrailers and the driving scene's cities
  std::string FinishCityName;
  int32_t FinishCityIndex = 0;   // index into PutTrailers and the driving scene's cities
  int32_t RoadsAndCars = 0;      // route variant the driving scene opens
  int32_t Time = 0;              // minutes allowed for the trip
  int32_t Money = 0;             // pay
  MyEnums::MissionType MissionType = MyEnums::MissionType::Till;
  MyEnums::TrailerType TrailerType = MyEnums::TrailerType::Null;
  // Positions in the paint list of the trailer's kind.
  std::shared_ptr<const std::vector<int32_t>> MaterialIndexs = std::make_shared<const std::vector<int32_t>>();
  int32_t Level = 1;             // lowest player level allowed to take it
  int32_t Xp = 0;                // experience paid
};

}  // namespace data
