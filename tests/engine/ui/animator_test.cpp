/*
 * Drives an Animator frame by frame and reads its effect from the RectTransform of the same panel:
 * offset, scale and alpha. Triggers play a motion each time they are set, while bools play one of
 * two motions when their value changes. The last two tests look at the results from outside,
 * through the object description and the hit test.
 */
#include "engine/ui/animator.h"

#include <nlohmann/json.hpp>

#include "engine/core/core_commands.h"
#include "engine/ui/hit_test.h"
#include "ui_fixture.h"

namespace engine::ui::test {
namespace {

class AnimatorTest : public UiTest {
 protected:
  AnimatorTest()
      : panel(CreateBox(canvas, "Panel", Color::White(), {0.5f, 0.5f}, {0, 0}, {400, 300})),
        rect(*panel.GetComponent<RectTransform>()),
        animator(panel.AddComponent<Animator>()) {
    animator.AddTrigger("Open", {Motion::SlideInFromRight, 0.5f});
    animator.AddTrigger("Close", {Motion::FadeOut, 0.25f});
    animator.AddTrigger("Nudge", {Motion::MoveTo, 0.2f, {0, -40}});
    animator.AddBool("Big", {Motion::ScaleIn, 0.2f}, {Motion::ScaleOut, 0.2f});
  }
  // Keep this order: members are initialised as declared, and the other two are taken from panel.
  GameObject& panel;
  RectTransform& rect;
  Animator& animator;
};

TEST_F(AnimatorTest, ATriggerPlaysItsTransitionToTheEnd) {
  Frames(1);
  animator.SetTrigger("Open");
  // The start position applies at once, before any frame has run.
  EXPECT_FLOAT_EQ(rect.animOffset.x, 1920) << "starts off the right edge";
  // Counts as half of the 0.5 second slide, at 60 frames a second. Without easing the offset would
  // be 960 here.
  Frames(15);
  EXPECT_GT(rect.animOffset.x, 0);
  EXPECT_LT(rect.animOffset.x, 1920 * 0.5f) << "eases out: more than half way at half time";
  EXPECT_TRUE(animator.Playing());
  Frames(20);
  EXPECT_FLOAT_EQ(rect.animOffset.x, 0);
  EXPECT_FALSE(animator.Playing());
  animator.SetTrigger("Nudge");
  Frames(30);
  // The panel stays at the target after the motion has ended.
  EXPECT_FLOAT_EQ(rect.animOffset.y, -40);
  animator.SetTrigger("Close");
  Frames(30);
  EXPECT_FLOAT_EQ(rect.alpha, 0);
  EXPECT_EQ(animator.Fired(), (std::vector<std::string>{"Open", "Nudge", "Close"}));
}

TEST_F(AnimatorTest, ABoolPlaysOnlyWhenItChanges) {
  Frames(1);
  animator.SetBool("Big", false);
  EXPECT_EQ(animator.LastMotion(), Motion::None) << "already false";
  animator.SetBool("Big", true);
  Frames(20);
  EXPECT_FLOAT_EQ(rect.animScale, 1);
  EXPECT_TRUE(animator.GetBool("Big"));
  // Setting the same value again must not restart the motion.
  animator.SetBool("Big", true);
  EXPECT_FALSE(animator.Playing());
  animator.SetBool("Big", false);
  Frames(20);
  EXPECT_FLOAT_EQ(rect.animScale, 0);
  EXPECT_FALSE(animator.GetBool("Big"));
}

TEST_F(AnimatorTest, RunsWhileTheGameIsPausedAndTellsTheConsole) {
  Frames(1);
  // The fade must finish all the same, so menus can animate while the game's time stands still.
  time::SetTimeScale(0);
  animator.SetTrigger("Close");
  Frames(30);
  EXPECT_FLOAT_EQ(rect.alpha, 0);
  animator.SetTrigger("Wobble");  // not authored: remembered, logged, nothing plays
  // Open was added as a trigger, not a bool. The value is kept anyway and shows up in the
  // description.
  animator.SetBool("Open", true);
  EXPECT_EQ(animator.TimesFired("Wobble"), 1);
  EXPECT_TRUE(animator.GetBool("Open"));
  nlohmann::json d = DescribeObject(panel);
  EXPECT_EQ(d["animator"]["fired"], nlohmann::json({"Close", "Wobble"}));
  // Not set in this test, but authored bools are listed from the start as false.
  EXPECT_EQ(d["animator"]["bools"]["Big"], false);
  EXPECT_EQ(d["animator"]["bools"]["Open"], true);
}

TEST_F(AnimatorTest, ASlidingPanelIsHitWhereItIsDrawn) {
  CreateButton(panel, "Ok", "OK", {0.5f, 0.5f}, {0, 0}, {200, 100});
  Frames(1);
  animator.SetTrigger("Open");
  // The button's own rectangle has not changed; the offset of 1920 on its parent moves it off the
  // screen.
  EXPECT_EQ(HitTest(engine, At(960, 540), 1280, 720).target, nullptr) << "still off screen";
  // More than enough frames for the 0.5 second slide to end.
  Frames(40);
  EXPECT_EQ(HitTest(engine, At(960, 540), 1280, 720).target->Name(), "Ok");
}

}  // namespace
}  // namespace engine::ui::test
