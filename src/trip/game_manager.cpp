/*
 * Runs one trip from placing the vehicles to payout or failure. OnCreated needs a chosen job in
 * the data pool; MissionStart then opens the sites before it spawns the truck, because the
 * starting fuel is planned between those sites. Calls from buttons and sites move progress_
 * through coupling, the delivery choice and completion, and keep panels, time scale and master
 * volume in step with it. gameOver() is true while the trip runs, so the damage handlers use it as
 * a "still running" test.
 */
#include "trip/game_manager.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

#include "ads/ads_controller.h"
#include "data/mission.h"
#include "data/stored_amount.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/master_volume.h"
#include "engine/core/random.h"
#include "engine/core/window_presence.h"
#include "engine/store/store_transaction.h"
#include "trip/mission_completed.h"
#include "trip/mission_control.h"
#include "trip/start_fuel.h"
#include "trip/trip_route.h"
#include "trip/truck_refuel.h"

namespace trip {

using world::JobKind;

using DeliveryChoice = data::MyEnums::Delivery;

// Both statics are null until a controller's OnCreated fills them.
data::DataPool* GameManager::dataPool = nullptr;
std::shared_ptr<const data::Mission> GameManager::mission;

namespace {
GameManager* instance = nullptr;

ads::AdsControler* Ads() { return ads::AdsControler::Instance(); }

float StoredSound() { return data::DataPool::Instance().SaveData().Sound(); }
}  // namespace

void GameManager::OrderUI::SetAttachActive(bool value) {
  attachActive = value;
  if (attachButton) attachButton->SetActive(value);
}

void GameManager::RoadAndCar::OpenCar() {
  if (road) road->SetActive(true);
  if (car) car->SetActive(true);
}

// Opens the route's road and traffic at trip start; its navigation line waits for SetMiniMapIndex
// at coupling. An index outside the route list throws from at().
void GameManager::Traffic::SetBigMapIndex(int32_t index) {
  RoadAndCar& entry = roadAndCars.at(size_t(index));
  if (bigMap) bigMap->sprite = entry.bigMap;
  entry.OpenCar();
}

void GameManager::Traffic::SetMiniMapIndex(int32_t index) {
  RoadAndCar& entry = roadAndCars.at(size_t(index));
  if (entry.navigation) entry.navigation->SetActive(true);
}

GameManager::GameManager() = default;

// The comparison keeps a controller that is going away from clearing an instance that has since
// been replaced by another.
GameManager::~GameManager() {
  if (instance == this) instance = nullptr;
}

GameManager* GameManager::Instance() { return instance; }

// Null is accepted, so callers can pass panels and buttons that were never set.
void GameManager::Show(engine::GameObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

void GameManager::OnCreated() {
  // An active controller that is already registered keeps its place; only a missing or inactive
  // one is replaced.
  if (!instance || !instance->IsActiveAndEnabled()) instance = this;
  dataPool = &data::DataPool::Instance();
  mission = dataPool->Mission();
  if (!mission) throw std::logic_error("no job chosen for the trip");
  missionMoneyXp = {};
  missionMoneyXp.SetMissionMoney(float(mission->Money));
  missionMoneyXp.SetMissionXp(float(mission->Xp));
  damage_ = DamageControl(this);
  if (gameResource) {
    TakeTrailers = gameResource->TakeTrailers;
    PutTrailers = gameResource->PutTrailers;
  }
}

void GameManager::OnStarted() { MissionStart(); }

void GameManager::OnEnabled() {
  // A trip whose window loses the focus stops on its pause panel.
  if (!focusListener_)
    focusListener_ = engine::WindowPresence::AddFocusLostListener([this] {
      // The state test keeps a second loss of focus from pausing a trip that is already paused.
      if (progress_.InPlay() && progress_.State() != TripState::Paused) Pause();
    });
}

void GameManager::OnDisabled() {
  if (focusListener_) engine::WindowPresence::RemoveFocusLostListener(focusListener_);
  // Zero means "not registered", so the next OnEnabled adds a fresh listener.
  focusListener_ = 0;
}

void GameManager::OnDestroyed() {
  if (instance == this) instance = nullptr;
  // A trip left while paused or finished (time stopped) must not stop the
  // next scene's clock.
  if (engine::Engine::Exists()) engine::time::SetTimeScale(1);
}

// An open tutorial box counts only while its own "Box/Next" node is active too; a box without that
// node never holds the timer.
bool GameManager::TutorialWaits() const {
  for (engine::GameObject* root : {learings.Start, learings.Mid, learings.Finmish}) {
    if (!root || !root->ActiveInHierarchy()) continue;
    engine::GameObject* next = root->Find("Box/Next");
    if (next && next->ActiveInHierarchy()) return true;
  }
  return false;
}

void GameManager::CloseTutorials() {
  for (engine::GameObject* root : {learings.Start, learings.Mid, learings.Finmish}) Show(root, false);
}

void GameManager::OpenTutorial(engine::GameObject* stage) {
  for (engine::GameObject* root : {learings.Start, learings.Mid, learings.Finmish})
    if (root != stage) Show(root, false);
  Show(stage, true);
}

void GameManager::MissionStart() {
  progress_.Start();
  orderUI.SetAttachActive(false);
  TrailerSpam();
  TruckSpam();
  traffic.SetBigMapIndex(mission->RoadsAndCars);
  data::SaveData& save = dataPool->SaveData();
  if (!save.LearingStart()) OpenTutorial(learings.Start);
  engine::SetMasterVolume(save.Sound());
  // The opening advertisement is left out for a reward mission and after a failure that already
  // showed one.
  if (!dataPool->rewardMission && !dataPool->gameOverShowRestartAds) {
    if (auto* ads = Ads()) ads->ShowTransition();
  }
  // Cleared only after the test above, so the exemption covers a single trip start.
  dataPool->rewardMission = false;
  StartRoutine(indicator.CountDown(*this));
}

// Draws one pick-up and one drop-off site at random from the lists for the job's type. The drawn
// numbers are child indices: child 0 of a city holds its pick-up sites, child 1 its drop-off
// sites. A city index out of range or an empty site list throws from at().
void GameManager::TrailerSpam() {
  const auto& take = TakeTrailers.at(size_t(mission->StartCityIndex)).IndexsFor(mission->MissionType);
  int pickup = take.at(size_t(engine::Random::Range(0, int(take.size()))));
  const auto& put = PutTrailers.at(size_t(mission->FinishCityIndex)).IndexsFor(mission->MissionType);
  int dropoff = put.at(size_t(engine::Random::Range(0, int(put.size()))));
  pickupSite_ = &Citys.at(size_t(mission->StartCityIndex)).Transform->Child(0).Child(size_t(pickup));
  dropoffSite_ = &Citys.at(size_t(mission->FinishCityIndex)).Transform->Child(1).Child(size_t(dropoff));
  pickupSite_->SetActive(true);
  dropoffSite_->SetActive(true);
  // Looked up only after the site has been activated; without a registered site there is nothing
  // to place the trailer, so the trip start fails with an exception.
  MissionControl* site = MissionControl::Instance();
  if (!site || !gameResource) throw std::logic_error("the pick-up site did not register");
  site->SetTrailer(*gameResource);
}

// Vehicle jobs start at the city's VehicleSpam node, other jobs at TillSpam. Without a start node,
// spawn function or resources, no truck is made and truckObject_ stays null.
void GameManager::TruckSpam() {
  const City& city = Citys.at(size_t(mission->StartCityIndex));
  engine::GameObject* start = mission->MissionType == data::MyEnums::MissionType::Vehicle ? city.VehicleSpam : city.TillSpam;
  if (!start || !truckSpawn || !gameResource) return;
  const data::Truck& truck = gameResource->trucks.at(size_t(dataPool->TruckData().SelectTrukId()));
  truckObject_ = &truckSpawn(truck, start->Position(), start->Rotation());
  // Added only when absent, so a truck that already carries the component does not get a second
  // one.
  if (!truckObject_->GetComponent<TruckRefuel>()) truckObject_->AddComponent<TruckRefuel>();
  // The tank holds what the last completed trip left in it, but never less
  // than the planned way needs to its first fuel station.
  TruckPort* driven = ActiveTruck();
  if (!driven) return;
  // With a 600 litre tank and a stored share of 0.3 the level is 180 litres; a floor of 220 would
  // raise it to 220, a floor of 150 would leave it alone.
  float level = driven->FuelCapacity() * dataPool->TruckData().FuelShare(truck.id);
  if (world && driven->PowerKw() > 0 && pickupSite_ && dropoffSite_) {
    JobKind kind = mission->MissionType == data::MyEnums::MissionType::Vehicle ? JobKind::Vehicle : JobKind::Till;
    // TrailerSpam fetched the sites by child number, so the sibling index gives back the numbers
    // it drew.
    int pickup = int(pickupSite_->SiblingIndex()), dropoff = int(dropoffSite_->SiblingIndex());
    float floor = StartFuelFloor(
        *world, LegToTrailer(*world, mission->StartCityIndex, kind, pickup, mission->RoadsAndCars),
        LegToDropoff(*world, mission->StartCityIndex, pickup, mission->FinishCityIndex, dropoff, mission->RoadsAndCars),
        driven->PowerKw(), driven->FuelCapacity());
    if (level < floor) {
      engine::Log::Info("The yard tops the tank up from {:.1f} L to {:.1f} L for the way to the first fuel station",
                        level, floor);
      level = floor;
    }
  }
  driven->SetFuelLevel(level);
}

// Reading the trailer here has a side effect, enabling its controller; PeekTruckTrailer returns
// the pointer without it.
TrailerPort* GameManager::TruckTrailer() {
  if (truckTrailer) truckTrailer->EnableController();
  return truckTrailer;
}

// Coupling is the turning point of the trip: the attach button and the site's arrow go, and the
// navigation line and the middle tutorial appear. A missing trailer throws before progress_ is
// advanced.
void GameManager::TrailerAttach() {
  orderUI.SetAttachActive(false);
  TrailerPort* trailer = TruckTrailer();
  if (!trailer) throw std::logic_error("no trailer waits at the pick-up site");
  trailer->Couple();
  if (MissionControl* site = MissionControl::Instance()) site->HideArrow();
  progress_.Couple();
  traffic.SetMiniMapIndex(mission->RoadsAndCars);
  if (!dataPool->SaveData().LearingMid()) OpenTutorial(learings.Mid);
}

void GameManager::ShowDeliveryPanel() {
  Show(panelManager.deliveryButton, false);
  Show(panelManager.deliveryPanel, true);
  // The world goes on at a fifth of its speed while the player chooses; PutTrailer sets it back to
  // 1.
  engine::time::SetTimeScale(0.2);
  progress_.OpenDeliveryChoice();
}

// Backward parking earns 500 money and 50 XP, forward parking half of that, and Skip nothing. An
// unknown value throws before the stored choice, the panels or the clock are touched.
void GameManager::PutTrailer(int32_t select) {
  switch (DeliveryChoice(select)) {
    case DeliveryChoice::Backward:
      missionMoneyXp.SetParkMoney(500);
      missionMoneyXp.SetParkXp(50);
      break;
    case DeliveryChoice::Forward:
      missionMoneyXp.SetParkMoney(250);
      missionMoneyXp.SetParkXp(25);
      break;
    case DeliveryChoice::Skip:
      missionMoneyXp.SetParkMoney(0);
      missionMoneyXp.SetParkXp(0);
      break;
    default:
      throw std::out_of_range("delivery choice " + std::to_string(select));
  }
  delivery = DeliveryChoice(select);
  if (delivery != DeliveryChoice::Skip) StartRoutine(SkipButton());
  if (MissionCompleted* site = MissionCompleted::Instance()) site->SetPark(delivery);
  Show(panelManager.deliveryPanel, false);
  Show(panelManager.deliveryButton, false);
  engine::time::SetTimeScale(1);
  progress_.Park();
  // Skip has no parking to wait for, so the trip completes at once, after the clock has been
  // restored and Park() recorded.
  if (delivery == DeliveryChoice::Skip) MissionComplete();
}

engine::Routine GameManager::SkipButton() {
  engine::WaitSeconds wait{60};
  co_await wait;
  Show(orderUI.skipButton, true);
}

// The check keeps a late press from zeroing the parking reward of a trip that has already been
// paid.
void GameManager::DeliverySkip() {
  if (progress_.Completed()) return;
  missionMoneyXp.SetParkMoney(0);
  missionMoneyXp.SetParkXp(0);
  MissionComplete();
}

void GameManager::MissionComplete() {
  // One trip pays once: the skip button or a second bay countdown may ask
  // again after the first completion.
  if (!progress_.Complete()) return;
  ++payouts_;
  // Stored as a share of the tank, so 150 of 600 litres is kept as 0.25, and TruckSpam reads it
  // back on the next trip. The capacity test also rules out a division by zero.
  if (TruckPort* truck = ActiveTruck(); truck && truck->FuelCapacity() > 0)
    dataPool->TruckData().SetFuelShare(dataPool->TruckData().SelectTrukId(), truck->FuelLevel() / truck->FuelCapacity());
  panelManager.missionCompleted.ShowPanel(missionMoneyXp);
  data::SaveData& save = dataPool->SaveData();
  data::Profil& profile = dataPool->Profil();
  {
    // Money and XP are written inside one transaction and committed together. The sums are formed
    // in double and only then clamped to a storable amount.
    engine::store::StoreTransaction payout(dataPool->Store());
    save.SetMoney(data::ClampedAmount(double(save.Money()) + double(missionMoneyXp.TotalMoney())));
    profile.SetXp(data::ClampedAmount(double(profile.Xp()) + double(missionMoneyXp.TotalXp())));
    payout.Commit();
  }
  engine::time::SetTimeScale(0);
  engine::SetMasterVolume(0);
}

// Fail() decides whether the failure counts; when it refuses, no panel, sound or clock changes.
void GameManager::GameOver(FailReason reason) {
  if (!progress_.Fail(reason)) return;
  // The failure panel is the one thing on screen: no tutorial box over it.
  CloseTutorials();
  if (panelManager.failedReason) panelManager.failedReason->SetValue(std::string(FailReasonText(reason)));
  auto* ads = Ads();
  Show(orderUI.RewardRestart, ads && ads->ReadyReward());
  Show(panelManager.failedPanel, true);
  engine::SetMasterVolume(0);
  engine::time::SetTimeScale(0);
  // The flag tells the next MissionStart that an advertisement was shown here, so a restart does
  // not open with another.
  if (ads && ads->ReadyTransition()) {
    dataPool->gameOverShowRestartAds = true;
    ads->ShowTransition();
  } else {
    dataPool->gameOverShowRestartAds = false;
  }
}

void GameManager::ShowReward() {
  auto* ads = Ads();
  if (!ads) return;
  // The callback is set before the advertisement is shown, so it is in place when the reward
  // comes.
  ads->SetRestart([this] { ComplateRewardRestart(); });
  ads->ShowReward(ads::RewardState::Restart);
}

// Undoes a failure: both healths return to 100, the tank is filled, and the clock and sound that
// GameOver stopped come back. The bars are filled directly because the damage handlers animate
// them only while the trip runs, which it does again only after Continue().
void GameManager::ComplateRewardRestart() {
  Show(panelManager.failedPanel, false);
  damage_.SetTrailerHealt(100);
  damage_.SetTruckHealt(100);
  if (auto* image = panelManager.healtPanel.TruckHealtPanel.image) image->SetFillAmount(1);
  if (auto* image = panelManager.healtPanel.trailerHealtPanel.image) image->SetFillAmount(1);
  if (TruckPort* truck = ActiveTruck()) {
    truck->SetFuelLevel(truck->FuelCapacity());
    // The player goes on driving: an engine that stopped (a dry tank) runs again.
    truck->StartEngine();
  }
  progress_.Continue();
  engine::time::SetTimeScale(1);
  engine::SetMasterVolume(StoredSound());
}

// Time slows to 0.26 but does not stop, so the truck keeps moving while the map is open.
void GameManager::ShowBigMap() {
  Show(panelManager.bigMapCamera, true);
  Show(panelManager.bigMapPanel, true);
  engine::time::SetTimeScale(0.26);
  progress_.ShowOverlay(TripState::BigMap);
}

void GameManager::CloseBigMap() {
  Show(panelManager.bigMapPanel, false);
  Show(panelManager.bigMapCamera, false);
  engine::time::SetTimeScale(1);
  progress_.CloseOverlay(TripState::BigMap);
}

void GameManager::Pause() {
  Show(panelManager.pausePanel, true);
  engine::SetMasterVolume(0);
  engine::time::SetTimeScale(0);
  progress_.ShowOverlay(TripState::Paused);
}

void GameManager::Resume() {
  engine::time::SetTimeScale(1);
  // The volume is read from the save again, so it returns to the player's setting and not to the
  // silence Pause set.
  engine::SetMasterVolume(StoredSound());
  Show(panelManager.pausePanel, false);
  progress_.CloseOverlay(TripState::Paused);
}

void GameManager::Restart() {
  // The scene switch counts its delay in game seconds, so the clock must run again first; at the
  // paused scale of 0 the delay would never pass.
  engine::time::SetTimeScale(1);
  if (sceneSwitch) StartRoutine(sceneSwitch(panelManager.loadingPanel, 1.0, GetScene() ? GetScene()->BuildIndex() : 2));
}

void GameManager::Home() {
  dataPool->homeAds = true;
  engine::time::SetTimeScale(1);
  if (sceneSwitch) StartRoutine(sceneSwitch(panelManager.loadingPanel, 1.0, 1));
}

// Once the trip has failed, neither branch does anything.
void GameManager::TruckHealtControl() {
  if (damage_.TruckHealt() <= 0) {
    if (gameOver()) GameOver(FailReason::TruckWrecked);
  } else if (gameOver()) {
    StartRoutine(panelManager.healtPanel.TruckHealtPanel.Show(damage_.TruckHealtProgress()));
  }
}

void GameManager::TrailerHealtControl() {
  if (damage_.TrailerHealt() <= 0) {
    GameOver(FailReason::TrailerWrecked);
  } else if (gameOver()) {
    // The penalty is reckoned from the total damage each time, not added up per hit: at health 80
    // it is 100 money and 20 XP.
    missionMoneyXp.SetPenaltyMoney((100 - damage_.TrailerHealt()) * 5);
    missionMoneyXp.SetPenaltyXp(100 - damage_.TrailerHealt());
    StartRoutine(panelManager.healtPanel.trailerHealtPanel.Show(damage_.TrailerHealtProgress()));
  }
}

// Hits count only while the bar's setDamage gate is open. At 2 points each, 50 counted hits bring
// a full 100 down to 0.
void GameManager::TruckHit() {
  if (panelManager.healtPanel.TruckHealtPanel.setDamage) damage_.SetTruckHealt(damage_.TruckHealt() - 2);
}

void GameManager::TrailerHit() {
  if (panelManager.healtPanel.trailerHealtPanel.setDamage) damage_.SetTrailerHealt(damage_.TrailerHealt() - 2);
}

void GameManager::StartBurnRightLight() { StartRoutine(indicator.BurnRightLight()); }
void GameManager::StartBurnLeftLight() { StartRoutine(indicator.BurnLeftLight()); }
void GameManager::StartBurnHazardLight() { StartRoutine(indicator.BurnHazardLight()); }

void GameManager::Describe(nlohmann::json& out) const {
  out["state"] = std::string(TripStateName(progress_.State()));
  out["gameOver"] = gameOver();
  // The key is written only when there is a failure, so readers must expect it to be absent.
  if (progress_.Failure() != FailReason::None) out["failure"] = std::string(FailReasonName(progress_.Failure()));
}

}  // namespace trip
