// The who-drives panel: the driver pair and its arrows, and handing a job
// to a hired driver.
#include "../home/menu_fixture.h"

#include "daily/world_time.h"
#include "data/game_resource.h"
#include "data/shared_content.h"
#include "engine/ui/button.h"
#include "jobs/jobs_control.h"

namespace menus::test {
namespace {

// Sets up hired drivers and reads the panel's two driver slots as one string. Drivers are
// identified by their index in the resource list, not by their slot.
class SelectDriveTest : public MenuTest {
 protected:
  // Stores the growing list one digit at a time: "0123" is set as "0", "01", "012" and "0123". One
  // character is one driver, so this form reaches only drivers 0 to 9.
  void Hire(const std::string& digits) {
    std::string values;
    for (char d : digits) Pool().Drivers().SetValues(values += d);
  }
  // Hire drivers or go offline before calling this, since it ends with the panel open.
  void PickFirstJob() {
    CreateProfile();
    FinishMainTutorial();
    Run("click Canvas/Home/Jobs");
    Run("click Canvas/Jobs/Card0/Select");
  }
  const std::string kPanel = "Canvas/Jobs/SelectDriver/Card/";
  // A hidden slot gives an empty string, so Pair() reads "name|" with one driver shown and "|"
  // with none.
  std::string Slot(int i) {
    std::string path = kPanel + "Driver" + std::to_string(i);
    return Shown(path) ? TextAt(path + "/DriveName") : "";
  }
  std::string Pair() { return Slot(0) + "|" + Slot(1); }
  std::string Name(int driver) { return data::SharedGameResource().Drivers.at(size_t(driver)).Name; }
  std::string PairOf(int a, int b) { return Name(a) + "|" + Name(b); }
  bool Arrow(const std::string& name) { return Get<engine::ui::Button>(kPanel + name).Pressable(); }
};

TEST_F(SelectDriveTest, FourDriversMoveOnePlaceAPressInEitherDirection) {
  Hire("0123");
  PickFirstJob();
  EXPECT_EQ(Pair(), PairOf(0, 1));
  EXPECT_FALSE(Arrow("Previous"));
  EXPECT_TRUE(Arrow("Next"));
  struct Step {
    const char* arrow;
    int a, b;
    bool previous, next;
  };
  // The pair is a window of two over four drivers, so its left end runs from 0 to 2: Previous
  // works above 0 and Next below 2. The presses turn round at both ends and in the middle, where a
  // jump by a whole pair would show.
  const Step steps[] = {
      {"Next", 1, 2, true, true},     {"Next", 2, 3, true, false},  {"Previous", 1, 2, true, true},
      {"Previous", 0, 1, false, true}, {"Next", 1, 2, true, true},   {"Previous", 0, 1, false, true},
      {"Next", 1, 2, true, true},     {"Next", 2, 3, true, false},  {"Previous", 1, 2, true, true},
  };
  for (const Step& s : steps) {
    Run("click " + kPanel + s.arrow);
    EXPECT_EQ(Pair(), PairOf(s.a, s.b)) << s.arrow;
    EXPECT_EQ(Arrow("Previous"), s.previous) << s.arrow << " " << Pair();
    EXPECT_EQ(Arrow("Next"), s.next) << s.arrow << " " << Pair();
  }
}

TEST_F(SelectDriveTest, TheSlotsAndArrowsFollowHowManyAreHired) {
  struct Case {
    const char* hired;
    const char* pair;
    bool arrows;
  };
  Hire("52");
  PickFirstJob();
  // The slots follow the order of hiring, not the driver numbers: 5 comes before 2.
  EXPECT_EQ(Pair(), PairOf(5, 2));
  // Two drivers fit in the two slots, so there is nothing to scroll to.
  EXPECT_FALSE(Shown(kPanel + "Next"));
  Run("click " + kPanel + "Close");
  // The list changes while the panel is closed, and opening it again must pick up the third
  // driver.
  Pool().Drivers().SetValues("527");
  Run("click Canvas/Jobs/Card0/Select");
  EXPECT_EQ(Pair(), PairOf(5, 2));
  EXPECT_TRUE(Shown(kPanel + "Next"));
  Run("click " + kPanel + "Close");
  Pool().Drivers().DeleteDrive(5);
  Pool().Drivers().DeleteDrive(7);
  Run("click Canvas/Jobs/Card0/Select");
  // Removing 5 and 7 from "527" leaves 2, which moves up into the first slot while the second is
  // hidden.
  EXPECT_EQ(Pair(), Name(2) + "|");
  EXPECT_EQ(TextAt(kPanel + "Driver0/Fast"),
            "%" + std::to_string(data::SharedGameResource().Drivers[2].Fast) + " FASTER");
}

TEST_F(SelectDriveTest, OfflineOnlyThePlayersOwnCardIsOffered) {
  // Two drivers are hired so that the empty slots can only come from being offline.
  Hire("01");
  Run("net offline");
  PickFirstJob();
  EXPECT_EQ(Pair(), "|");
  EXPECT_TRUE(Shown(kPanel + "MyDriver/Drive"));
  EXPECT_EQ(TextAt(kPanel + "MyDriver/UserName"), "ADA");
  Run("net online");
}

TEST(DriverJobTime, ShortensByTheDriversSpeedHalvesToEven) {
  struct Case {
    int time, fast, minutes;
  };
  // The time is cut by `fast` percent and a half goes to the even minute: 25 at 10% is 22.5 and
  // gives 22, while 15 at 10% is 13.5 and gives 14. 17 at 0% stays as it is.
  for (Case c : {Case{25, 10, 22}, Case{15, 10, 14}, Case{40, 20, 32}, Case{45, 10, 40}, Case{30, 20, 24},
                 Case{10, 25, 8}, Case{5, 50, 2}, Case{17, 0, 17}})
    EXPECT_EQ(jobs::DriverJobTime(c.time, c.fast), c.minutes) << c.time << " min at " << c.fast << "%";
}

TEST_F(SelectDriveTest, HandingTheAdJobOverStoresTheRaisedPayGoesHomeAndBlocksASecondHandOver) {
  Hire("34");
  LoadAds();
  Pool().Profil().SetLevel(20);
  CreateProfile();
  FinishMainTutorial();
  Run("click Canvas/Home/Jobs");
  auto& board = Get<jobs::JobsControl>("Canvas/Jobs");
  int card = board.AdsMissionIndex;
  // Stops here if the drawn card carries no ad, since the Lock button clicked below would not be
  // there.
  ASSERT_TRUE(board.MissionUIs[size_t(card)].showAds);
  const data::Mission& job = data::SharedGameResource().Missions[size_t(card)];
  Run("ads close");
  Run("click Canvas/Jobs/Card" + std::to_string(card) + "/Lock");
  Run("click " + kPanel + "Driver1/Give");

  const auto& m = Pool().Drivers().driverMission;
  EXPECT_TRUE(m.Job());
  // Slot Driver1 holds the second hired driver, whose id is 4; the slot number is not the id.
  EXPECT_EQ(m.WorkDriverId(), 4);
  EXPECT_EQ(m.MissionMoney(), job.Money + 1000);
  EXPECT_EQ(m.JobTime(), jobs::DriverJobTime(job.Time, data::SharedGameResource().Drivers[4].Fast));
  auto now = daily::WorldTime::Instance()->GetCurrentDateTime();
  // Time passes between the hand-over and this reading, hence a tolerance instead of equality.
  EXPECT_LE(std::chrono::abs(now - m.StartTime()), std::chrono::seconds(2));
  EXPECT_TRUE(Shown("Canvas/Home"));
  EXPECT_FALSE(Shown("Canvas/Jobs"));

  Run("click Canvas/Home/Jobs");
  EXPECT_TRUE(Shown("Canvas/Jobs/Next")) << "the board's controls are back for the next visit";
  Run("click Canvas/Jobs/Card0/Select");
  EXPECT_EQ(Pair(), "|") << "one driver job at a time";
}

}  // namespace
}  // namespace menus::test
