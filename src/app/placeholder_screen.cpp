/*
 * Builds a screen whose button starts the shared scene switch with the target, delay and loading
 * panel stored on the component.
 */
#include "app/placeholder_screen.h"

#include "app/loading_panel.h"
#include "app/scene_switch.h"
#include "engine/ui/builders.h"

namespace app {

void PlaceholderScreen::Go() { StartRoutine(SwitchScene(loadingPanel, delaySeconds, target)); }

void BuildPlaceholderScene(engine::Scene& scene, const std::string& title, const std::string& buttonLabel,
                           int target, double delaySeconds) {
  using namespace engine;
  GameObject& canvas = ui::CreateCanvas(scene, "Canvas");
  GameObject& panel = ui::CreatePanel(canvas, title, Color::Rgb(30, 40, 56));
  ui::CreateText(panel, "Title", title, 72, {0.5f, 0.35f}, {0, 0}, {1200, 120});
  auto& screen = panel.AddComponent<PlaceholderScreen>();
  screen.target = target;
  screen.delaySeconds = delaySeconds;
  // The callback holds a reference to the component and reads its fields only when pressed, so
  // loadingPanel can be filled in after the button is made.
  ui::CreateButton(panel, "Go", buttonLabel, {0.5f, 0.6f}, {0, 0}, {420, 110}, [&screen] { screen.Go(); });
  screen.loadingPanel = &BuildLoadingPanel(canvas, delaySeconds);
}

}  // namespace app
