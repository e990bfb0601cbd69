// The mobile control mode of the driving controls, in the package's own
// numbering. The player data applies the stored setting through this
// interface; the driving controls implement it.
#pragma once

namespace vehicle {

enum class MobileControlMode : int {
  TouchScreen = 0,    // on-screen buttons and pedals
  Gyro = 1,           // tilt the device to steer
  SteeringWheel = 2,  // an on-screen steering wheel
};

class ControlModeTarget {
 public:
  virtual ~ControlModeTarget() = default;
  virtual void SetMobileControlMode(MobileControlMode mode) = 0;
  virtual MobileControlMode GetMobileControlMode() const = 0;
};

// Where the mode goes. Until the driving controls register themselves, a
// recorder keeps the last mode set (and how many times it was set).
ControlModeTarget& ControlModes();
void SetControlModeTarget(ControlModeTarget* target);  // nullptr: back to the recorder

class ControlModeRecorder final : public ControlModeTarget {
 public:
  void SetMobileControlMode(MobileControlMode mode) override {
    mode_ = mode;
    ++sets_;
  }
  MobileControlMode GetMobileControlMode() const override { return mode_; }
  int Sets() const { return sets_; }
  void Reset() {
    mode_ = MobileControlMode::TouchScreen;
    sets_ = 0;
  }

 private:
  MobileControlMode mode_ = MobileControlMode::TouchScreen;
  int sets_ = 0;
};

// The recorder used while no other target is registered.
ControlModeRecorder& DefaultControlModeRecorder();

}  // namespace vehicle
