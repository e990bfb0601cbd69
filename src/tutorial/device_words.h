// Tutorial texts name the keys and buttons of the device the player last
// worked the game with. A text holds words in braces: {gas} reads the
// accelerate key ("W" out of the box, or what the player bound) on a
// keyboard, its controller input ("RT") on a controller and "GAS" on a touch
// screen; {press} reads "press" or "tap", {click} "click", "select" or "tap";
// a word written with a capital ({Press}) starts with one.
#pragma once

#include <string>
#include <string_view>

#include "engine/device/input.h"

namespace tutorial {

std::string ForDevice(std::string_view text, engine::device::InputDevice device);

}  // namespace tutorial
