/*
 * Holds one query for the whole process; RoughGroundAt answers false while none is set.
 */
#include "vehicle/ground_surface.h"

#include <utility>

namespace vehicle {

namespace {
RoughGroundQuery& Query() {
  // Built on first use, whatever the static initialisation order.
  static RoughGroundQuery query;
  return query;
}
}  // namespace

void SetRoughGroundQuery(RoughGroundQuery query) { Query() = std::move(query); }

bool RoughGroundAt(engine::Vec3 point) { return Query() && Query()(point); }

}  // namespace vehicle
