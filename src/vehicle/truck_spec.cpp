/*
 * Supplies the standard tractor and trailer, scales a tractor to catalogue figures, and checks
 * specs for use. The factories do not run the check themselves: the builders and the vehicle
 * controller call Problem() and throw its text, which names the first fault found.
 */
#include "vehicle/truck_spec.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace vehicle {

namespace {
// The finite test is there for infinity, which would pass v > 0; a NaN fails either way.
bool Positive(float v) { return std::isfinite(v) && v > 0; }
}  // namespace

TruckSpec TruckSpec::Tractor() {
  TruckSpec s;
  // A copy, so code that later changes the spec's wheel radius must set the look's radius too.
  s.look.wheelRadius = s.wheelRadius;
  s.look.boxes = {
      {{0, 0.95f, -0.4f}, {0.6f, 0.25f, 3.3f}, engine::Color::Rgb(40, 40, 45)},     // frame
      {{0, 2.25f, 2.45f}, {1.25f, 1.25f, 1.05f}, engine::Color::Rgb(200, 30, 30)},  // cab
      {{0, 1.15f, -1.7f}, {0.9f, 0.06f, 0.8f}, engine::Color::Rgb(60, 60, 60)},     // fifth wheel
  };
  return s;
}

TruckSpec TruckSpec::FromCatalogue(int truckPower, int truckTroq, int fuelTank) {
  if (truckPower <= 0) throw std::invalid_argument("truckPower must be positive, got " + std::to_string(truckPower));
  if (truckTroq <= 0) throw std::invalid_argument("truckTroq must be positive, got " + std::to_string(truckTroq));
  if (fuelTank <= 0) throw std::invalid_argument("fuelTank must be positive, got " + std::to_string(fuelTank));
  TruckSpec s = Tractor();
  // Horsepower to kilowatts: 700 becomes about 522.
  s.powerKw = float(truckPower) * 0.7457f;
  s.torqueNm = float(truckTroq);
  s.fuelTankLitres = float(fuelTank);
  // The engine revs up to a little past the speed where its torque reaches
  // its power, so both figures shape the pull; the final drive then puts the
  // governed top speed at the same share of the rev range as the standard
  // tractor's. Idle keeps its share of the range too.
  const TruckSpec standard = Tractor();
  // Power is torque times angular speed, so this is the speed where full torque yields full power.
  // For 700 hp and 1900 Nm it is about 2623 rpm, which makes maxRpm about 3017 and idle about 823.
  // At 400 hp it is about 1499, and 1.15 times that is below 2200, so the standard range stays.
  float meetRpm = s.powerKw * 1000 / s.torqueNm * 60 / (2 * engine::kPi);
  s.maxRpm = std::max(standard.maxRpm, meetRpm * 1.15f);
  s.idleRpm = standard.idleRpm * s.maxRpm / standard.maxRpm;
  float topWheelRpm = s.topSpeedKmh / 3.6f / (2 * engine::kPi * s.wheelRadius) * 60;
  float standardShare = topWheelRpm * standard.gearRatios.back() * standard.finalDrive / standard.maxRpm;
  // Solves the line above for the final drive. At 3017 rpm it comes to about 5.07 instead of 3.7,
  // so top gear still reaches the governed speed at the same fraction of maxRpm.
  s.finalDrive = standardShare * s.maxRpm / (topWheelRpm * s.gearRatios.back());
  return s;
}

// Averages each group, so the default axles give 1.95 - (-1.275 - 2.625) / 2 = 3.9. An axle that
// both steers and is driven counts in both groups. Without one of the groups the result is 0,
// which Problem() rejects.
float TruckSpec::Wheelbase() const {
  float front = 0, driven = 0;
  int fronts = 0, drivens = 0;
  for (const Axle& a : axles) {
    if (a.steers) front += a.z, ++fronts;
    if (a.driven) driven += a.z, ++drivens;
  }
  if (!fronts || !drivens) return 0;
  return front / float(fronts) - driven / float(drivens);
}

std::string TruckSpec::Problem() const {
  if (!Positive(massKg)) return "the mass must be positive";
  if (!Positive(powerKw) || !Positive(torqueNm)) return "power and torque must be positive";
  if (!Positive(fuelTankLitres)) return "the fuel tank must be positive";
  if (!Positive(wheelRadius) || !Positive(track)) return "wheel radius and track must be positive";
  if (gearRatios.empty()) return "the gearbox needs a forward gear";
  for (float r : gearRatios)
    if (!Positive(r)) return "gear ratios must be positive";
  if (!Positive(reverseRatio) || !Positive(finalDrive)) return "reverse and final drive ratios must be positive";
  // This test and the next are negated as a whole so that a NaN, which fails every comparison, is
  // reported as a problem.
  if (!(idleRpm > 0 && maxRpm > idleRpm)) return "the engine needs 0 < idle rpm < max rpm";
  if (!(Wheelbase() > 0)) return "a tractor needs a steering axle ahead of its driven axles";
  return {};
}

TrailerSpec TrailerSpec::SemiTrailer() {
  TrailerSpec s;
  s.look.wheelRadius = s.wheelRadius;
  // Each box gives its centre, then half extents: the body runs from z -6.3 to 6.3, in line with
  // halfLength.
  s.look.boxes = {
      {{0, 2.65f, 0}, {1.27f, 1.35f, 6.3f}, engine::Color::Rgb(220, 220, 225)},  // box body
      {{0, 1.1f, -0.3f}, {0.5f, 0.18f, 6.0f}, engine::Color::Rgb(50, 50, 55)},   // chassis
  };
  return s;
}

std::string TrailerSpec::Problem() const {
  if (!Positive(massKg)) return "the mass must be positive";
  if (axles.empty()) return "a trailer needs an axle";
  if (!Positive(wheelRadius) || !Positive(track)) return "wheel radius and track must be positive";
  // Z points forward, so ahead means the larger z: 5.1 against 3.8 by default.
  if (!(couplingPoint.z > legZ)) return "the kingpin must be ahead of the landing legs";
  if (!(articulationLimitDegrees > 0 && articulationLimitDegrees < 89)) return "the articulation limit must be within 0..89 degrees";
  return {};
}

}  // namespace vehicle
