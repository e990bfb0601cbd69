// What the trip asks of the driven truck and of the hauled trailer. The
// vehicle package's controllers stand behind these (vehicle_link.cpp);
// fixture scenes put stand-ins in their place.
#pragma once

#include <functional>

namespace trip {

class TruckPort {
 public:
  virtual ~TruckPort() = default;
  // Speed in the package's unit (km/h, never negative).
  virtual float Speed() const = 0;
  // Brakes fully or partly for the next physics steps (0..1).
  virtual void SetBrakeInput(float value) = 0;
  virtual float FuelLevel() const = 0;
  virtual void SetFuelLevel(float level) = 0;
  virtual float FuelCapacity() const = 0;
  // Rated engine power, kW; 0 when not known.
  virtual float PowerKw() const { return 0; }
  // Starts the truck's "ChangeGear" routine: -1 reverse, 0 first gear.
  virtual void ChangeGear(int gear) = 0;
  // For the gauges.
  virtual float Rpm() const { return 0; }
  virtual float MaxRpm() const { return 1; }
  virtual float EngineHeat() const { return 0; }  // 0..1
  virtual int Gear() const { return 0; }  // -1 reverse, 0 first
  virtual bool EngineRunning() const { return true; }
  // Starts the engine if it is off and the tank holds fuel.
  virtual void StartEngine() {}
};

// The truck the player drives now, or null.
TruckPort* ActiveTruck();
// Where ActiveTruck() looks. Fixture scenes install a stand-in; an empty
// function goes back to the vehicle package's active vehicle.
using TruckSource = std::function<TruckPort*()>;
void SetTruckSource(TruckSource source);

// Carried by the object of every trailer model next to its trailer
// controller (a component that also derives from this).
class TrailerPort {
 public:
  virtual ~TrailerPort() = default;
  // Enables the trailer controller (hauled trailers start with it off).
  virtual void EnableController() = 0;
  // Couples to the active truck.
  virtual void Couple() = 0;
  virtual bool Coupled() const = 0;
  // Turns the trailer into scenery: its trailer controller, joint and rigid
  // body go, a fixed collider of the same shape stays.
  virtual void MakeScenery() = 0;
};

}  // namespace trip
