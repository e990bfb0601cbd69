// Plugs the platform's input and synthesizer into the device facades the
// game reads and calls (engine/device), for as long as the game runs. The
// platform's rumble plugs itself in while its event pump has controllers.
#pragma once

namespace app {

void InstallPlatformDevices();
void RemovePlatformDevices();

}  // namespace app
