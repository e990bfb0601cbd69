/*
 * Connects console words to the active vehicle. A handler checks its words, looks up the vehicle
 * or camera at the moment it runs, acts through that object's components and answers with JSON, so
 * commands can be registered before any vehicle exists. Refusals leave as CommandError, and the
 * std::logic_error that coupling or the autopilot may throw is translated into it. The table of
 * autopilot plans is the one piece of state kept here, filled by AddAutopilotPlan and read by the
 * autopilot command.
 */
#include "vehicle/vehicle_commands.h"

#include <cmath>
#include <limits>
#include <map>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/world.h"
#include "vehicle/active_vehicle.h"
#include "vehicle/autopilot.h"
#include "vehicle/driving_controls.h"
#include "vehicle/player_camera.h"
#include "vehicle/trailer_controller.h"
#include "vehicle/vehicle_controller.h"

namespace vehicle {

using engine::CommandArgs;
using engine::CommandError;
using nlohmann::json;

namespace {

VehicleController& Active() {
  VehicleController* v = ActiveVehicle();
  if (!v) throw CommandError("there is no active vehicle");
  return *v;
}

// Rounds to the nearest multiple of unit, halves away from zero: 12.3456 with unit 0.01 gives
// 12.35.
double Round(double v, double unit) { return std::round(v / unit) * unit; }

// Both bounds are allowed, and the negated test also turns away a NaN. The message cuts the bounds
// to whole numbers, so pass whole ones.
float Ranged(const CommandArgs& a, size_t i, const char* what, float lo, float hi) {
  double v = a.Number(i, what);
  if (!(v >= lo && v <= hi))
    throw CommandError(std::string(what) + " must be between " + std::to_string(int(lo)) + " and " +
                       std::to_string(int(hi)));
  return float(v);
}

// The state report shared by several commands. The keys kingpinGap and articulation appear only
// while a trailer is coupled, and camera only when a player camera is active, so a reader must
// allow for their absence.
json Describe(VehicleController& v) {
  engine::Vec3 p = v.Object().Position();
  json out = {{"speed", Round(v.Speed(), 0.01)},
              {"gear", v.Gear()},
              {"rpm", Round(v.Rpm(), 1)},
              {"fuel", Round(v.FuelLevel(), 0.001)},
              {"fuelCapacity", v.FuelCapacity()},
              {"fuelRate", Round(v.FuelRate(), 0.001)},
              {"fuelLow", v.FuelLow()},
              {"engine", v.EngineRunning()},
              {"indicator", int(v.GetDashboard().Indicator())},
              {"brake", Round(v.BrakeInput(), 0.01)},
              {"position", {Round(p.x, 0.01), Round(p.y, 0.01), Round(p.z, 0.01)}},
              {"heading", Round(v.Object().Rotation().Yaw(), 0.1)},
              {"coupled", v.Trailer() != nullptr}};
  if (TrailerController* t = v.Trailer()) {
    out["kingpinGap"] = Round(t->KingpinGap(), 0.001);
    out["articulation"] = Round(t->Articulation(), 0.1);
  }
  // Created as an array so that a vehicle inside no trigger reports an empty list; a default json
  // value would print as null.
  json inside = json::array();
  for (engine::GameObject* o : v.Body().TriggersInside()) inside.push_back(o->Tag());
  out["inside"] = inside;
  if (PlayerCamera* c = PlayerCamera::Active()) out["camera"] = int(c->AppliedMode());
  const DriveInput& in = v.DriverInput();
  out["input"] = {{"throttle", Round(in.throttle, 0.001)}, {"steer", Round(in.steer, 0.001)},
                  {"brake", Round(in.brake, 0.001)}, {"handbrake", in.handbrake}};
  out["lights"] = v.GetDashboard().Lights();
  out["horn"] = v.GetDashboard().Horn();
  return out;
}

// Picks the trailer whose kingpin is closest to the truck's origin, not to its fifth wheel; on a
// tie the first one found stays. The active test looks at the object, not at whether the
// controller is enabled, because the couple command enables the controller only after this choice.
TrailerController& NearestTrailer(VehicleController& v) {
  std::vector<engine::GameObject*> roots;
  engine::Engine::Current().Scenes().Roots(roots);
  TrailerController* best = nullptr;
  float bestD = std::numeric_limits<float>::max();
  for (engine::GameObject* r : roots) {
    std::vector<TrailerController*> found;
    r->GetComponentsInChildren(found, true);
    for (TrailerController* t : found) {
      if (!t->Object().ActiveInHierarchy()) continue;
      float d = engine::Distance(t->CouplingPointWorld(), v.Object().Position());
      if (d < bestD) bestD = d, best = t;
    }
  }
  if (!best) throw CommandError("there is no trailer in the scene");
  return *best;
}

// A function-local static is built on first use, so a plan can be added even from another file's
// static initialiser.
std::map<std::string, AutopilotPlan>& Plans() {
  static std::map<std::string, AutopilotPlan> plans;
  return plans;
}

}  // namespace

// Adding a word a second time replaces its earlier plan.
void AddAutopilotPlan(const std::string& word, AutopilotPlan plan) { Plans()[word] = std::move(plan); }

void RegisterVehicleCommands(engine::Console& console) {
  console.Register("drive", "drive THROTTLE STEER BRAKE", [](const CommandArgs& a) {
    a.ExpectAtMost(3, "drive THROTTLE STEER BRAKE");
    // All three values are read before the vehicle is looked up, so a bad one changes nothing. The
    // handbrake has no word here and keeps the default of a fresh DriveInput. A negative throttle
    // brakes while the truck rolls forward and reverses once it has stopped.
    DriveInput in;
    in.throttle = Ranged(a, 0, "THROTTLE", -1, 1);
    in.steer = Ranged(a, 1, "STEER", -1, 1);
    in.brake = Ranged(a, 2, "BRAKE", 0, 1);
    VehicleController& v = Active();
    auto* controls = v.Object().GetComponent<DrivingControls>();
    if (!controls) throw CommandError("the active vehicle has no driving controls");
    controls->Held().Set(in);
    return json{{"throttle", in.throttle}, {"steer", in.steer}, {"brake", in.brake}};
  });

  console.Register("vehicle", "vehicle", [](const CommandArgs& a) {
    a.ExpectAtMost(0, "vehicle");
    return Describe(Active());
  });

  console.Register("autopilot", "autopilot on|off [SPEED_KMH] | autopilot PLAN", [](const CommandArgs& a) {
    const std::string& word = a.Word(0, "on|off");
    // Plans come before the built-in words and receive the whole command, so the two-word limit
    // below does not bind them. A plan named on or off would take the place of the built-in one.
    if (auto plan = Plans().find(word); plan != Plans().end()) return plan->second(a);
    a.ExpectAtMost(2, "autopilot on|off [SPEED_KMH]");
    if (word != "on" && word != "off") throw CommandError("autopilot takes on or off, not '" + word + "'");
    VehicleController& v = Active();
    auto* pilot = v.Object().GetComponent<Autopilot>();
    if (!pilot) throw CommandError("the active vehicle has no autopilot");
    try {
      // The speed is set before the switch, so the autopilot engages with the new target already
      // in place. It may be given with off as well.
      if (a.Count() > 1) pilot->SetTargetSpeedKmh(Ranged(a, 1, "SPEED_KMH", 1, 90));
      pilot->SetEngaged(word == "on");
    } catch (const std::logic_error& e) {
      throw CommandError(e.what());
    }
    return json{{"autopilot", pilot->Engaged()}, {"speed", pilot->TargetSpeedKmh()}};
  });

  console.Register("teleport", "teleport X Z HEADING [rig]", [](const CommandArgs& a) {
    a.ExpectAtMost(4, "teleport X Z HEADING [rig]");
    float x = Ranged(a, 0, "X", -100000, 100000);
    float z = Ranged(a, 1, "Z", -100000, 100000);
    float heading = Ranged(a, 2, "HEADING", -360, 360);
    bool rig = false;
    if (a.Count() > 3) {
      if (a.Word(3, "rig") != "rig") throw CommandError("teleport: the fourth word is rig, not '" + a.Word(3, "rig") + "'");
      rig = true;
    }
    VehicleController& v = Active();
    TrailerController* trailer = v.Trailer();
    // This and the fifth wheel check come before anything is uncoupled or moved, so a refusal here
    // leaves the rig as it was.
    if (rig && !trailer) throw CommandError("teleport rig: the active vehicle hauls no trailer");
    engine::Vec3 attachLocal;
    if (rig) {
      engine::GameObject* attach = v.TrailerAttachPoint();
      if (!attach) throw CommandError("teleport rig: the truck has no fifth wheel");
      // Kept in the truck's own frame, so the same offset holds at the new position and heading.
      attachLocal = v.Object().InverseTransformPoint(attach->Position());
    }
    // Done with or without rig, and before the move, because the joint would otherwise tie the
    // moved truck to a trailer still at the old place. Without rig the trailer is left behind.
    if (trailer) trailer->Uncouple();
    engine::Vec3 at{x, 0, z};
    // The ray drops from 500 to -500 and ignores the truck itself, which may already stand at that
    // spot. If it meets nothing, the height stays 0.
    if (auto* world = v.Body().GetWorld())
      if (auto hit = world->Raycast({x, 500, z}, {x, -500, z}, &v.Object())) at.y = hit->point.y;
    const engine::Quat turn = engine::Quat::AngleAxis(heading, engine::Vec3::Up());
    v.Body().Teleport(at, turn);
    if (rig) {
      // The trailer straight behind, its kingpin over the fifth wheel, and
      // coupled again: a rig put down ready to drive on.
      const engine::GameObject& t = trailer->Object();
      engine::Vec3 kingpin = t.InverseTransformPoint(trailer->CouplingPointWorld());
      // Places the trailer's origin so that the kingpin lands on the fifth wheel. With the default
      // specs and heading 0 that is 1.7 + 5.1 = 6.8 m behind the truck's origin at the same
      // height, since both points are 1.2 m up.
      trailer->Body().Teleport(at + turn * attachLocal - turn * kingpin, turn);
      try {
        trailer->CoupleTo(v);
      } catch (const std::logic_error& e) {
        throw CommandError(e.what());
      }
    }
    return Describe(v);
  });

  console.Register("couple", "couple", [](const CommandArgs& a) {
    a.ExpectAtMost(0, "couple");
    VehicleController& v = Active();
    TrailerController& t = NearestTrailer(v);
    // Couple() refuses a disabled controller, and BuildTrailer leaves it disabled. If coupling
    // then fails, the controller stays enabled.
    t.SetEnabled(true);
    try {
      t.Couple();
    } catch (const std::logic_error& e) {
      throw CommandError(e.what());
    }
    return Describe(v);
  });

  console.Register("uncouple", "uncouple", [](const CommandArgs& a) {
    a.ExpectAtMost(0, "uncouple");
    VehicleController& v = Active();
    // Trailer() is null when nothing is coupled, so this must precede the call through it.
    if (!v.Trailer()) throw CommandError("the active vehicle hauls no trailer");
    v.Trailer()->Uncouple();
    return Describe(v);
  });

  console.Register("lights", "lights on|off", [](const CommandArgs& a) {
    a.ExpectAtMost(1, "lights on|off");
    VehicleController& v = Active();
    const std::string& word = a.Word(0, "on or off");
    if (word != "on" && word != "off") throw CommandError("lights: on or off, not '" + word + "'");
    v.GetDashboard().SetLights(word == "on");
    // Reads the dashboard back instead of echoing the word.
    return nlohmann::json{{"lights", v.GetDashboard().Lights()}};
  });

  console.Register("camera", "camera [MODE]", [](const CommandArgs& a) {
    a.ExpectAtMost(1, "camera [MODE]");
    PlayerCamera* c = PlayerCamera::Active();
    if (!c) throw CommandError("there is no player camera");
    // Without a mode the command only reports.
    if (a.Count() == 1) {
      long long m = a.Integer(0, "MODE");
      // Checked while still a long long: cast to int first, a value such as 4294967297 could wrap
      // to 1 and pass.
      if (m < 0 || m > 8) throw CommandError("MODE must be between 0 and 8");
      c->SetModeNumber(int(m));
    }
    return json{{"mode", int(c->Mode())}, {"applied", int(c->AppliedMode())}};
  });
}

}  // namespace vehicle
