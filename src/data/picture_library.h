// Pictures by key, drawn once and shared. Keys name a maker and its argument:
//   portrait/N   a driver's face (also the players' profile pictures)
//   company/N    a company emblem
//   cargo/KIND   a job card's cargo picture (KIND one of CargoKinds())
//   paint/N      a decal laid on truck bodies
//   icon/NAME    a dashboard or button icon (NAME one of IconNames())
//   lamp/NAME/on, lamp/NAME/off   a cab lamp (NAME one of LampNames())
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "data/sprite.h"

namespace data {

class PictureLibrary {
 public:
  // The picture of `key`, drawn on first use. Returns an empty sprite and
  // sets `error` for a key that names no picture.
  Sprite Find(std::string_view key, std::string& error);
  // As Find, leaving the pixels to be painted when something first reads
  // them (the renderer, when the picture is first drawn). The catalogue
  // names many pictures a session never shows.
  Sprite FindUnpainted(std::string_view key, std::string& error);
  // As Find, throwing std::invalid_argument for an unknown key.
  Sprite Get(std::string_view key);
  size_t Size() const { return pictures_.size(); }

  // The library the game's screens share (icons, lamps; the catalogue's
  // pictures are drawn through it too).
  static PictureLibrary& Shared();

 private:
  std::map<std::string, Sprite, std::less<>> pictures_;
};

// Shorthands for the screens.
Sprite Icon(std::string_view name);
Sprite Lamp(std::string_view name, bool lit);

}  // namespace data
