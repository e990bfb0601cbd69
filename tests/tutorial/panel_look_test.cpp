// What a player sees of a panel: the screen dimmed but for what the text
// names, presses reaching only that and the panel's own buttons.
#include "engine/ui/canvas.h"
#include "engine/ui/hit_test.h"
#include "tutorial/home_tutorial_builder.h"
#include "tutorial/spotlight_shade.h"
#include "tutorial_fixture.h"

namespace tutorial::test {
namespace {

class PanelLook : public TutorialTest {
 protected:
  PanelLook() {
    HomeTutorialTargets t;
    garage = &engine::ui::CreateButton(*screen, "Garage", "GARAGE", {0.5f, 1}, {-600, -100}, {280, 130}, [this] {
      ++garagePresses;
    });
    drivers = &engine::ui::CreateButton(*screen, "Drivers", "DRIVERS", {0.5f, 1}, {-300, -100}, {280, 130},
                                        [this] { ++driverPresses; });
    t.garage = &garage->Object();
    t.drivers = &drivers->Object();
    t.jobs = &engine::ui::CreateButton(*screen, "Jobs", "JOBS", {0.5f, 1}, {0, -100}, {280, 130}).Object();
    panel = BuildHomeTutorial(*screen, t, texts);
    panel.root->SetActive(true);
    Frames(1);
  }
  engine::Vec2 CentreOf(engine::ui::Button& b) {
    return b.Object().GetComponent<engine::ui::RectTransform>()->CanvasRect().Center();
  }
  engine::Component* PressedAt(engine::Vec2 p) { return engine::ui::HitTest(engine, p, 1920, 1080).interactable; }

  engine::ui::Button* garage = nullptr;
  engine::ui::Button* drivers = nullptr;
  int garagePresses = 0, driverPresses = 0;
  TutorialPanel panel;
};

TEST_F(PanelLook, WithNothingNamedTheWholeScreenIsDimmedAndOnlyNextTakesPresses) {
  EXPECT_TRUE(panel.shade->Clear().empty());
  EXPECT_EQ(PressedAt(CentreOf(*garage)), nullptr);
  EXPECT_EQ(PressedAt(CentreOf(*panel.next)), panel.next);
}

TEST_F(PanelLook, TheNamedButtonIsLitAndFramedAndTheRestStaysDimmed) {
  panel.next->Press();  // the garage text
  Frames(1);
  ASSERT_EQ(panel.shade->Clear().size(), 1u);
  auto hole = panel.shade->Clear()[0];
  auto target = garage->Object().GetComponent<engine::ui::RectTransform>()->CanvasRect();
  EXPECT_TRUE(hole.Contains(target.Center()));
  EXPECT_LE(hole.x, target.x);
  EXPECT_GE(hole.x + hole.width, target.x + target.width);
  EXPECT_EQ(PressedAt(CentreOf(*garage)), garage);
  EXPECT_EQ(PressedAt(CentreOf(*drivers)), nullptr) << "a part the text does not name is dimmed";

  panel.next->Press();  // the job text: the garage goes dark again
  Frames(1);
  EXPECT_EQ(PressedAt(CentreOf(*garage)), nullptr);
}

TEST_F(PanelLook, TheFrameFollowsItsTargetWhenTheLayoutMoves) {
  panel.next->Press();
  auto* moved = garage->Object().GetComponent<engine::ui::RectTransform>();
  moved->position = moved->position + engine::Vec2{200, 0};
  Frames(1);
  auto frame = panel.learning->homeButtons.garage->GetComponent<engine::ui::RectTransform>()->CanvasRect();
  EXPECT_TRUE(frame.Contains(CentreOf(*garage)));
}

// On a phone's wide screen the boxes keep to the safe area; the frame and the
// lit hole must still sit on the button, and the dimming cover the rest of
// the screen to its edges.
TEST_F(PanelLook, OnAWideScreenTheFrameAndTheHoleSitOnTheButtonAndTheRestIsDimmed) {
  canvas->GetComponent<engine::ui::Canvas>()->FitTo(2340, 1080);
  panel.next->Press();  // the garage text
  Frames(1);
  auto target = garage->Object().GetComponent<engine::ui::RectTransform>()->CanvasRect();
  auto frame = panel.learning->homeButtons.garage->GetComponent<engine::ui::RectTransform>()->CanvasRect();
  EXPECT_FLOAT_EQ(frame.x, target.x - 10);
  EXPECT_FLOAT_EQ(frame.y, target.y - 10);
  EXPECT_FLOAT_EQ(frame.width, target.width + 20);
  ASSERT_EQ(panel.shade->Clear().size(), 1u);
  auto hole = panel.shade->Clear()[0];
  EXPECT_FLOAT_EQ(hole.x, frame.x);
  float dimmed = 0;
  for (const auto& tile : panel.shade->tiles->Children())
    if (tile->ActiveSelf()) {
      auto r = tile->GetComponent<engine::ui::RectTransform>()->CanvasRect();
      EXPECT_FALSE(r.Contains(target.Center()));
      dimmed += r.width * r.height;
    }
  EXPECT_NEAR(dimmed, 2340.0f * 1080 - hole.width * hole.height, 1.0f);
}

}  // namespace
}  // namespace tutorial::test
