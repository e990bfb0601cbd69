/*
 * Gives each field of PrefKey its text when an object is built; every object holds its own copies.
 */
#include "data/pref_key.h"

namespace data {

// These texts are what stored values are found by, so changing one, even to mend a spelling such
// as "LearingMain", would cut off the values already saved under it. Renaming a field alone does
// no such harm.
PrefKey::PrefKey()
    : Money("Money"),
      Sound("Sound"),
      Control("Control"),
      LearingMain("LearingMain"),
      LearingStart("LearingStart"),
      LearingMid("LearingMid"),
      LearingFinish("LearingFinish"),
      SaveData("SaveData"),
      UserSpriteIndex("UserSpriteIndex"),
      UserName("UserName"),
      CompanyName("CompanyName"),
      CompanySpriteIndex("CompanySpriteIndex"),
      Level("Level"),
      Xp("Xp"),
      Driver("Driver"),
      TruckNumber("TruckNumber"),
      SelectTruckId("TruckId"),
      Plate("Plate"),
      BuyTruckIds("BuyTruckIds"),
      SelectGuardIds("SelectGuardIds"),
      SelectHornRofIds("SelectHornRofIds"),
      SelectWheelIds("SelectWheelIds"),
      SelectColorIds("SelectColorIds"),
      SelectPaintIds("SelectPaintIds"),
      BuyGuardIndexs("BuyGuardIndexs"),
      BuyHornRofIndexs("BuyHornRofIndexs"),
      BuyWheelIndexs("BuyWheelIndexs"),
      Drivers("Drivers"),
      Job("Job"),
      WorkDriver("WorkDriver"),
      MissionMoney("MissionMoney"),
      StartTime("StartTime"),
      JobTime("JobTime") {}

}  // namespace data
