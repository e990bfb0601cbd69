// The driving scene's controller: one load of the scene is one trip. It
// places truck and trailer, runs the trip timer, couples the trailer, offers
// the delivery choice, pays out at completion, and handles failure, the
// continue after an advertisement, pause, the big map, restart and home.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "data/data_pool.h"
#include "data/game_resource.h"
#include "data/mission_money_xp.h"
#include "data/my_enums.h"
#include "data/take_put_trailer.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/picture.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "trip/damage_control.h"
#include "trip/health_panel.h"
#include "trip/indicator.h"
#include "trip/mission_completed_panel.h"
#include "trip/start_stop.h"
#include "trip/trip_progress.h"
#include "trip/trip_state.h"
#include "trip/truck_port.h"
#include "world/world_model.h"

namespace trip {

// The scene switch behind a loading panel (the app's SwitchScene): panel,
// delay in game seconds, target build index.
using SceneSwitch = std::function<engine::Routine(engine::GameObject* loadingPanel, double delaySeconds, int target)>;

// Makes a copy of a catalogue truck at a world position and orientation; the
// copy becomes the active vehicle.
using TruckSpawn = std::function<engine::GameObject&(const data::Truck& truck, engine::Vec3 position,
                                                     engine::Quat rotation)>;

class GameManager : public engine::Component {
 public:
  struct PanelManager {
    using MissionCompleted = MissionCompletedPanel;
    engine::GameObject* bigMapPanel = nullptr;
    engine::GameObject* bigMapCamera = nullptr;
    engine::GameObject* deliveryButton = nullptr;
    engine::GameObject* deliveryPanel = nullptr;
    engine::GameObject* pausePanel = nullptr;
    engine::GameObject* loadingPanel = nullptr;
    MissionCompleted missionCompleted;
    HealtPanel healtPanel;
    engine::GameObject* failedPanel = nullptr;
    engine::ui::Text* failedReason = nullptr;  // which rule ended the trip
  };

  struct OrderUI {
    engine::GameObject* attachButton = nullptr;
    engine::GameObject* skipButton = nullptr;
    engine::GameObject* fuelLoading = nullptr;
    engine::ui::Image* fuelImage = nullptr;
    engine::ui::Button* CameraChangeButton = nullptr;
    engine::GameObject* RewardRestart = nullptr;
    bool attachActive = true;

    bool AttachActive() const { return attachActive; }
    // Shows or hides the attach button to match.
    void SetAttachActive(bool value);
  };

  struct Learing {
    engine::GameObject* Start = nullptr;
    engine::GameObject* Mid = nullptr;
    engine::GameObject* Finmish = nullptr;
  };

  struct City {
    engine::GameObject* Transform = nullptr;  // child 0: pick-up sites, child 1: drop-off sites
    engine::GameObject* TillSpam = nullptr;
    engine::GameObject* VehicleSpam = nullptr;
  };

  struct RoadAndCar {
    engine::GameObject* road = nullptr;
    engine::GameObject* car = nullptr;
    engine::GameObject* navigation = nullptr;
    const engine::Picture* bigMap = nullptr;
    void OpenCar();
  };

  struct Traffic {
    std::vector<RoadAndCar> roadAndCars;
    engine::ui::Image* bigMap = nullptr;
    void SetBigMapIndex(int32_t index);
    void SetMiniMapIndex(int32_t index);
  };

  GameManager();
  ~GameManager() override;

  // The live controller, or null.
  static GameManager* Instance();

  Indicator indicator;
  std::vector<City> Citys;
  PanelManager panelManager;
  Traffic traffic;
  Learing learings;
  StartStop startStop;
  OrderUI orderUI;
  const data::GameResource* gameResource = nullptr;
  engine::GameObject* mainCamera = nullptr;
  engine::GameObject* gearAnimator = nullptr;
  static data::DataPool* dataPool;
  static std::shared_ptr<const data::Mission> mission;
  std::vector<data::TakePutTrailer> TakeTrailers;
  std::vector<data::TakePutTrailer> PutTrailers;
  // Set by the builder: how Restart and Home switch scenes, and how the
  // selected truck is made at its start point.
  SceneSwitch sceneSwitch;
  TruckSpawn truckSpawn;
  // The world the trip drives in, for the planned way's fuel at the start;
  // without it the tank starts with what the last trip left.
  const world::WorldModel* world = nullptr;

