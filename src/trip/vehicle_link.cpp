// The vehicle package's active vehicle as the trip's truck.
#include "trip/truck_port.h"

namespace trip {

TruckPort* VehiclePackageTruck() { return nullptr; }

}  // namespace trip
