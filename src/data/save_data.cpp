/*
 * Reads the player's settings into memory, repairs unusable ones and passes the control mode on to
 * the vehicle package. Money goes through the shared amount checks, the volume has a special
 * encoding for silence, and the tutorial flags are kept as text through ReadFlag and WriteFlag.
 * Constructing the object already has effects outside it: it can write repaired values to the
 * store and it sets the package's control mode.
 */
#include "data/save_data.h"

#include <cmath>

#include "data/bool_text.h"
#include "data/stored_amount.h"
#include "engine/core/log.h"

namespace data {

std::optional<vehicle::MobileControlMode> PackageControlMode(int32_t control) {
  switch (control) {
    case 0: return vehicle::MobileControlMode::TouchScreen;
    case 1: return vehicle::MobileControlMode::SteeringWheel;
    case 2: return vehicle::MobileControlMode::Gyro;
    default: return std::nullopt;
  }
}

namespace {
// Mode 3 is within the accepted range but has no package mode, so it is kept and stored while the
// package stays in the mode it had.
void ApplyControl(int32_t control) {
  if (std::optional<vehicle::MobileControlMode> mode = PackageControlMode(control))
    vehicle::ControlModes().SetMobileControlMode(*mode);
}
}  // namespace

SaveData::SaveData(engine::store::PrefStore& store) : store_(&store) {
  float storedMoney = store_->GetFloat(prefKey.Money);
  money = CheckedAmount(prefKey.Money, storedMoney);
  if (money != storedMoney) store_->SetFloat(prefKey.Money, money);
  float storedSound = store_->GetFloat(prefKey.Sound);
  // A bad volume is turned into 0 so that the branch below handles it as never set: a stored 1.5
  // is logged, then SetSound writes 1 over it.
  if (!std::isfinite(storedSound) || storedSound < 0.0f || storedSound > 1.0f) {
    engine::Log::Warning("Stored '{}' holds {}, outside 0 to 1; it reads as 1", prefKey.Sound, storedSound);
    storedSound = 0.0f;
  }
  if (storedSound == 0.0f)
    SetSound(1.0f);  // never set: full volume, written so the next launch reads it
  else if (storedSound == kSilentSound)
    sound = 0.0f;
  else
    sound = storedSound;
  control = store_->GetInt(prefKey.Control);
  // The repair comes before ApplyControl, so the package gets the mode that is stored: a stored 7
  // becomes 0 and selects the touch screen.
  if (control < 0 || control > kMaxControl) {
    engine::Log::Warning("Stored '{}' holds {}, outside 0 to {}; it reads as 0", prefKey.Control, control,
                         kMaxControl);
    control = 0;
    store_->SetInt(prefKey.Control, control);
  }
  ApplyControl(control);
  learingMain = ReadFlag(prefKey.LearingMain);
  learingStart = ReadFlag(prefKey.LearingStart);
  learingMid = ReadFlag(prefKey.LearingMid);
  learingFinish = ReadFlag(prefKey.LearingFinish);
}

bool SaveData::ReadFlag(const std::string& key) const {
  std::string text = store_->GetText(key);
  // An empty or one-character text counts as false without a warning; longer text that does not
  // parse is logged and also gives false. Neither case writes the store.
  if (text.size() < 2) return false;
  std::optional<bool> flag = ParseBoolText(text);
  if (!flag) engine::Log::Warning("Stored '{}' holds '{}', not True or False; it reads as False", key, text);
  return flag.value_or(false);
}

void SaveData::WriteFlag(bool& field, const std::string& key, bool value) {
  field = value;
  store_->SetText(key, BoolText(value));
}

void SaveData::SetMoney(float value) {
  money = ClampedAmount(value);
  value = money;
  store_->SetFloat(prefKey.Money, value);
}

void SaveData::SetSound(float value) {
  sound = value;
  // Memory keeps the real 0 and only the store gets 0.0001, which the constructor turns back into
  // 0. Storing a plain 0 would bring the sound back at full volume on the next launch.
  store_->SetFloat(prefKey.Sound, value == 0.0f ? kSilentSound : value);
}

void SaveData::SetControl(int32_t value) {
  control = value;
  store_->SetInt(prefKey.Control, value);
  ApplyControl(value);
}

void SaveData::SetLearingMain(bool value) { WriteFlag(learingMain, prefKey.LearingMain, value); }
void SaveData::SetLearingStart(bool value) { WriteFlag(learingStart, prefKey.LearingStart, value); }
void SaveData::SetLearingMid(bool value) { WriteFlag(learingMid, prefKey.LearingMid, value); }
void SaveData::SetLearingFinish(bool value) { WriteFlag(learingFinish, prefKey.LearingFinish, value); }

}  // namespace data
