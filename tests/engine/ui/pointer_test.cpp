// Buttons, input fields and sliders worked through the event system, as a
// mouse, a finger and a keyboard would.
#include "ui_fixture.h"

namespace engine::ui::test {
namespace {

class ButtonTest : public UiTest {
 protected:
  ButtonTest()
      : button(CreateButton(canvas, "Play", "PLAY", {0.5f, 0.5f}, {0, 0}, {400, 100}, [this] { ++clicks; })) {}
  int clicks = 0;
  Button& button;
  Vec2 inside = At(960, 540), outside = At(100, 100);
};

TEST_F(ButtonTest, StatesFollowThePointer) {
  EXPECT_EQ(button.State(), ButtonState::Normal);
  events.PointerMoved(inside);
  EXPECT_EQ(button.State(), ButtonState::Hover);
  events.PointerPressed(inside);
  EXPECT_EQ(button.State(), ButtonState::Pressed);
  events.PointerMoved(outside);
  EXPECT_EQ(button.State(), ButtonState::Normal) << "dragged off while held";
  events.PointerReleased(outside);
  EXPECT_EQ(clicks, 0) << "released away from the button: no click";
  events.PointerPressed(inside);
  events.PointerReleased(inside);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(button.State(), ButtonState::Hover);
  events.PointerPressed(inside);
  events.PointerReleased(inside, true);
  EXPECT_EQ(button.State(), ButtonState::Normal) << "a lifted finger leaves no hover behind";
}

struct PressCase {
  const char* name;
  void (*disable)(Button&);
};

class ButtonRefuses : public ButtonTest, public ::testing::WithParamInterface<PressCase> {};

TEST_P(ButtonRefuses, PressesWhileNotPressable) {
  GetParam().disable(button);
  EXPECT_EQ(button.State(), ButtonState::Disabled);
  Click(inside);
  EXPECT_FALSE(button.Press());
  EXPECT_EQ(clicks, 0);
}

INSTANTIATE_TEST_SUITE_P(Ways, ButtonRefuses,
                         ::testing::Values(PressCase{"NotInteractable", [](Button& b) { b.SetInteractable(false); }},
                                           PressCase{"ComponentDisabled", [](Button& b) { b.SetEnabled(false); }}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(ButtonTest, AHiddenButtonIsNeitherHitNorPressed) {
  button.Object().SetActive(false);
  Click(inside);
  EXPECT_EQ(clicks, 0);
  button.Object().SetActive(true);
  Click(inside);
  EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, AButtonDestroyedWhileHeldIsForgotten) {
  events.PointerPressed(inside);
  Destroy(&button.Object());
  Frames(1);
  EXPECT_NO_FATAL_FAILURE(events.PointerReleased(inside));
  EXPECT_EQ(clicks, 0);
}

class FieldTest : public UiTest {
 protected:
  FieldTest() : field(CreateInputField(canvas, "Name", "Your name", {0.5f, 0.3f}, {0, 0}, {600, 90}, 5)) {
    field.onValueChanged.AddListener([this](const std::string& v) { changes.push_back(v); });
    field.onEndEdit.AddListener([this](const std::string& v) { ends.push_back(v); });
  }
  InputField& field;
  std::vector<std::string> changes, ends;
  Vec2 on = At(960, 324);
};

TEST_F(FieldTest, FocusTypeAndEndTheEdit) {
  events.TextTyped("x");
  EXPECT_TRUE(changes.empty()) << "nothing is focused yet";
  Click(on);
  EXPECT_TRUE(events.WantsTextInput());
  events.TextTyped("Ad");
  events.TextTyped("\xC3\xA9le\tXYZ");  // é, a tab, and past the limit of five characters
  EXPECT_EQ(field.Value(), "Ad\xC3\xA9le");
  events.KeyPressed(EditKey::Backspace);
  EXPECT_EQ(field.Value(), "Ad\xC3\xA9l");
  events.KeyPressed(EditKey::Backspace);
  EXPECT_EQ(field.Value(), "Ad\xC3\xA9") << "a two-byte character goes in one press";
  EXPECT_EQ(changes, (std::vector<std::string>{"Ad", "Ad\xC3\xA9le", "Ad\xC3\xA9l", "Ad\xC3\xA9"}));
  EXPECT_TRUE(ends.empty());
  events.KeyPressed(EditKey::Enter);
  EXPECT_EQ(ends, (std::vector<std::string>{"Ad\xC3\xA9"}));
  EXPECT_FALSE(events.WantsTextInput());
  EXPECT_FALSE(field.placeholder->Object().ActiveSelf());
}

TEST_F(FieldTest, PressingElsewhereEndsTheEditAndHidingDropsFocus) {
  Click(on);
  events.TextTyped("Bo");
  Click(At(100, 1000));
  EXPECT_EQ(ends, (std::vector<std::string>{"Bo"}));
  Click(on);
  field.Object().SetActive(false);
  EXPECT_FALSE(events.WantsTextInput());
  EXPECT_EQ(ends.size(), 2u);
  field.Object().SetActive(true);
  field.SetInteractable(false);
  Click(on);
  events.TextTyped("Z");
  EXPECT_EQ(field.Value(), "Bo") << "a field that is not interactable takes no focus";
}

TEST_F(UiTest, ASliderFollowsTheDraggingPointerWithinItsRange) {
  Slider& slider = CreateSlider(canvas, "Volume", {0.5f, 0.5f}, {0, 0}, {1000, 60});
  std::vector<float> values;
  slider.onValueChanged.AddListener([&](float v) { values.push_back(v); });
  events.PointerPressed(At(460 + 250, 540));
  EXPECT_NEAR(slider.Value(), 0.25f, 0.01f);
  events.PointerMoved(At(460 + 750, 700));  // off the track vertically: still dragging
  EXPECT_NEAR(slider.Value(), 0.75f, 0.01f);
  events.PointerMoved(At(1900, 540));
  EXPECT_FLOAT_EQ(slider.Value(), 1.0f);
  EXPECT_FLOAT_EQ(slider.fill->FillAmount(), 1.0f);
  events.PointerReleased(At(1900, 540));
  events.PointerMoved(At(460, 540));
  EXPECT_FLOAT_EQ(slider.Value(), 1.0f) << "released: no longer follows";
  EXPECT_EQ(values.size(), 3u);
  slider.SetInteractable(false);
  events.PointerPressed(At(460, 540));
  EXPECT_FLOAT_EQ(slider.Value(), 1.0f);
}

}  // namespace
}  // namespace engine::ui::test
