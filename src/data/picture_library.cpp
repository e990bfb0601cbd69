/*
 * Turns a text key into a shared picture. The key is split at its first slash, its argument is
 * checked, and a picture is built around a small function that paints it later. FindUnpainted
 * keeps the results in a map; Find goes through it and then reads the pixels, and Get goes through
 * Find and turns a failure into an exception. Refused keys are not stored, so they are checked
 * again on every call.
 */
#include "data/picture_library.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <stdexcept>

#include "data/pictures.h"

namespace data {
namespace {

constexpr int kMaxNumbered = 999;

// The whole text must be used up, so "12x" fails although from_chars reads the 12. "-1" and "1000"
// parse but fall outside the range. `out` may have been changed even when the result is false.
bool Number(std::string_view text, int& out) {
  if (text.empty()) return false;
  auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && p == text.data() + text.size() && out >= 0 && out <= kMaxNumbered;
}

bool Listed(const std::vector<std::string>& names, std::string_view name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

// The picture of `key`, not yet painted, or nullopt with the reason there is none.
std::optional<engine::Picture> Unpainted(std::string_view key, std::string& error) {
  using engine::Picture;
  size_t slash = key.find('/');
  std::string_view kind = key.substr(0, slash), arg = slash == std::string_view::npos ? "" : key.substr(slash + 1);
  int n = 0;
  if (kind == "portrait" || kind == "company" || kind == "paint") {
    if (!Number(arg, n)) {
      error = "picture '" + std::string(key) + "' needs a number from 0 to " + std::to_string(kMaxNumbered);
      return std::nullopt;
    }
    // Built from the parsed number, so "paint/007" yields the name "paint/7", the same one
    // PaintPicture gives its picture.
    std::string name = std::string(kind) + "/" + std::to_string(n);
    if (kind == "portrait")
      return Picture::OnFirstUse(name, kPortraitSize, kPortraitSize, [n] { return PortraitPicture(n); });
    if (kind == "company")
      return Picture::OnFirstUse(name, kCompanySize, kCompanySize, [n] { return CompanyPicture(n); });
    return Picture::OnFirstUse(name, kPaintWidth, kPaintHeight, [n] { return PaintPicture(n); });
  }
  // The painting functions run after this call returns, when the text behind `key` may be gone, so
  // they capture owned strings and not views.
  std::string name(key), what(arg);
  if (kind == "cargo" && Listed(CargoKinds(), arg))
    return Picture::OnFirstUse(name, kCargoWidth, kCargoHeight, [what] { return CargoPicture(what); });
  if (kind == "icon" && Listed(IconNames(), arg))
    return Picture::OnFirstUse(name, kIconSize, kIconSize, [what] { return IconPicture(what); });
  if (kind == "lamp") {
    // For "lamp/NAME/on" `arg` is "NAME/on", and this second split separates name from state.
    // Without a second slash the state stays empty and the key is refused below.
    size_t s2 = arg.find('/');
    std::string lamp(arg.substr(0, s2));
    std::string_view state = s2 == std::string_view::npos ? "" : arg.substr(s2 + 1);
    if (Listed(LampNames(), lamp) && (state == "on" || state == "off")) {
      bool lit = state == "on";
      return Picture::OnFirstUse(name, kLampSize, kLampSize, [lamp, lit] { return LampPicture(lamp, lit); });
    }
  }
  error = "no picture is called '" + std::string(key) +
          "' (portrait/N, company/N, paint/N, cargo/KIND, icon/NAME, lamp/NAME/on|off)";
  return std::nullopt;
}

}  // namespace

Sprite PictureLibrary::FindUnpainted(std::string_view key, std::string& error) {
  // The map's std::less<> lets a string_view be looked up without building a string. A hit leaves
  // `error` untouched, so callers must test the sprite and not the text.
  if (auto it = pictures_.find(key); it != pictures_.end()) return it->second;
  auto picture = Unpainted(key, error);
  if (!picture) return nullptr;
  auto sprite = std::make_shared<const engine::Picture>(std::move(*picture));
  pictures_.emplace(std::string(key), sprite);
  return sprite;
}

Sprite PictureLibrary::Find(std::string_view key, std::string& error) {
  Sprite s = FindUnpainted(key, error);
  // Only the side effect matters: reading the pixels makes a deferred picture paint itself now.
  if (s) s->Pixels();
  return s;
}

Sprite PictureLibrary::Get(std::string_view key) {
  std::string error;
  Sprite s = Find(key, error);
  if (!s) throw std::invalid_argument(error);
  return s;
}

PictureLibrary& PictureLibrary::Shared() {
  static PictureLibrary library;
  return library;
}

Sprite Icon(std::string_view name) { return PictureLibrary::Shared().Get("icon/" + std::string(name)); }

Sprite Lamp(std::string_view name, bool lit) {
  return PictureLibrary::Shared().Get("lamp/" + std::string(name) + (lit ? "/on" : "/off"));
}

}  // namespace data
