/*
 * Connects a trailer's controller to the trip: hits go up to the GameManager, while enabling and
 * coupling go down to the controller. After MakeScenery, EnableController does nothing and Couple
 * throws, as nothing here sets scenery_ back.
 */
#include "trip/hauled_trailer.h"

#include <stdexcept>

#include "engine/core/game_object.h"
#include "engine/physics/rigid_body.h"
#include "trip/game_manager.h"
#include "vehicle/trailer_controller.h"

namespace trip {

vehicle::TrailerController* HauledTrailer::Controller() const {
  return Object().GetComponent<vehicle::TrailerController>();
}

void HauledTrailer::OnCreated() {
  if (auto* controller = Controller()) {
    controller->hit.AddListener([this](engine::GameObject&) {
      GameManager* manager = GameManager::Instance();
      // Every HauledTrailer with a controller listens, but only the one the manager holds as the
      // truck's trailer reports.
      if (manager && manager->PeekTruckTrailer() == this) manager->TrailerHit();
    });
  }
}

void HauledTrailer::EnableController() {
  if (auto* controller = Controller(); controller && !scenery_) controller->SetEnabled(true);
}

void HauledTrailer::Couple() {
  auto* controller = Controller();
  if (!controller || scenery_) throw std::logic_error("'" + Object().Name() + "' cannot be coupled");
  controller->Couple();
}

bool HauledTrailer::Coupled() const {
  auto* controller = Controller();
  return controller && controller->Coupled();
}

void HauledTrailer::MakeScenery() {
  scenery_ = true;
  if (auto* controller = Controller()) controller->SetEnabled(false);
  if (auto* body = Object().GetComponent<engine::physics::RigidBody>(); body && body->Kind() != engine::physics::BodyKind::Static) {
    // The shape is copied and the old body switched off before the static one is added, so the two
    // are not both active in one place.
    engine::physics::Shape shape = body->GetShape();
    body->SetEnabled(false);
    Object().AddComponent<engine::physics::RigidBody>(engine::physics::BodyKind::Static, shape);
  }
}

}  // namespace trip
