// A pick-up site: its base park, where the job's trailer waits for the truck,
// and its default-trailer slots.
#pragma once

#include <memory>
#include <vector>

#include "data/game_resource.h"
#include "data/mission.h"
#include "data/my_enums.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "trip/zone_sprite.h"

namespace trip {

class MissionControl : public engine::Component {
 public:
  ~MissionControl() override;
  // The pick-up site activated last.
  static MissionControl* Instance();

  engine::GameObject* BasePark = nullptr;
  std::vector<data::MyEnums::TrailerType> missionType;
  std::vector<engine::GameObject*> DefaultTrailers;
  ZoneSprite* ParkSprite = nullptr;
  std::shared_ptr<const data::Mission> Mission;
  const data::GameResource* gameResource = nullptr;

  // Puts a model of the job's trailer kind on the base park (painted for the
  // cargo) and hands it to the trip controller.
  void SetTrailer(const data::GameResource& resource);
  void BaseParkComplate();
  void MissionStart();
  void CreateDefaultTrailers() {}

  // The trailer SetTrailer placed.
  engine::GameObject* PlacedTrailer() const { return placed_; }
  // The marker arrow over it, until coupling takes it away.
  engine::GameObject* Arrow() const { return arrow_; }
  void HideArrow();

  void OnCreated() override;
  void OnStarted() override;
  void OnDestroyed() override;

 private:
  engine::Routine HideBasePark();
  engine::GameObject* placed_ = nullptr;
  engine::GameObject* arrow_ = nullptr;
};

}  // namespace trip
