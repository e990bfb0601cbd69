// The trailer slots of one city: which pick-up (or drop-off) sites suit each
// kind of job. The trip draws one of the listed sites at random.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/my_enums.h"

namespace data {

struct TakePutTrailer {
  std::string CityName;
  std::vector<int32_t> TillMissiionIndexs;
  std::vector<int32_t> VehicleMissiionIndexs;

  const std::vector<int32_t>& IndexsFor(MyEnums::MissionType type) const {
    return type == MyEnums::MissionType::Vehicle ? VehicleMissiionIndexs : TillMissiionIndexs;
  }
};

}  // namespace data
