// Frame times of the renderer offscreen at 1280x720: a canvas of 200
// widgets, a 3D scene of 2,000 boxes, and the trip's driving scene from the
// chase camera with traffic at each graphics level and drawn plain, as the
// baseline the levels are measured against (also at 2340x1080).
// 60 fps leaves 16.7 ms a frame. Each iteration draws a whole frame and
// waits for the GPU to finish it.
// Then what an idle menu costs: finding out that a frame of 2,000 widgets, or
// one over a 3D scene, is unchanged, and a frame where one small widget over
// a 3D scene changed, mended (in a kept copy of the frame, or in a
// framebuffer that keeps its frame) against the same frame drawn whole.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <memory>
#include <vector>

#include "allocation_counter.h"
#include "data/data_pool.h"
#include "engine/core/clock.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/graphics_quality.h"
#include "engine/graphics/light.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/render_settings.h"
#include "engine/platform/offscreen_display.h"
#include "engine/render/renderer.h"
#include "engine/store/memory_pref_store.h"
#include "engine/ui/builders.h"
#include "engine/ui/image.h"
#include "trip/driving_scene.h"
#include "trip/driving_world.h"
#include "engine/physics/rigid_body.h"
#include "vehicle/active_vehicle.h"
#include "vehicle/vehicle_controller.h"

namespace {

using namespace engine;

struct World {
  VirtualClock clock;
  std::unique_ptr<Engine> engine;
  std::unique_ptr<platform::OffscreenDisplay> display;
  bool ok = false;
  std::string error;

