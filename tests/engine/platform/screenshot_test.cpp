// Draws a small fixture offscreen and reads the PNG back: colours must be
// where the layout puts them. Skips when this machine cannot draw offscreen.
#define STB_IMAGE_IMPLEMENTATION
#include <epoxy/gl.h>
#include <stb_image.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>

#include "engine/graphics/blob_shadow.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/covered_space.h"
#include "engine/graphics/graphics_quality.h"
#include "engine/graphics/light.h"
#include "engine/graphics/light_pool.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/render_settings.h"
#include "engine/platform/offscreen_display.h"
#include "engine/render/font.h"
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
  void MendedFramesMatchWholeFrames(bool keeps);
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

// The atlas keeps no copy of its texture: glyphs go to their place one by
// one, and a full atlas starting over must empty the texture, not leave the
// old glyphs under the new ones.
TEST_F(ScreenshotTest, AGlyphAtlasThatStartsOverHoldsOnlyTheGlyphsDrawnSince) {
  render::InterfaceFonts fonts = render::TakeInterfaceFonts();
  constexpr int kSize = 128;
  render::GlyphAtlas atlas(*fonts.regular, *fonts.bold, kSize);
  auto texture = [&] {
    atlas.Flush();
    std::vector<uint8_t> pixels(size_t(kSize) * kSize);
    glBindTexture(GL_TEXTURE_2D, atlas.Texture());
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RED, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
  };
  auto inked = [&](const std::vector<uint8_t>& pixels, const render::Glyph& g) {
    int x0 = int(g.u0 * kSize), y0 = int(g.v0 * kSize), x1 = int(g.u1 * kSize), y1 = int(g.v1 * kSize);
    int ink = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) ink += pixels[size_t(y) * kSize + x] > 128;
    return ink;
  };
  std::vector<uint8_t> empty = texture();
  EXPECT_TRUE(std::all_of(empty.begin(), empty.end(), [](uint8_t p) { return p == 0; })) << "a new atlas is empty";

  render::Glyph m = atlas.Get(true, 40, 'M');
  render::Glyph w = atlas.Get(false, 30, 'W');
  std::vector<uint8_t> two = texture();
  EXPECT_GT(inked(two, m), 100) << "a bold M at 40 pixels is mostly ink";
  EXPECT_GT(inked(two, w), 50);

  const uint64_t first = atlas.Generation();
  int code = 'A';
  while (atlas.Generation() == first) atlas.Get(false, 40, code++);
  render::Glyph last = atlas.Get(false, 40, code - 1);
  std::vector<uint8_t> after = texture();
  EXPECT_GT(inked(after, last), 30) << "the glyph that started the atlas over is in it";
  size_t ink = 0;
  for (uint8_t p : after) ink += p != 0;
  size_t lastArea = size_t((last.u1 - last.u0) * kSize) * size_t((last.v1 - last.v0) * kSize);
  EXPECT_LE(ink, lastArea) << "nothing of the glyphs drawn before the restart is left";
}

// A panel over the whole window is filled as a clear in its colour; what it
// hides is not drawn, and what lies on it is drawn as before.
TEST_F(ScreenshotTest, AWholeWindowPanelShowsItsColourExactlyWithItsWidgetsOnTop) {
  SkyAndBox(Active());
  GameObject& canvas = ui::CreateCanvas(Active(), "Canvas");
  ui::CreateBox(canvas, "Under", kRed, {0.5f, 0.5f}, {0, 0}, {800, 800});
  const Color panel = Color::Rgb(27, 33, 51);
  GameObject& cover = ui::CreatePanel(canvas, "Cover", panel);
  ui::CreateBox(cover, "On", kYellow, {0, 0}, {0, 0}, {192, 108});
  ui::CreateBox(cover, "Veil", Color::Rgb(255, 255, 255, 128), {1, 1}, {0, 0}, {192, 108});
  Frames(1);
  display->Screenshot(engine, path);
  Png png = Read(path);
  ASSERT_EQ(png.width, 640);
  for (auto [x, y] : {std::pair{320, 180}, {5, 355}, {635, 5}, {200, 100}})
    EXPECT_TRUE(Near(png.At(x, y), panel, 0.5f / 255)) << "the panel at " << x << ", " << y;
  EXPECT_TRUE(Near(png.At(30, 15), kYellow)) << "a box on the panel";
  Color veiled = Color::Rgb((27 + 255) / 2, (33 + 255) / 2, (51 + 255) / 2);
  EXPECT_TRUE(Near(png.At(630, 350), veiled, 0.02f)) << "a half-clear box blends with the panel";

  cover.SetActive(false);
  Frames(1);
  display->Screenshot(engine, path);
  EXPECT_TRUE(Near(Read(path).At(320, 180), kRed)) << "without the panel, what was under it shows";
}

