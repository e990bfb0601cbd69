// A person drives: keys, the mouse, fingers, a controller and the tilt of
// the device, all pushed into SDL's event queue by the console and read by
// the game's event pump, on the test track and in a trip's HUD.
#include <fmt/format.h>

#include "../app/game_fixture.h"
#include "data/data_pool.h"
#include "data/save_data.h"
#include "trip/game_manager.h"

namespace trip::test {
namespace {

class PersonDrives : public app::test::GameTest {
 protected:
  nlohmann::json Vehicle() { return Run("vehicle"); }
  float Speed() { return Vehicle()["speed"].get<float>(); }
  float Heading() { return Vehicle()["heading"].get<float>(); }
  float Steer() { return Vehicle()["input"]["steer"].get<float>(); }
  float Throttle() { return Vehicle()["input"]["throttle"].get<float>(); }

  // A HUD widget's centre in window pixels.
  std::pair<double, double> Centre(const std::string& name) {
    nlohmann::json r = Run("tree TripCanvas/Hud/" + name)["objects"][0]["rect"];
    return {r["x"].get<double>() + r["width"].get<double>() / 2, r["y"].get<double>() + r["height"].get<double>() / 2};
  }
  std::string Finger(const char* what, int finger, std::pair<double, double> at) {
    return fmt::format("touch {} {} {} {}", what, finger, at.first / 1280, at.second / 720);
  }
  bool Held(const std::string& name) { return Run("tree TripCanvas/Hud/" + name)["objects"][0]["held"].get<bool>(); }
};

TEST_F(PersonDrives, TheKeyboardDrivesSteersBrakesAndReverses) {
  Run("track");
  Run("wait 1");
  Run("key down W");
  Run("frames 2");
  float early = Throttle();
  EXPECT_GT(early, 0);
  EXPECT_LT(early, 1) << "the throttle ramps in";
  Run("wait 4");
  EXPECT_EQ(Throttle(), 1);
  float fast = Speed();
  EXPECT_GT(fast, 15);
  Run("key up W");
  Run("wait 6");
  EXPECT_LT(Speed(), fast - 2) << "let go, it slows";

  // A/D turn the heading either way; the steering ramps in, slower at speed, and centres.
  float h0 = Heading();
  Run("key down D");
  Run("frames 6");
  float rolling = Steer();
  EXPECT_GT(rolling, 0);
  EXPECT_LT(rolling, 1);
  Run("wait 2");
  Run("key up D");
  Run("wait 0.5");
  EXPECT_EQ(Steer(), 0) << "the wheel centres when let go";
  float h1 = Heading();
  EXPECT_GT(std::remainder(h1 - h0, 360.0f), 5);
  Run("key down A");
  Run("wait 2.5");
  Run("key up A");
  EXPECT_LT(std::remainder(Heading() - h1, 360.0f), -5);

  Run("key down Space");
  Run("wait 4");
  EXPECT_LT(Speed(), 1);
  Run("key up Space");

  // At a standstill the wheel turns in faster than it did at speed.
  Run("key down D");
  Run("frames 6");
  EXPECT_GT(Steer(), rolling);
  Run("key up D");

  // Held after a stop, S reverses.
  Run("key down S");
  Run("wait 5");
  EXPECT_EQ(Vehicle()["gear"], -1);
  EXPECT_GT(Speed(), 3);
  Run("key up S");
}

TEST_F(PersonDrives, AKeyTappedWithinOneFrameStillPressesItsButton) {
  Run("track");
  Run("wait 1");
  for (const char* line : {"key down L", "key up L", "key down C", "key up C", "frames 2"}) Run(line);
  nlohmann::json v = Vehicle();
  EXPECT_TRUE(v["lights"].get<bool>());
  EXPECT_EQ(v["camera"], 1);
  Run("key down L");
  Run("wait 1");  // held: one press, not one a step
  Run("key up L");
  Run("frames 2");
  EXPECT_FALSE(Vehicle()["lights"].get<bool>());
}

TEST_F(PersonDrives, EnterPressesTheShownActionButtonAndNothingWhenNoneIsShown) {
  StartTrip();
  auto shown = [this](const char* name) { return Run(std::string("tree TripCanvas/Hud/") + name)["objects"][0]["active"].get<bool>(); };
  auto enter = [this] {
    Run("key down Return");
    Run("frames 2");
    Run("key up Return");
    Run("frames 2");
  };
  ASSERT_FALSE(shown("AttachButton"));
  enter();
  EXPECT_FALSE(Run("trip")["coupled"].get<bool>());

  // Into the trailer's attach zone, facing the way the trailer does.
  engine::GameObject* zone = GameManager::Instance()->PickupSite()->Find("AttachZone");
  ASSERT_NE(zone, nullptr);
  engine::Vec3 at = zone->Position(), face = zone->Forward();
  Run(fmt::format("teleport {} {} {}", at.x, at.z, std::atan2(face.x, face.z) * 180 / 3.14159265f));
  Run("wait 0.5");
  ASSERT_TRUE(shown("AttachButton"));
  enter();
  EXPECT_TRUE(Run("trip")["coupled"].get<bool>());
  EXPECT_FALSE(shown("AttachButton"));
}

// The trip-start tutorial's boxes wait for NEXT; Enter presses it, so the
// keyboard alone goes through them.
TEST_F(PersonDrives, EnterGoesOnWithATutorialBoxThatWaitsForNext) {
  auto& save = data::DataPool::Instance().SaveData();
  save.SetLearingMid(true);
  save.SetLearingFinish(true);
  Run("pick 0");
  ASSERT_EQ(Run("load 2")["scene"], 2);
  Run("wait 0.5");
  if (nlohmann::json ad = Try("tree HouseAd/Ad"); ad.value("ok", false) && ad["objects"][0].value("active", false)) {
    Run("key down Escape");
    Run("key up Escape");
    Run("frames 2");
  }
  const std::string text = "TripCanvas/LearingStart/Box/PanelText";
  auto current = [&] { return Run("tree " + text)["objects"][0].value("text", std::string()); };
  std::string first = current();
  ASSERT_FALSE(first.empty());
  Run("key down Return");
  Run("frames 2");
  Run("key up Return");
  Run("frames 2");
  EXPECT_NE(current(), first);
  EXPECT_FALSE(Run("trip")["coupled"].get<bool>());
}

// The result panel's HOME is its main button: Enter presses it.
TEST_F(PersonDrives, ReturnOnTheResultPanelGoesHome) {
  StartTrip();
  if (nlohmann::json ad = Try("tree HouseAd/Ad"); ad.value("ok", false) && ad["objects"][0].value("active", false)) {
    Run("key down Escape");
    Run("key up Escape");
    Run("frames 2");
  }
  GameManager* m = GameManager::Instance();
  m->TrailerAttach();
  m->ShowDeliveryPanel();
  m->PutTrailer(int32_t(data::MyEnums::Delivery::Skip));
  Run("wait 1");
  ASSERT_EQ(Run("trip")["state"], "completed");
  ASSERT_TRUE(Run("tree TripCanvas/MissionCompletedPanel")["objects"][0]["active"].get<bool>());
  Run("key down Return");
  Run("frames 2");
  Run("key up Return");
  Run("wait 4");
  EXPECT_EQ(Run("scene")["scene"], 1);
}

TEST_F(PersonDrives, TheHandbrakeHoldsTheTruckOnTheRamp) {
  Run("track");
  Run("wait 1");
  Run("teleport -30 76 0");  // on the ramp's top, facing the way down, 4 m short of the slope
  Run("key down W");
  Run("wait 1.5");
  Run("key up W");
  Run("key down Space");
  Run("wait 4");
  float z = Vehicle()["position"][2].get<float>();
  EXPECT_GT(z, 80) << "on the slope down";
  EXPECT_LT(z, 110);
  EXPECT_LT(Speed(), 0.5);
  Run("wait 3");
  EXPECT_NEAR(Vehicle()["position"][2].get<float>(), z, 0.1);
  Run("key up Space");
}

TEST_F(PersonDrives, AControllerDrivesAndSteersAndCanBeUnplugged) {
  Run("track");
  Run("wait 1");
  Run("pad add");
  Run("pad axis righttrigger 1");
  Run("pad axis leftx 0.8");
  Run("wait 3");
  EXPECT_GT(Speed(), 8);
  EXPECT_GT(Steer(), 0.6);
  Run("pad remove");
  Run("wait 0.1");
  EXPECT_EQ(Throttle(), 0) << "a controller pulled out lets go";
}

TEST_F(PersonDrives, TheMouseHoldsGasOnlyWhileItIsHeld) {
  StartTrip();
  auto gas = Centre("GasPedal");
  Run(fmt::format("mouse move {} {}", gas.first, gas.second));
  Run(fmt::format("mouse down {} {}", gas.first, gas.second));
  Run("wait 3");
  EXPECT_TRUE(Held("GasPedal"));
  EXPECT_GT(Speed(), 5);
  Run(fmt::format("mouse up {} {}", gas.first, gas.second));
  Run("wait 0.5");
  EXPECT_FALSE(Held("GasPedal"));
  EXPECT_EQ(Throttle(), 0);

  // BRAKE only brakes: held at a standstill it never reverses.
  auto brake = Centre("BrakePedal");
  Run(fmt::format("mouse down {} {}", brake.first, brake.second));
  Run("wait 8");
  EXPECT_LT(Speed(), 0.5);
  EXPECT_EQ(Vehicle()["gear"], 0);
  Run(fmt::format("mouse up {} {}", brake.first, brake.second));
}

// One pointer cannot hold GAS and steer: a double click on GAS with the mouse
// cruises at the speed GAS is let go at, while the mouse steers; BRAKE ends it.
// A finger's double tap does not (fingers hold GAS and steer together).
TEST_F(PersonDrives, AMouseDoubleClickOnGasCruisesWhileTheMouseSteers) {
  StartTrip();
  auto gas = Centre("GasPedal"), brake = Centre("BrakePedal"), right = Centre("SteerRight");
  auto gasText = [this] { return Run("tree TripCanvas/Hud/GasPedal/Text")["objects"][0]["text"].get<std::string>(); };
  Run(Finger("down", 3, gas));
  Run(Finger("up", 3, gas));
  Run(Finger("down", 3, gas));
  Run("wait 1");
  Run(Finger("up", 3, gas));
  Run("wait 1");
  EXPECT_EQ(Throttle(), 0) << "a finger's double tap is two taps";
  EXPECT_EQ(gasText(), "GAS");

  auto mouse = [this](const char* what, std::pair<double, double> at) {
    Run(fmt::format("mouse {} {} {}", what, at.first, at.second));
  };
  mouse("move", gas);
  mouse("down", gas);
  mouse("up", gas);
  mouse("down", gas);
  Run("wait 3");
  mouse("up", gas);
  float set = Speed();
  ASSERT_GT(set, 12);
  Run("wait 8");
  EXPECT_NEAR(Speed(), set, 2) << "it holds the speed GAS was let go at";
  std::string cruise = gasText();
  EXPECT_EQ(cruise.rfind("CRUISE\n", 0), 0u) << cruise;
  EXPECT_NEAR(std::stof(cruise.substr(7)), set, 1) << "GAS shows the speed held";

  float h0 = Heading();
  mouse("move", right);
  mouse("down", right);
  Run("wait 1");
  mouse("up", right);
  EXPECT_GT(std::remainder(Heading() - h0, 360.0f), 3) << "the mouse steers meanwhile";
  EXPECT_GT(Speed(), set - 4);

  mouse("move", brake);
  mouse("down", brake);
  Run("wait 0.3");
  mouse("up", brake);
  Run("wait 2");
  EXPECT_EQ(gasText(), "GAS") << "BRAKE ends the cruise";
  EXPECT_EQ(Throttle(), 0);
  EXPECT_LT(Speed(), set - 4);

  // Nose to a house, the cruise begun at a standstill lets go instead of pushing on.
  Run("teleport 386 2124 12");
  Run("wait 0.5");
  mouse("move", gas);
  mouse("down", gas);
  mouse("up", gas);
  mouse("down", gas);
  Run("frames 2");
  mouse("up", gas);
  Run("frames 2");
  EXPECT_EQ(gasText().rfind("CRUISE\n", 0), 0u);
  Run("wait 3");
  EXPECT_LT(Speed(), 1);
  EXPECT_EQ(gasText(), "GAS");
  EXPECT_EQ(Throttle(), 0);
}

// Slowing for a corner: BRAKE, then at once a double click on GAS sets the
// cruise again. The brake let go fades out over a few frames; that fade must
// not end the new cruise.
TEST_F(PersonDrives, ACruiseSetStraightAfterBrakingHolds) {
  StartTrip();
  auto gas = Centre("GasPedal"), brake = Centre("BrakePedal");
  auto gasText = [this] { return Run("tree TripCanvas/Hud/GasPedal/Text")["objects"][0]["text"].get<std::string>(); };
  auto mouse = [this](const char* what, std::pair<double, double> at) {
    Run(fmt::format("mouse {} {} {}", what, at.first, at.second));
  };
  auto doubleClickGas = [&](const char* hold) {
    mouse("move", gas);
    mouse("down", gas);
    mouse("up", gas);
    mouse("down", gas);
    Run(hold);
    mouse("up", gas);
  };
  doubleClickGas("wait 3");
  ASSERT_GT(Speed(), 12);

  mouse("move", brake);
  mouse("down", brake);
  Run("wait 0.5");
  mouse("up", brake);
  doubleClickGas("frames 2");
  Run("wait 3");
  EXPECT_EQ(gasText().rfind("CRUISE\n", 0), 0u) << gasText();
  EXPECT_GT(Speed(), 3) << "the cruise holds the truck rolling";
  EXPECT_GT(Throttle(), 0);
}

// Backing into a bay: R/D, then at once a double click on GAS. The cruise
// begins while the lever's gear change is still under way and must back the
// truck up, not end itself when the gear arrives. A cruise that ends while
// GAS is still held must not leave GAS reading CRUISE.
TEST_F(PersonDrives, ACruiseSetWhileTheLeverChangesGearBacksUp) {
  StartTrip();
  auto gas = Centre("GasPedal"), lever = Centre("GearLever");
  auto gasText = [this] { return Run("tree TripCanvas/Hud/GasPedal/Text")["objects"][0]["text"].get<std::string>(); };
  auto mouse = [this](const char* what, std::pair<double, double> at) {
    Run(fmt::format("mouse {} {} {}", what, at.first, at.second));
  };
  mouse("move", lever);
  mouse("down", lever);
  mouse("up", lever);
  mouse("move", gas);
  mouse("down", gas);
  mouse("up", gas);
  mouse("down", gas);
  Run("wait 2");
  mouse("up", gas);
  Run("wait 4");
  EXPECT_EQ(Vehicle()["gear"], -1);
  EXPECT_GT(Speed(), 3) << "the cruise backs the truck up";
  EXPECT_GT(Throttle(), 0);
  EXPECT_EQ(gasText().rfind("CRUISE\n", 0), 0u) << gasText();

  // G on the keyboard while the mouse holds GAS: the gear change ends the cruise.
  mouse("down", gas);
  Run("key down G");
  Run("frames 2");
  Run("key up G");
  Run("wait 0.5");
  mouse("up", gas);
  Run("frames 2");
  EXPECT_EQ(gasText(), "GAS");
}

// The box that opens on coupling waits for NEXT and covers the road: a
// cruise set by the mouse must not drive the rig on meanwhile.
TEST_F(PersonDrives, ATutorialBoxThatWaitsForNextEndsTheCruise) {
  auto& save = data::DataPool::Instance().SaveData();
  save.SetLearingStart(true);
  save.SetLearingFinish(true);
  Run("pick 0");
  ASSERT_EQ(Run("load 2")["scene"], 2);
  Run("wait 0.5");
  engine::GameObject* zone = GameManager::Instance()->PickupSite()->Find("AttachZone");
  ASSERT_NE(zone, nullptr);
  engine::Vec3 at = zone->Position(), face = zone->Forward();
  Run(fmt::format("teleport {} {} {}", at.x, at.z, std::atan2(face.x, face.z) * 180 / 3.14159265f));
  Run("wait 0.5");
  auto gas = Centre("GasPedal");
  for (const char* what : {"move", "down", "up", "down"}) Run(fmt::format("mouse {} {} {}", what, gas.first, gas.second));
  Run("frames 2");
  Run(fmt::format("mouse up {} {}", gas.first, gas.second));
  Run("frames 2");
  auto gasText = [this] { return Run("tree TripCanvas/Hud/GasPedal/Text")["objects"][0]["text"].get<std::string>(); };
  ASSERT_EQ(gasText().rfind("CRUISE\n", 0), 0u) << gasText();

  Run("click TripCanvas/Hud/AttachButton");
  Run("frames 3");
  ASSERT_TRUE(Run("tree TripCanvas/Hud/LearingMid/Box/Next")["objects"][0]["active"].get<bool>());
  EXPECT_EQ(gasText(), "GAS");
  EXPECT_EQ(Throttle(), 0);
}

TEST_F(PersonDrives, TwoFingersDriveAndSteerAtOnceAndASlideOffLetsGo) {
  StartTrip();
  float h0 = Heading();
  auto gas = Centre("GasPedal"), right = Centre("SteerRight");
  Run(Finger("down", 1, gas));
  Run("wait 1.5");
  float v0 = Speed();
  Run(Finger("down", 2, right));
  Run("wait 1.5");
  EXPECT_TRUE(Held("GasPedal"));
  EXPECT_TRUE(Held("SteerRight"));
  EXPECT_GT(Speed(), v0 + 3) << "speeding up";
  EXPECT_GT(std::remainder(Heading() - h0, 360.0f), 3) << "turned right";
  Run(Finger("up", 2, right));
  // The first finger slides off GAS onto the road: GAS lets go.
  Run(Finger("move", 1, {gas.first, gas.second - 300}));
  Run("wait 0.5");
  EXPECT_FALSE(Held("GasPedal"));
  EXPECT_EQ(Throttle(), 0);
  Run(Finger("up", 1, {gas.first, gas.second - 300}));
}

TEST_F(PersonDrives, TheWheelAndTheTiltSteerInTheirOwnModes) {
  StartTrip();
  // Tilt in touch-screen mode steers nothing.
  Run("tilt -4 0 9");
  Run("wait 0.2");
  EXPECT_EQ(Steer(), 0);

  // Wheel mode (stored Control 1): a drag of half a turn round the wheel steers right.
  data::DataPool::Instance().SaveData().SetControl(1);
  Run("wait 0.1");
  auto c = Centre("SteeringWheel");
  const double r = 110;
  Run(Finger("down", 4, {c.first, c.second - r}));
  for (int deg = 15; deg <= 180; deg += 15) {
    double a = deg * 3.14159265 / 180;
    Run(Finger("move", 4, {c.first + r * std::sin(a), c.second - r * std::cos(a)}));
  }
  Run("wait 0.3");
  EXPECT_NEAR(Run("tree TripCanvas/Hud/SteeringWheel")["objects"][0]["degrees"].get<double>(), 180, 1);
  EXPECT_NEAR(Steer(), 180.0 / 540, 0.01);
  Run(Finger("up", 4, {c.first, c.second + r}));
  Run("wait 0.5");
  EXPECT_EQ(Steer(), 0) << "the wheel springs back";

  // Tilt mode (stored Control 2): the device's right edge lowered steers right, the left edge left.
  data::DataPool::Instance().SaveData().SetControl(2);
  Run("tilt -4 0 9");
  Run("wait 0.2");
  EXPECT_GT(Steer(), 0.5);
  Run("tilt 4 0 9");
  Run("wait 0.2");
  EXPECT_LT(Steer(), -0.5);
  Run("tilt 0.2 0 9.8");  // within the dead zone
  Run("wait 0.2");
  EXPECT_EQ(Steer(), 0);
}

TEST_F(PersonDrives, HandbrakeHornAndLightsButtons) {
  StartTrip();
  auto horn = Centre("HornButton"), hand = Centre("HandbrakeButton"), lights = Centre("LightsButton");
  Run(Finger("down", 1, horn));
  Run(Finger("down", 2, hand));
  Run("wait 0.2");
  nlohmann::json v = Vehicle();
  EXPECT_TRUE(v["horn"].get<bool>());
  EXPECT_TRUE(v["input"]["handbrake"].get<bool>());
  Run(Finger("up", 1, horn));
  Run(Finger("up", 2, hand));
  Run(fmt::format("mouse down {} {}", lights.first, lights.second));
  Run(fmt::format("mouse up {} {}", lights.first, lights.second));
  Run("wait 0.2");
  v = Vehicle();
  EXPECT_FALSE(v["horn"].get<bool>());
  EXPECT_FALSE(v["input"]["handbrake"].get<bool>());
  EXPECT_TRUE(v["lights"].get<bool>());
}

TEST_F(PersonDrives, ReturnPressesAttachOnlyWhileItIsShown) {
  StartTrip();
  Run("key down Return");
  Run("frames 2");
  Run("key up Return");
  Run("frames 2");
  EXPECT_FALSE(Run("trip")["coupled"].get<bool>()) << "away from the trailer there is nothing to attach";
  // Into the attach zone of the pick-up site this seed chooses, facing as its trailer does.
  ASSERT_EQ(Run("trip")["pickup"], "Cities/Leipzig/Transform/Pick-up sites/Leipzig pick-up 2");
  Run("teleport 208 2142 180");
  Run("wait 0.5");
  Run("key down Return");  // a tap within one frame
  Run("key up Return");
  Run("frames 2");
  EXPECT_TRUE(Run("trip")["coupled"].get<bool>());
}

TEST_F(PersonDrives, MOpensAndClosesTheBigMapButNotUnderThePausePanel) {
  StartTrip();
  auto tap = [this](const std::string& key) {
    Run("key down " + key);
    Run("key up " + key);
    Run("frames 2");
    return Run("trip")["state"].get<std::string>();
  };
  EXPECT_EQ(tap("M"), "big map");
  EXPECT_TRUE(Run("tree TripCanvas/BigMapPanel")["objects"][0]["active"].get<bool>());
  EXPECT_EQ(tap("M"), "running");
  EXPECT_FALSE(Run("tree TripCanvas/BigMapPanel")["objects"][0]["active"].get<bool>());
  EXPECT_EQ(tap("Escape"), "paused");
  EXPECT_EQ(tap("M"), "paused") << "the pause panel covers MAP";
  EXPECT_EQ(tap("Escape"), "running");
  // The controller's Back button does the same.
  Run("pad add");
  Run("frames 2");
  Run("pad button back down");
  Run("frames 2");
  Run("pad button back up");
  Run("frames 2");
  EXPECT_EQ(Run("trip")["state"], "big map");
}

TEST_F(PersonDrives, OneTwoThreePressTheDeliveryChoicesOnlyWhileTheyShow) {
  StartTrip();
  Run("key down 2");
  Run("key up 2");
  Run("frames 2");
  EXPECT_EQ(Run("trip")["state"], "running") << "no choice is showing";
  GameManager::Instance()->ShowDeliveryPanel();  // as DELIVER does at the drop-off
  Run("frames 2");
  Run("key down Escape");  // paused over the choice, its keys rest
  Run("key up Escape");
  Run("key down 1");
  Run("key up 1");
  Run("frames 2");
  EXPECT_EQ(Run("trip")["state"], "paused");
  Run("key down Escape");
  Run("key up Escape");
  Run("frames 2");
  Run("key down 2");
  Run("key up 2");
  Run("frames 2");
  nlohmann::json trip = Run("trip");
  EXPECT_EQ(trip["state"], "parking");
  EXPECT_EQ(trip["delivery"], "Forward");
  EXPECT_FALSE(Run("tree TripCanvas/DeliveryPanel")["objects"][0]["active"].get<bool>());
}

}  // namespace
}  // namespace trip::test
