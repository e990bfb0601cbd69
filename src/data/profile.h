// The player's profile: names and pictures of player and company, level
// and experience, and whether a profile was created at all. Every setter
// writes the store at once; the store is read once, by the constructor.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "data/pref_key.h"
#include "engine/store/pref_store.h"

namespace data {

class Profil {
 public:
  // Experience that makes one level.
  static constexpr float kXpPerLevel = 1000.0f;

  explicit Profil(engine::store::PrefStore& store);

  int32_t SaveData() const { return saveData; }  // 0 no profile yet, 1 created
  void SetSaveData(int32_t value);
  int32_t UserSpriteIndex() const { return userSpriteIndex; }
  void SetUserSpriteIndex(int32_t value);
  const std::string& UserName() const { return userName; }
  void SetUserName(std::string_view value);
  int32_t CompanySpriteIndex() const { return companySpriteIndex; }
  void SetCompanySpriteIndex(int32_t value);
  const std::string& CompanyName() const { return companyName; }
  void SetCompanyName(std::string_view value);
  int32_t Level() const { return level; }
  void SetLevel(int32_t value);
  float Xp() const { return xp; }
  // The new total: 1000 or more raises the level by one and keeps the rest
  // (one step per call).
  void SetXp(float value);
  int32_t Driver() const { return driver; }
  void SetDriver(int32_t value);
  int32_t TruckNumber() const { return truckNumber; }
  void SetTruckNumber(int32_t value);

 private:
  engine::store::PrefStore* store_;
  PrefKey prefKey;
  int32_t saveData = 0;
  int32_t userSpriteIndex = 0;
  std::string userName;
  int32_t companySpriteIndex = 0;
  std::string companyName;
  int32_t level = 1;
  float xp = 0;
  int32_t driver = 0;
  int32_t truckNumber = 1;
};

}  // namespace data
