// The player's settings: money, sound volume, control mode and the four
// tutorial-completed flags. Every setter writes the store at once; getters
// read memory. The store is read once, by the constructor.
#pragma once

#include <cstdint>
#include <optional>

#include "data/pref_key.h"
#include "engine/store/pref_store.h"
#include "vehicle/mode/control_mode.h"

namespace data {

// The vehicle package's control mode for a stored `Control`: 0 on-screen
// buttons, 1 steering wheel, 2 tilt; any other value leaves the package as
// it is (nullopt).
std::optional<vehicle::MobileControlMode> PackageControlMode(int32_t control);

class SaveData {
 public:
  // A chosen volume of 0 is stored as this, since a stored 0 means "never set".
  static constexpr float kSilentSound = 0.0001f;
  // Stored control modes run from 0 to this.
  static constexpr int32_t kMaxControl = 3;

  explicit SaveData(engine::store::PrefStore& store);

  float Money() const { return money; }
  // Kept finite and within the range of a 32-bit integer.
  void SetMoney(float value);
  float Sound() const { return sound; }
  void SetSound(float value);
  int32_t Control() const { return control; }
  // Also applies the mode to the vehicle package.
  void SetControl(int32_t value);
  bool LearingMain() const { return learingMain; }
  void SetLearingMain(bool value);
  bool LearingStart() const { return learingStart; }
  void SetLearingStart(bool value);
  bool LearingMid() const { return learingMid; }
  void SetLearingMid(bool value);
  bool LearingFinish() const { return learingFinish; }
  void SetLearingFinish(bool value);

 private:
  bool ReadFlag(const std::string& key) const;
  void WriteFlag(bool& field, const std::string& key, bool value);

  engine::store::PrefStore* store_;
  PrefKey prefKey;
  float money = 0;
  float sound = 0;
  int32_t control = 0;
  bool learingMain = false;
  bool learingStart = false;
  bool learingMid = false;
  bool learingFinish = false;
};

}  // namespace data
