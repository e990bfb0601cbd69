#include "app/game.h"
#include "app/loading_panel.h"
#include "app/menu_scene.h"
#include "app/placeholder_screen.h"
#include "app/scene_index.h"
#include "data/data_pool.h"
#include "engine/ui/button.h"
#include "vehicle/test_track.h"

namespace app {

void RegisterGameScenes(engine::SceneManager& scenes) {
  scenes.Register(kLaunchScene, "Launch", [](engine::Scene& s) { BuildLaunchScene(s); });
  scenes.Register(kMenuScene, "Menu", [](engine::Scene& s) { BuildMenuScene(s); });
  scenes.Register(kDrivingScene, "Driving", [](engine::Scene& s) {
    BuildPlaceholderScene(s, "Driving", "HOME", kMenuScene, 1.0);
    // Leaving a trip for home: the hub asks for an interstitial when it opens.
    s.Find("Canvas/Driving/Go")->GetComponent<engine::ui::Button>()->onClick.AddListener(
        [] { data::DataPool::Instance().homeAds = true; });
  });
  scenes.Register(kTestTrackScene, "Test Track", [](engine::Scene& s) { vehicle::BuildTestTrack(s); });
}

}  // namespace app
