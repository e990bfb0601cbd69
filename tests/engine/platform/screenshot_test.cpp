// Draws a small fixture offscreen and reads the PNG back: colours must be
// where the layout puts them. Skips when this machine cannot draw offscreen.
#define STB_IMAGE_IMPLEMENTATION
#include <epoxy/gl.h>
#include <stb_image.h>

#include <filesystem>
#include <functional>
#include <memory>

#include "engine/graphics/blob_shadow.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/graphics_quality.h"
#include "engine/graphics/light.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/render_settings.h"
#include "engine/platform/offscreen_display.h"
#include "engine/render/renderer.h"
#include "engine/ui/builders.h"
#include "engine_fixture.h"

namespace engine::platform {
namespace {

struct Png {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;
  Color At(int x, int y) const {
    const uint8_t* p = &rgba[(size_t(y) * width + x) * 4];
    return Color::Rgb(p[0], p[1], p[2], p[3]);
  }
};

Png Read(const std::string& path) {
  Png png;
  int n = 0;
  unsigned char* data = stbi_load(path.c_str(), &png.width, &png.height, &n, 4);
  if (data) png.rgba.assign(data, data + size_t(png.width) * png.height * 4);
  stbi_image_free(data);
  return png;
}

::testing::AssertionResult Near(Color got, Color want, float tolerance = 0.04f) {
  if (std::abs(got.r - want.r) <= tolerance && std::abs(got.g - want.g) <= tolerance &&
      std::abs(got.b - want.b) <= tolerance)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "got (" << got.r * 255 << ", " << got.g * 255 << ", " << got.b * 255
                                       << "), want (" << want.r * 255 << ", " << want.g * 255 << ", "
                                       << want.b * 255 << ")";
}

class ScreenshotTest : public engine::test::EngineTest {
 protected:
  void SetUp() override {
    try {
      display = std::make_unique<OffscreenDisplay>(640, 360);
    } catch (const std::exception& e) {
      GTEST_SKIP() << "no offscreen OpenGL 3.3 here: " << e.what();
    }
    path = (std::filesystem::temp_directory_path() / ("longhaul-shot-" + std::to_string(::getpid()) + ".png")).string();
  }
  void TearDown() override {
    display.reset();
    std::filesystem::remove(path);
  }
  std::unique_ptr<OffscreenDisplay> display;
  std::string path;
};

const Color kSky = Color::Rgb(20, 30, 200);
const Color kRed = Color::Rgb(220, 30, 30);
const Color kYellow = Color::Rgb(250, 220, 0);

// A camera 10 m before an unlit green box, against a blue sky; returns the camera.
GameObject& SkyAndBox(Scene& scene) {
  using namespace engine::graphics;
  GameObject& cam = scene.CreateObject("Camera");
  cam.AddComponent<Camera>().background = kSky;
  cam.SetPosition({0, 0, -10});
  GameObject& box = scene.CreateObject("Box");
  box.AddComponent<MeshRenderer>(meshes::Box({4, 4, 4}), Material{Color::Rgb(0, 200, 0), nullptr, true});
  return cam;
}

TEST_F(ScreenshotTest, TheInterfaceIsDrawnOverTheSceneWhereTheLayoutPutsIt) {
  // An unlit green box straight ahead, drawn under a yellow panel on its right half.
  SkyAndBox(Active());
  GameObject& canvas = ui::CreateCanvas(Active(), "Canvas");
  ui::CreateBox(canvas, "Corner", kRed, {0, 0}, {0, 0}, {192, 108});  // top-left tenth of the screen
  ui::CreateBox(canvas, "Cover", kYellow, {1, 0.5f}, {0, 0}, {960, 1080});
  ui::Text& t = ui::CreateText(canvas, "Label", "<b>MMMM</b>", 200, {0, 1}, {0, 0}, {960, 300});
  t.color = Color::White();
  Frames(1);

  display->Screenshot(engine, path);
  Png png = Read(path);
  ASSERT_EQ(png.width, 640);
  ASSERT_EQ(png.height, 360);
  EXPECT_TRUE(Near(png.At(30, 15), kRed)) << "the corner box, top-left";
  EXPECT_TRUE(Near(png.At(80, 150), kSky)) << "the camera's background";
  EXPECT_TRUE(Near(png.At(300, 180), Color::Rgb(0, 200, 0))) << "the box ahead, left of the panel";
  EXPECT_TRUE(Near(png.At(340, 180), kYellow)) << "the panel covers the box";
  EXPECT_TRUE(Near(png.At(630, 350), kYellow));
  int white = 0;
  for (int y = 260; y < 360; ++y)
    for (int x = 0; x < 320; ++x)
      if (Near(png.At(x, y), Color::White(), 0.1f)) ++white;
  EXPECT_GT(white, 2000) << "the bold label is drawn in its box, bottom-left";
}

TEST_F(ScreenshotTest, LightFogAndDirtyTracking) {
  using namespace engine::graphics;
  GameObject& cam = Active().CreateObject("Camera");
  cam.AddComponent<Camera>();
  auto& settings = Active().Service<RenderSettings>();
  settings.ambient = Color::Black();
  settings.fog = true;
  settings.fogColor = Color::Rgb(128, 128, 128);
  settings.fogStart = 40;
  settings.fogEnd = 60;
  GameObject& sun = Active().CreateObject("Sun");
  sun.AddComponent<DirectionalLight>();
  sun.SetRotation(Quat::LookRotation({0, 0, 1}));  // shines along +Z, onto faces turned to the camera
  GameObject& near = Active().CreateObject("Near");
  near.AddComponent<MeshRenderer>(meshes::Box(), Material{Color::Rgb(255, 0, 0), nullptr, false});
  near.SetPosition({-1, 0, 5});
  GameObject& far = Active().CreateObject("Far");
  far.AddComponent<MeshRenderer>(meshes::Box({20, 20, 1}), Material{Color::Rgb(255, 0, 0), nullptr, false});
  far.SetPosition({0, 0, 100});
  Frames(1);

  display->Screenshot(engine, path);
  Png png = Read(path);
  // The near box sits left of centre at 5 m; its lit face looks red.
  EXPECT_TRUE(Near(png.At(250, 180), Color::Rgb(255, 0, 0), 0.1f));
  EXPECT_TRUE(Near(png.At(500, 180), Color::Rgb(128, 128, 128))) << "the far wall is lost in the fog";

  EXPECT_FALSE(display->Draw(engine)) << "nothing changed since the screenshot";
  near.SetPosition({-1, 0.2f, 5});
  EXPECT_TRUE(display->Draw(engine));
  EXPECT_FALSE(display->Draw(engine));
  near.SetActive(false);
  EXPECT_TRUE(display->Draw(engine)) << "a hidden object is a change too";
}

// A box floats over a white ground under a sun straight overhead; the camera
// looks at the ground right under the box. The high level shadows it from
// the shadow map, the low level only where a blob lies.
TEST_F(ScreenshotTest, ShadowsOnTheHighLevelAndBlobsOnTheLow) {
  using namespace engine::graphics;
  struct Case {
    GraphicsQuality quality;
    bool blob;
    bool dark;
  } cases[] = {{GraphicsQuality::High, false, true},
               {GraphicsQuality::Low, false, false},
               {GraphicsQuality::Low, true, true}};
  for (const Case& c : cases) {
    SetGraphicsQuality(c.quality, false);
    Scene& scene = Active();
    GameObject& cam = scene.CreateObject("Camera");
    cam.AddComponent<Camera>();
    cam.SetPosition({0, 20, -20});
    cam.SetRotation(Quat::LookRotation(Vec3{0, -20, 20}.Normalized()));
    scene.Service<RenderSettings>().ambient = Color::Rgb(60, 60, 60);
    GameObject& sun = scene.CreateObject("Sun");
    sun.AddComponent<DirectionalLight>();
    sun.SetRotation(Quat::LookRotation(Vec3{0, -1, 0.1f}.Normalized()));
    GameObject& ground = scene.CreateObject("Ground");
    ground.AddComponent<MeshRenderer>(meshes::Plane(60, 60), Material{Color::White()});
    GameObject& box = scene.CreateObject("Box");
    box.AddComponent<MeshRenderer>(meshes::Box({3, 1, 3}), Material{Color::Rgb(200, 40, 40)});
    box.SetPosition({0, 5, 0});
    if (c.blob) AddBlobShadow(ground, {}, 4, 4);
    Frames(1);
    display->Screenshot(engine, path);
    Png png = Read(path);
    float under = png.At(320, 180).r, aside = png.At(320 - 200, 180).r;
    SCOPED_TRACE(std::string(GraphicsQualityName(c.quality)) + (c.blob ? " with a blob" : ""));
    EXPECT_GT(aside, 0.8f) << "the open ground is in the sun";
    if (c.dark)
      EXPECT_LT(under, aside * 0.75f);
    else
      EXPECT_NEAR(under, aside, 0.05f);
    for (GameObject* o : {&cam, &sun, &ground, &box}) Destroy(o);
    Frames(1);
  }
  ResetGraphicsQuality();
}

// A lit box left of a camera, with the sun on the faces turned to the
// camera: a mirrored camera shows it on the right, still lit, because the
// faces' winding turns over with the picture.
TEST_F(ScreenshotTest, AMirroredCameraSwapsLeftAndRightAndStillShowsTheFrontFaces) {
  using namespace engine::graphics;
  const Color red = Color::Rgb(255, 0, 0);
  for (bool mirrored : {false, true}) {
    SCOPED_TRACE(mirrored ? "mirrored" : "plain");
    Scene& scene = Active();
    GameObject& cam = scene.CreateObject("Camera");
    auto& camera = cam.AddComponent<Camera>();
    camera.background = kSky;
    camera.mirrored = mirrored;
    cam.SetPosition({0, 0, -10});
    scene.Service<RenderSettings>().ambient = Color::Black();
    GameObject& sun = scene.CreateObject("Sun");
    sun.AddComponent<DirectionalLight>();
    sun.SetRotation(Quat::LookRotation({0, 0, 1}));
    GameObject& box = scene.CreateObject("Box");
    box.AddComponent<MeshRenderer>(meshes::Box({2, 2, 2}), Material{red, nullptr, false});
    box.SetPosition({-3, 0, 0});
    Frames(1);
    display->Screenshot(engine, path);
    Png png = Read(path);
    int boxAt = mirrored ? 640 - 215 : 215, emptyAt = 640 - boxAt;
    EXPECT_TRUE(Near(png.At(boxAt, 180), red, 0.1f)) << "the box's lit face";
    EXPECT_TRUE(Near(png.At(emptyAt, 180), kSky)) << "nothing on the other side";
    for (GameObject* o : {&cam, &sun, &box}) Destroy(o);
    Frames(1);
  }
}

TEST(SoftwareRasteriser, IsToldByTheRendererName) {
  EXPECT_TRUE(render::IsSoftwareRasteriser("llvmpipe (LLVM 15.0.6, 256 bits)"));
  EXPECT_TRUE(render::IsSoftwareRasteriser("softpipe"));
  EXPECT_FALSE(render::IsSoftwareRasteriser("Mesa Intel(R) UHD Graphics 620 (KBL GT2)"));
  EXPECT_FALSE(render::IsSoftwareRasteriser(""));
}

// What the window shows now, rows bottom to top, without drawing again.
std::vector<uint8_t> ShownPixels(int width, int height) {
  std::vector<uint8_t> pixels(size_t(width) * height * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  return pixels;
}

// The largest difference of a colour channel between two frames.
int LargestDifference(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
  int most = 0;
  for (size_t i = 0; i < a.size() && i < b.size(); ++i)
    if (i % 4 != 3) most = std::max(most, std::abs(int(a[i]) - int(b[i])));
  return most;
}

TEST_F(ScreenshotTest, AFrameMendedWhereWidgetsChangedMatchesTheWholeFrame) {
  GameObject& cam = SkyAndBox(Active());
  GameObject& canvas = ui::CreateCanvas(Active(), "Canvas");
  ui::CreateBox(canvas, "Panel", Color::Rgb(40, 40, 60, 160), {0.5f, 0.5f}, {0, 0}, {1400, 800});
  GameObject& marker = ui::CreateBox(canvas, "Marker", kYellow, {0.5f, 0.5f}, {100, 0}, {120, 120});
  ui::Text& label = ui::CreateText(canvas, "Label", "ONE", 80, {0.5f, 0.8f}, {0, 0}, {600, 120});
  Picture picture("Swatch", 4, 4);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) picture.Set(x, y, kRed);
  ui::Image& swatch = *ui::CreateBox(canvas, "Swatch", Color::White(), {0.2f, 0.5f}, {0, 0}, {100, 100})
                           .GetComponent<ui::Image>();
  swatch.sprite = &picture;
  Frames(1);
  display->Draw(engine, true);
  display->Draw(engine, true);  // the 3D layer held still: this frame is kept for mending

  uint64_t mended = display->Renderer().FramesRepaired();
  struct Step {
    const char* what;
    std::function<void()> change;
  } steps[] = {
      {"a widget goes", [&] { marker.SetActive(false); }},
      {"a widget comes back", [&] { marker.SetActive(true); }},
      {"a colour and a text change", [&] { marker.GetComponent<ui::Image>()->color = kRed; label.SetValue("TWO"); }},
      {"a picture is redrawn in place", [&] {
         for (int x = 0; x < 4; ++x) picture.Set(x, 0, Color::Rgb(0, 0, 255));
         ++picture.version;
       }},
  };
  for (const Step& step : steps) {
    step.change();
    Frames(1);
    ASSERT_TRUE(display->Draw(engine)) << step.what;
    EXPECT_EQ(display->Renderer().FramesRepaired(), ++mended) << step.what;
    std::vector<uint8_t> mendedFrame = ShownPixels(640, 360);
    display->Draw(engine, true);
    EXPECT_LE(LargestDifference(mendedFrame, ShownPixels(640, 360)), 2) << step.what;
  }

  cam.SetPosition({0, 0.5f, -10});
  Frames(1);
  ASSERT_TRUE(display->Draw(engine));
  EXPECT_EQ(display->Renderer().FramesRepaired(), mended) << "a camera that moved redraws the whole frame";
}

}  // namespace
}  // namespace engine::platform
