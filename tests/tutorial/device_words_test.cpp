// Tutorial texts read the keys and buttons of the device in use.
#include <gtest/gtest.h>

#include "tutorial/device_words.h"
#include "vehicle/drive_bindings.h"

namespace tutorial {
namespace {

using engine::device::InputDevice;

// Runs one text through ForDevice per row for a given input device and compares the whole result,
// so a lost space or bracket fails as surely as a wrong word. The rows rely on the default drive
// bindings, which ForDevice is not handed and must look up for itself. The separate binding test
// swaps those shared bindings for its own and puts the defaults back at its end, so neither test
// depends on running first.
struct Case {
  const char* text;
  InputDevice device;
  const char* reads;
};

class DeviceWords : public ::testing::TestWithParam<Case> {};

// The row's text and device go in together, and each row is reported as a test of its own.
TEST_P(DeviceWords, NameTheKeyOrButtonOfTheDeviceInUse) {
  EXPECT_EQ(ForDevice(GetParam().text, GetParam().device), GetParam().reads);
}

// A bracketed word can drop out with its brackets and the space before them: "The HANDBRAKE
// ({handbrake}) holds" is "The HANDBRAKE holds" on touch but keeps "(Space)" on a keyboard. {gear}
// stays on touch, as R/D differs from the name in the text. {Press} and {press} keep their own
// first letter.
INSTANTIATE_TEST_SUITE_P(
    Texts, DeviceWords,
    ::testing::Values(Case{"Hold {gas} to drive", InputDevice::Keyboard, "Hold W to drive"},
                      Case{"Hold {gas} to drive", InputDevice::Touch, "Hold GAS to drive"},
                      Case{"Hold {gas} to drive", InputDevice::Controller, "Hold RT to drive"},
                      Case{"{Press} {camera} now", InputDevice::Touch, "Tap CAM now"},
                      Case{"{Press} {camera} now", InputDevice::Mouse, "Click CAM now"},
                      Case{"Hold {gas} to drive", InputDevice::Mouse, "Hold GAS to drive"},
                      // On screen, a control is named as its button reads.
                      Case{"{Press} {left} to steer left", InputDevice::Mouse, "Click << to steer left"},
                      Case{"The GEAR lever ({gear}) switches", InputDevice::Touch, "The GEAR lever (R/D) switches"},
                      Case{"The HANDBRAKE ({handbrake}) holds", InputDevice::Touch, "The HANDBRAKE holds"},
                      Case{"The HANDBRAKE ({handbrake}) holds", InputDevice::Keyboard, "The HANDBRAKE (Space) holds"},
                      Case{"HAZARD LIGHTS ({hazard}) flash", InputDevice::Mouse, "HAZARD LIGHTS flash"},
                      Case{"Sound the HORN ({horn})", InputDevice::Keyboard, "Sound the HORN (H)"},
                      Case{"then {press} {attach}.", InputDevice::Keyboard, "then press Return."},
                      Case{"{Press} {pause}", InputDevice::Keyboard, "Press Esc"},
                      // A mouse is told of the cruise; on screen reversing is R/D and GAS.
                      Case{"Hold it.{cruise}", InputDevice::Mouse,
                           "Hold it. Double-click GAS and keep holding up to the speed you want: the truck keeps "
                           "it while you steer."},
                      Case{"Hold it.{cruise}", InputDevice::Touch, "Hold it. The harder you push the truck, the more "
                                                                   "fuel it burns."},
                      Case{"Slow. {reverse}", InputDevice::Touch, "Slow. To reverse, stop, tap R/D and hold GAS."},
                      Case{"Slow. {reverse}", InputDevice::Mouse, "Slow. To reverse, stop, click R/D and hold GAS."},
                      Case{"Slow. {reverse}", InputDevice::Keyboard,
                           "Slow. When the truck has stopped, keep holding it to reverse."},
                      Case{"{Press} {bigMap} to open", InputDevice::Keyboard, "Press M to open"},
                      Case{"{Press} {bigMap} to open", InputDevice::Mouse, "Click MAP to open"},
                      // Braces that are not one of the words, or not closed, are shown as written.
                      Case{"{nothing} and {gas", InputDevice::Keyboard, "{nothing} and {gas"},
                      Case{"", InputDevice::Keyboard, ""}));

TEST(DeviceWordsBinding, NameTheKeyThePlayerBound) {
  vehicle::DriveBindings bindings = vehicle::DefaultDriveBindings();
  // The whole key list is replaced, so W no longer drives and "Hold K" can only come from this
  // binding.
  bindings[size_t(vehicle::DriveAction::Accelerate)].keys = {"K"};
  // The axis is cleared so that the button set next is what a controller has left to name.
  bindings[size_t(vehicle::DriveAction::Accelerate)].padAxis.reset();
  bindings[size_t(vehicle::DriveAction::Accelerate)].padButton = engine::device::PadButton::South;
  // The edits above touch a local copy; they reach ForDevice only through this call.
  vehicle::SetDriveBindings(bindings);
  EXPECT_EQ(ForDevice("Hold {gas}", InputDevice::Keyboard), "Hold K");
  EXPECT_EQ(ForDevice("Hold {gas}", InputDevice::Controller), "Hold A");
  // EXPECT failures do not end the test, so this line is still reached after one; an ASSERT above
  // it could leave K bound for later tests.
  vehicle::SetDriveBindings(vehicle::DefaultDriveBindings());
}

}  // namespace
}  // namespace tutorial
