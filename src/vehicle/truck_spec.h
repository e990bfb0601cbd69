// The numbers that make a tractor unit and a semi-trailer. Lengths in metres
// in the vehicle's frame (origin on the ground, Y up, Z forward), masses in
// kilograms, power in kilowatts, torque in newton-metres, fuel in litres.
#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "vehicle/vehicle_look.h"

namespace vehicle {

struct Axle {
  float z = 0;
  bool steers = false;
  bool driven = false;
};

struct Suspension {
  float restLength = 0.35f;
  float stiffness = 40.0f;     // per kilogram of the body it carries (N/m/kg)
  float compressionDamping = 4.0f;
  float reboundDamping = 5.0f;
  float maxTravel = 0.25f;
  float connectionHeight = 0.85f;  // where the suspension meets the body, above the ground
};

struct TruckSpec {
  float massKg = 8000;
  engine::Vec3 centerOfMass{0, 1.05f, 0.35f};
  std::vector<Axle> axles{{1.95f, true, false}, {-1.275f, false, true}, {-2.625f, false, true}};
  float track = 2.05f;
  float wheelRadius = 0.52f;
  float tyreGrip = 1.0f;  // friction coefficient of the tyres on the road
  Suspension suspension;

  float powerKw = 300;
  float torqueNm = 1900;
  float idleRpm = 600;
  float maxRpm = 2200;
  float topSpeedKmh = 90;  // the governor
  std::vector<float> gearRatios{13.0f, 9.1f, 6.4f, 4.5f, 3.15f, 2.2f, 1.55f, 1.1f};
  float reverseRatio = 12.0f;
  float finalDrive = 3.7f;
  float drivelineEfficiency = 0.9f;
  float shiftSeconds = 0.35f;

  float fuelTankLitres = 400;
  float brakeDecel = 5.0f;       // what the service brakes give the unit alone, m/s²
  float maxSteerDegrees = 35;    // at walking pace
  float maxLateralAccel = 3.5f;  // steering narrows with speed to keep to this
  float steerRateDegrees = 60;   // per second, at the road wheels
  float dragArea = 6.5f;         // drag coefficient × frontal area, m²
  float rollingResistance = 0.007f;

  engine::Vec3 trailerAttachPoint{0, 1.2f, -1.7f};  // the fifth wheel
  engine::Vec3 driverEye{-0.55f, 2.65f, 2.7f};
  VehicleLook look;

  // The standard tractor unit.
  static TruckSpec Tractor();
  // A tractor with the catalogue truck's power (horsepower), torque
  // (newton-metres) and fuel tank (litres); its rev range and final drive
  // follow from power and torque. Throws std::invalid_argument naming the
  // value when one is not positive.
  static TruckSpec FromCatalogue(int truckPower, int truckTroq, int fuelTank);

  // Empty when usable; otherwise what is wrong.
  std::string Problem() const;
  float Wheelbase() const;  // front axle to the middle of the driven axles
};

struct TrailerSpec {
  float massKg = 12000;
  engine::Vec3 centerOfMass{0, 1.9f, -0.6f};
  std::vector<Axle> axles{{-3.4f}, {-4.7f}, {-6.0f}};
  float track = 2.05f;
  float wheelRadius = 0.5f;
  float tyreGrip = 1.0f;
  Suspension suspension{0.35f, 40.0f, 4.0f, 5.0f, 0.25f, 0.85f};
  float brakeDecel = 5.0f;
  engine::Vec3 couplingPoint{0, 1.2f, 5.1f};  // the kingpin
  float legZ = 3.8f;
  float legDownHeight = 0.0f;  // the feet's local height when standing on them
  float legUpHeight = 0.4f;    // when wound up for the road
  float articulationLimitDegrees = 80;
  float halfLength = 6.3f;
  VehicleLook look;

  static TrailerSpec SemiTrailer();
  std::string Problem() const;
};

}  // namespace vehicle
