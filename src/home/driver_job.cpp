// The hired driver's job on the hub: the working strip with its countdown
// against world time, and the payout with its money panel.
#include <algorithm>
#include <chrono>
#include <string>

#include "daily/world_time.h"
#include "data/data_pool.h"
#include "data/drivers.h"
#include "data/game_resource.h"
#include "data/stored_amount.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/store/store_transaction.h"
#include "engine/ui/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "home/home.h"

namespace home {

// Must run before SetJobCompletedUI, which reads the record kept here. The working driver's id is
// used as an index into the resource's driver list, and at() throws if it lies outside.
void Home::DriverUI::SetDriver(data::Drivers* value) {
  drivers = value;
  const data::Driver& d = gameResource->Drivers.at(size_t(drivers->driverMission.WorkDriverId()));
  Image->sprite = d.Sprite.get();
  Time->SetValue("0:0");
}

void Home::DriverUI::SetTime(const std::string& minute, const std::string& second) {
  // The size is set on each call because SetWaitingForTime leaves a smaller one behind. The
  // numbers are not padded, so 5 minutes and 7 seconds read "5:7".
  Time->fontSize = kTimeFontSize;
  Time->SetValue(minute + ":" + second);
}

void Home::DriverUI::SetWaitingForTime() {
  Time->fontSize = kWaitingFontSize;
  Time->SetValue("Waiting for the time");
}

void Home::DriverUI::AnimJob() {
  // The animator sits on the strip itself, so the strip is made active before its trigger is set.
  if (jobStrip) jobStrip->SetActive(true);
  Animator->SetTrigger("DriverJob");
}

void Home::DriverUI::AnimMoney() {
  if (jobStrip) jobStrip->SetActive(false);
  if (moneyPanel) moneyPanel->SetActive(true);
  Animator->SetTrigger("DriverMoney");
}

void Home::DriverUI::AnimMoneyClose() {
  Animator->SetTrigger("Finish");
  if (jobStrip) jobStrip->SetActive(false);
  if (moneyPanel) moneyPanel->SetActive(false);
}

void Home::DriverUI::SetJobCompletedUI() {
  const data::Drivers::DriverMission& job = drivers->driverMission;
  const data::Driver& d = gameResource->Drivers.at(size_t(job.WorkDriverId()));
  Name->SetValue(d.Name);
  MissionMoney->SetValue(std::to_string(job.MissionMoney()));
  DriverMoney->SetValue(std::to_string(d.Commmission));
  // Widened to 64 bits before the subtraction, as in the payout, so panel and payment agree: a pay
  // of 1200 with a commission of 200 shows 1000.
  TotalMoney->SetValue(std::to_string(int64_t(job.MissionMoney()) - d.Commmission));
}

// Only changes what is on screen; CountDown has already paid the job out before starting this
// routine.
engine::Routine Home::AnimJobToMoney() {
  driverUI.SetTime("0", "0");
  driverUI.Animator->SetTrigger("CountDown");
  if (driverUI.jobStrip) driverUI.jobStrip->SetActive(false);
  if (driverUI.moneyPanel) driverUI.moneyPanel->SetActive(true);
  co_await driverUI.animWait;
  driverUI.AnimMoneyClose();
}

void Home::DriverJobCompleted() {
  data::DataPool& pool = data::DataPool::Instance();
  data::Drivers::DriverMission& job = pool.Drivers().driverMission;
  const data::Driver& d = gameResource->Drivers.at(size_t(job.WorkDriverId()));
  data::SaveData& save = pool.SaveData();
  // The pay and the end of the job are stored together: a job pays once.
  engine::store::StoreTransaction payout(pool.Store());
  save.SetMoney(data::AddAmount(save.Money(), int64_t(job.MissionMoney()) - d.Commmission));
  // With the job flag cleared, the next DriverJobCheck returns at its first line and does not
  // reach the payout again.
  job.SetJob(false);
  payout.Commit();
  driverUI.SetJobCompletedUI();
}

void Home::DriverMoneyClose() { driverUI.AnimMoneyClose(); }

// Looks the clock up anew on each call, so the polling loops notice one that appears later. It
// also refreshes worldTime, which CheckJobStart and ElapsedMinutes use without a null check, so
// they may run only after this has returned true.
bool Home::WorldTimeLoaded() {
  worldTime = daily::WorldTime::Instance();
  return worldTime && worldTime->IstimeLoaded;
}

int64_t Home::ElapsedMinutes() const {
  auto elapsed = worldTime->GetCurrentDateTime() - Drivers->driverMission.StartTime();
  // Part minutes are dropped: 5 minutes 59 seconds count as 5. A clock that reads earlier than the
  // start gives 0, not a negative count.
  return std::max<int64_t>(0, std::chrono::duration_cast<std::chrono::minutes>(elapsed).count());
}

void Home::CheckJobStart() {
  data::Drivers::DriverMission& job = Drivers->driverMission;
  data::DateTime now = worldTime->GetCurrentDateTime();
  if (job.StartTime() != data::kZeroDateTime && job.StartTime() <= now) return;
  // A start that cannot be read or lies ahead of the clock counts as just
  // started, never as finished.
  engine::Log::Warning("The driver job's stored start {} is {}; it counts as started now",
                       data::FormatDateTime(job.StartTime()),
                       job.StartTime() == data::kZeroDateTime ? "unreadable" : "in the future");
  job.SetStartTime(now);
}

engine::Routine Home::DriverJobCheck() {
  if (!Drivers->driverMission.Job()) co_return;
  driverUI.SetDriver(Drivers);
  // When the world clock's request ended without the time, the card comes
  // out saying what it waits for.
  bool shown = false;
  // Polls until the clock has its time; shown makes sure the strip slides in once, either here or
  // when the countdown starts.
  while (!WorldTimeLoaded()) {
    if (!shown && worldTime && worldTime->NoTime) {
      driverUI.SetWaitingForTime();
      driverUI.AnimJob();
      shown = true;
    }
    co_await poll;
  }
  // Comes before any minutes are counted: a zero start date would otherwise look like a very long
  // elapsed time and pay the job at once.
  CheckJobStart();
  // A job of 30 minutes with 30 elapsed is already finished; with 29 elapsed it still counts down.
  if (ElapsedMinutes() < Drivers->driverMission.JobTime()) {
    StartRoutine(CountDown());
    if (!shown) driverUI.AnimJob();
  } else {
    DriverJobCompleted();
    driverUI.AnimMoney();
  }
}

engine::Routine Home::CountDown() {
  while (!WorldTimeLoaded()) {
    co_await poll;
  }
  // From the whole minutes left; the seconds of the elapsed time are not carried.
  minute = data::ClampedInt32(int64_t(Drivers->driverMission.JobTime()) - ElapsedMinutes() - 1);
  // One minute was taken off above and is counted here as 60 seconds. A job of 10 minutes with 3
  // elapsed starts at minute 6 and shows 6:60, 6:59 and so on.
  seconds = 60;
  if (minute < 0) {
    DriverJobCompleted();
    StartRoutine(AnimJobToMoney());
    co_return;
  }
  for (;;) {
    // Reached after second 0 was shown: 6:0 is followed by 5:59, and 0:0 by the payout.
    if (seconds < 0) {
      --minute;
      seconds = 59;
      if (minute < 0) {
        DriverJobCompleted();
        StartRoutine(AnimJobToMoney());
        co_return;
      }
    }
    driverUI.SetTime(std::to_string(minute), std::to_string(seconds));
    --seconds;
    co_await oneSecond;
  }
}

}  // namespace home
