// The big map while it is open: fits the cached world picture into the
// screen beside its legend at any window shape, and lays over it the city
// names, the fuel stops, the pick-up and drop-off markers, the guide's route
// and the truck's icon turned to its heading, kept current every frame.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/picture.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "world/world_model.h"

namespace trip {

class TripGuide;

class BigMapView : public engine::Component {
 public:
  const world::WorldModel* world = nullptr;
  const TripGuide* guide = nullptr;
  engine::ui::RectTransform* map = nullptr;     // the world picture
  engine::ui::RectTransform* legend = nullptr;
  engine::ui::Image* truckIcon = nullptr;
  engine::ui::Image* pickupMarker = nullptr;
  engine::ui::Image* dropoffMarker = nullptr;
  engine::ui::Image* routeImage = nullptr;
  std::vector<engine::ui::RectTransform*> cityLabels;  // by city
  std::vector<engine::ui::RectTransform*> fuelMarkers;  // by fuel station

  // The map's side in reference pixels, as last laid out.
  float Side() const { return side_; }

  void OnLateUpdate() override;

 private:
  engine::Vec2 OnMap(engine::Vec3 world) const;
  std::unique_ptr<engine::Picture> route_;
  int routePlans_ = -1;
  float side_ = 0;
};

// Builds the legend and the overlays into the big-map panel around its
// picture `mapImage`; the view is shown and hidden with the returned object.
engine::GameObject& BuildBigMapView(engine::GameObject& panel, engine::GameObject& mapImage, const world::WorldModel& world,
                                    const TripGuide* guide);

}  // namespace trip
