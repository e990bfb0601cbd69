/*
 * Maps a trailer kind or a paint kind to the matching list of the catalogue, as a reference into
 * the GameResource itself, so the result lives no longer than that object.
 */
#include "data/game_resource.h"

#include <stdexcept>

namespace data {

const std::vector<TrailerTemplate>& GameResource::TrailersOf(MyEnums::TrailerType type) const {
  switch (type) {
    case MyEnums::TrailerType::Null: return NullTrailers;
    case MyEnums::TrailerType::Container: return ContainerTrailers;
    case MyEnums::TrailerType::Oil: return OilTrailers;
    case MyEnums::TrailerType::Till: return TillTrailers;
    case MyEnums::TrailerType::Freezing: return FreezinTrailers;
    case MyEnums::TrailerType::HeavyVehicle: return VehicleTrailers;
  }
  // Outside the switch, so it catches numbers that match no enumerator, such as 6 cast to
  // TrailerType.
  throw std::out_of_range("no trailer list for trailer type " + std::to_string(int(type)));
}

const std::vector<Material>& GameResource::MaterialsOf(TrailerPaint paint) const {
  switch (paint) {
    case TrailerPaint::Container: return ContainerMaterials;
    case TrailerPaint::Freezin: return FreezinaMaterials;
    case TrailerPaint::OilContainer: return OilContainerMaterials;
    case TrailerPaint::OilTank: return OilTankMaterials;
    case TrailerPaint::OilTanker: return OilTankerMaterials;
    // None leaves the switch instead of returning, so it ends in the same throw as an unlisted
    // value.
    case TrailerPaint::None: break;
  }
  throw std::out_of_range("no paint list for paint kind " + std::to_string(int(paint)));
}

}  // namespace data
