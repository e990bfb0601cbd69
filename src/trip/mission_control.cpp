/*
 * Runs the pick-up site: places the job's trailer with an arrow, fills the default trailers and
 * colours the bay. SetTrailer hands the new trailer to the game manager and keeps it for the
 * drop-off site, which sizes its bays by it. When the pick-up is complete the bay turns green and
 * a routine hides it after three seconds.
 */
#include "trip/mission_control.h"

#include <stdexcept>

#include "data/data_pool.h"
#include "engine/core/engine.h"
#include "engine/core/random.h"
#include "trip/default_trailers.h"
#include "trip/game_manager.h"
#include "trip/trailer_arrow.h"
#include "trip/trailer_mat_control.h"
#include "trip/truck_port.h"

namespace trip {

namespace {
MissionControl* instance = nullptr;
}

MissionControl::~MissionControl() {
  if (instance == this) instance = nullptr;
}

MissionControl* MissionControl::Instance() { return instance; }

void MissionControl::OnCreated() { instance = this; }

void MissionControl::OnDestroyed() {
  if (instance == this) instance = nullptr;
}

void MissionControl::SetTrailer(const data::GameResource& resource) {
  // Read from the pool rather than the `Mission` field, so this doesn't depend on OnStarted having
  // run.
  const auto& job = data::DataPool::Instance().Mission();
  if (!job) throw std::logic_error("no job chosen for the trip");
  const auto& list = resource.TrailersOf(job->TrailerType);
  // Picks one of the models for the job's trailer type at random; `at` throws if that list is
  // empty.
  const data::TrailerTemplate& model = list.at(size_t(engine::Random::Range(0, int(list.size()))));
  if (BasePark) BasePark->SetActive(true);
  // Placed half a unit above the bay, or above the site itself if there is no bay; the rotation is
  // the site's in both cases.
  engine::Vec3 at = (BasePark ? BasePark->Position() : Object().Position()) + engine::Vec3{0, 0.5f, 0};
  engine::GameObject& copy = engine::Engine::Current().GetTemplates().Instantiate(model.name, nullptr, at,
                                                                                  Object().Rotation());
  placed_ = &copy;
  arrow_ = &BuildTrailerArrow(Object(), copy);
  if (GameManager* manager = GameManager::Instance()) manager->SetTruckTrailer(copy.GetComponent<TrailerPort>());
  // Till and HeavyVehicle trailers keep the look of their template; other types get a texture
  // selected if they carry the component, inactive children included.
  if (job->TrailerType != data::MyEnums::TrailerType::Till &&
      job->TrailerType != data::MyEnums::TrailerType::HeavyVehicle) {
    if (auto* paint = copy.GetComponentInChildren<TrailerMatControl>(true)) paint->SelectTexture();
  }
}

void MissionControl::HideArrow() {
  // There is no arrow until SetTrailer has built one.
  if (arrow_) arrow_->SetActive(false);
}

void MissionControl::OnStarted() {
  Mission = data::DataPool::Instance().Mission();
  ParkSprite = BasePark ? BasePark->GetComponent<ZoneSprite>() : nullptr;
  if (ParkSprite) ParkSprite->color = ZoneRed();
  GameManager* manager = GameManager::Instance();
  gameResource = manager ? manager->gameResource : nullptr;
  // Thrown before the default trailers are filled, since both pointers are dereferenced there.
  if (!gameResource || !Mission) throw std::logic_error("the pick-up site has no trip to serve");
  FillDefaultTrailers(DefaultTrailers, *gameResource, Mission->MissionType, false);
}

void MissionControl::BaseParkComplate() {
  if (ParkSprite) ParkSprite->color = ZoneGreen();
  StartRoutine(HideBasePark());
}

engine::Routine MissionControl::HideBasePark() {
  engine::WaitSeconds wait{3};
  co_await wait;
  if (BasePark) BasePark->SetActive(false);
  // Reset to red while hidden, so the bay doesn't come back green when MissionStart shows it
  // again.
  if (ParkSprite) ParkSprite->color = ZoneRed();
}

void MissionControl::MissionStart() {
  if (BasePark) BasePark->SetActive(true);
}

}  // namespace trip
