#include "app/loading_panel.h"

#include "app/first_scene.h"
#include "engine/ui/builders.h"

namespace app {

engine::GameObject& BuildLoadingPanel(engine::GameObject& canvas) {
  using namespace engine;
  GameObject& panel = ui::CreatePanel(canvas, "LoadingPanel", Color::Rgb(12, 16, 24));
  ui::CreateText(panel, "Title", "LONGHAUL", 96, {0.5f, 0.4f}, {0, 0}, {1200, 140}).bold = true;
  ui::CreateText(panel, "Label", "Loading...", 40, {0.5f, 0.55f}, {0, 0}, {800, 60},
                 Color::Rgb(200, 200, 200));
  panel.SetActive(false);
  return panel;
}

void BuildLaunchScene(engine::Scene& scene) {
  using namespace engine;
  GameObject& canvas = ui::CreateCanvas(scene, "Canvas");
  GameObject& screen = ui::CreatePanel(canvas, "LoadingScreen", Color::Rgb(12, 16, 24));
  ui::CreateText(screen, "Title", "LONGHAUL", 120, {0.5f, 0.4f}, {0, 0}, {1400, 160}).bold = true;
  ui::CreateText(screen, "Subtitle", "Haulage across nine cities", 40, {0.5f, 0.52f}, {0, 0}, {1200, 60},
                 Color::Rgb(200, 200, 200));
  screen.AddComponent<FirstScene>();
}

}  // namespace app
