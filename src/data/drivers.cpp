/*
 * Keeps the hired drivers and the running driver job in memory, with a copy in the store. The
 * constructors read the stored values and replace unusable ones with defaults, logging a warning.
 * After that the setters change memory and store together. The hired list exists twice, as
 * DriverIndexs and as the digit text in values, and the two must stay in step.
 */
#include "data/drivers.h"

#include <algorithm>
#include <stdexcept>

#include "data/bool_text.h"
#include "engine/core/log.h"

namespace data {

Drivers::DriverMission::DriverMission(engine::store::PrefStore& store) : store_(&store) {
  const PrefKey& key = Drivers::prefKey;
  std::string jobText = store_->GetText(key.Job);
  // Empty text leaves the member's default, false, without a warning.
  if (!jobText.empty()) {
    std::optional<bool> parsed = ParseBoolText(jobText);
    if (!parsed)
      engine::Log::Warning("Stored '{}' holds '{}', not True or False; no driver job is running", key.Job, jobText);
    job = parsed.value_or(false);
  }
  workDriverId = store_->GetInt(key.WorkDriver);
  missionMoney = store_->GetInt(key.MissionMoney);
  if (missionMoney < 0) {
    engine::Log::Warning("Stored '{}' holds {}, a negative pay; it reads as 0", key.MissionMoney, missionMoney);
    missionMoney = 0;
    // The corrected 0 is written back, so the next start does not warn again.
    store_->SetInt(key.MissionMoney, missionMoney);
  }
  std::string start = store_->GetText(key.StartTime);
  if (!start.empty()) {
    std::optional<DateTime> parsed = ParseDateTime(start);
    if (!parsed)
      engine::Log::Warning("Stored '{}' holds '{}', which is not a date and time; the job has no start time",
                           key.StartTime, start);
    startTime = parsed.value_or(kZeroDateTime);
  }
  jobTime = store_->GetInt(key.JobTime);
  if (jobTime < 0) {
    engine::Log::Warning("Stored '{}' holds {}, a negative time; it reads as 0", key.JobTime, jobTime);
    jobTime = 0;
    store_->SetInt(key.JobTime, jobTime);
  }
}

void Drivers::DriverMission::SetJob(bool value) {
  job = value;
  store_->SetText(Drivers::prefKey.Job, BoolText(value));
}

void Drivers::DriverMission::SetWorkDriverId(int32_t value) {
  workDriverId = value;
  store_->SetInt(Drivers::prefKey.WorkDriver, value);
}

void Drivers::DriverMission::SetMissionMoney(int32_t value) {
  missionMoney = value;
  store_->SetInt(Drivers::prefKey.MissionMoney, value);
}

void Drivers::DriverMission::SetStartTime(DateTime value) {
  startTime = value;
  // Memory keeps the microseconds but the stored text does not, so after a reload the start can be
  // a fraction of a second earlier.
  store_->SetText(Drivers::prefKey.StartTime, FormatDateTime(value));
}

void Drivers::DriverMission::SetJobTime(int32_t value) {
  jobTime = value;
  store_->SetInt(Drivers::prefKey.JobTime, value);
}

void Drivers::DriverMission::SetJob(int32_t workDriver, int32_t money, DateTime start, int32_t minutes) {
  SetJob(true);
  SetWorkDriverId(workDriver);
  SetMissionMoney(money);
  SetStartTime(start);
  SetJobTime(minutes);
}

// driverMission is declared before store_ and so built first; it takes the parameter, not the
// member. Stored "3x0" gives the indices 3 and 0 and the values "30".
Drivers::Drivers(engine::store::PrefStore& store) : driverMission(store), store_(&store) {
  std::string stored = store_->GetText(prefKey.Drivers);
  bool damaged = false;
  for (char c : stored) {
    if (c >= '0' && c <= '9') {
      DriverIndexs.push_back(c - '0');
      values += c;
    } else {
      damaged = true;
    }
  }
  if (damaged)
    engine::Log::Warning("Stored '{}' holds '{}' with characters that are not digits; they are skipped",
                         prefKey.Drivers, stored);
}

// Only the last digit is added to DriverIndexs, so the text must be the current values plus one
// digit: with "30" held, "302" gives 3, 0, 2.
void Drivers::SetValues(std::string_view value) {
  bool digits = !value.empty() && std::all_of(value.begin(), value.end(), [](char c) { return c >= '0' && c <= '9'; });
  if (!digits)
    throw std::invalid_argument("hiring needs the hired drivers' digits followed by the new driver's, got '" +
                                std::string(value) + "'");
  values = value;
  DriverIndexs.push_back(value.back() - '0');
  store_->SetText(prefKey.Drivers, values);
}

// Text without digits empties the list and stores an empty text.
void Drivers::ReplaceValues(std::string_view value) {
  DriverIndexs.clear();
  values.clear();
  for (char c : value)
    if (c >= '0' && c <= '9') {
      DriverIndexs.push_back(c - '0');
      values += c;
    }
  store_->SetText(prefKey.Drivers, values);
}

// Removes by driver index, not by position: with "303", deleting 3 leaves "03". An Id that is not
// hired leaves the list as it was.
void Drivers::DeleteDrive(int32_t Id) {
  auto it = std::find(DriverIndexs.begin(), DriverIndexs.end(), Id);
  if (it != DriverIndexs.end()) DriverIndexs.erase(it);
  values.clear();
  // Indices must stay within 0 to 9, since a 12 written here would be read back as drivers 1 and
  // 2.
  for (int32_t index : DriverIndexs) values += std::to_string(index);
  store_->SetText(prefKey.Drivers, values);
}

}  // namespace data
