#include "engine/ui/hit_test.h"
#include "ui_fixture.h"

namespace engine::ui::test {
namespace {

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
  EXPECT_NEAR(c.Size().x * c.Scale(), GetParam().width, 0.01);
}

INSTANTIATE_TEST_SUITE_P(Windows, CanvasFit,
                         ::testing::Values(FitCase{1920, 1080, {1920, 1080}}, FitCase{1280, 720, {1920, 1080}},
                                           FitCase{3840, 2160, {1920, 1080}},
                                           // Wider and taller shapes share the difference between the sides.
                                           FitCase{2560, 1080, {2217.0f, 935.3f}},
                                           FitCase{1080, 1080, {1440, 1440}}));

TEST_F(UiTest, AnchoredWidgetsFollowTheWindowEdges) {
  GameObject& corner = CreateBox(canvas, "Corner", Color::White(), {1, 1}, {-10, -10}, {100, 50});
  events.SetWindowSize(2560, 1080);  // an ultra-wide window
  Rect r = corner.GetComponent<RectTransform>()->CanvasRect();
  Canvas& c = *canvas.GetComponent<Canvas>();
  EXPECT_NEAR(r.x + r.width, c.Size().x - 10, 0.01);
  EXPECT_NEAR(r.y + r.height, c.Size().y - 10, 0.01);
  // In window pixels the box ends 10 reference pixels from the right edge.
  EXPECT_NEAR((r.x + r.width) * c.Scale(), 2560 - 10 * c.Scale(), 0.1);
}

TEST_F(UiTest, NestedStretchAndPlaceResolveInsideTheirParent) {
  GameObject& panel = CreateBox(canvas, "Panel", Color::White(), {0, 0}, {100, 200}, {800, 400});
  GameObject& inner = CreatePanel(panel, "Inner", Color::White());
  inner.GetComponent<RectTransform>()->Stretch(20);
  Rect r = inner.GetComponent<RectTransform>()->CanvasRect();
  EXPECT_FLOAT_EQ(r.x, 120);
  EXPECT_FLOAT_EQ(r.y, 220);
  EXPECT_FLOAT_EQ(r.width, 760);
  EXPECT_FLOAT_EQ(r.height, 360);
}

TEST_F(UiTest, HitTestFindsTheTopmostWidgetThatTakesThePointer) {
  bool backClicked = false;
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

  cover.GetComponent<Image>()->raycastTarget = false;
  EXPECT_EQ(HitTest(engine, At(1060, 540), 1280, 720).target->Name(), "Back");
  cover.GetComponent<Image>()->raycastTarget = true;
  cover.GetComponent<RectTransform>()->alpha = 0;
  EXPECT_EQ(HitTest(engine, At(1060, 540), 1280, 720).target->Name(), "Back") << "a faded-out panel takes nothing";
  cover.GetComponent<RectTransform>()->alpha = 1;
  cover.SetActive(false);
  EXPECT_EQ(HitTest(engine, At(1060, 540), 1280, 720).target->Name(), "Back");
}

TEST_F(UiTest, AHigherCanvasTakesThePointerFirstWhateverTheTreeOrder) {
  GameObject& top = CreateCanvas(Active(), "Top", 5);
  CreateBox(top, "Popup", Color::White(), {0.5f, 0.5f}, {0, 0}, {300, 300});
  GameObject& low = CreateCanvas(Active(), "Low", -1);  // created later, sorted lower
  CreateBox(low, "Floor", Color::White(), {0.5f, 0.5f}, {0, 0}, {1000, 1000});
  CreateBox(canvas, "Middle", Color::White(), {0.5f, 0.5f}, {0, 0}, {600, 600});
  EXPECT_EQ(HitTest(engine, At(960, 540), 1280, 720).target->Name(), "Popup");
  EXPECT_EQ(HitTest(engine, At(960 + 250, 540), 1280, 720).target->Name(), "Middle");
  EXPECT_EQ(HitTest(engine, At(960 + 450, 540), 1280, 720).target->Name(), "Floor");
  EXPECT_EQ(HitTest(engine, At(5, 5), 1280, 720).target, nullptr);
}

}  // namespace
}  // namespace engine::ui::test
