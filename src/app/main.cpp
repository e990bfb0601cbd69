// longhaul: the game's executable.
#include <iostream>

#include "app/game.h"

int main(int argc, char** argv) {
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
  app::Game game(std::move(*options));
  return game.Run();
}
