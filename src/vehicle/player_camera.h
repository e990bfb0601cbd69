// The player camera: follows the active vehicle in one of nine views. A mode
// set now takes effect at the next late update. In the three hung views the
// camera becomes a child of that view's anchor with no offset and runs none
// of its own motion; without an anchor it keeps the chase view.
#pragma once

#include <functional>
#include <optional>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "vehicle/camera_mode.h"

namespace vehicle {

class VehicleController;

class PlayerCamera : public engine::Component {
 public:
  // The truck and its coupled trailer as the chase view frames them.
  struct Rig {
    engine::Vec3 front, rear, centre;  // on the truck's ground line
    float length = 0;                  // front to rear, metres
    float top = 0;                     // the highest roof above the ground line
    float yaw = 0;                     // heading of the line from rear to front
    const engine::GameObject* trailer = nullptr;
  };
  static Rig MeasureRig(const VehicleController& vehicle);

  // The player camera last enabled, or null.
  static PlayerCamera* Active();

  // The mode last set (what tunnel volumes read and write).
  CameraMode Mode() const { return mode_; }
  // Throws std::out_of_range for a value outside 0..8, keeping the mode.
  void SetMode(CameraMode mode);
  void SetModeNumber(int mode) { SetMode(CameraMode(CheckedMode(mode))); }
  // The mode in force since the last late update.
  CameraMode AppliedMode() const { return applied_; }
  // The next view in order (TPS, FPS, WHEEL, FIXED, CINEMATIC, TOP, Ceiling,
  // MyTop, Plaka, and round), skipping those that would show nothing from
  // here: a hung view without its anchor, a view from off the truck whose
  // lines to the cab, the trailer and the rig's middle are all blocked.
  void NextMode();
  // Whether a view shows the truck from where it is now.
  bool Useful(CameraMode mode) const;
  // The camera button, the C key and the controller's camera button: runs
  // `onButton` when the scene set one (the trip's button holds in tunnels),
  // else NextMode.
  void PressButton();
  std::function<void()> onButton;

  // A point the chase view keeps in sight while it is within 70 m ahead of
  // the rig (the scene's marker over the job's trailer): the view draws back
  // a little and, while the point stands over the top of the picture, tilts
  // up, gently and by a few degrees at most, until it shows. Empty, or a
  // callback answering nothing: the plain chase view.
  std::function<std::optional<engine::Vec3>()> sight;

  // A point on the ground the chase view keeps in the picture while a
  // coupled trailer backs up and the point lies within 40 m of the trailer's
  // tail (the scene's open bay): the view turns from the trailer's line to
  // look from beyond the point back at the rig, aimed close to the point, and
  // draws back the farther the point is from the tail, so that the point
  // shows in the middle of the picture with the trailer beyond it. Empty, or
  // answering nothing: the view lines up with the trailer.
  std::function<std::optional<engine::Vec3>()> backingSight;

  float FieldOfView() const { return fov_; }

  void OnEnabled() override;
  void OnDisabled() override;
  void OnLateUpdate() override;

 private:
  static int CheckedMode(int mode);
  void Apply();
  void Follow(float dt);
  // `eye` moved in front of anything between the rig and it.
  engine::Vec3 KeptClear(const Rig& rig, engine::Vec3 eye, const engine::GameObject* truck) const;
  // Where the views seen from off the truck stand now.
  engine::Vec3 FixedSpotFor(const Rig& rig, const engine::Quat& heading) const;
  engine::Vec3 OrbitEye(const Rig& rig) const;
  // The sight point while it is near and ahead of the rig.
  std::optional<engine::Vec3> SightAhead(const Rig& rig) const;
  // `look` turned up about the eye, far enough that `seen` shows (smoothed).
  engine::Vec3 TiltedForSight(engine::Vec3 eye, engine::Vec3 look, std::optional<engine::Vec3> seen, float dt);

  CameraMode mode_ = CameraMode::TPS;
  CameraMode applied_ = CameraMode::TPS;
  bool hung_ = false;
  float fov_ = 60;
  engine::Vec3 fixedSpot_;
  float orbit_ = 0;
  bool placed_ = false;
  float chaseYaw_ = 0;
  float topBack_ = 0;  // 0..1: how far the chase and top views have turned to reversing
  bool backing_ = false;  // the rig backs up, or creeps forward to straighten up after backing
  float sightTilt_ = 0;  // degrees the chase view is tilted up to keep `sight` in the picture
  float sightBack_ = 0;  // 0..1: how far it has drawn back for it
  float bayShare_ = 0;   // 0..1: how far the backing view has turned to `backingSight`
  engine::Vec3 bayPoint_;  // the last `backingSight` point near the tail
  float shake_ = 0;  // share of the wheels on rough ground
  float shakeTime_ = 0;
};

}  // namespace vehicle
