// The hired drivers (one decimal digit each, in hiring order) and the one
// driver job that may be running. Every setter writes the store at once; the
// store is read once, by the constructor.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/date_time_text.h"
#include "data/pref_key.h"
#include "engine/store/pref_store.h"

namespace data {

class Drivers {
 public:
  // The one driver job: running from the hand-over until the payout.
  class DriverMission {
   public:
    explicit DriverMission(engine::store::PrefStore& store);

    bool Job() const { return job; }
    void SetJob(bool value);
    int32_t WorkDriverId() const { return workDriverId; }
    void SetWorkDriverId(int32_t value);
    int32_t MissionMoney() const { return missionMoney; }  // gross pay
    void SetMissionMoney(int32_t value);
    DateTime StartTime() const { return startTime; }  // world time at the hand-over
    void SetStartTime(DateTime value);
    int32_t JobTime() const { return jobTime; }  // whole minutes
    void SetJobTime(int32_t value);
    // Starts a job: Job true, then the four values, each stored.
    void SetJob(int32_t workDriverId, int32_t missionMoney, DateTime startTime, int32_t jobTime);

   private:
    engine::store::PrefStore* store_;
    bool job = false;
    int32_t workDriverId = 0;
    int32_t missionMoney = 0;
    DateTime startTime = kZeroDateTime;
    int32_t jobTime = 0;
  };

  explicit Drivers(engine::store::PrefStore& store);

  static inline const PrefKey prefKey{};

  // Indices of the hired drivers into the driver catalogue, hiring order.
  std::vector<int32_t> DriverIndexs;

  const std::string& Values() const { return values; }
  // Hires: `value` is the old text with the new driver's digit appended.
  // std::invalid_argument (nothing changed) unless it is all digits.
  void SetValues(std::string_view value);
  // Replaces the whole list (digits only; others are dropped) and stores it.
  void ReplaceValues(std::string_view value);
  // Dismisses the first hired driver `Id` and stores the remaining digits.
  void DeleteDrive(int32_t Id);

  DriverMission driverMission;

 private:
  engine::store::PrefStore* store_;
  std::string values;
};

}  // namespace data
