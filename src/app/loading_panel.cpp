/*
 * Builds two full-screen loading pictures from the same style: the panel for scene switches and
 * the launch screen. Each has a progress bar moved by a LoadingProgress component on its track.
 * The panel is returned inactive for its caller to show, while the launch screen is left active
 * and also carries FirstScene, which runs the launch.
 */
#include "app/loading_panel.h"

#include "app/first_scene.h"
#include "app/loading_progress.h"
#include "engine/ui/builders.h"
#include "menu/menu_style.h"

namespace app {
namespace style = menu::style;

namespace {

// A rounded track with a bar that fills from the left, under the title.
void AddProgressBar(engine::GameObject& parent, double expectedSeconds) {
  using namespace engine;
  GameObject& track = ui::CreateBox(parent, "Progress", style::kLoadingTrack, {0.5f, 0.68f}, {0, 0}, {900, 28});
  // Half the track's height of 28, which makes the ends round.
  track.GetComponent<ui::Image>()->cornerRadius = 14;
  GameObject& fill = ui::CreatePanel(track, "Bar", style::kLoadingBar);
  auto& image = *fill.GetComponent<ui::Image>();
  image.fillMethod = ui::FillMethod::Horizontal;
  image.cornerRadius = 14;
  image.SetFillAmount(0);
  // The bar is assigned only after the component has been added, so LoadingProgress has to cope
  // with a null bar.
  auto& progress = track.AddComponent<LoadingProgress>();
  progress.bar = &image;
  progress.expectedSeconds = expectedSeconds;
}

// The road under the title: a dark band with dashed centre marks.
void AddRoad(engine::GameObject& parent) {
  using namespace engine;
  GameObject& road = ui::CreateBox(parent, "Road", style::kLoadingRoad, {0.5f, 0.56f}, {0, 0}, {2400, 70});
  // The marks start at 40 and repeat every 200, the last at 2240 on a road 2400 wide. Each is 110
  // long, which leaves gaps of 90. They are decoration and take no pointer hits.
  for (int i = 0; i < 12; ++i)
    ui::CreateBox(road, "Mark", style::kLoadingRoadMark, {0.0f, 0.5f}, {float(i) * 200 + 40, 0}, {110, 8})
        .GetComponent<ui::Image>()->raycastTarget = false;
}

}  // namespace

engine::GameObject& BuildLoadingPanel(engine::GameObject& canvas, double expectedSeconds) {
  using namespace engine;
  GameObject& panel = ui::CreatePanel(canvas, "LoadingPanel", style::kLoading);
  ui::CreateText(panel, "Title", "LONGHAUL", 96, {0.5f, 0.4f}, {0, 0}, {1200, 140}).bold = true;
  ui::CreateText(panel, "Label", "Loading...", 40, {0.5f, 0.55f}, {0, 0}, {800, 60},
                 style::kFaintText);
  AddProgressBar(panel, expectedSeconds);
  panel.SetActive(false);
  return panel;
}

void BuildLaunchScene(engine::Scene& scene) {
  using namespace engine;
  GameObject& canvas = ui::CreateCanvas(scene, "Canvas");
  GameObject& screen = ui::CreatePanel(canvas, "LoadingScreen", style::kLoading);
  ui::CreateText(screen, "Title", "LONGHAUL", 120, {0.5f, 0.4f}, {0, 0}, {1400, 160}).bold = true;
  ui::CreateText(screen, "Subtitle", "Haulage across nine cities", 40, {0.5f, 0.49f}, {0, 0}, {1200, 60},
                 style::kFaintText);
  AddRoad(screen);
  // One second matches the two half-second waits in FirstScene::Launch, so the bar's timed part
  // ends about when the menu is let in.
  AddProgressBar(screen, 1.0);
  screen.AddComponent<FirstScene>();
}

}  // namespace app
