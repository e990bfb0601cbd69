// The company card and the settings panel in the real menu scene.
#include "menu_fixture.h"

#include "engine/core/master_volume.h"
#include "engine/ui/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "home/company_control.h"
#include "vehicle/mode/control_mode.h"

namespace menus::test {
namespace {

// Checks the company card and the settings panel by pressing through the real menu and reading
// texts, stored preferences and engine state. The tests create a profile first, because the hub
// and its buttons are hidden until one is saved. Driver, truck and ad state is set before the card
// is opened. The steering choice is a single test body run once for each row of a table.
TEST_F(MenuTest, AFreshCompanyCardWithoutARewardedAd) {
  CreateProfile("ada");
  Run("click Canvas/Home/Company");
  EXPECT_EQ(TextAt("Canvas/Company/Card/CompanyText"), "NORTH FREIGHT");
  EXPECT_EQ(TextAt("Canvas/Company/Card/Level"), "1");
  EXPECT_EQ(TextAt("Canvas/Company/Card/Driver"), "0");
  EXPECT_EQ(TextAt("Canvas/Company/Card/Truck"), "1");
  EXPECT_EQ(TextAt("Canvas/Company/Card/Money"), "0");
  EXPECT_FALSE(At("Canvas/Company/Card/AddMoney").ActiveSelf());
  EXPECT_FALSE(Get<engine::ui::Button>("Canvas/Company/Card/AddMoney").Interactable());
}

TEST_F(MenuTest, TheCardCountsHiredDriversAndOwnedTrucks) {
  CreateProfile();
  Pool().Drivers().SetValues("0");
  // The driver list has no separators, so "02" counts as two drivers, while the truck list
  // "0-3-7-" counts as three trucks.
  Pool().Drivers().SetValues("02");
  Pool().TruckData().SetBuyTruckValue("0-3-7-");
  Run("click Canvas/Home/Company");
  EXPECT_EQ(TextAt("Canvas/Company/Card/Driver"), "2");
  EXPECT_EQ(TextAt("Canvas/Company/Card/Truck"), "3");
}

TEST_F(MenuTest, TheCardShowsTheRewardAsSoonAsItIsGranted) {
  CreateProfile();
  LoadAds();
  Run("click Canvas/Home/Company");
  ASSERT_TRUE(Shown("Canvas/Company/Card/AddMoney"));
  Run("ads watch");
  Run("click Canvas/Company/Card/AddMoney");
  Run("wait 5.2");
  // Nothing reopens the card after the press, so the new amount has to reach a card that is
  // already on screen.
  EXPECT_EQ(TextAt("Canvas/Company/Card/Money"), "500");
}

TEST_F(MenuTest, ARewardGrantedAfterTheMenuSceneIsGoneStillPays) {
  CreateProfile();
  LoadAds();
  Run("click Canvas/Home/Company");
  Run("ads watch");
  Run("click Canvas/Company/Card/AddMoney");
  Run("load 2");  // the card is destroyed while the ad plays
  Run("wait 5.2");
  EXPECT_FLOAT_EQ(Pool().SaveData().Money(), 500);
  // One grant together with a balance of 500 shows that the reward was paid once, although the
  // card that asked for it is gone.
  EXPECT_EQ(Run("ads state")["granted"], 1);
}

TEST_F(MenuTest, TheSoundSliderAtZeroSilencesAtOnceAndReopensAtZero) {
  CreateProfile();
  Run("click Canvas/Home/Settings");
  EXPECT_FLOAT_EQ(Get<engine::ui::Slider>("Canvas/Settings/Card/Sound").Value(), 1);
  Run("slide Canvas/Settings/Card/Sound 0");
  EXPECT_FLOAT_EQ(engine::MasterVolume(), 0);
  // The store keeps 0.0001 for a slider at zero. That small value must reach neither the volume,
  // which has to be exactly 0, nor the slider when the panel is opened again.
  EXPECT_FLOAT_EQ(Run("pref Sound")["value"].get<float>(), 0.0001f);
  Run("click Canvas/Settings/Card/Close");
  Run("click Canvas/Home/Settings");
  EXPECT_FLOAT_EQ(Get<engine::ui::Slider>("Canvas/Settings/Card/Sound").Value(), 0);
}

// One row of the steering table: the button to press, the number expected under the Control
// preference, the mode the vehicle code must report, and the trigger the selector's animator must
// have fired last.
struct Steering {
  const char* button;
  int stored;
  vehicle::MobileControlMode mode;
  const char* trigger;
};

// Joins the menu fixture with a parameter, so each mode runs as a separate test with its own setup
// and cannot lean on the choice made by another.
class SteeringChoice : public MenuTest, public ::testing::WithParamInterface<Steering> {};

TEST_P(SteeringChoice, IsStoredAppliedShownAndClosesThePanel) {
  const Steering& s = GetParam();
  CreateProfile();
  Run("click Canvas/Home/Settings");
  Run("frames 1");
  Run(std::string("click Canvas/Settings/Card/ControlSelector/") + s.button);
  EXPECT_EQ(Run("pref Control")["value"], s.stored);
  EXPECT_EQ(vehicle::ControlModes().GetMobileControlMode(), s.mode);
  EXPECT_FALSE(Shown("Canvas/Settings"));
  EXPECT_TRUE(Shown("Canvas/Home"));
  // The same reference is read again after the panel is reopened, which works because closing
  // hides the panel and does not destroy it.
  auto& selector = Get<engine::ui::Animator>("Canvas/Settings/Card/ControlSelector");
  EXPECT_EQ(selector.Fired().back(), s.trigger);
  Run("click Canvas/Home/Settings");
  Run("frames 1");
  EXPECT_EQ(selector.Fired().back(), s.trigger) << "reopening shows the stored mode";
}

// The last argument names each run after its button, such as
// Modes/SteeringChoice.IsStoredAppliedShownAndClosesThePanel/Gyro. GoogleTest needs these names to
// be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Modes, SteeringChoice,
                         ::testing::Values(Steering{"Button", 0, vehicle::MobileControlMode::TouchScreen, "Button"},
                                           Steering{"Wheel", 1, vehicle::MobileControlMode::SteeringWheel, "Wheel"},
                                           Steering{"Gyro", 2, vehicle::MobileControlMode::Gyro, "Gyro"}),
                         [](const auto& p) { return std::string(p.param.button); });

}  // namespace
}  // namespace menus::test
