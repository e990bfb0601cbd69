/*
 * Looks the truck up on each call: an installed source decides alone, even when it returns null.
 */
#include "trip/truck_port.h"

#include <utility>

namespace trip {

TruckPort* VehiclePackageTruck();  // vehicle_link.cpp

namespace {
TruckSource& Source() {
  static TruckSource source;
  return source;
}
}  // namespace

TruckPort* ActiveTruck() { return Source() ? Source()() : VehiclePackageTruck(); }

void SetTruckSource(TruckSource source) { Source() = std::move(source); }

}  // namespace trip
