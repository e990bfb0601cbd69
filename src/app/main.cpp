// longhaul: the game's executable.
#include <filesystem>
#include <iostream>

#include "app/game.h"
#include "engine/core/start_trace.h"
#include "engine/platform/instance_lock.h"

// Exits with 0 after printing the version or the usage, 2 on a malformed command line, 3 when the
// lock is not held, and otherwise with what Run returns.
int main(int argc, char** argv) {
  engine::StartTrace("main");
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string error;
  auto options = app::ParseOptions(args, error);
  if (!options) {
    std::cerr << "longhaul: " << error << "\n" << app::Usage();
    return 2;
  }
  if (options->version) {
    std::cout << app::VersionLine() << "\n";
    return 0;
  }
  if (options->help) {
    std::cout << app::Usage();
    return 0;
  }
  // One copy per data directory: a second one says so and leaves the save alone.
  std::string dataDir = app::ResolveDataDir(*options);
  std::error_code ec;
  std::filesystem::create_directories(dataDir, ec);
  // Declared before the game, so it is destroyed after it and stays in scope until Run has
  // returned.
  engine::platform::InstanceLock lock(dataDir);
  if (!lock.Held()) {
    std::cerr << "longhaul: " << lock.Error() << "\n";
    if (!options->headless) engine::platform::ShowErrorDialog("Longhaul", lock.Error());
    return 3;
  }
  // The options are moved from here, so anything main needs of them has to be read above this
  // line.
  app::Game game(std::move(*options));
  engine::StartTrace("game set up");
  return game.Run();
}