  explicit World(void (*build)(Scene&)) {
    Log::SetEcho(false);
    engine = std::make_unique<Engine>(clock);
    engine->Scenes().Register(0, "Bench", build);
    engine->Scenes().LoadNow(0);
    try {
      display = std::make_unique<platform::OffscreenDisplay>(1280, 720);
      ok = true;
    } catch (const std::exception& e) {
      error = e.what();
    }
    clock.Advance(1.0 / 60);
    engine->Frame();
  }
  ~World() {
    display.reset();
    engine.reset();
  }
};

void BuildCanvas(Scene& scene) {
  GameObject& canvas = ui::CreateCanvas(scene, "Canvas");
  GameObject& panel = ui::CreatePanel(canvas, "Panel", Color::Rgb(30, 40, 56));
  // 40 cards of five widgets each: card, picture box, title, detail text, button (its label too).
  for (int i = 0; i < 40; ++i) {
    float x = float(i % 8) * 230 + 20, y = float(i / 8) * 210 + 20;
    GameObject& card = ui::CreateBox(panel, "Card", Color::Rgb(50, 60, 80), {0, 0}, {x, y}, {210, 190});
    card.GetComponent<ui::RectTransform>()->pivot = {0, 0};
    card.GetComponent<ui::Image>()->cornerRadius = 10;
    ui::CreateBox(card, "Icon", Color::Rgb(200, 120, 40), {0.5f, 0.2f}, {0, 0}, {60, 40});
    ui::CreateText(card, "Title", "<b>Job " + std::to_string(i) + "</b>", 26, {0.5f, 0.45f}, {0, 0}, {200, 34});
    ui::CreateText(card, "Pay", "<color=#FFD040>12,500</color> in 42 min", 18, {0.5f, 0.62f}, {0, 0}, {200, 26});
    ui::CreateButton(card, "Go", "TAKE", {0.5f, 0.85f}, {0, 0}, {150, 40});
  }
}

// 2,000 widgets: 400 small cards of five.
void BuildManyWidgets(Scene& scene) {
  GameObject& canvas = ui::CreateCanvas(scene, "Canvas");
  GameObject& panel = ui::CreatePanel(canvas, "Panel", Color::Rgb(30, 40, 56));
  for (int i = 0; i < 400; ++i) {
    float x = float(i % 25) * 76 + 8, y = float(i / 25) * 67 + 8;
    GameObject& card = ui::CreateBox(panel, "Card", Color::Rgb(50, 60, 80), {0, 0}, {x, y}, {72, 62});
    card.GetComponent<ui::RectTransform>()->pivot = {0, 0};
    ui::CreateBox(card, "Icon", Color::Rgb(200, 120, 40), {0.5f, 0.2f}, {0, 0}, {20, 10});
    ui::CreateText(card, "Title", "Job " + std::to_string(i), 12, {0.5f, 0.5f}, {0, 0}, {70, 16});
    ui::CreateButton(card, "Go", "GO", {0.5f, 0.8f}, {0, 0}, {50, 14});
  }
}

// The hub's shape: a 3D stand behind a row of buttons, one of which carries
// a small marker that blinks.
void BuildHub(Scene& scene) {
  GameObject& cam = scene.CreateObject("Camera");
  cam.AddComponent<graphics::Camera>();
  cam.SetPosition({0, 6, -14});
  cam.SetRotation(Quat::Euler(20, 0, 0));
  GameObject& sun = scene.CreateObject("Sun");
  sun.AddComponent<graphics::DirectionalLight>();
  sun.SetRotation(Quat::Euler(50, 30, 0));
  auto box = graphics::meshes::Box({2, 2, 2});
  for (int i = 0; i < 40; ++i) {
    GameObject& o = scene.CreateObject("Box");
    o.AddComponent<graphics::MeshRenderer>(box, graphics::Material{Color::Rgb(200, 200, 210)});
    o.SetPosition({float(i % 8) * 2.5f - 9, float(i / 8) * 1.5f, 0});
  }
  GameObject& canvas = ui::CreateCanvas(scene, "Canvas");
  for (int i = 0; i < 6; ++i)
    ui::CreateButton(canvas, "Button", "BUTTON", {0, 1}, {float(i) * 310 + 170, -80}, {280, 100});
  ui::CreateBox(canvas, "Marker", Color::Rgb(255, 200, 40), {0, 1}, {1090, -135}, {28, 28});
}

// The hub above with a menu's depth of interface: cards of rows of labelled
// buttons, 600 objects three to five levels down.
void BuildDeepHub(Scene& scene) {
  BuildHub(scene);
  GameObject& canvas = *scene.Find("Canvas");
  for (int c = 0; c < 10; ++c) {
    GameObject& card = ui::CreatePanel(canvas, "Card", Color::Rgb(30, 40, 60));
    for (int r = 0; r < 6; ++r) {
      GameObject& row = ui::CreatePanel(card, "Row", Color::Rgb(40, 50, 70));
      for (int b = 0; b < 3; ++b) ui::CreateButton(row, "Button", "GO", {0, 1}, {float(b) * 90 + 50, -40}, {80, 30});
    }
  }
}

void BuildBoxes(Scene& scene) {
  GameObject& cam = scene.CreateObject("Camera");
  cam.AddComponent<graphics::Camera>().farClip = 2000;
  cam.SetPosition({0, 40, -60});
  cam.SetRotation(Quat::Euler(25, 0, 0));
  GameObject& sun = scene.CreateObject("Sun");
  sun.AddComponent<graphics::DirectionalLight>();
  sun.SetRotation(Quat::Euler(50, 30, 0));
  scene.Service<graphics::RenderSettings>().fog = true;
  auto box = graphics::meshes::Box({2, 2, 2});
  for (int i = 0; i < 2000; ++i) {
    GameObject& o = scene.CreateObject("Box");
    o.AddComponent<graphics::MeshRenderer>(box, graphics::Material{Color::Rgb(60 + i % 190, 120, 200 - i % 150)});
    o.SetPosition({float(i % 50) * 4 - 100, 0, float(i / 50) * 4});
    o.SetRotation(Quat::Euler(0, float(i * 7 % 360), 0));
  }
}

void Run(benchmark::State& state, void (*build)(Scene&)) {
  World world(build);
  if (!world.ok) {
    state.SkipWithError(("no offscreen OpenGL: " + world.error).c_str());
    return;
  }
  long long allocations = 0;
  for (auto _ : state) {
    long long before = bench::AllocationCount();
    world.display->Draw(*world.engine, true);
    allocations += bench::AllocationCount() - before;
    world.display->Finish();
  }
  const auto& s = world.display->Renderer().Stats();
  state.counters["allocations_per_draw"] = double(allocations) / double(std::max<int64_t>(state.iterations(), 1));
  state.counters["drawCalls"] = s.drawCalls;
  state.counters["widgets"] = s.widgets;
  state.counters["boxes"] = s.meshInstances + s.culled;
  state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_Canvas200Widgets(benchmark::State& state) { Run(state, BuildCanvas); }
void BM_Scene2000Boxes(benchmark::State& state) { Run(state, BuildBoxes); }

// A frame the player would not see change: the cost of finding that out.
void BM_UnchangedMenuFrame(benchmark::State& state) {
  World world(BuildCanvas);
  if (!world.ok) {
    state.SkipWithError(("no offscreen OpenGL: " + world.error).c_str());
    return;
  }
  world.display->Draw(*world.engine, true);
  for (auto _ : state) benchmark::DoNotOptimize(world.display->Draw(*world.engine));
}

void BM_UnchangedFrame2000Widgets(benchmark::State& state) {
  World world(BuildManyWidgets);
  if (!world.ok) {
    state.SkipWithError(("no offscreen OpenGL: " + world.error).c_str());
    return;
  }
  world.display->Draw(*world.engine, true);
  for (auto _ : state) benchmark::DoNotOptimize(world.display->Draw(*world.engine));
  state.counters["widgets"] = world.display->Renderer().Stats().widgets;
}

// An idle frame in a menu over a 3D scene: finding out that neither the 3D
// layer nor the interface changed.
void BM_UnchangedFrameOver3D(benchmark::State& state) {
  World world(BuildDeepHub);
  if (!world.ok) {
    state.SkipWithError(("no offscreen OpenGL: " + world.error).c_str());
    return;
  }
  world.display->Draw(*world.engine, true);
  world.display->Draw(*world.engine);
  for (auto _ : state) benchmark::DoNotOptimize(world.display->Draw(*world.engine));
}

// The marker toggles every iteration; `whole` draws every frame in full;
// `inPlace` mends in a framebuffer that keeps its frame (a window shown by
// copying) instead of in a kept copy of the frame.
void MarkerFrames(benchmark::State& state, bool whole, bool inPlace = false) {
  World world(BuildHub);
  if (!world.ok) {
    state.SkipWithError(("no offscreen OpenGL: " + world.error).c_str());
    return;
  }
  world.display->Renderer().SetTargetKeepsFrame(inPlace);
  GameObject* marker = world.engine->Scenes().Find("Canvas/Marker");
  if (!marker) {
    state.SkipWithError("the bench scene has no marker");
    return;
  }
  world.display->Draw(*world.engine, true);
  world.display->Draw(*world.engine);
  uint64_t repairedBefore = world.display->Renderer().FramesRepaired();
  bool shown = true;
  for (auto _ : state) {
    shown = !shown;
    marker->GetComponent<ui::Image>()->SetEnabled(shown);
    world.display->Draw(*world.engine, whole);
    world.display->Finish();
  }
  state.counters["repaired"] =
      double(world.display->Renderer().FramesRepaired() - repairedBefore) / double(state.iterations());
}

void BM_MarkerBlinkMended(benchmark::State& state) { MarkerFrames(state, false); }
void BM_MarkerBlinkMendedInPlace(benchmark::State& state) { MarkerFrames(state, false, true); }
void BM_MarkerBlinkWholeFrame(benchmark::State& state) { MarkerFrames(state, true); }

double WallSeconds() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

double ProcessCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// The driving scene as it was drawn before the world had its look: flat
// colours (no world-space surface textures), no sky, no sun shadows or soft
// blobs, no multisampling. The ratio of each level's frame to this one in
// the same run is what the looks cost.
void PlainLook(Scene& scene) {
  scene.Service<graphics::RenderSettings>().sky = false;
  std::vector<graphics::MeshRenderer*> renderers;
  for (const auto& r : scene.Roots()) r->GetComponentsInChildren(renderers);
  for (graphics::MeshRenderer* mr : renderers) {
    graphics::Material& m = mr->material;
    if (m.blobShadow) mr->SetEnabled(false);
    if (m.tiling > 0) {
      m.picture = nullptr;
      m.tiling = 0;
    }
  }
}

// The trip at the pick-up city with the route's traffic, the truck driven a
// little way, or put inside a tunnel; args: graphics level (0 low, 1 high,
// 2 the plain baseline at the low level), width, height, whether in the
// tunnel.
void BM_DrivingFrame(benchmark::State& state) {
  Log::SetEcho(false);
  graphics::SetGraphicsQuality(state.range(0) == 1 ? graphics::GraphicsQuality::High : graphics::GraphicsQuality::Low,
                               false);
  Random::Seed(7);  // the same traffic every run
  data::DataPool::Reset();
  data::DataPool::UseStore(std::make_shared<store::MemoryPrefStore>());
  auto& save = data::DataPool::Instance().SaveData();
  save.SetLearingStart(true);
  save.SetLearingMid(true);
  save.SetLearingFinish(true);
  VirtualClock clock;
  Engine engine(clock);
  engine.Scenes().Register(2, "Driving", [](Scene& s) { trip::BuildDrivingScene(s); });
  engine.Scenes().LoadNow(2);
  std::unique_ptr<platform::OffscreenDisplay> display;
  try {
    display = std::make_unique<platform::OffscreenDisplay>(int(state.range(1)), int(state.range(2)));
  } catch (const std::exception& e) {
    state.SkipWithError(("no offscreen OpenGL: " + std::string(e.what())).c_str());
    return;
  }
  for (int i = 0; i < 30; ++i) {
    clock.Advance(1.0 / 60);
    engine.Frame();
  }
  if (state.range(3) == 1) {
    // Inside the tunnel between Munich and Venice, looking along it.
    if (vehicle::VehicleController* truck = vehicle::ActiveVehicle())
      truck->Body().Teleport({-163.8f, 0, -2809.9f}, Quat::AngleAxis(168.5f, Vec3::Up()));
    for (int i = 0; i < 30; ++i) {
      clock.Advance(1.0 / 60);
      engine.Frame();
    }
  }
  if (state.range(0) == 2) PlainLook(*engine.Scenes().Active());
  // The driver compiles its shader variants in the first frames drawn.
  for (int i = 0; i < 3; ++i) {
    display->Draw(engine, true);
    display->Finish();
  }
  std::vector<long long> allocations;
  allocations.reserve(1 << 16);
  double drawSeconds = 0, drawCpuSeconds = 0;
  for (auto _ : state) {
    clock.Advance(1.0 / 60);
    engine.Frame();
    long long before = bench::AllocationCount();
    double wall = WallSeconds(), cpu = ProcessCpuSeconds();
    display->Draw(engine, true);
    display->Finish();
    drawSeconds += WallSeconds() - wall;
    drawCpuSeconds += ProcessCpuSeconds() - cpu;
    if (allocations.size() < allocations.capacity()) allocations.push_back(bench::AllocationCount() - before);
  }
  const auto& s = display->Renderer().Stats();
  double n = double(std::max<int64_t>(state.iterations(), 1));
  state.counters["drawCalls"] = s.drawCalls;
  state.counters["meshes"] = s.meshInstances;
  // Heap allocations in a drawn frame (the renderer and the driver), the
  // median frame's.
  std::sort(allocations.begin(), allocations.end());
  state.counters["allocations_per_draw"] = allocations.empty() ? 0 : double(allocations[allocations.size() / 2]);
  // The drawing alone, without the frame's physics and logic: its time, and
  // the processor time of every thread it kept busy (the driver rasterises
  // on several), which a loaded machine disturbs less.
  state.counters["draw_ms"] = drawSeconds * 1000 / n;
  state.counters["draw_cpu_ms"] = drawCpuSeconds * 1000 / n;
  state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
  display.reset();
  graphics::ResetGraphicsQuality();
}

BENCHMARK(BM_Canvas200Widgets)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Scene2000Boxes)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_UnchangedMenuFrame)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_UnchangedFrame2000Widgets)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_UnchangedFrameOver3D)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_MarkerBlinkWholeFrame)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_MarkerBlinkMended)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_MarkerBlinkMendedInPlace)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_DrivingFrame)
    ->ArgNames({"level", "width", "height", "tunnel"})
    ->Args({2, 1280, 720, 0})
    ->Args({0, 1280, 720, 0})
    ->Args({1, 1280, 720, 0})
    ->Args({2, 2340, 1080, 0})
    ->Args({0, 2340, 1080, 0})
    ->Args({1, 2340, 1080, 0})
    ->Args({2, 1280, 720, 1})
    ->Args({0, 1280, 720, 1})
    ->Args({1, 1280, 720, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
