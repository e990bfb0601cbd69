// The keys a desktop player expects, fed through SDL's event queue: Tab and
// Shift+Tab between fields, Enter for a dialog's main button, Escape to close
// a panel, back out of a screen, and pause and resume a trip.
#include "menu_fixture.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "vehicle/drive_bindings.h"
#include "vehicle/drive_bindings_file.h"

namespace menus::test {
namespace {

// Presses keys by name in the running game and checks which field, panel, trip state or binding
// answers. Key sends the press and the release and then runs a frame, so a check made right after
// it sees the result. FocusedField finds the focus by searching the object tree of the profile
// form. A rule that runs through the tests is that Escape acts on the innermost open thing first:
// an edit before its form, a panel before the screen beneath it.
class DesktopKeys : public MenuTest {
 protected:
  void Key(const std::string& name) {
    Run("key down " + name);
    Run("key up " + name);
    Run("frames 1");
  }
  // Gives the path of the first object marked as focused under the profile form, or an empty text
  // if there is none. Focus elsewhere in the scene is not seen.
  std::string FocusedField() {
    // Kept in a named variable because the loop walks a part of it; looping directly over a part
    // of the temporary result could leave the loop with a dangling reference.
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
  // Shift is held with separate down and up commands around Key("Tab"). The quotes keep the two
  // words of the key's name together.
  Run("key down \"Left Shift\"");
  Key("Tab");
  Run("key up \"Left Shift\"");
  EXPECT_EQ(FocusedField(), "Canvas/SelectInfo/CompanyName") << "Shift+Tab goes back";
  Key("Escape");
  EXPECT_EQ(FocusedField(), "") << "Escape ends the edit first";
  EXPECT_TRUE(Shown("Canvas/SelectInfo"));

  Key("Return");  // SAVE, with nothing typed
  EXPECT_TRUE(Shown("Canvas/SelectInfo/Error"));
  // The same key now goes to the notice on top: it closes, and the form beneath stays open instead
  // of being saved again.
  Key("Return");  // the notice's OK
  EXPECT_FALSE(Shown("Canvas/SelectInfo/Error"));
  EXPECT_TRUE(Shown("Canvas/SelectInfo"));
}

TEST_F(DesktopKeys, EnterPressesNextInTheHubsTour) {
  CreateProfile();
  const std::string text = "Canvas/Home/LearingPanel/Box/PanelText";
  // The tour is open here because the new profile has not been marked as past the main tutorial.
  ASSERT_TRUE(Shown(text));
  std::string first = TextAt(text);
  Key("Return");
  EXPECT_NE(TextAt(text), first) << "Enter went on to the tour's next step";
}

TEST_F(DesktopKeys, EscapeClosesPanelsBacksOutOfScreensAndPausesTheTrip) {
  CreateProfile();
  Pool().SaveData().SetLearingStart(true);
  // Must come before the loop: the tutorial hides the JOBS button until it ends, and the last case
  // presses it.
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
  // The ad may or may not be up at this point. If it is, it takes an Escape of its own, and
  // without this step the pause check below would find the trip still running.
  if (Shown("HouseAd/Ad")) {
    Key("Escape");
    EXPECT_FALSE(Shown("HouseAd/Ad")) << "Escape closes the ad shown as the trip starts";
  }
  Key("Escape");
  EXPECT_EQ(Run("trip")["state"], "paused");
  Key("Escape");
  EXPECT_NE(Run("trip")["state"], "paused") << "the second Escape resumes";
}

TEST_F(DesktopKeys, TheSettingsCardRebindsADrivingKeyAndKeepsItInSettingsJson) {
  CreateProfile();
  FinishMainTutorial();
  {
    // An unrelated setting is put in the file first, to show later that saving a binding keeps it.
    // The braces close the stream, so the text is written before the clicks that follow.
    std::ofstream(dataDir + "/settings.json") << R"({"worldTimeEndpoint": "http://127.0.0.1:9"})";
  }
  Run("click Canvas/Home/Settings");
  Run("click Canvas/Settings/Card/Keys");
  const std::string row = "Canvas/KeyBindings/Card/Row0/";  // Accelerate
  EXPECT_EQ(TextAt(row + "Key/Text"), "W / Up");
  EXPECT_EQ(TextAt(row + "Pad/Text"), "RightTrigger");
  Run("click " + row + "Key");
  EXPECT_EQ(TextAt(row + "Key/Text"), "press a key");
  // A key serves one action at a time. Accelerate gives up W and Up for S alone, and Brake, which
  // loses S, is left with Down.
  Key("S");  // Brake's key: it moves over
  EXPECT_EQ(TextAt(row + "Key/Text"), "S");
  EXPECT_EQ(TextAt("Canvas/KeyBindings/Card/Row1/Key/Text"), "Down");
  EXPECT_EQ(vehicle::BindingOf(vehicle::DriveAction::Accelerate).keys, std::vector<std::string>{"S"});

  nlohmann::json file = nlohmann::json::parse(std::ifstream(dataDir + "/settings.json"));
  EXPECT_EQ(file["driveBindings"]["Accelerate"]["keys"], nlohmann::json::array({"S"}));
  EXPECT_EQ(file["worldTimeEndpoint"], "http://127.0.0.1:9") << "the file's other settings are kept";

  // Read back at the next start; an entry that cannot be read keeps its default.
  file["driveBindings"]["Horn"] = "loud";
  // The unnamed stream is closed at the end of this statement, so the load on the next line reads
  // a complete file.
  std::ofstream(dataDir + "/settings.json") << file.dump();
  // Loading again in the same process stands in for a restart. Horn holds a plain text where its
  // keys belong, so it falls back to H without disturbing Accelerate's S.
  vehicle::LoadDriveBindings(dataDir);
  EXPECT_EQ(vehicle::BindingOf(vehicle::DriveAction::Accelerate).keys, std::vector<std::string>{"S"});
  EXPECT_EQ(vehicle::BindingOf(vehicle::DriveAction::Horn).keys, std::vector<std::string>{"H"});

  Run("click Canvas/KeyBindings/Card/Reset");
  EXPECT_EQ(TextAt(row + "Key/Text"), "W / Up");
  // The extra parentheses are needed because the macro would otherwise take the comma between "W"
  // and "Up" as the start of another argument.
  EXPECT_EQ(vehicle::BindingOf(vehicle::DriveAction::Accelerate).keys, (std::vector<std::string>{"W", "Up"}));
  Key("Escape");
  EXPECT_FALSE(Shown("Canvas/KeyBindings"));
  EXPECT_TRUE(Shown("Canvas/Settings")) << "Escape closes the keys, then the card";
}

}  // namespace
}  // namespace menus::test
