/*
 * Fills the game's console. Most commands come from other modules, each handed the console and the
 * objects or callbacks it works on; the two defined here switch scenes. Those start a routine on a
 * component in the persistent scene, then run frames themselves while the load lasts, so their
 * answer can name the new scene. The handlers hold the game and engine by reference and must not
 * be run after either is gone.
 */
#include <nlohmann/json.hpp>

#include "ads/ads_commands.h"
#include "app/game.h"
#include "app/graphics_settings.h"
#include "app/scene_switch.h"
#include "daily/world_time_commands.h"
#include "data/catalogue_command.h"
#include "data/data_commands.h"
#include "engine/core/core_commands.h"
#include "engine/core/log.h"
#include "engine/platform/input_commands.h"
#include "engine/platform/screenshot_command.h"
#include "engine/platform/window_events.h"
#include "engine/ui/ui_commands.h"
#include "trip/trip_commands.h"
#include "trip/world_commands.h"
#include "app/scene_index.h"
#include "vehicle/vehicle_commands.h"

namespace app {
namespace {

// Owns the console's scene switches; kept across loads so that the switch
// survives the scene it replaces.
class ConsoleSceneSwitcher : public engine::Component {
 public:
  void Switch(int index) { StartRoutine(SwitchScene(nullptr, 0, index)); }
};

// Finds the switcher by name or creates it on first use, so repeated switches share one object.
// The name has to stay reserved for it, because the component found there is dereferenced
// directly.
ConsoleSceneSwitcher& Switcher(engine::Engine& engine) {
  engine::Scene& kept = engine.Scenes().Persistent();
  if (engine::GameObject* o = kept.Find("ConsoleSceneSwitcher")) return *o->GetComponent<ConsoleSceneSwitcher>();
  return kept.CreateObject("ConsoleSceneSwitcher").AddComponent<ConsoleSceneSwitcher>();
}

}  // namespace

void RegisterGameCommands(Game& game) {
  engine::Console& console = game.Console();
  engine::Engine& engine = game.Engine();
  // Steps go through RunFrame rather than straight to the engine, so that a headless step also
  // pumps events and advances the virtual clock.
  engine::RegisterCoreCommands(console, engine, [&game](double dt) { game.RunFrame(dt); });
  engine::ui::RegisterUiCommands(console, engine);
  data::RegisterDataCommands(console);
  data::RegisterCatalogueCommand(console);
  ads::RegisterAdsCommands(console, game.AdNetwork(), game.AdsHost());
  daily::SetUpWorldTime(console, game.DataDir());
  trip::RegisterWorldCommands(console);
  trip::RegisterTripCommands(console);
  // A callback rather than a pointer, because the display is created in RunHeadless, after the
  // commands are registered.
  engine::platform::RegisterScreenshotCommand(console, engine, [&game] { return game.Display(); });
  engine::platform::RegisterWindowCommand(console);
  vehicle::RegisterVehicleCommands(console);
  RegisterGraphicsCommand(console);
  engine::platform::RegisterInputCommands(console, [&game] { return game.StartEventQueue(); });

  console.Register("track", "track", [&engine, &game](const engine::CommandArgs& a) {
    a.ExpectAtMost(0, "track");
    Switcher(engine).Switch(kTestTrackScene);
    // Stops after 600 frames even if the load has not ended; the answer then reports loading as
    // true.
    for (int i = 0; i < 600 && engine.Scenes().Loading(); ++i) game.RunFrame(engine.Time().fixedStep);
    return nlohmann::json{{"scene", engine.Scenes().ActiveIndex()}, {"loading", engine.Scenes().Loading()}};
  });

  console.Register("load", "load INDEX", [&engine, &game](const engine::CommandArgs& a) {
    a.ExpectAtMost(1, "load INDEX");
    long long index = a.Integer(0, "INDEX");
    // The range is checked before the value is narrowed to int: 4294967297 would otherwise turn
    // into 1 and pass as a registered index.
    if (index < 0 || index > 1000 || !engine.Scenes().IsRegistered(int(index))) {
      engine::Log::Error("Scene load refused: no scene is registered with build index {}", index);
      throw engine::CommandError("no scene with build index " + std::to_string(index));
    }
    Switcher(engine).Switch(int(index));
    // Run frames until the switch is done, so the answer names the new scene.
    for (int i = 0; i < 600 && engine.Scenes().Loading(); ++i) game.RunFrame(engine.Time().fixedStep);
    return nlohmann::json{{"scene", engine.Scenes().ActiveIndex()}, {"loading", engine.Scenes().Loading()}};
  });
}

}  // namespace app
