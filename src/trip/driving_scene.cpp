#include "trip/driving_scene.h"

#include <memory>

#include "data/data_pool.h"
#include "data/game_resource.h"
#include "data/mission.h"
#include "data/shared_content.h"
#include "engine/core/engine.h"
#include "engine/graphics/camera.h"
#include "scenery/camera_button.h"
#include "engine/ui/image.h"
#include "engine/graphics/map_layer.h"
#include "trip/big_map_view.h"
#include "trip/driving_world.h"
#include "trip/guidance_hud.h"
#include "trip/mini_map_heading.h"
#include "trip/cab_view.h"
#include "trip/mini_map_inset.h"
#include "trip/mission_control.h"
#include "trip/open_bay.h"
#include "trip/trailer_arrow.h"
#include "trip/trip_guide.h"
#include "trip/trailer_models.h"
#include "trip/trip_builder.h"
#include "tutorial/learning.h"
#include "vehicle/player_camera.h"

namespace trip {

using engine::Vec3;

engine::GameObject& BuildPlayerCamera(engine::Scene& scene, Vec3 near) {
  auto& camera = scene.CreateObject(kPlayerCamera);
  camera.SetPosition(near + Vec3{0, 6, -16});
  // The C key and a controller's camera button go through the CAM button's lock.
  auto& player = camera.AddComponent<vehicle::PlayerCamera>();
  player.onButton = [&scene] { scenery::PressCameraButton(scene); };
  // Until coupling, the chase view keeps the arrow over the job's trailer in the picture.
  player.sight = []() -> std::optional<Vec3> {
    const MissionControl* site = MissionControl::Instance();
    const engine::GameObject* arrow = site ? site->Arrow() : nullptr;
    if (!arrow || !arrow->ActiveInHierarchy() || !site->PlacedTrailer()) return std::nullopt;
    return ArrowSightPoint(*site->PlacedTrailer());
  };
  // Backing towards the open bay, the chase view keeps the bay in the picture.
  player.backingSight = [] { return OpenBayMiddle(); };
  auto& view = camera.AddComponent<engine::graphics::Camera>();
  view.nearClip = 0.5f;
  view.farClip = 2400;
  view.background = engine::Color::Rgb(150, 190, 228);
  return camera;
}

GameManager& BuildDrivingScene(engine::Scene& scene, SceneSwitch sceneSwitch) {
  const data::GameResource& content = data::SharedGameResource();
  data::DataPool& pool = data::DataPool::Instance();
  // A scene opened straight from the console has no job from the board.
  if (!pool.Mission()) pool.SetMission(std::make_shared<const data::Mission>(content.Missions.at(0)));
  const data::Mission& job = *pool.Mission();

  RegisterTrailerTemplates(engine::Engine::Current().GetTemplates(), content);
  DrivingWorld built = BuildDrivingWorld(scene, SharedWorld(), {job.RoadsAndCars});

  GameManager& manager = BuildGameManager(scene, content, {std::move(sceneSwitch), {}});
  manager.world = &SharedWorld();
  for (const DrivingWorld::City& city : built.Citys)
    manager.Citys.push_back({city.Transform, city.TillSpam, city.VehicleSpam});
  for (const DrivingWorld::RoadAndCar& rc : built.roadAndCars)
    manager.traffic.roadAndCars.push_back({rc.road, rc.car, rc.navigation, rc.bigMap});

  // The truck is made when the trip starts; the camera waits at its start point.
  const DrivingWorld::City& start = built.Citys.at(size_t(job.StartCityIndex));
  bool vehicleJob = job.MissionType == data::MyEnums::MissionType::Vehicle;
  engine::GameObject& camera = BuildPlayerCamera(scene, (vehicleJob ? start.VehicleSpam : start.TillSpam)->Position());
  manager.mainCamera = &camera;

  // The way to the trailer and then to the drop-off, on the maps and the road.
  auto& guide = scene.CreateObject("Guide").AddComponent<TripGuide>();
  guide.world = &SharedWorld();
  if (job.RoadsAndCars >= 0 && size_t(job.RoadsAndCars) < built.roadAndCars.size())
    guide.roadLineParent = built.roadAndCars[size_t(job.RoadsAndCars)].navigation;

  // The big map: the cached picture with its overlays and legend.
  if (engine::GameObject* panel = manager.panelManager.bigMapPanel; panel && panel->Find("Map")) {
    engine::GameObject& view = BuildBigMapView(*panel, *panel->Find("Map"), SharedWorld(), &guide);
    manager.panelManager.bigMapCamera = &view;
    // The mid-trip tutorial opens the big map as the MAP button does.
    if (manager.learings.Mid)
      if (auto* learning = manager.learings.Mid->GetComponent<tutorial::Learnig>()) learning->gamePlayMid.bigMapView = &view;
  }

  // The minimap camera draws into the HUD's minimap box, heading up.
  if (built.miniMapCamera) {
    auto* miniCamera = built.miniMapCamera->GetComponent<engine::graphics::Camera>();
    engine::GameObject* box = scene.Find("TripCanvas/Hud/MiniMap");
    if (miniCamera && box) {
      miniCamera->fog = false;
      miniCamera->nearClip = 100;  // depth precision for the roads just above the ground
      miniCamera->viewportWidth = miniCamera->viewportHeight = 0;
      auto& inset = manager.Object().AddComponent<MiniMapInset>();
      inset.camera = miniCamera;
      inset.box = box->GetComponent<engine::ui::RectTransform>();
      box->GetComponent<engine::ui::Image>()->color = engine::Color::Clear();
      built.miniMapCamera->AddComponent<engine::graphics::MapView>();
      auto& heading = built.miniMapCamera->AddComponent<MiniMapHeading>();
      BuildGuidanceHud(*box, guide, heading);
    }
  }

  // The cab view's dashboard and the mirrors.
  if (engine::GameObject* hud = scene.Find("TripCanvas/Hud")) {
    BuildCabView(scene, *hud);
    // The mid-trip tutorial is drawn over the mirrors.
    if (manager.learings.Mid) manager.learings.Mid->SetAsLastSibling();
  }

  // The camera button steps the views unless a tunnel holds it.
  auto& cameraButton = scene.Service<scenery::TripCameraButton>();
  cameraButton.button = manager.orderUI.CameraChangeButton;
  if (cameraButton.button) {
    cameraButton.button->onClick.RemoveAllListeners();
    cameraButton.button->onClick.AddListener([&scene] { scenery::PressCameraButton(scene); });
  }
  return manager;
}

}  // namespace trip
