/*
 * Keeps one unowned pointer per hung camera mode in a static table: creation overwrites the mode's
 * slot, and lookup turns the pointer into its game object.
 */
#include "vehicle/camera_anchor.h"

#include <array>
#include <stdexcept>

namespace vehicle {
namespace {
std::array<CameraAnchor*, 3> gAnchors{};
// Ceiling is 6, so Plaka (8) lands in slot 2, the last one.
size_t Slot(CameraMode m) { return size_t(int(m) - int(CameraMode::Ceiling)); }
}  // namespace

CameraAnchor::CameraAnchor(CameraMode mode) : mode_(mode) {
  if (!HungOnAnchor(mode) || int(mode) >= kCameraModeCount)
    throw std::invalid_argument("camera mode " + std::to_string(int(mode)) + " is not hung on an anchor");
}

engine::GameObject* CameraAnchor::For(CameraMode mode) {
  if (!HungOnAnchor(mode) || int(mode) >= kCameraModeCount) return nullptr;
  CameraAnchor* a = gAnchors[Slot(mode)];
  return a ? &a->Object() : nullptr;
}

void CameraAnchor::OnCreated() { gAnchors[Slot(mode_)] = this; }

void CameraAnchor::OnDestroyed() {
  // An older anchor destroyed after a newer one took the slot leaves the newer in place.
  if (gAnchors[Slot(mode_)] == this) gAnchors[Slot(mode_)] = nullptr;
}

}  // namespace vehicle
