/*
 * Picks the guidance list that belongs to the other kind of job and deactivates its objects once,
 * at the start.
 */
#include "scenery/navigation_setting.h"

#include "data/data_pool.h"
#include "data/mission.h"

namespace scenery {

void NavigationSeting::OnStarted() {
  const auto& mission = data::DataPool::Instance().Mission();
  if (!mission) return;
  using Kind = data::MyEnums::MissionType;
  const std::vector<engine::GameObject*>* hide = nullptr;
  if (mission->MissionType == Kind::Till) hide = &vehicles;
  if (mission->MissionType == Kind::Vehicle) hide = &tills;
  // A mission of neither kind leaves both lists as they are.
  if (!hide) return;
  for (engine::GameObject* o : *hide)
    if (o) o->SetActive(false);
}

}  // namespace scenery
