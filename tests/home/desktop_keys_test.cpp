// The keys a desktop player expects, fed through SDL's event queue: Tab and
// Shift+Tab between fields, Enter for a dialog's main button, Escape to close
// a panel, back out of a screen, and pause and resume a trip.
#include "menu_fixture.h"

namespace menus::test {
namespace {

class DesktopKeys : public MenuTest {
 protected:
  void Key(const std::string& name) {
    Run("key down " + name);
    Run("key up " + name);
    Run("frames 1");
  }
  std::string FocusedField() {
    nlohmann::json tree = Run("tree Canvas/SelectInfo");
    for (const auto& o : tree["objects"])
      if (o.value("focused", false)) return o["path"];
    return "";
  }
};

TEST_F(DesktopKeys, TabMovesBetweenTheProfileFieldsAndEnterPressesTheDialogsButton) {
  Key("Tab");
  EXPECT_EQ(FocusedField(), "Canvas/SelectInfo/CompanyName");
  Key("Tab");
  EXPECT_EQ(FocusedField(), "Canvas/SelectInfo/UserName");
  Run("key down \"Left Shift\"");
  Key("Tab");
  Run("key up \"Left Shift\"");
  EXPECT_EQ(FocusedField(), "Canvas/SelectInfo/CompanyName") << "Shift+Tab goes back";
  Key("Escape");
  EXPECT_EQ(FocusedField(), "") << "Escape ends the edit first";
  EXPECT_TRUE(Shown("Canvas/SelectInfo"));

  Key("Return");  // SAVE, with nothing typed
  EXPECT_TRUE(Shown("Canvas/SelectInfo/Error"));
  Key("Return");  // the notice's OK
  EXPECT_FALSE(Shown("Canvas/SelectInfo/Error"));
  EXPECT_TRUE(Shown("Canvas/SelectInfo"));
}

TEST_F(DesktopKeys, EscapeClosesPanelsBacksOutOfScreensAndPausesTheTrip) {
  CreateProfile();
  Pool().SaveData().SetLearingStart(true);
  FinishMainTutorial();
  struct Case {
    const char* open;   // the button that opens it
    const char* panel;  // what Escape closes
  };
  for (Case c : {Case{"Canvas/Home/Settings", "Canvas/Settings"}, Case{"Canvas/Home/Company", "Canvas/Company"},
                 Case{"Canvas/Home/Garage", "Canvas/Garage"}, Case{"Canvas/Home/Drivers", "Canvas/Drivers"},
                 Case{"Canvas/Home/Daily", "Canvas/DailyReward"}, Case{"Canvas/Home/Jobs", "Canvas/Jobs"}}) {
    Run(std::string("click ") + c.open);
    ASSERT_TRUE(Shown(c.panel)) << c.panel;
    Key("Escape");
    EXPECT_FALSE(Shown(c.panel)) << c.panel;
    EXPECT_TRUE(Shown("Canvas/Home")) << "back on the hub from " << c.panel;
  }
  Key("Escape");
  EXPECT_TRUE(Shown("Canvas/Home")) << "Escape on the hub leaves it be";

  Run("click Canvas/Home/Jobs");
  Run("click text:TAKE JOB");
  ASSERT_TRUE(Shown("Canvas/Jobs/SelectDriver"));
  Key("Escape");
  EXPECT_FALSE(Shown("Canvas/Jobs/SelectDriver")) << "the who-drives panel closes first";
  EXPECT_TRUE(Shown("Canvas/Jobs"));
  Run("click text:TAKE JOB");
  Run("click text:DRIVE");
  Run("wait 3");
  ASSERT_EQ(game->Engine().Scenes().ActiveIndex(), 2);
  if (Shown("HouseAd/Ad")) {
    Key("Escape");
    EXPECT_FALSE(Shown("HouseAd/Ad")) << "Escape closes the ad shown as the trip starts";
  }
  Key("Escape");
  EXPECT_EQ(Run("trip")["state"], "paused");
  Key("Escape");
  EXPECT_NE(Run("trip")["state"], "paused") << "the second Escape resumes";
}

}  // namespace
}  // namespace menus::test
