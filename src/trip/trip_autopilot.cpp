/*
 * Runs a trip as a stage machine. Begin picks the first leg by whether the trailer is already
 * coupled, DriveFuelled may split a leg at a fuel station, and Drive hands the waypoints to the
 * truck's autopilot and sets the stage. Each OnUpdate first looks for the trip's end, then adjusts
 * the speed, then moves on once the pilot has arrived or the trip's own state allows it. Begin has
 * to come first, because it fills the manager, world and site numbers that the later stages read.
 */
#include "trip/trip_autopilot.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "data/data_pool.h"
#include "data/mission.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "trip/fuel_stop_route.h"
#include "trip/game_manager.h"
#include "trip/mission_completed.h"
#include "trip/park_control.h"
#include "vehicle/autopilot.h"
#include "vehicle/vehicle_controller.h"

namespace trip {

using world::JobKind;
using world::WorldModel;

std::string_view StageName(TripAutopilot::Stage stage) {
  using S = TripAutopilot::Stage;
  // There is no default case, so a compiler that warns about unhandled enumerators can point out a
  // newly added stage.
  switch (stage) {
    case S::Idle: return "idle";
    case S::ToTrailer: return "to trailer";
    case S::Attaching: return "attaching";
    case S::ToDropoff: return "to drop-off";
    case S::Refuelling: return "refuelling";
    case S::AwaitingDelivery: return "awaiting delivery";
    case S::IntoBay: return "into bay";
    case S::Parked: return "parked";
    case S::Done: return "done";
    case S::Failed: return "failed";
  }
  return "?";
}

// Looked up afresh on each call instead of cached, so a truck that is gone or has no autopilot
// shows up as null.
vehicle::Autopilot* TripAutopilot::Pilot() const {
  engine::GameObject* truck = manager_ ? manager_->TruckObject() : nullptr;
  return truck ? truck->GetComponent<vehicle::Autopilot>() : nullptr;
}

void TripAutopilot::Begin(const WorldModel& world) {
  manager_ = GameManager::Instance();
  const auto& job = data::DataPool::Instance().Mission();
  if (!manager_ || !job) throw std::logic_error("there is no trip to drive");
  if (!manager_->PickupSite() || !manager_->DropoffSite() || !Pilot())
    throw std::logic_error("the trip has no truck with an autopilot, or no sites yet");
  // Only the address is kept and later legs are planned from it, so the model must outlive the
  // drive.
  world_ = &world;
  startCity_ = job->StartCityIndex;
  finishCity_ = job->FinishCityIndex;
  route_ = job->RoadsAndCars;
  // A site is known to the leg planners by its place among its siblings, so reordering the site
  // objects in the scene would change where the truck goes.
  pickup_ = int(manager_->PickupSite()->SiblingIndex());
  dropoff_ = int(manager_->DropoffSite()->SiblingIndex());
  JobKind kind = job->MissionType == data::MyEnums::MissionType::Vehicle ? JobKind::Vehicle : JobKind::Till;
  if (manager_->Coupled())
    DriveFuelled(LegToDropoff(world, startCity_, pickup_, finishCity_, dropoff_, route_), Stage::ToDropoff);
  else
    DriveFuelled(LegToTrailer(world, startCity_, kind, pickup_, route_), Stage::ToTrailer);
}

void TripAutopilot::DriveFuelled(TripLeg leg, Stage next) {
  engine::GameObject* truckObject = manager_->TruckObject();
  auto* truck = truckObject ? truckObject->GetComponent<vehicle::VehicleController>() : nullptr;
  // A leg that was not found skips the fuel sums and falls through to Drive, which turns it into
  // the Failed stage.
  if (truck && leg.found) {
    bool towing = manager_->Coupled() || next == Stage::ToDropoff;
    float reserve = kReserveShare * truck->FuelCapacity();
    float need = StretchLitres(leg, truck->Spec().powerKw, towing) + reserve;
    // For example, a 10000 m leg that burns 50 litres with a reserve of 10 needs 60. With 35 in
    // the tank the reach is 10000 * 25 / 50 = 5000 m, and the second try, which spends the reserve
    // too, looks 7000 m ahead.
    if (truck->FuelLevel() < need) {
      // As far as the tank reaches at the same rate, reserve kept.
      float reach = leg.metres * std::max(0.0f, truck->FuelLevel() - reserve) / std::max(need - reserve, 1e-3f);
      FuelStopLegs via = ViaFuelStop(*world_, leg, reach);
      // A tank already down to its reserve (the last trip's leftovers) spends
      // it on the way to the first station it reaches.
      if (!via.found) via = ViaFuelStop(*world_, leg, leg.metres * truck->FuelLevel() / std::max(need - reserve, 1e-3f));
      if (via.found) {
        // The second half of the split leg and its stage wait here until Refuelling takes them up.
        onward_ = std::move(via.onward);
        afterFuel_ = next;
        Drive(std::move(via.toStop), Stage::Refuelling);
        return;
      }
      engine::Log::Warning("Trip autopilot: the tank may not last the stretch '{}' and no fuel station lies on the way",
                           StageName(next));
    }
  }
  Drive(std::move(leg), next);
}

void TripAutopilot::Refuelling() {
  vehicle::Autopilot* pilot = Pilot();
  auto* truck = manager_->TruckObject()->GetComponent<vehicle::VehicleController>();
  // Runs every frame of the stage, so it simply returns until the truck has stopped at the station
  // and the tank is full enough.
  if (!pilot->Arrived() || !truck) return;
  // The station fills up to within a step of one unit below the capacity.
  if (truck->FuelLevel() < truck->FuelCapacity() - 1.5f) return;
  truck->StartEngine();
  Drive(std::move(onward_), afterFuel_);
}

void TripAutopilot::Stop() {
  if (vehicle::Autopilot* pilot = Pilot(); pilot && pilot->Engaged()) pilot->SetEngaged(false);
  stage_ = Stage::Idle;
}

// Replaces the current leg and starts the pilot on it. A found leg must have at least one point,
// since the first one sets the starting speed. A leg that was not found changes only the stage and
// leaves the pilot's waypoints alone.
void TripAutopilot::Drive(TripLeg leg, Stage next) {
  if (!leg.found) {
    stage_ = Stage::Failed;
    engine::Log::Error("Trip autopilot: no way for the stage '{}'", StageName(next));
    return;
  }
  leg_ = std::move(leg);
  vehicle::Autopilot* pilot = Pilot();
  pilot->SetWaypoints(Waypoints(leg_));
  pilot->SetLoop(false);
  lastKmh_ = std::clamp(leg_.points.front().speedKmh, 1.0f, 90.0f);
  pilot->SetTargetSpeedKmh(lastKmh_);
  pilot->SetEngaged(true);
  stage_ = next;
}

void TripAutopilot::OnUpdate() {
  if (stage_ == Stage::Idle || stage_ == Stage::Done || stage_ == Stage::Failed) return;
  vehicle::Autopilot* pilot = Pilot();
  // A different manager means another trip has taken over, and the stored sites and route no
  // longer apply.
  if (!pilot || GameManager::Instance() != manager_) {
    stage_ = Stage::Failed;
    return;
  }
  // Checked before any stage logic, so a failed trip lets go of the truck whatever it was doing.
  if (manager_->State() == TripState::Failed) {
    pilot->SetEngaged(false);
    stage_ = Stage::Failed;
    return;
  }
  if (manager_->Completed()) {
    stage_ = Stage::Done;
    return;
  }

  // The speed of the stretch ahead.
  if (pilot->Engaged() && !leg_.points.empty()) {
    // The slowest point from just behind the truck to just past the point it
    // steers at: the bend it is in holds it back until it is through.
    size_t i = std::min(pilot->Current(), leg_.points.size() - 1);
    // With the pilot at point 10 this covers points 6 to 11; near the start, at point 2, it covers
    // 0 to 3. A single 20 km/h point in that window holds the whole window to 20.
    size_t from = i >= 4 ? i - 4 : 0, to = std::min(i + 1, leg_.points.size() - 1);
    float kmh = leg_.points[from].speedKmh;
    for (size_t k = from; k <= to; ++k) kmh = std::min(kmh, leg_.points[k].speedKmh);
    kmh = std::clamp(kmh, 1.0f, 90.0f);
    // Differences of half a km/h or less are not passed on, which spares the pilot needless
    // changes of target.
    if (std::abs(kmh - lastKmh_) > 0.5f) {
      pilot->SetTargetSpeedKmh(kmh);
      lastKmh_ = kmh;
    }
  }

  switch (stage_) {
    case Stage::ToTrailer:
      // Arriving is not enough: the attach button must be showing as well, otherwise the stop
      // missed the zone and the drive fails.
      if (manager_->orderUI.AttachActive() && pilot->Arrived()) stage_ = Stage::Attaching;
      else if (pilot->Arrived()) {
        engine::Log::Error("Trip autopilot: stopped outside the attach zone");
        stage_ = Stage::Failed;
      }
      break;
    case Stage::Attaching: {
      // The button, as a player presses it.
      auto* button = manager_->orderUI.attachButton ? manager_->orderUI.attachButton->GetComponent<engine::ui::Button>()
                                                    : nullptr;
      // Pressing does not advance the stage by itself. Only a coupled trailer does, so the press
      // is repeated each frame the button allows it.
      if (button && button->Pressable()) button->Press();
      if (manager_->Coupled())
        DriveFuelled(LegToDropoff(*world_, startCity_, pickup_, finishCity_, dropoff_, route_), Stage::ToDropoff);
      break;
    }
    case Stage::Refuelling:
      Refuelling();
      break;
    case Stage::ToDropoff:
      if (pilot->Arrived()) stage_ = Stage::AwaitingDelivery;  // still engaged: it holds the brake
      break;
    case Stage::AwaitingDelivery:
      // Any other delivery choice leaves the truck waiting in this stage until the trip completes
      // or fails.
      if (manager_->State() == TripState::Parking && manager_->Delivery() == data::MyEnums::Delivery::Forward)
        Drive(LegIntoForwardBay(*world_, finishCity_, dropoff_), Stage::IntoBay);
      break;
    case Stage::IntoBay:
      if (pilot->Arrived()) {
        stage_ = Stage::Parked;
        parkedSeconds_ = 0;
      }
      break;
    case Stage::Parked:
      // The bay counts down only when its last corner is covered with the
      // truck already in the direction trigger. Pulled in the other way
      // round, nothing counts down: a driver backs up a little and pulls in
      // again.
      parkedSeconds_ += float(engine::time::DeltaTime());
      // Once the allowed pull-ins are used up the truck just stays parked.
      if (parkedSeconds_ > kSettleSeconds && !BayCountingDown() && pullIns_ < kMaxPullIns) PullInAgain(*pilot);
      break;
    default: break;
  }
}

bool TripAutopilot::BayCountingDown() const {
  MissionCompleted* site = MissionCompleted::Instance();
  // The forward bay is the first entry of Parks. A missing site or bay counts as not counting
  // down.
  if (!site || site->Parks.empty() || !site->Parks[0]) return false;
  const ParkControl* bay = site->Parks[0]->GetComponent<ParkControl>();
  return bay && bay->parkCompleted;
}

void TripAutopilot::PullInAgain(vehicle::Autopilot& pilot) {
  engine::GameObject* truck = manager_->TruckObject();
  const std::vector<vehicle::Waypoint>& before = pilot.Waypoints();
  if (!truck || before.empty()) return;
  ++pullIns_;
  engine::Vec3 forward = truck->Forward();
  engine::Vec3 back = truck->Position() - forward * kPullBackMetres;
  // The last waypoint is the stop itself, both in the first approach and in this list, so repeated
  // pull-ins keep aiming at the same spot.
  pilot.SetWaypoints({{back, true}, {before.back().position, false}});
  pilot.SetTargetSpeedKmh(4);
  pilot.SetEngaged(true);
  stage_ = Stage::IntoBay;
}

void TripAutopilot::Describe(nlohmann::json& out) const {
  out["stage"] = std::string(StageName(stage_));
  out["legMetres"] = std::round(leg_.metres);
}

}  // namespace trip
