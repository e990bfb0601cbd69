/*
 * Builds a job card's route line from the city names and a rounded road distance, caching each
 * distance by route and job type.
 */
#include "jobs/job_route_text.h"

#include <fmt/format.h>

#include <cmath>
#include <map>
#include <tuple>

#include "engine/core/log.h"
#include "trip/driving_world.h"
#include "world/world_queries.h"

namespace jobs {
namespace {

// Road distances do not change while the game runs: each job's is worked
// out once, the first time its card shows.
float CachedMetres(const data::Mission& m) {
  static std::map<std::tuple<int, int, int, int>, float> known;
  auto key = std::make_tuple(m.RoadsAndCars, m.StartCityIndex, m.FinishCityIndex, int(m.MissionType));
  if (auto it = known.find(key); it != known.end()) return it->second;
  // A negative value stands for no distance. It is cached too, so a failed lookup is neither
  // repeated nor logged again.
  float metres = -1;
  try {
    world::JobKind kind = m.MissionType == data::MyEnums::MissionType::Vehicle ? world::JobKind::Vehicle : world::JobKind::Till;
    metres = world::JobRoadMetres(trip::SharedWorld(), m.RoadsAndCars, m.StartCityIndex, m.FinishCityIndex, kind);
  } catch (const std::exception& e) {
    engine::Log::Warning("No road distance for '{}': {}", m.MissionName, e.what());
  }
  known[key] = metres;
  return metres;
}

}  // namespace

std::string JobRouteText(const data::Mission& mission) {
  std::string text = mission.StartCityName + " \u2192 " + mission.FinishCityName;
  float metres = CachedMetres(mission);
  // Rounds to tenths of a kilometre: 14260 m gives 142.6, then 143, then 14.3 km. Without a
  // distance only the cities show.
  if (metres >= 0) text += fmt::format(" \u00B7 {:.1f} km", std::round(metres / 100.0f) / 10.0f);
  return text;
}

}  // namespace jobs
