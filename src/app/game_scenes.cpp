/*
 * Gives the scene manager a named builder for each scene index. Game::Run loads either the launch
 * scene or the test track, so both must be registered by then. The driving scene is handed
 * SwitchScene as an argument and gets its way to other scenes from here.
 */
#include "app/game.h"
#include "app/loading_panel.h"
#include "app/menu_scene.h"
#include "app/scene_switch.h"
#include "app/scene_index.h"
#include "trip/driving_scene.h"
#include "vehicle/test_track.h"

namespace app {

void RegisterGameScenes(engine::SceneManager& scenes) {
  scenes.Register(kLaunchScene, "Launch", [](engine::Scene& s) { BuildLaunchScene(s); });
  scenes.Register(kMenuScene, "Menu", [](engine::Scene& s) { BuildMenuScene(s); });
  scenes.Register(kDrivingScene, "Driving", [](engine::Scene& s) { trip::BuildDrivingScene(s, SwitchScene); });
  scenes.Register(kTestTrackScene, "Test Track", [](engine::Scene& s) { vehicle::BuildTestTrack(s); });
}

}  // namespace app
