/*
 * Checks where widgets end up on the canvas and which of them the pointer meets. The first tests
 * cover the canvas fitted to a window, anchors within the safe area, and nested rectangles. The
 * rest call HitTest at points chosen so that widgets overlap, and expect drawing order, visibility
 * and canvas order to decide. Positions are in canvas units, where 1920 x 1080 is the reference
 * size.
 */
#include "engine/ui/hit_test.h"
#include "ui_fixture.h"

namespace engine::ui::test {
namespace {

// A window size in pixels and the canvas size expected for it in canvas units.
struct FitCase {
  int width, height;
  Vec2 canvasSize;
};

class CanvasFit : public ::testing::TestWithParam<FitCase> {};

TEST_P(CanvasFit, KeepsTheReferenceAreaAndTheWindowShape) {
  Canvas c;
  c.FitTo(GetParam().width, GetParam().height);
  EXPECT_NEAR(c.Size().x, GetParam().canvasSize.x, 0.5);
  EXPECT_NEAR(c.Size().y, GetParam().canvasSize.y, 0.5);
  // Scale is pixels per canvas unit, so size times scale gives back the window.
  EXPECT_NEAR(c.Size().x * c.Scale(), GetParam().width, 0.01);
}

// The smaller of width / 1920 and height / 1080 sets the scale. For 800 x 700 that is 800 / 1920 =
// 0.4167, and 700 / 0.4167 gives a canvas height of 1680.
INSTANTIATE_TEST_SUITE_P(Windows, CanvasFit,
                         ::testing::Values(FitCase{1920, 1080, {1920, 1080}}, FitCase{1280, 720, {1920, 1080}},
                                           FitCase{3840, 2160, {1920, 1080}},
                                           // The reference canvas always fits: the other side grows.
                                           FitCase{2560, 1080, {2560, 1080}}, FitCase{800, 700, {1920, 1680}},
                                           FitCase{1280, 400, {3456, 1080}}, FitCase{1080, 1080, {1920, 1920}}));

TEST_F(UiTest, AnchoredWidgetsFollowTheWindowEdgesInsideTheSafeArea) {
  GameObject& corner = CreateBox(canvas, "Corner", Color::White(), {1, 1}, {-10, -10}, {100, 50});
  GameObject& screen = CreatePanel(canvas, "Screen", Color::White());
  GameObject& inner = CreateBox(screen, "Inner", Color::White(), {0, 0}, {10, 10}, {100, 50});
  Canvas& c = *canvas.GetComponent<Canvas>();
  // The widgets already exist, so their rectangles must follow a later resize.
  events.SetWindowSize(1024, 768);  // 4:3: the whole width is safe
  Rect r = corner.GetComponent<RectTransform>()->CanvasRect();
  EXPECT_NEAR(r.x + r.width, c.Size().x - 10, 0.01);
  EXPECT_NEAR(r.y + r.height, c.Size().y - 10, 0.01);
  // The margin scales too: at 1024 / 1920 = 0.533, ten units are about 5.3 pixels.
  EXPECT_NEAR((r.x + r.width) * c.Scale(), 1024 - 10 * c.Scale(), 0.1);

  // A phone's 19.5:9 and an ultra-wide monitor: boxes keep off the sides,
  // a panel stretched across still covers the whole window.
  for (auto [w, h] : {std::pair{2340, 1080}, std::pair{3840, 1080}}) {
    events.SetWindowSize(w, h);
    Canvas::Area safe = c.SafeArea();
    EXPECT_GT(safe.x, 0) << w;
    r = corner.GetComponent<RectTransform>()->CanvasRect();
    EXPECT_NEAR(r.x + r.width, safe.x + safe.width - 10, 0.01) << w;
    EXPECT_NEAR(screen.GetComponent<RectTransform>()->CanvasRect().width, c.Size().x, 0.01) << w;
    // The parent covers the whole window, unsafe sides included, yet the box inside it is still
    // held to the safe area.
    EXPECT_NEAR(inner.GetComponent<RectTransform>()->CanvasRect().x, safe.x + 10, 0.01) << w;
  }
  // The window is still 3840 x 1080 from the last round. The band is 2520 units wide, which leaves
  // 1320 outside it.
  EXPECT_NEAR(c.SafeArea().width, 1080 * 21.0 / 9.0, 0.5) << "beyond 21:9 the boxes stay in a 21:9 band";
}

TEST_F(UiTest, NestedStretchAndPlaceResolveInsideTheirParent) {
  GameObject& panel = CreateBox(canvas, "Panel", Color::White(), {0, 0}, {100, 200}, {800, 400});
  GameObject& inner = CreatePanel(panel, "Inner", Color::White());
  // An inset of 20 on each side: the origin moves from (100, 200) to (120, 220), and 800 x 400
  // shrinks by 40 both ways.
  inner.GetComponent<RectTransform>()->Stretch(20);
  Rect r = inner.GetComponent<RectTransform>()->CanvasRect();
  EXPECT_FLOAT_EQ(r.x, 120);
  EXPECT_FLOAT_EQ(r.y, 220);
  EXPECT_FLOAT_EQ(r.width, 760);
  EXPECT_FLOAT_EQ(r.height, 360);
}

TEST_F(UiTest, HitTestFindsTheTopmostWidgetThatTakesThePointer) {
  bool backClicked = false;
  // The button spans x 760 to 1160 and the cover 1010 to 1210. A point at 1060 lies on both, one
  // at 800 on the button alone.
  CreateButton(canvas, "Back", "BACK", {0.5f, 0.5f}, {0, 0}, {400, 200}, [&] { backClicked = true; });
  // A later sibling draws on top; its label does not take the pointer, the box does.
  GameObject& cover = CreateBox(canvas, "Cover", Color::Rgb(0, 0, 0, 128), {0.5f, 0.5f}, {150, 0}, {200, 200});
  Hit covered = HitTest(engine, At(1060, 540), 1280, 720);
  EXPECT_EQ(covered.target, &cover);
  EXPECT_EQ(covered.interactable, nullptr) << "a panel in front blocks the button behind it";
  Click(At(1060, 540));
  EXPECT_FALSE(backClicked);
  Click(At(800, 540));
  EXPECT_TRUE(backClicked) << "the part of the button not covered still works";

  // Three ways for the cover to let the pointer through. Each is undone before the next, so each
  // is tested alone.
  cover.GetComponent<Image>()->raycastTarget = false;
  EXPECT_EQ(HitTest(engine, At(1060, 540), 1280, 720).target->Name(), "Back");
  cover.GetComponent<Image>()->raycastTarget = true;
  cover.GetComponent<RectTransform>()->alpha = 0;
  EXPECT_EQ(HitTest(engine, At(1060, 540), 1280, 720).target->Name(), "Back") << "a faded-out panel takes nothing";
  cover.GetComponent<RectTransform>()->alpha = 1;
  cover.SetActive(false);
  EXPECT_EQ(HitTest(engine, At(1060, 540), 1280, 720).target->Name(), "Back");
}

// The boxes share one centre and differ in size, so each step outwards leaves the topmost one: x
// 1210 is past the popup's edge at 1110, and x 1410 is past the middle box's edge at 1260.
TEST_F(UiTest, AHigherCanvasTakesThePointerFirstWhateverTheTreeOrder) {
  GameObject& top = CreateCanvas(Active(), "Top", 5);
  CreateBox(top, "Popup", Color::White(), {0.5f, 0.5f}, {0, 0}, {300, 300});
  GameObject& low = CreateCanvas(Active(), "Low", -1);  // created later, sorted lower
  CreateBox(low, "Floor", Color::White(), {0.5f, 0.5f}, {0, 0}, {1000, 1000});
  CreateBox(canvas, "Middle", Color::White(), {0.5f, 0.5f}, {0, 0}, {600, 600});
  EXPECT_EQ(HitTest(engine, At(960, 540), 1280, 720).target->Name(), "Popup");
  EXPECT_EQ(HitTest(engine, At(960 + 250, 540), 1280, 720).target->Name(), "Middle");
  EXPECT_EQ(HitTest(engine, At(960 + 450, 540), 1280, 720).target->Name(), "Floor");
  // Outside all three boxes, where a canvas by itself takes nothing.
  EXPECT_EQ(HitTest(engine, At(5, 5), 1280, 720).target, nullptr);
}

}  // namespace
}  // namespace engine::ui::test
