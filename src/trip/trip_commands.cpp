/*
 * Connects the console to the running trip. One group of commands reads state: TripReport gathers
 * it from the manager, autopilot, guide, arrow and bay, and `traffic` lists the cars nearest the
 * truck. The other changes it: `pick` puts a catalogue job into the shared DataPool, and DriveTrip
 * starts a TripAutopilot, which reads its job from that same pool. Bad input or a missing trip is
 * raised as a CommandError.
 */
#include "trip/trip_commands.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "data/data_pool.h"
#include "data/mission.h"
#include "data/shared_content.h"
#include "trip/bay_report.h"
#include "trip/game_manager.h"
#include "trip/mission_control.h"
#include "trip/trailer_arrow.h"
#include "trip/trip_autopilot.h"
#include "trip/trip_guide.h"
#include "world/world_file.h"
#include "scenery/traffic_car.h"
#include "scenery/traffic_lane.h"
#include "vehicle/active_vehicle.h"
#include "vehicle/vehicle_controller.h"
#include "trip/world_path.h"
#include "vehicle/vehicle_commands.h"

namespace trip {

namespace {

// Loaded on the first call and kept for the rest of the program, which suits TripAutopilot, as it
// holds on to the model's address after Begin returns. If loading throws, the next call tries
// again.
const world::WorldModel& World() {
  static const world::WorldModel world = world::LoadWorld(DefaultWorldPath());
  return world;
}

nlohmann::json DriveTrip(const engine::CommandArgs& args) {
  args.ExpectAtMost(1, "autopilot trip");
  GameManager* manager = GameManager::Instance();
  if (!manager) throw engine::CommandError("there is no trip to drive");
  // The component stays on the manager's object, so a second `autopilot trip` restarts the same
  // one instead of adding another that would fight over the truck.
  auto* pilot = manager->Object().GetComponent<TripAutopilot>();
  if (!pilot) pilot = &manager->Object().AddComponent<TripAutopilot>();
  try {
    pilot->Begin(World());
  } catch (const std::logic_error& e) {
    // Begin reports a missing trip, truck or site as a logic_error; it is passed on as a command
    // error with the same text.
    throw engine::CommandError(e.what());
  }
  nlohmann::json out{{"ok", true}};
  pilot->Describe(out);
  return out;
}

}  // namespace

nlohmann::json TripReport() {
  GameManager* m = GameManager::Instance();
  if (!m) return {{"active", false}};
  const auto& a = m->MissionMoneyXp();
  // Indexed by the numeric value of the Delivery enum, so the order here must follow the enum's.
  const char* deliveries[] = {"Backward", "Forward", "Skip"};
  nlohmann::json out = {
      {"active", true},
      {"state", std::string(TripStateName(m->State()))},
      {"gameOver", m->gameOver()},
      {"timer", m->indicator.countDown ? m->indicator.countDown->Value() : ""},
      {"truckHealt", m->Damage().TruckHealt()},
      {"trailerHealt", m->Damage().TrailerHealt()},
      {"account",
       {{"missionMoney", a.MissionMoney()}, {"missionXp", a.MissionXp()}, {"parkMoney", a.ParkMoney()},
        {"parkXp", a.ParkXp()}, {"penaltyMoney", a.PenaltyMoney()}, {"penaltyXp", a.PenaltyXp()},
        {"fuelMoney", a.FuelMoney()}, {"totalMoney", a.TotalMoney()}, {"totalXp", a.TotalXp()}}},
      {"delivery", deliveries[int(m->Delivery())]},
      {"coupled", m->Coupled()},
      {"payouts", m->Payouts()},
      {"pickup", m->PickupSite() ? m->PickupSite()->Path() : ""},
      {"dropoff", m->DropoffSite() ? m->DropoffSite()->Path() : ""},
  };
  // The key is created only when the component exists, so a report without "autopilot" means none
  // was ever started on this trip.
  if (auto* pilot = m->Object().GetComponent<TripAutopilot>()) pilot->Describe(out["autopilot"]);
  engine::GameObject* guide = m->GetScene() ? m->GetScene()->Find("Guide") : nullptr;
  if (auto* g = guide ? guide->GetComponent<TripGuide>() : nullptr; g && g->Ready()) g->Describe(out["route"]);
  MissionControl* site = MissionControl::Instance();
  engine::GameObject* arrow = site ? site->Arrow() : nullptr;
  out["arrow"] = {{"shown", arrow && arrow->ActiveInHierarchy()}};
  // The height needs both the arrow and the trailer placed under it, so it is left out when either
  // is missing.
  if (arrow && site->PlacedTrailer()) out["arrow"]["height"] = ArrowHeightOverRoof(*arrow, *site->PlacedTrailer());
  if (nlohmann::json bay = BayReport(); !bay.is_null()) out["bay"] = std::move(bay);
  return out;
}

void RegisterTripCommands(engine::Console& console) {
  // Makes DriveTrip the plan behind `autopilot trip`, so the vehicle module's command can reach
  // it.
  vehicle::AddAutopilotPlan("trip", DriveTrip);
  console.Register("trip", "trip", [](const engine::CommandArgs& args) {
    args.ExpectAtMost(0, "trip");
    nlohmann::json out = TripReport();
    out["ok"] = true;
    return out;
  });
  console.Register("traffic", "traffic [COUNT]", [](const engine::CommandArgs& args) {
    args.ExpectAtMost(1, "traffic [COUNT]");
    long long count = args.Count() > 0 ? args.Integer(0, "COUNT") : 5;
    if (count < 1) throw engine::CommandError("traffic: COUNT must be at least 1");
    vehicle::VehicleController* truck = vehicle::ActiveVehicle();
    if (!truck || !truck->Object().GetScene()) throw engine::CommandError("there is no truck to look round");
    std::vector<scenery::TrafficCar*> cars;
    for (const auto& root : truck->Object().GetScene()->Roots()) root->GetComponentsInChildren(cars);
    engine::Vec3 at = truck->Object().Position();
    auto away = [&](const scenery::TrafficCar* c) { return engine::Distance(c->Object().Position(), at); };
    // Sorted nearest first, so cutting the list at COUNT keeps the closest cars.
    std::sort(cars.begin(), cars.end(), [&](auto* a, auto* b) { return away(a) < away(b); });
    nlohmann::json list = nlohmann::json::array();
    for (size_t i = 0; i < cars.size() && i < size_t(count); ++i) {
      const scenery::TrafficCar* c = cars[i];
      engine::Vec3 p = c->Object().Position(), d = c->Lane().DirectionAt(c->Distance());
      // With x before z, the heading is 0 along +z and 90 along +x. A car driving along -x gives
      // -90, which is reported as 270.
      float heading = std::atan2(d.x, d.z) * 180 / engine::kPi;
      list.push_back({{"name", c->Object().Name()}, {"x", p.x}, {"z", p.z}, {"heading", heading < 0 ? heading + 360 : heading},
                      {"metres", away(c)}, {"speed", c->SpeedMs() * 3.6f}, {"holding", c->Holding()},
                      {"along", c->Distance()}});
    }
    return nlohmann::json{{"ok", true}, {"cars", list}, {"shown", cars.size()}};
  });
  console.Register("pick", "pick JOB", [](const engine::CommandArgs& args) {
    args.ExpectAtMost(1, "pick JOB");
    long long index = args.Integer(0, "JOB");
    const auto& jobs = data::SharedGameResource().Missions;
    // The sign is tested before the cast, since -1 as a size_t would become a huge number and the
    // message should cover both ends of the range.
    if (index < 0 || size_t(index) >= jobs.size())
      throw engine::CommandError("no job " + std::to_string(index) + " (the catalogue has " +
                                 std::to_string(jobs.size()) + ")");
    const data::Mission& job = jobs[size_t(index)];
    auto& pool = data::DataPool::Instance();
    // The pool gets its own copy of the job, so it does not depend on the catalogue's storage.
    pool.SetMission(std::make_shared<const data::Mission>(job));
    pool.rewardMission = false;
    return nlohmann::json{{"ok", true},          {"job", index},          {"name", job.MissionName},
                          {"from", job.StartCityIndex}, {"to", job.FinishCityIndex}, {"time", job.Time},
                          {"money", job.Money},  {"xp", job.Xp}};
  });
}

}  // namespace trip
