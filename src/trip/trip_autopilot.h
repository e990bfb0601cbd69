// Drives a whole trip the way a player would: along the roads to the job's
// trailer, presses the attach button once the truck stands in the attach
// zone, follows the route to the drop-off site and stops in its arrival zone
// for the delivery choice. When the choice is Forward it drives into the
// forward bay, and pulls in again when the bay did not start counting down.
// Steering and pedals are the truck's own autopilot; this component gives it
// the waypoints and the speed for each stretch. When the tank would not last
// a stretch, it turns into the first fuel station the way passes, waits there
// until the tank is full and drives on.
#pragma once

#include <string_view>

#include "engine/core/component.h"
#include "trip/trip_route.h"
#include "world/world_model.h"

namespace vehicle {
class Autopilot;
}

namespace trip {

class GameManager;

class TripAutopilot : public engine::Component {
 public:
  enum class Stage { Idle, ToTrailer, Attaching, ToDropoff, Refuelling, AwaitingDelivery, IntoBay, Parked, Done, Failed };

  // Throws std::logic_error when there is no trip with a truck and sites.
  void Begin(const world::WorldModel& world);
  void Stop();

  Stage GetStage() const { return stage_; }
  const TripLeg& Leg() const { return leg_; }

  void OnUpdate() override;
  void Describe(nlohmann::json& out) const override;

 private:
  void Drive(TripLeg leg, Stage next);
  // Drives `leg`, by way of a fuel station when the tank would not last it.
  void DriveFuelled(TripLeg leg, Stage next);
  void Refuelling();
  vehicle::Autopilot* Pilot() const;
  // Whether the forward bay counts down (a valid judgement stands).
  bool BayCountingDown() const;
  // Backs a few metres straight out of the bay and pulls in to the same stop.
  void PullInAgain(vehicle::Autopilot& pilot);

  static constexpr float kSettleSeconds = 1.0f;
  static constexpr float kPullBackMetres = 3.0f;
  static constexpr int kMaxPullIns = 3;

  const world::WorldModel* world_ = nullptr;
  GameManager* manager_ = nullptr;
  Stage stage_ = Stage::Idle;
  TripLeg leg_;
  TripLeg onward_;  // after the fuel stop
  Stage afterFuel_ = Stage::Idle;
  float lastKmh_ = 0;
  int startCity_ = -1, finishCity_ = -1, pickup_ = -1, dropoff_ = -1, route_ = -1;
  float parkedSeconds_ = 0;  // standing in the bay without a countdown
  int pullIns_ = 0;
};

std::string_view StageName(TripAutopilot::Stage stage);

}  // namespace trip