  DamageControl& Damage() { return damage_; }
  const DamageControl& Damage() const { return damage_; }
  void SetDamage(const DamageControl& value) { damage_ = value; }
  data::Entites::MissionMoneyXp& MissionMoneyXp() { return missionMoneyXp; }
  const data::Entites::MissionMoneyXp& MissionMoneyXp() const { return missionMoneyXp; }
  void SetMissionMoneyXp(const data::Entites::MissionMoneyXp& value) { missionMoneyXp = value; }

  // The hauled trailer: reading it first enables its trailer controller.
  TrailerPort* TruckTrailer();
  void SetTruckTrailer(TrailerPort* trailer) { truckTrailer = trailer; }
  TrailerPort* PeekTruckTrailer() const { return truckTrailer; }
  data::MyEnums::Delivery Delivery() const { return delivery; }
  void SetDelivery(data::MyEnums::Delivery value) { delivery = value; }
  // True while the trip runs (the name reads inverted): false only after a failure.
  bool gameOver() const { return progress_.Running(); }

  // Buttons and sites.
  void TrailerAttach();
  void ShowDeliveryPanel();
  void PutTrailer(int32_t select);
  void DeliverySkip();
  // Result panel and payout; a second request pays nothing.
  void MissionComplete();
  // Ends the trip for `reason`: the failure panel names it.
  void GameOver(FailReason reason);
  void ShowBigMap();
  void CloseBigMap();
  void Pause();
  void Resume();
  void Restart();
  void Home();
  void ShowReward();
  void ComplateRewardRestart();
  void TruckHealtControl();
  void TrailerHealtControl();

  // Collision reports of the vehicle package: 2 points while the bar's gate is open.
  void TruckHit();
  void TrailerHit();

  // The indicator's blinking, as the dashboard buttons start it.
  void StartBurnRightLight();
  void StartBurnLeftLight();
  void StartBurnHazardLight();

  // A trip tutorial box that waits for NEXT is on screen: the trip timer holds.
  bool TutorialWaits() const;
  // Hides every trip tutorial box.
  void CloseTutorials();
  // Shows one stage's tutorial box; a box of another stage the player left
  // open (coupling, or arriving, before pressing through it) closes, so
  // that two boxes never stand on screen together.
  void OpenTutorial(engine::GameObject* stage);

  // For the console and the tests.
  TripState State() const { return progress_.State(); }
  TripState DrivingState() const { return progress_.DrivingState(); }
  FailReason Failure() const { return progress_.Failure(); }
  bool Coupled() const { return progress_.Coupled(); }
  bool Completed() const { return progress_.Completed(); }
  int Payouts() const { return payouts_; }
  engine::GameObject* PickupSite() const { return pickupSite_; }
  engine::GameObject* DropoffSite() const { return dropoffSite_; }
  engine::GameObject* TruckObject() const { return truckObject_; }

  void OnCreated() override;
  void OnStarted() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void OnDestroyed() override;
  void Describe(nlohmann::json& out) const override;

 private:
  void MissionStart();
  void TrailerSpam();
  void TruckSpam();
  engine::Routine SkipButton();
  void Show(engine::GameObject* object, bool shown);

  DamageControl damage_{this};
  data::Entites::MissionMoneyXp missionMoneyXp;
  TrailerPort* truckTrailer = nullptr;
  data::MyEnums::Delivery delivery = data::MyEnums::Delivery::Backward;
  TripProgress progress_;
  int focusListener_ = 0;
  int payouts_ = 0;
  engine::GameObject* pickupSite_ = nullptr;
  engine::GameObject* dropoffSite_ = nullptr;
  engine::GameObject* truckObject_ = nullptr;
};

}  // namespace trip
