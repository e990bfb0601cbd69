/*
 * Keeps the current drop-off site reachable, fills its default-trailer slots and opens the bay for
 * the chosen delivery. OnCreated fetches the resources and job that OnStarted depends on. SetPark
 * relies on the pick-up site for the trailer it placed.
 */
#include "trip/mission_completed.h"

#include <stdexcept>

#include "data/data_pool.h"
#include "trip/default_trailers.h"
#include "trip/game_manager.h"
#include "trip/mission_control.h"
#include "trip/site_builder.h"
#include "world/site_layout.h"
#include "vehicle/trailer_controller.h"

namespace trip {

namespace {
MissionCompleted* instance = nullptr;
}

MissionCompleted::~MissionCompleted() {
  if (instance == this) instance = nullptr;
}

MissionCompleted* MissionCompleted::Instance() { return instance; }

void MissionCompleted::OnCreated() {
  instance = this;
  GameManager* manager = GameManager::Instance();
  gameResource = manager ? manager->gameResource : nullptr;
  Mission = data::DataPool::Instance().Mission();
}

void MissionCompleted::OnDestroyed() {
  // A site created later may have taken over the pointer, so only its present holder clears it.
  if (instance == this) instance = nullptr;
}

void MissionCompleted::OnStarted() {
  std::vector<engine::GameObject*> slots;
  // Matches part of the name, so numbered copies of a slot count too.
  for (const auto& child : Object().Children())
    if (child->Name().find(kDefaultTrailerSlotName) != std::string::npos) slots.push_back(child.get());
  // A site without slots returns before the check below, so it can start without a trip.
  if (slots.empty()) return;
  if (!gameResource || !Mission) throw std::logic_error("the drop-off site has no trip to serve");
  FillDefaultTrailers(slots, *gameResource, Mission->MissionType, true);
}

void MissionCompleted::SetPark(data::MyEnums::Delivery delivery) {
  // The bay's corners are laid out for the longest trailer; a shorter one
  // could never cover them all.
  float trailerLength = world::kBayTrailerLength;
  // Falls back to the longest length if no pick-up site, placed trailer or controller is found.
  // Otherwise a half length of 5 gives a bay for 10.
  if (MissionControl* pickup = MissionControl::Instance(); pickup && pickup->PlacedTrailer())
    if (auto* t = pickup->PlacedTrailer()->GetComponent<vehicle::TrailerController>())
      trailerLength = 2 * t->Spec().halfLength;
  for (engine::GameObject* bay : Parks) FitBayToTrailer(*bay, trailerLength);
  // Any other choice opens neither bay, yet the arrival child is still hidden.
  if (delivery == data::MyEnums::Delivery::Forward) Parks.at(0)->SetActive(true);
  if (delivery == data::MyEnums::Delivery::Backward) Parks.at(1)->SetActive(true);
  if (engine::GameObject* arrival = Object().Find(kArrivalChildName)) arrival->SetActive(false);
}

}  // namespace trip
