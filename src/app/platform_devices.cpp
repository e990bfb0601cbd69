/*
 * Connects the input and sound facades to the platform's shared objects, and disconnects them by
 * passing null to the same two calls.
 */
#include "app/platform_devices.h"

#include "engine/device/input.h"
#include "engine/device/sound.h"
#include "engine/platform/sdl_input.h"
#include "engine/platform/synth.h"

namespace app {

void InstallPlatformDevices() {
  engine::device::Input::Install(&engine::platform::SdlInput::Shared());
  engine::device::Sound::SetOutput(&engine::platform::SharedSynth());
}

void RemovePlatformDevices() {
  engine::device::Input::Install(nullptr);
  engine::device::Sound::SetOutput(nullptr);
}

}  // namespace app
