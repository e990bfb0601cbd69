// A hired driver's job on the home hub: handed over from the job board,
// counted down against world time, paid out less the commission, also when
// the game was closed in between.
#include "../daily/world_time_menu_fixture.h"

#include "daily/date_time.h"
#include "data/daily_pref_key.h"
#include "data/game_resource.h"
#include "data/mission.h"
#include "data/shared_content.h"
#include "engine/ui/animator.h"

namespace menus::test {
namespace {

using namespace std::chrono_literals;

const std::string kStrip = "Canvas/Home/DriverStrip";
const std::string kMoney = "Canvas/Home/DriverMoney";

// Adds the driver's job to the world time fixture. The tests set the world time with Visit or
// Relaunch, let the hub run its check, and then read the strip while a job runs or the money panel
// once it is paid.
class DriverJobTest : public WorldTimeMenuTest {
 protected:
  engine::ui::Animator& Animator() { return Get<engine::ui::Animator>(kStrip); }
  float Money() { return Pool().SaveData().Money(); }
  // A running job of driver `driver`, handed over `ago` before 10:00 on 5 March.
  void JobHandedOver(int driver, int pay, int minutes, std::chrono::seconds ago) {
    // The start is stored as a moment, so 5min + 40s gives 09:54:20, and a later visit at 10:00
    // finds that much of the job already gone.
    Pool().Drivers().driverMission.SetJob(driver, pay, daily::MakeDateTime(2024, 3, 5, 10, 0, 0) - ago, minutes);
  }
  // The hub's check has waited for world time and started.
  void HubChecked() { Run("wait 0.2"); }
};

TEST_F(DriverJobTest, HireHandOverAndBePaidOnReturnAfterTheGameWasClosed) {
  Visit("2024-03-05T10:00:00");
  const data::Driver& hanne = data::SharedGameResource().Drivers.at(0);
  // The expected 22 minutes below rest on this driver being 10 percent faster, so a changed
  // catalogue stops the test here.
  ASSERT_EQ(hanne.Fast, 10);
  Pool().SaveData().SetMoney(float(hanne.Money));
  Run("click Canvas/Home/Drivers");
  Run("click Canvas/Drivers/Card0");
  Run("click Canvas/Drivers/SelectDrive/Card/Hire");
  ASSERT_EQ(Pool().Drivers().Values(), "0");
  Run("click Canvas/Drivers/Back");

  Run("click Canvas/Home/Jobs");
  Run("click Canvas/Jobs/Card0/Select");
  // The current mission is shared as const, so a copy gets the fixed time and pay and is then put
  // in its place. This makes the result independent of what the job board offered.
  data::Mission job = *Pool().Mission();
  job.Time = 25;
  job.Money = 1000;
  Pool().SetMission(std::make_shared<const data::Mission>(job));
  Run("click Canvas/Jobs/SelectDriver/Card/Driver0/Give");
  EXPECT_EQ(Run("pref JobTime")["value"], 22) << "25 minutes at 10% faster, 22.5 to the even 22";
  EXPECT_EQ(Run("pref MissionMoney")["value"], 1000);
  EXPECT_EQ(Run("pref Job")["value"], "True");
  // The first 16 characters end at the minute, which leaves out the seconds that pass while the
  // clicks run.
  EXPECT_EQ(daily::FormatDateTime(Pool().Drivers().driverMission.StartTime()).substr(0, 16), "2024-03-05 10:00");
  ASSERT_TRUE(Shown("Canvas/Home"));
  HubChecked();
  // A countdown opens one minute lower with 60 seconds, so a full 22 minutes reads 21:60.
  EXPECT_EQ(TextAt(kStrip + "/Time"), "21:60") << "the hub counts the new job down at once";

  // Three hours later, in a new run of the game.
  Relaunch("2024-03-05T13:00:00");
  HubChecked();
  EXPECT_FLOAT_EQ(Money(), 1000 - hanne.Commmission);
  EXPECT_EQ(Run("pref Job")["value"], "False");
  EXPECT_EQ(Run("pref JobTime")["value"], 22) << "the last job's values stay";
  EXPECT_TRUE(Shown(kMoney));
  EXPECT_EQ(TextAt(kMoney + "/PAY"), "1000");
  EXPECT_EQ(TextAt(kMoney + "/DRIVER"), std::to_string(hanne.Commmission));
  EXPECT_EQ(TextAt(kMoney + "/TOTAL"), std::to_string(1000 - hanne.Commmission));
  // The list must match exactly, so the new run went straight to the payment and never fired the
  // countdown's trigger.
  EXPECT_EQ(Animator().Fired(), std::vector<std::string>{"DriverMoney"});
  Run("click " + kMoney + "/Close");
  EXPECT_FALSE(Shown(kMoney));
  // Showing the hub again repeats the check. The job is already marked as ended, so the money must
  // stay the same.
  ReshowHub();
  HubChecked();
  EXPECT_FLOAT_EQ(Money(), 1000 - hanne.Commmission) << "paid once";
}

TEST_F(DriverJobTest, TheCheckCountsDownFromTheWholeMinutesLeftOrPaysAtOnce) {
  const data::Driver& tomasz = data::SharedGameResource().Drivers.at(1);
  // Each paid case below expects 1000 - 300 = 700, which holds only with this commission.
  ASSERT_EQ(tomasz.Commmission, 300);
  struct Case {
    std::chrono::seconds ago;
    const char* time;  // the countdown's first showing, "" when paid at once
    float paid;
    const char* trigger;
  };
  // Begun minutes count as still to go. After 5:40 of 20 minutes, 5 whole minutes are gone and 15
  // are left, shown as 14:60. After 19:59 one minute is left, shown as 0:60, and at exactly 20:00
  // the job is paid.
  for (Case c : {Case{5min + 40s, "14:60", 0, "DriverJob"}, Case{19min + 59s, "0:60", 0, "DriverJob"},
                 Case{20min, "", 700, "DriverMoney"}, Case{3h, "", 700, "DriverMoney"}}) {
    // This runs before the job is set and the money is read, so nothing that first visit does can
    // enter the difference checked below.
    if (Pool().Store().GetInt(PrefKey::saveDay) == 0) Visit("2024-03-05T09:00:00");  // the calendar's first visit
    SCOPED_TRACE(c.ago.count());
    JobHandedOver(1, 1000, 20, c.ago);
    float before = Money();
    Visit("2024-03-05T10:00:00");
    HubChecked();
    EXPECT_FLOAT_EQ(Money() - before, c.paid);
    EXPECT_EQ(Animator().Fired(), std::vector<std::string>{c.trigger});
    // The first character of an empty string is the terminating zero, so this tells the cases with
    // a countdown from those paid at once.
    EXPECT_EQ(Shown(kStrip), *c.time != 0);
    EXPECT_EQ(Shown(kMoney), *c.time == 0);
    EXPECT_EQ(*c.time ? TextAt(kStrip + "/Time") : TextAt(kMoney + "/TOTAL"), *c.time ? c.time : "700");
    // Ends a job that is still counting down, so that the next round starts without one.
    Pool().Drivers().driverMission.SetJob(false);
  }
}

TEST_F(DriverJobTest, WithoutWorldTimeTheCardSaysItWaitsAndCountsDownOnceItComes) {
  JobHandedOver(1, 1000, 20, 5min + 40s);
  daily::SetWorldTimeEndpoint("http://127.0.0.1:1");  // nothing answers there
  Run("load 1");
  // Gives the request time to fail. Until world time is known the strip is shown with a text in
  // place of a countdown.
  Run("wait 3");
  EXPECT_TRUE(Shown(kStrip));
  EXPECT_EQ(TextAt(kStrip + "/Time"), "Waiting for the time");
  daily::SetWorldTimeEndpoint(server.Url());
  Visit("2024-03-05T10:00:00");
  HubChecked();
  EXPECT_EQ(TextAt(kStrip + "/Time"), "14:60");
}

TEST_F(DriverJobTest, AStartInTheFutureOrUnreadableCountsAsJustStartedNeverAsFinished) {
  // A year far ahead, a start half an hour ahead and a text that is no date must all lead to the
  // same result.
  for (const char* stored : {"9999-12-31 23:59:59", "2024-03-05 10:30:00", "not a date"}) {
    SCOPED_TRACE(stored);
    // Stores a complete valid job first, so that the start time overwritten next is the only bad
    // value the relaunched game finds.
    JobHandedOver(1, 1000, 20, 0s);
    Pool().Store().SetText("StartTime", stored);
    Relaunch("2024-03-05T10:00:00");
    float before = Money();
    HubChecked();
    EXPECT_FLOAT_EQ(Money(), before);
    EXPECT_TRUE(Shown(kStrip));
    // The full 20 minutes are left, because the start was replaced by the current time.
    EXPECT_EQ(TextAt(kStrip + "/Time"), "19:60");
    EXPECT_EQ(Pool().Store().GetText("StartTime").substr(0, 16), "2024-03-05 10:00") << "the start is now";
    Pool().Drivers().driverMission.SetJob(false);
  }
}

TEST_F(DriverJobTest, TheCountdownTicksRestartsOnReturnAndPaysOnceASecondAfterZero) {
  JobHandedOver(1, 1000, 20, 5min + 40s);
  Visit("2024-03-05T10:00:00");
  HubChecked();
  Run("wait 1");
  EXPECT_EQ(TextAt(kStrip + "/Time"), "14:59");
  Run("wait 30");
  EXPECT_EQ(TextAt(kStrip + "/Time"), "14:29");
  // Back on the hub 6 minutes 11 seconds into the job: the seconds are not carried.
  ReshowHub();
  // About 6:11 of the 20 minutes are gone. Only the 6 whole ones count, so 14 minutes are left and
  // the strip jumps from about 14:29 to 13:60.
  HubChecked();
  EXPECT_EQ(TextAt(kStrip + "/Time"), "13:60");

  // A job with one minute left.
  Run("click Canvas/Home/Garage");
  JobHandedOver(1, 1000, 1, 0s);
  float before = Money();
  Visit("2024-03-05T10:00:00");
  HubChecked();
  EXPECT_EQ(TextAt(kStrip + "/Time"), "0:60");
  // A minute takes the strip from 0:60 to 0:0, but the payment belongs to the second after that,
  // so the money is still unchanged here.
  Run("wait 60");
  EXPECT_EQ(TextAt(kStrip + "/Time"), "0:0");
  EXPECT_FLOAT_EQ(Money(), before);
  Run("wait 1.5");
  EXPECT_FLOAT_EQ(Money(), before + 700);
  EXPECT_EQ(Run("pref Job")["value"], "False");
  EXPECT_TRUE(Shown(kMoney));
  // A job that ends while the hub is open brings up the money panel with CountDown, not with the
  // DriverMoney trigger used for a job already over on arrival.
  EXPECT_EQ(Animator().Fired(), (std::vector<std::string>{"DriverJob", "CountDown"}));
  Run("wait 10");
  EXPECT_FALSE(Shown(kMoney)) << "the money panel closes by itself";
  EXPECT_EQ(Animator().TimesFired("Finish"), 1);
  ReshowHub();
  HubChecked();
  EXPECT_FLOAT_EQ(Money(), before + 700) << "paid once";
}

}  // namespace
}  // namespace menus::test
