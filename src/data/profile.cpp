/*
 * Loads the profile fields from the preference store and mirrors every later change back to it.
 * The constructor replaces a level, experience total or truck number that cannot be used; after
 * that each setter changes the field and its key together, so memory and store stay in step. SetXp
 * can also raise the level, through SetLevel. The store is held by pointer and must outlive the
 * object.
 */
#include "data/profile.h"

#include <limits>

#include "data/stored_amount.h"
#include "engine/core/log.h"

namespace data {

Profil::Profil(engine::store::PrefStore& store) : store_(&store) {
  saveData = store_->GetInt(prefKey.SaveData);
  userSpriteIndex = store_->GetInt(prefKey.UserSpriteIndex);
  userName = store_->GetText(prefKey.UserName);
  companySpriteIndex = store_->GetInt(prefKey.CompanySpriteIndex);
  companyName = store_->GetText(prefKey.CompanyName);
  level = store_->GetInt(prefKey.Level);
  if (level < 0) {
    engine::Log::Warning("Stored '{}' holds {}, below level 1; it reads as 1", prefKey.Level, level);
    store_->SetInt(prefKey.Level, 1);
  }
  if (level <= 0) level = 1;  // a missing level is not written back
  float storedXp = store_->GetFloat(prefKey.Xp);
  xp = CheckedAmount(prefKey.Xp, storedXp);
  // A stored NaN compares unequal to the 0 that replaced it, so it is overwritten too; a value
  // that passed unchanged causes no write.
  if (xp != storedXp) store_->SetFloat(prefKey.Xp, xp);
  driver = store_->GetInt(prefKey.Driver);
  truckNumber = store_->GetInt(prefKey.TruckNumber);
  if (truckNumber == 0) truckNumber = 1;  // not written back
}

void Profil::SetSaveData(int32_t value) {
  saveData = value;
  store_->SetInt(prefKey.SaveData, value);
}

void Profil::SetUserSpriteIndex(int32_t value) {
  userSpriteIndex = value;
  store_->SetInt(prefKey.UserSpriteIndex, value);
}

void Profil::SetUserName(std::string_view value) {
  userName = value;
  store_->SetText(prefKey.UserName, value);
}

void Profil::SetCompanySpriteIndex(int32_t value) {
  companySpriteIndex = value;
  store_->SetInt(prefKey.CompanySpriteIndex, value);
}

void Profil::SetCompanyName(std::string_view value) {
  companyName = value;
  store_->SetText(prefKey.CompanyName, value);
}

void Profil::SetLevel(int32_t value) {
  level = value;
  store_->SetInt(prefKey.Level, value);
}

void Profil::SetXp(float value) {
  value = ClampedAmount(value);
  // At level 4 a total of 2500 gives level 5 and leaves 1500, which stays as it is until the next
  // call. At the largest 32-bit level the step is skipped, since adding one would overflow, and
  // the whole total is kept.
  if (value >= kXpPerLevel && level < std::numeric_limits<int32_t>::max()) {
    SetLevel(level + 1);
    value -= kXpPerLevel;
  }
  xp = value;
  store_->SetFloat(prefKey.Xp, value);
}

void Profil::SetDriver(int32_t value) {
  driver = value;
  store_->SetInt(prefKey.Driver, value);
}

void Profil::SetTruckNumber(int32_t value) {
  truckNumber = value;
  store_->SetInt(prefKey.TruckNumber, value);
}

}  // namespace data