TEST_F(ScreenshotTest, APicturePaintedOnFirstUseShowsInItsFirstFrameAndGivesItsPixelsBack) {
  // A red picture that paints itself only when drawn, shown over the sky.
  SkyAndBox(Active());
  int painted = 0;
  const Picture picture = Picture::OnFirstUse("test/red", 4, 4, [&painted] {
    ++painted;
    Picture p("test/red", 4, 4);
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 4; ++x) p.Set(x, y, kRed);
    return p;
  });
  EXPECT_FALSE(picture.Painted());
  GameObject& canvas = ui::CreateCanvas(Active(), "Canvas");
  ui::CreateBox(canvas, "Picture", Color::White(), {0, 0}, {0, 0}, {192, 108}).GetComponent<ui::Image>()->sprite =
      &picture;
  Frames(1);

  display->Screenshot(engine, path);
  EXPECT_TRUE(Near(Read(path).At(30, 15), kRed)) << "drawn in the frame that first shows it";
  EXPECT_EQ(painted, 1);
  EXPECT_FALSE(picture.Painted()) << "the GPU holds it; the memory is given back";
  Frames(3);
  EXPECT_EQ(painted, 1) << "painted once while it stays on screen";
  EXPECT_EQ(picture.Get(1, 1), kRed) << "read again, it paints itself again";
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

// A camera looks down at a wide white ground (one quad: its corners lie far
// outside) and a red box standing on it, under a sun straight overhead. A
// covered space over the middle of the ground and the box shuts the sun out
// on both levels and lights them with its own light; a pool of lamplight
// brightens the ground beside it.
TEST_F(ScreenshotTest, ACoveredSpaceShutsTheSunOutAndAPoolOfLightBrightensTheGround) {
  using namespace engine::graphics;
  for (GraphicsQuality quality : {GraphicsQuality::Low, GraphicsQuality::High}) {
    SetGraphicsQuality(quality, false);
    Scene& scene = Active();
    GameObject& cam = scene.CreateObject("Camera");
    cam.AddComponent<Camera>();
    cam.SetPosition({0, 30, 0});
    cam.SetRotation(Quat::LookRotation(Vec3{0, -1, 0.001f}.Normalized()));
    scene.Service<RenderSettings>().ambient = Color::Rgb(40, 40, 40);
    GameObject& sun = scene.CreateObject("Sun");
    sun.AddComponent<DirectionalLight>();
    sun.SetRotation(Quat::LookRotation(Vec3{0, -1, 0.001f}.Normalized()));
    GameObject& ground = scene.CreateObject("Ground");
    Material flat{Color::Rgb(120, 120, 120)};
    flat.castsShadow = false;
    ground.AddComponent<MeshRenderer>(meshes::Plane(200, 200), flat);
    GameObject& box = scene.CreateObject("Box");
    box.AddComponent<MeshRenderer>(meshes::Box({2, 2, 2}), Material{Color::Rgb(220, 40, 40)});
    box.SetPosition({6, 1, 0});
    GameObject& cover = scene.CreateObject("Cover");
    cover.SetPosition({4, 2, 0});
    auto& space = cover.AddComponent<CoveredSpace>();
    space.size = {10, 6, 10};
    space.light = Color::Rgb(100, 100, 100);
    AddLightPool(ground, {-8, 0, 0}, 6, Color::Rgb(120, 120, 120));
    Frames(1);
    display->Screenshot(engine, path);
    Png png = Read(path);
    SCOPED_TRACE(GraphicsQualityName(quality));
    Mat4 viewProj = cam.GetComponent<Camera>()->ProjectionMatrix(640.0f / 360.0f) * cam.GetComponent<Camera>()->ViewMatrix();
    auto at = [&](float x, float z) {
      Vec3 ndc = viewProj.TransformPoint({x, 0, z});
      return png.At(int(std::lround((ndc.x + 1) * 320)), int(std::lround((1 - ndc.y) * 180)));
    };
    Color open = at(-14, 6), covered = at(2, 3), pool = at(-8, 0), roof = at(6, 0.3f);
    EXPECT_GT(open.r, 0.5f) << "the open ground is in the sun";
    EXPECT_TRUE(Near(covered, Color::Rgb(47, 47, 47), 0.05f)) << "covered ground takes the space's light";
    EXPECT_TRUE(Near(roof, Color::Rgb(86, 16, 16), 0.05f))
        << "the box's top under cover takes it too, with no sun";
    EXPECT_GT(pool.r, at(-8, 6).r) << "the pool brightens the ground under it";
    for (GameObject* o : {&cam, &sun, &ground, &box, &cover}) Destroy(o);
    Frames(1);
  }
  ResetGraphicsQuality();
}

