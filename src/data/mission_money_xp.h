// One trip's money and experience: the job's pay, the parking reward, the
// deductions for trailer damage and fuel, and the totals the payout adds.
// Not stored; the trip creates one and drops it with the scene.
#pragma once

namespace data::Entites {

class MissionMoneyXp {
 public:
  float MissionMoney() const { return missionMoney; }
  void SetMissionMoney(float value) { missionMoney = value; }
  float MissionXp() const { return missionXp; }
  void SetMissionXp(float value) { missionXp = value; }
  float PenaltyMoney() const { return penaltyMoney; }
  void SetPenaltyMoney(float value) { penaltyMoney = value; }
  float PenaltyXp() const { return penaltyXp; }
  void SetPenaltyXp(float value) { penaltyXp = value; }
  float FuelMoney() const { return fuelMoney; }
  void SetFuelMoney(float value) { fuelMoney = value; }
  float ParkMoney() const { return parkMoney; }
  void SetParkMoney(float value) { parkMoney = value; }
  float ParkXp() const { return parkXp; }
  void SetParkXp(float value) { parkXp = value; }

  // Nothing clamps the totals: a badly damaged trailer on a cheap job pays
  // less than nothing.
  float TotalMoney() const { return missionMoney + parkMoney - penaltyMoney - fuelMoney; }
  float TotalXp() const { return missionXp + parkXp - penaltyXp; }

 private:
  float missionMoney = 0;
  float missionXp = 0;
  float penaltyMoney = 0;
  float penaltyXp = 0;
  float fuelMoney = 0;
  float parkMoney = 0;
  float parkXp = 0;
};

}  // namespace data::Entites
