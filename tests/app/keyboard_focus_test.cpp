// The menus worked with the keyboard alone, its keys pushed into SDL's event
// queue as a keyboard's are: Tab and the arrows move a visible focus over the
// buttons, Enter presses the focused one.
#include <string>

#include "game_fixture.h"

namespace app::test {
namespace {

class KeyboardMenus : public GameTest {
 protected:
  void Press(const std::string& key) {
    Run("key down " + key);
    Run("frames 1");
    Run("key up " + key);
    Run("frames 1");
  }
  nlohmann::json Widget(const std::string& path) { return Run("tree " + path)["objects"][0]; }
  bool HasFocus(const std::string& path) { return Widget(path).value("keyFocus", false); }
  // Presses Tab until the focus is on the button; false when it never comes.
  bool TabTo(const std::string& path) {
    for (int i = 0; i < 16 && !HasFocus(path); ++i) Press("Tab");
    return HasFocus(path);
  }
};

TEST_F(KeyboardMenus, AFreshProfileIsMadeWithTheKeyboard) {
  Run("wait 1.2");  // a fresh install opens the profile panel
  const std::string panel = "Canvas/SelectInfo/";
  Run("type " + panel + "CompanyName \"north freight\"");
  Run("type " + panel + "UserName ada");
  Run("type " + panel + "Plate \"ab 12\"");

  // Both pictures: CHOOSE opens the chooser in its place and the focus goes onto it.
  ASSERT_TRUE(TabTo(panel + "UserSprite/Select"));
  for (const std::string card : {"UserSprite/", "CompanySprite/"}) {
    ASSERT_TRUE(HasFocus(panel + card + "Select")) << card;
    Press("Return");
    ASSERT_TRUE(Widget(panel + card + "Chooser")["active"].get<bool>()) << card;
    EXPECT_TRUE(HasFocus(panel + card + "Chooser/Ok")) << card;
    Press("Right");
    EXPECT_TRUE(HasFocus(panel + card + "Chooser/Next")) << card;
    Press("Space");
    Press("Left");
    Press("Return");
    EXPECT_FALSE(Widget(panel + card + "Chooser")["active"].get<bool>()) << card;
    EXPECT_TRUE(HasFocus(panel + card + "Select")) << "the focus goes back to CHOOSE";
    Press("Right");
  }
  ASSERT_TRUE(TabTo(panel + "Save"));
  Press("Return");
  EXPECT_FALSE(Widget("Canvas/SelectInfo")["active"].get<bool>()) << "the profile is complete and saved";
  EXPECT_TRUE(Widget("Canvas/Home")["active"].get<bool>());
}

}  // namespace
}  // namespace app::test