// A tilted red box stands on a wide flat white ground, both unlit. On the
// high level the box's edges against the ground are smoothed (pixels part
// red, part white), though the ground itself is rasterised once per pixel;
// on the low level every pixel is one or the other.
TEST_F(ScreenshotTest, TheHighLevelSmoothsTheEdgesOfUprightThingsAgainstTheGround) {
  using namespace engine::graphics;
  for (GraphicsQuality quality : {GraphicsQuality::Low, GraphicsQuality::High}) {
    SetGraphicsQuality(quality, false);
    Scene& scene = Active();
    GameObject& cam = scene.CreateObject("Camera");
    cam.AddComponent<Camera>();
    cam.SetPosition({0, 12, -12});
    cam.SetRotation(Quat::LookRotation(Vec3{0, -1, 1}.Normalized()));
    Material flat{Color::White(), nullptr, true};
    flat.castsShadow = false;
    GameObject& ground = scene.CreateObject("Ground");
    ground.AddComponent<MeshRenderer>(meshes::Plane(200, 200), flat);
    GameObject& box = scene.CreateObject("Box");
    box.AddComponent<MeshRenderer>(meshes::Box({4, 2, 4}), Material{kRed, nullptr, true});
    box.SetPosition({0, 1, 0});
    box.SetRotation(Quat::AngleAxis(27, Vec3::Up()));
    Frames(1);
    display->Screenshot(engine, path);
    Png png = Read(path);
    int mixed = 0;
    for (int y = 0; y < 360; ++y)
      for (int x = 0; x < 640; ++x) {
        Color c = png.At(x, y);
        if (c.g > kRed.g + 0.08f && c.g < 0.92f) ++mixed;  // between the box's red and the white ground
      }
    SCOPED_TRACE(GraphicsQualityName(quality));
    if (quality == GraphicsQuality::High)
      EXPECT_GT(mixed, 100) << "smoothed edges";
    else
      EXPECT_EQ(mixed, 0) << "hard edges";
    for (GameObject* o : {&cam, &ground, &box}) Destroy(o);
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

// An unchanged interface is not even walked: the renderer learns from the
// widgets that something changed. Every drawn property must therefore tell
// it, and a value set again unchanged must not.
TEST_F(ScreenshotTest, EveryDrawnWidgetChangeRedrawsAndNothingElseDoes) {
  GameObject& canvas = ui::CreateCanvas(Active(), "Canvas");
  GameObject& box = ui::CreateBox(canvas, "Box", kYellow, {0.5f, 0.5f}, {0, 0}, {200, 100});
  auto* rect = box.GetComponent<ui::RectTransform>();
  auto* image = box.GetComponent<ui::Image>();
  ui::Text& label = ui::CreateText(canvas, "Label", "ONE", 40, {0.5f, 0.2f}, {0, 0}, {400, 60});
  ui::Button& button = ui::CreateButton(canvas, "Go", "GO", {0.5f, 0.8f}, {0, 0}, {200, 60});
  GameObject& top = ui::CreateCanvas(Active(), "Top", 1);
  ui::CreateBox(top, "Over", kRed, {0.5f, 0.5f}, {50, 0}, {200, 100});
  Picture picture("Swatch", 2, 2);
  Frames(1);
  display->Draw(engine, true);
  ASSERT_FALSE(display->Draw(engine));

  struct Step {
    const char* what;
    std::function<void()> change;
    bool redraws;
  } steps[] = {
      {"a position", [&] { rect->position = {30, 0}; }, true},
      {"the same position again", [&] { rect->position = {30, 0}; }, false},
      {"a size", [&] { rect->size = {220, 100}; }, true},
      {"anchors", [&] { rect->anchorMin = {0.4f, 0.5f}; }, true},
      {"a pivot", [&] { rect->pivot = {0, 0}; }, true},
      {"an animated offset", [&] { rect->animOffset = {5, 5}; }, true},
      {"an animated scale", [&] { rect->animScale = 1.2f; }, true},
      {"an opacity", [&] { rect->alpha = 0.5f; }, true},
      {"a colour", [&] { image->color = kRed; }, true},
      {"the same colour again", [&] { image->color = kRed; }, false},
      {"a rounded corner", [&] { image->cornerRadius = 12; }, true},
      {"a fill method", [&] { image->fillMethod = ui::FillMethod::Horizontal; }, true},
      {"a fill amount", [&] { image->SetFillAmount(0.5f); }, true},
      {"a picture", [&] { image->sprite = &picture; }, true},
      {"a picture redrawn in place", [&] {
         picture.Set(0, 0, kRed);
         ++picture.version;
       }, true},
      {"an image switched off", [&] { image->SetEnabled(false); }, true},
      {"an image switched on", [&] { image->SetEnabled(true); }, true},
      {"a text", [&] { label.SetValue("TWO"); }, true},
      {"the same text again", [&] { label.SetValue("TWO"); }, false},
      {"a font size", [&] { label.fontSize = 50; }, true},
      {"a text colour", [&] { label.color = kRed; }, true},
      {"an alignment", [&] { label.align = ui::TextAlign::Left; }, true},
      {"bold", [&] { label.bold = true; }, true},
      {"a hovered button", [&] { button.SetHovered(true); }, true},
      {"a held button", [&] { button.SetHeld(true); }, true},
      {"a button that cannot be pressed", [&] { button.SetInteractable(false); }, true},
      {"a button's tints", [&] {
         ui::ButtonTints tints;
         tints.disabled = kYellow;
         button.tints = tints;
       }, true},
      {"a canvas's stacking order", [&] { top.GetComponent<ui::Canvas>()->sortOrder = -1; }, true},
      {"a hidden object", [&] { box.SetActive(false); }, true},
  };
  for (const Step& step : steps) {
    step.change();
    EXPECT_EQ(display->Draw(engine), step.redraws) << step.what;
    EXPECT_FALSE(display->Draw(engine)) << "nothing changed after " << step.what;
  }

  // A member of a position set alone goes untold; it still shows within a
  // few frames, when the widgets are walked all the same.
  box.SetActive(true);
  display->Draw(engine);
  rect->size.x = 400;
  bool shown = false;
  for (int frame = 0; frame < 10 && !shown; ++frame) shown = display->Draw(engine);
  EXPECT_TRUE(shown);
}

// `keeps`: the framebuffer keeps the last frame (a window shown by copying),
// so frames are mended in it; else in a kept copy of the frame.
void ScreenshotTest::MendedFramesMatchWholeFrames(bool keeps) {
  display->Renderer().SetTargetKeepsFrame(keeps);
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
    ASSERT_TRUE(display->Renderer().LastChange()) << step.what;
    EXPECT_LT(display->Renderer().LastChange()->width, 640) << step.what << ": only the changed area";
    std::vector<uint8_t> mendedFrame = ShownPixels(640, 360);
    display->Draw(engine, true);
    EXPECT_LE(LargestDifference(mendedFrame, ShownPixels(640, 360)), 2) << step.what;
  }

  cam.SetPosition({0, 0.5f, -10});
  Frames(1);
  ASSERT_TRUE(display->Draw(engine));
  EXPECT_EQ(display->Renderer().FramesRepaired(), mended) << "a camera that moved redraws the whole frame";
  EXPECT_FALSE(display->Renderer().LastChange()) << "drawn whole";
}

TEST_F(ScreenshotTest, AFrameMendedWhereWidgetsChangedMatchesTheWholeFrame) { MendedFramesMatchWholeFrames(false); }

TEST_F(ScreenshotTest, AFrameMendedInAFramebufferThatKeepsItsFrameMatchesTheWholeFrame) {
  MendedFramesMatchWholeFrames(true);
}

}  // namespace
}  // namespace engine::platform
