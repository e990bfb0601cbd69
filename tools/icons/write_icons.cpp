// Writes the game's icon as PNG files for installing: write_icons DIR writes
// DIR/NxN/apps/NAME.png for each size the desktops look for.
#include <filesystem>
#include <iostream>
#include <string>

#include "data/app_icon.h"
#include "engine/render/renderer.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: write_icons DIR NAME\n";
    return 2;
  }
  for (int size : {16, 24, 32, 48, 64, 128, 256, 512}) {
    engine::Picture pic = data::AppIconPicture(size);
    // The writer takes rows bottom to top, as the screen reads them back.
    std::vector<uint8_t> flipped(pic.rgba.size());
    size_t row = size_t(size) * 4;
    for (int y = 0; y < size; ++y)
      std::copy_n(&pic.rgba[size_t(y) * row], row, &flipped[size_t(size - 1 - y) * row]);
    std::filesystem::path dir = std::filesystem::path(argv[1]) / (std::to_string(size) + "x" + std::to_string(size)) / "apps";
    std::filesystem::create_directories(dir);
    std::filesystem::path file = dir / (std::string(argv[2]) + ".png");
    if (!engine::render::WritePng(file.string(), size, size, flipped.data())) {
      std::cerr << "write_icons: cannot write " << file << "\n";
      return 1;
    }
  }
  return 0;
}
