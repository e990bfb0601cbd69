// Buttons, input fields and sliders worked through the event system, as a
// mouse, a finger and a keyboard would.
#include <map>
#include <tuple>

#include "engine/ui/key_focus.h"
#include "engine/ui/panel_keys.h"
#include "ui_fixture.h"

namespace engine::ui::test {
namespace {

// The button is 400 by 100 reference pixels around (960, 540), so it covers x 760 to 1160 and y
// 490 to 590. `inside` is its centre and `outside` lies well clear of it.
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
  // Passing true reports a lifted finger rather than a mouse button. The mouse release above ends
  // in Hover because the cursor still rests on the button, while a finger that has left the screen
  // points at nothing.
  events.PointerReleased(inside, true);
  EXPECT_EQ(button.State(), ButtonState::Normal) << "a lifted finger leaves no hover behind";
}

// `disable` is a plain function pointer, so the lambdas given for it cannot capture anything; they
// reach the button through the argument alone.
struct PressCase {
  const char* name;
  void (*disable)(Button&);
};

class ButtonRefuses : public ButtonTest, public ::testing::WithParamInterface<PressCase> {};

// Both routes to a click are tried: the pointer through the event system, and a direct Press(),
// which has to report the refusal by returning false.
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

// The second click, at the same point after the button is shown again, proves that hiding was what
// stopped the first one and not a missed position.
TEST_F(ButtonTest, AHiddenButtonIsNeitherHitNorPressed) {
  button.Object().SetActive(false);
  Click(inside);
  EXPECT_EQ(clicks, 0);
  button.Object().SetActive(true);
  Click(inside);
  EXPECT_EQ(clicks, 1);
}

// The frame between Destroy and the release lets the engine finish removing the button, so the
// release arrives when the object that took the press is gone. From there on the test reads only
// `clicks`, because `button` refers to a destroyed object.
TEST_F(ButtonTest, AButtonDestroyedWhileHeldIsForgotten) {
  events.PointerPressed(inside);
  Destroy(&button.Object());
  Frames(1);
  EXPECT_NO_FATAL_FAILURE(events.PointerReleased(inside));
  EXPECT_EQ(clicks, 0);
}

class FieldTest : public UiTest {
 protected:
  // The last argument limits the field to five characters. The anchor 0.3 of a 1080 high canvas is
  // y 324, which is where `on` points.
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
  // The limit counts characters and not bytes: "Ad" plus é, l and e makes five characters but six
  // bytes. The tab is dropped and XYZ finds no room.
  EXPECT_EQ(field.Value(), "Ad\xC3\xA9le");
  events.KeyPressed(EditKey::Backspace);
  EXPECT_EQ(field.Value(), "Ad\xC3\xA9l");
  events.KeyPressed(EditKey::Backspace);
  EXPECT_EQ(field.Value(), "Ad\xC3\xA9") << "a two-byte character goes in one press";
  // Listeners hear once for each call that changed the value, not once for each character: the
  // long TextTyped gives a single entry. The "x" typed before the field had focus gives none.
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
  // This point is far below the field and on no other widget, so a press on empty canvas is enough
  // to end the edit and report "Bo".
  Click(At(100, 1000));
  EXPECT_EQ(ends, (std::vector<std::string>{"Bo"}));
  Click(on);
  field.Object().SetActive(false);
  EXPECT_FALSE(events.WantsTextInput());
  // The second edit typed nothing and was cut off by hiding the field, yet it still reports its
  // end. A listener therefore cannot take an end of edit to mean that the value changed.
  EXPECT_EQ(ends.size(), 2u);
  field.Object().SetActive(true);
  field.SetInteractable(false);
  Click(on);
  events.TextTyped("Z");
  EXPECT_EQ(field.Value(), "Bo") << "a field that is not interactable takes no focus";
}

TEST_F(FieldTest, TheCursorMovesAndEditsInTheMiddle) {
  Click(on);
  // The literal is split before the c because c is a hex digit: written together, the compiler
  // would read it as part of the \x82 escape. The same goes for the other split literals in this
  // test.
  events.TextTyped("a\xC5\x82" "c");  // a, ł, c
  EXPECT_EQ(field.Cursor(), field.Value().size()) << "typing leaves the cursor at the end";
  events.KeyPressed(EditKey::Left);
  events.KeyPressed(EditKey::Left);
  // Cursor() is a byte offset. The value takes 1 + 2 + 1 = 4 bytes, so the two presses go from 4
  // to 3 and then over both bytes of ł to 1.
  EXPECT_EQ(field.Cursor(), 1u) << "one press steps over a two-byte character";
  events.TextTyped("X");
  EXPECT_EQ(field.Value(), "aX\xC5\x82" "c");
  // After the X the cursor stands at 2, just before ł, and Delete removes both bytes of the
  // character that follows it.
  events.KeyPressed(EditKey::Delete);
  EXPECT_EQ(field.Value(), "aXc");
  events.KeyPressed(EditKey::Home);
  events.KeyPressed(EditKey::Backspace);
  EXPECT_EQ(field.Value(), "aXc") << "nothing before the start";
  // Three characters are already there, so only 1 and 2 fit under the limit of five. Typing never
  // pushes out what stands behind the cursor, and the cursor ends after the 2.
  events.TextTyped("12345");
  EXPECT_EQ(field.Value(), "12aXc") << "typing in the middle stops at the limit, the end is kept";
  EXPECT_TRUE(field.Full());
  EXPECT_EQ(field.textComponent->Value(), "12|aXc") << "the cursor is drawn where it stands";
  EXPECT_NE(field.textComponent->color, Color::Rgb(20, 20, 20)) << "a full field looks full";
  events.KeyPressed(EditKey::End);
  events.KeyPressed(EditKey::Backspace);
  EXPECT_FALSE(field.Full());
  EXPECT_EQ(field.textComponent->color, Color::Rgb(20, 20, 20));
  events.KeyPressed(EditKey::Enter);
  EXPECT_EQ(field.textComponent->Value(), "12aX") << "no cursor once the edit ends";

  field.accepts = [](char32_t c) { return c >= 'A' && c <= 'Z'; };
  // Emptying the field keeps the limit out of this check: the five typed characters would all fit,
  // so whatever is missing was turned down by `accepts`. It is asked about whole code points, so Ł
  // is refused as one character and leaves no stray byte.
  field.SetValue("");
  Click(on);
  events.TextTyped("a!B\xC5\x81" "C");
  EXPECT_EQ(field.Value(), "BC") << "a field takes only the characters it accepts";
  events.KeyPressed(EditKey::Enter);
}

TEST_F(FieldTest, TabAndShiftTabMoveBetweenTheShownFields) {
  InputField& second = CreateInputField(canvas, "Second", "", {0.5f, 0.6f}, {0, 0}, {600, 90});
  InputField& hidden = CreateInputField(canvas, "Hidden", "", {0.5f, 0.8f}, {0, 0}, {600, 90});
  hidden.Object().SetActive(false);
  events.KeyPressed(EditKey::Tab);
  EXPECT_EQ(events.Focused(), &field) << "Tab with nothing focused goes to the first field";
  events.KeyPressed(EditKey::Tab);
  EXPECT_EQ(events.Focused(), &second);
  // `ends` listens to the first field only, so the count of one comes from Tab leaving that field,
  // although nothing was typed in it.
  EXPECT_EQ(ends.size(), 1u) << "leaving a field ends its edit";
  events.KeyPressed(EditKey::Tab);
  EXPECT_EQ(events.Focused(), &field) << "the hidden field is skipped and Tab wraps round";
  events.KeyPressed(EditKey::BackTab);
  EXPECT_EQ(events.Focused(), &second);
  events.KeyPressed(EditKey::Enter);
}

TEST_F(UiTest, EscapeAndEnterPressTheTopmostShownPanelsButtons) {
  std::vector<std::string> pressed;
  // Builds a panel whose Close button is the one Escape presses. The callback copies `name`,
  // because the parameter refers to a string that is gone by the time a key is pressed.
  auto panel = [&](GameObject& parent, const std::string& name) -> GameObject& {
    GameObject& p = CreateBox(parent, name, Color::White(), {0.5f, 0.5f}, {0, 0}, {800, 600});
    KeysOf(p).back = &CreateButton(p, "Close", "CLOSE", {0.5f, 1}, {0, -20}, {200, 80},
                                   [&pressed, name] { pressed.push_back(name + " back"); });
    return p;
  };
  GameObject& screen = panel(canvas, "Screen");
  GameObject& dialog = panel(screen, "Dialog");
  KeysOf(dialog).confirm = &CreateButton(dialog, "Ok", "OK", {0.5f, 0.5f}, {200, 250}, {200, 80},
                                         [&pressed] { pressed.push_back("Dialog confirm"); });
  // The popup sits on a canvas of its own, created with 3, and has to get Escape before the
  // dialog, although the dialog is nested deeper in the first canvas.
  GameObject& higher = CreateCanvas(Active(), "Higher", 3);
  GameObject& popup = panel(higher, "Popup");

  // The callbacks only record their names and close nothing, so the test hides each panel itself
  // to let the next one down take the keys. `pressed` then lists the panels from the top to the
  // bottom.
  EXPECT_TRUE(events.KeyPressed(EditKey::Escape));
  popup.SetActive(false);
  events.KeyPressed(EditKey::Enter);
  events.KeyPressed(EditKey::Escape);
  dialog.SetActive(false);
  EXPECT_FALSE(events.KeyPressed(EditKey::Enter)) << "no shown panel has a main button";
  // Alpha 0 leaves the object active, so this covers a panel that is still in the tree but cannot
  // be seen. Setting it back to 1 is enough to make Escape work again.
  screen.GetComponent<RectTransform>()->alpha = 0;
  EXPECT_FALSE(events.KeyPressed(EditKey::Escape)) << "a faded-out panel takes no keys";
  screen.GetComponent<RectTransform>()->alpha = 1;
  events.KeyPressed(EditKey::Escape);
  EXPECT_EQ(pressed, (std::vector<std::string>{"Popup back", "Dialog confirm", "Dialog back", "Screen back"}));

  InputField& f = CreateInputField(screen, "Field", "", {0.5f, 0.2f}, {0, 0}, {300, 60});
  f.Focus();
  events.KeyPressed(EditKey::Tab);  // the event system now edits it
  events.KeyPressed(EditKey::Escape);
  // The screen's Close button would have added a fifth entry. Escape is used up by the edit and
  // does not also reach the panel.
  EXPECT_EQ(pressed.size(), 4u) << "Escape first ends an edit";
  EXPECT_FALSE(f.Focused());
}

TEST_F(UiTest, TabAndTheArrowsMoveAFocusOverTheButtonsAPointerCouldPress) {
  std::vector<std::string> pressed;
  GameObject& panel = CreateBox(canvas, "Panel", Color::White(), {0.5f, 0.5f}, {0, 0}, {1200, 900});
  InputField& name = CreateInputField(panel, "Name", "", {0.5f, 0.15f}, {0, 0}, {600, 90});
  // A grid of two by two, in tree order A B C D.
  std::map<std::string, Button*> grid;
  // Each callback gets its own string through an init capture, since `label` is a structured
  // binding, which a lambda could not capture directly before C++20.
  for (auto [label, x, y] : {std::tuple{"A", 0.3f, 0.5f}, {"B", 0.7f, 0.5f}, {"C", 0.3f, 0.8f}, {"D", 0.7f, 0.8f}})
    grid[label] = &CreateButton(panel, label, label, {x, y}, {0, 0}, {300, 100},
                                [&pressed, l = std::string(label)] { pressed.push_back(l); });
  // Despite its name this button is shown, only not interactable. It is last in the tree, so going
  // backwards from the text field meets it first and has to pass over it to reach D.
  Button& hidden = CreateButton(panel, "Hidden", "H", {0.5f, 0.95f}, {0, 0}, {200, 40}, [] {});
  hidden.SetInteractable(false);
  // Joins the labels of all focused grid buttons, so two lit at once would read "AB" and fail the
  // comparison. An empty string means that no grid button has the focus, though one outside the
  // grid still may.
  auto focus = [&] {
    std::string on;
    for (auto& [label, b] : grid)
      if (b->KeyFocused()) on += label;
    return on;
  };

  // A false return tells the caller that the interface did not use the key, which leaves it to the
  // game. Only after Tab has set a focus do arrows and Space count as used.
  EXPECT_FALSE(events.KeyPressed(EditKey::Down)) << "the arrows are not the interface's before Tab";
  EXPECT_FALSE(events.KeyPressed(EditKey::Space));
  events.KeyPressed(EditKey::Tab);
  EXPECT_EQ(events.Focused(), &name) << "the first Tab goes to the text field";
  events.KeyPressed(EditKey::Tab);
  EXPECT_EQ(focus(), "A");
  EXPECT_FALSE(name.Focused()) << "leaving the field ends its edit";
  EXPECT_EQ(grid["A"]->State(), ButtonState::Hover) << "the focused button is lit";
  // The arrows go to the nearest button that way and stay at the edge.
  const std::pair<EditKey, const char*> walk[] = {{EditKey::Right, "B"}, {EditKey::Right, "B"}, {EditKey::Down, "D"},
                                                  {EditKey::Left, "C"},  {EditKey::Up, "A"}};
  // The second Right finds nothing beyond B. The focus stays there, but the key still counts as
  // used, so it does not leak to the game at the edge of the grid.
  for (auto [key, expected] : walk) {
    EXPECT_TRUE(events.KeyPressed(key));
    EXPECT_EQ(focus(), expected);
  }
  events.KeyPressed(EditKey::BackTab);
  EXPECT_EQ(events.Focused(), &name) << "Shift+Tab goes back to the field";
  events.KeyPressed(EditKey::BackTab);
  EXPECT_EQ(focus(), "D") << "and wraps round, past the button that cannot be pressed";
  EXPECT_TRUE(events.KeyPressed(EditKey::Enter));
  EXPECT_TRUE(events.KeyPressed(EditKey::Space));
  EXPECT_EQ(pressed, (std::vector<std::string>{"D", "D"}));

  // A dialog over the panel hides the grid from the keyboard as from a pointer.
  GameObject& dialog = CreateBox(canvas, "Dialog", Color::White(), {0.5f, 0.5f}, {0, 0}, {1400, 1000});
  KeysOf(dialog).confirm = &CreateButton(dialog, "Ok", "OK", {0.5f, 0.5f}, {200, 250}, {200, 80},
                                         [&pressed] { pressed.push_back("OK"); });
  // D had the focus until the dialog, larger than the panel and created after it, covered it. The
  // key drops that focus instead of pressing a button the player can no longer see.
  events.KeyPressed(EditKey::Space);
  EXPECT_EQ(pressed.size(), 2u) << "a covered button is not pressed";
  EXPECT_EQ(focus(), "");
  events.KeyPressed(EditKey::Enter);
  EXPECT_EQ(pressed.back(), "OK") << "without a focus Enter presses the panel's main button";
  events.KeyPressed(EditKey::Tab);
  EXPECT_TRUE(KeysOf(dialog).confirm->KeyFocused()) << "only the dialog's button is reachable";
  dialog.SetActive(false);
  // This key only brings the focus back and does not move it upwards. The OK button was at (960 +
  // 200, 540 + 250) = (1160, 790), and D, anchored at (1200, 810), is the closest grid button to
  // that place.
  EXPECT_TRUE(events.KeyPressed(EditKey::Up));
  EXPECT_EQ(focus(), "D") << "with its button gone the focus goes on from the nearest one";
  // The point lies outside the panel, which starts at x 360, so the press hits no button. Using
  // the pointer at all is what ends keyboard control.
  events.PointerPressed(At(100, 100));
  events.PointerReleased(At(100, 100));
  EXPECT_EQ(focus(), "") << "a pointer press takes the focus away";
  EXPECT_FALSE(events.KeyPressed(EditKey::Left));
}

// Controls whose keys are the game's own (a driving HUD) take the focus by
// Tab alone: a focus going on from a panel that closed passes them by.
TEST_F(UiTest, AFocusGoingOnFromAClosedPanelPassesByControlsThatTabAloneReaches) {
  std::vector<std::string> pressed;
  GameObject& hud = CreateBox(canvas, "Hud", Color::Clear(), {0.5f, 0.5f}, {0, 0}, {1900, 1000});
  hud.AddComponent<TabOnlyFocus>();
  Button& left = CreateButton(hud, "Left", "<", {0.3f, 0.5f}, {0, 0}, {200, 100}, [&pressed] { pressed.push_back("<"); });
  Button& right = CreateButton(hud, "Right", ">", {0.7f, 0.5f}, {0, 0}, {200, 100}, [&pressed] { pressed.push_back(">"); });
  // The pause box fills the whole canvas and lies over the HUD, so the first Tab can only reach
  // Resume.
  GameObject& pause = CreateBox(canvas, "Pause", Color::White(), {0.5f, 0.5f}, {0, 0}, {1920, 1080});
  CreateButton(pause, "Resume", "RESUME", {0.5f, 0.5f}, {0, 0}, {300, 100}, [&] { pause.SetActive(false); });
  auto hudFocus = [&] { return left.KeyFocused() || right.KeyFocused(); };

  events.KeyPressed(EditKey::Tab);
  // An assertion, because everything below depends on this press having closed the pause panel
  // through Resume's callback.
  ASSERT_TRUE(events.KeyPressed(EditKey::Enter));
  EXPECT_FALSE(pause.ActiveInHierarchy());
  EXPECT_FALSE(hudFocus()) << "the focus does not go on into the HUD";
  EXPECT_FALSE(events.KeyPressed(EditKey::Left)) << "the arrows are the game's";
  // The focus was lost a moment ago, yet Enter does not bring it back here as it does in the next
  // test, because the only buttons left are under TabOnlyFocus.
  EXPECT_FALSE(events.KeyPressed(EditKey::Enter));
  EXPECT_FALSE(events.KeyPressed(EditKey::Space));
  EXPECT_TRUE(pressed.empty());
  events.KeyPressed(EditKey::Tab);
  EXPECT_TRUE(hudFocus()) << "Tab reaches them";
  EXPECT_TRUE(events.KeyPressed(EditKey::Right));
  EXPECT_TRUE(right.KeyFocused());
  // The pause panel opened from there starts from its first button.
  pause.SetActive(true);
  // Home is placed almost over the focused HUD button: x 1344 against 1340, while Resume is at
  // 960. Choosing the nearest button would land on Home, so the check below proves that Tab starts
  // with the first button of the panel.
  CreateButton(pause, "Home", "HOME", {0.7f, 0.55f}, {0, 0}, {300, 100}, [&pressed] { pressed.push_back("home"); });
  events.KeyPressed(EditKey::Tab);
  EXPECT_TRUE(pause.Find("Resume")->GetComponent<Button>()->KeyFocused());
}

// A focus whose button went away while something else had the screen (an ad
// over the board that closed by itself) comes back on Enter, which presses
// nothing until the ring shows.
TEST_F(UiTest, EnterBringsBackAFocusThatWentAwayWithoutPressingAnything) {
  std::vector<std::string> pressed;
  GameObject& board = CreateBox(canvas, "Board", Color::White(), {0.5f, 0.5f}, {0, 0}, {1200, 900});
  Button& card = CreateButton(board, "Card", "TAKE", {0.3f, 0.5f}, {0, 0}, {300, 100}, [&pressed] { pressed.push_back("card"); });
  GameObject& panel = CreateBox(canvas, "Panel", Color::White(), {0.5f, 0.5f}, {0, 0}, {1200, 900});
  Button& drive = CreateButton(panel, "Drive", "DRIVE", {0.3f, 0.6f}, {0, 0}, {300, 100}, [&pressed] { pressed.push_back("drive"); });
  // Hidden for now so that Tab can reach the card; the panel is as large as the board and would
  // cover it.
  panel.SetActive(false);
  events.KeyPressed(EditKey::Tab);
  ASSERT_TRUE(card.KeyFocused());
  // The card's press is taken elsewhere; its panel opens later, over the board.
  board.SetActive(false);
  panel.SetActive(true);
  // Swapping the panels moves no focus by itself. It takes a key to bring the ring back.
  EXPECT_FALSE(drive.KeyFocused());
  // Enter is reported as used although it presses nothing, so neither the game nor an unseen
  // button acts on it.
  EXPECT_TRUE(events.KeyPressed(EditKey::Enter));
  EXPECT_TRUE(drive.KeyFocused()) << "the ring is back, on the nearest button";
  EXPECT_TRUE(pressed.empty());
  events.KeyPressed(EditKey::Enter);
  EXPECT_EQ(pressed, std::vector<std::string>{"drive"});
  events.PointerPressed(At(100, 100));
  events.PointerReleased(At(100, 100));
  // Closing and opening the panel takes the button away just as before. The only difference is the
  // pointer press above, so that is what makes Enter go unused.
  panel.SetActive(false);
  panel.SetActive(true);
  EXPECT_FALSE(events.KeyPressed(EditKey::Enter)) << "after a pointer press the keyboard was not in use";
}

TEST_F(UiTest, ASliderFollowsTheDraggingPointerWithinItsRange) {
  // At 1000 wide around x 960 the track runs from 460 to 1460, so 460 + 250 stands for a quarter
  // of the range.
  Slider& slider = CreateSlider(canvas, "Volume", {0.5f, 0.5f}, {0, 0}, {1000, 60});
  std::vector<float> values;
  slider.onValueChanged.AddListener([&](float v) { values.push_back(v); });
  events.PointerPressed(At(460 + 250, 540));
  EXPECT_NEAR(slider.Value(), 0.25f, 0.01f);
  events.PointerMoved(At(460 + 750, 700));  // off the track vertically: still dragging
  EXPECT_NEAR(slider.Value(), 0.75f, 0.01f);
  // 1900 is past the right end at 1460, so the value is held at 1 instead of reaching 1.44.
  events.PointerMoved(At(1900, 540));
  EXPECT_FLOAT_EQ(slider.Value(), 1.0f);
  EXPECT_FLOAT_EQ(slider.fill->FillAmount(), 1.0f);
  events.PointerReleased(At(1900, 540));
  events.PointerMoved(At(460, 540));
  EXPECT_FLOAT_EQ(slider.Value(), 1.0f) << "released: no longer follows";
  // One call each for 0.25, 0.75 and 1. The release and the move after it add none.
  EXPECT_EQ(values.size(), 3u);
  slider.SetInteractable(false);
  // A press at the left end would set the value to 0 if the slider still listened.
  events.PointerPressed(At(460, 540));
  EXPECT_FLOAT_EQ(slider.Value(), 1.0f);
}

}  // namespace
}  // namespace engine::ui::test
