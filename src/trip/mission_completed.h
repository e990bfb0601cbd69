// A drop-off site: the arrival zone inside its child "MissionCompleted", the
// two parking bays (0 for a Forward delivery, 1 for Backward) and the
// default-trailer slots among its children.
#pragma once

#include <memory>
#include <vector>

#include "data/game_resource.h"
#include "data/mission.h"
#include "data/my_enums.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"

namespace trip {

inline constexpr const char* kArrivalChildName = "MissionCompleted";
inline constexpr const char* kDefaultTrailerSlotName = "DefaultTrailer";

class MissionCompleted : public engine::Component {
 public:
  ~MissionCompleted() override;
  // The drop-off site activated last.
  static MissionCompleted* Instance();

  std::vector<engine::GameObject*> Parks;
  std::vector<data::MyEnums::TrailerType> MissionTypes;
  engine::Vec3 CreateTrailerPos;
  std::shared_ptr<const data::Mission> Mission;
  const data::GameResource* gameResource = nullptr;

  // Opens the bay for the chosen delivery (none for Skip) and hides the
  // child "MissionCompleted".
  void SetPark(data::MyEnums::Delivery delivery);
  void CreateDefaultTrailer() {}

  void OnCreated() override;
  void OnStarted() override;
  void OnDestroyed() override;
};

}  // namespace trip
