// The texts of the player-data keys in the preference store. Keys are
// case-sensitive; the field names differ from the key text only for
// SelectTruckId ("TruckId").
#pragma once

#include <string>

namespace data {

class PrefKey {
 public:
  PrefKey();

  // Settings
  std::string Money;
  std::string Sound;
  std::string Control;
  std::string LearingMain;
  std::string LearingStart;
  std::string LearingMid;
  std::string LearingFinish;
  // Profile
  std::string SaveData;
  std::string UserSpriteIndex;
  std::string UserName;
  std::string CompanyName;
  std::string CompanySpriteIndex;
  std::string Level;
  std::string Xp;
  std::string Driver;
  std::string TruckNumber;
  // Trucks
  std::string SelectTruckId;
  std::string Plate;
  std::string BuyTruckIds;
  std::string SelectGuardIds;
  std::string SelectHornRofIds;
  std::string SelectWheelIds;
  std::string SelectColorIds;
  std::string SelectPaintIds;
  // Declared keys that nothing reads or writes: bought parts are not
  // recorded apart from what is fitted.
  std::string BuyGuardIndexs;
  std::string BuyHornRofIndexs;
  std::string BuyWheelIndexs;
  // Hired drivers and the running driver job
  std::string Drivers;
  std::string Job;
  std::string WorkDriver;
  std::string MissionMoney;
  std::string StartTime;
  std::string JobTime;
};

}  // namespace data
