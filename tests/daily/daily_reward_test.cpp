// The daily reward calendar in the real menu scene, visit by visit, with the
// world-time service answering the days the test chooses.
#include "world_time_menu_fixture.h"

#include <optional>

#include "data/daily_pref_key.h"
#include "data/game_resource.h"
#include "data/shared_content.h"
#include "engine/ui/image.h"

namespace menus::test {
namespace {

// A prize truck as the store holds its fitting: 0 is "none" for guard, roof
// horn and picture, k the part at position k - 1.
struct Fitted {
  int truck, guard, hornRof, color, picture, wheel;
};

struct Step {
  const char* at;
  float money;       // gained in this visit
  int dailyDay;      // the counter afterwards
  const char* state; // the stored tile states afterwards
  int saveDay;
  int restart, endDay;
  bool shown;        // the calendar came up
  int claimTile;     // the tile that reads "Claim Reward" when shown (0-based)
  std::optional<Fitted> truck;
};

class DailyRewardTest : public WorldTimeMenuTest {
 protected:
  int Stored(const std::string& key) { return Pool().Store().GetInt(key); }
  std::string Tile(int i, const std::string& part) {
    return TextAt("Canvas/DailyReward/Day" + std::to_string(i + 1) + "/" + part);
  }
  void Walk(const std::vector<Step>& steps) {
    if (HasFatalFailure()) return;  // an earlier visit had no reply
    for (const Step& s : steps) {
      SCOPED_TRACE(s.at);
      float before = Pool().SaveData().Money();
      // The later steps build on this visit's reply: without it they would
      // each wait out the poll in vain.
      ASSERT_NO_FATAL_FAILURE(Visit(s.at));
      EXPECT_FLOAT_EQ(Pool().SaveData().Money() - before, s.money);
      EXPECT_EQ(Stored(PrefKey::dailyDay), s.dailyDay);
      EXPECT_EQ(Pool().Store().GetText(PrefKey::dailyState), s.state);
      EXPECT_EQ(Stored(PrefKey::saveDay), s.saveDay);
      EXPECT_EQ(Stored(PrefKey::dailyRestart), s.restart);
      EXPECT_EQ(Stored(PrefKey::endDay), s.endDay);
      EXPECT_EQ(Shown("Canvas/DailyReward"), s.shown);
      if (s.shown) {
        EXPECT_EQ(Tile(s.claimTile, "DayText"), "Claim Reward");
      }
      if (s.truck) {
        const Fitted& f = *s.truck;
        data::TruckData& trucks = Pool().TruckData();
        EXPECT_TRUE(trucks.OwnsTruck(f.truck));
        EXPECT_EQ(trucks.SelectTrukId(), f.truck);
        const data::SelectModified& m = trucks.selectModifieds.at(size_t(f.truck));
        EXPECT_EQ((Fitted{f.truck, m.Guard(), m.HornRof(), m.Color(), m.Picture(), m.Wheel()}),
                  f) << "truck " << f.truck;
        EXPECT_TRUE(Shown("Canvas/Home/TruckStand/Truck" + std::to_string(f.truck)));
      }
    }
  }
};

bool operator==(const Fitted& a, const Fitted& b) {
  return a.truck == b.truck && a.guard == b.guard && a.hornRof == b.hornRof && a.color == b.color &&
         a.picture == b.picture && a.wheel == b.wheel;
}
std::ostream& operator<<(std::ostream& o, const Fitted& f) {
  return o << "{truck " << f.truck << ", guard " << f.guard << ", horn " << f.hornRof << ", colour " << f.color
           << ", picture " << f.picture << ", wheel " << f.wheel << "}";
}

TEST_F(DailyRewardTest, ConsecutiveDaysWalkTheCalendarAMissedDayRestartsItAndBonusDaysFollowTheEighth) {
  const float xpBefore = Pool().Profil().Xp();
  // 5 March 2024 is day 65 of a leap year.
  Walk({
      {"2024-03-05T09:00:00", 1000, 1, "210000000", 65, 0, 0, true, 0, {}},        // first visit ever
      {"2024-03-05T18:30:00", 0, 1, "210000000", 65, 0, 0, false, 0, {}},          // same day
      {"2024-03-06T08:00:00", 0, 2, "2210000000", 66, 0, 0, true, 1, Fitted{0, 0, 0, 4, 25, 0}},
  });
  EXPECT_FLOAT_EQ(Pool().Profil().Xp(), xpBefore);
  Walk({{"2024-03-07T08:00:00", 0, 3, "2221000000", 67, 0, 0, true, 2, {}}});
  EXPECT_FLOAT_EQ(Pool().Profil().Xp(), xpBefore + 200) << "Day 3 brings experience";
  EXPECT_FLOAT_EQ(Get<engine::ui::Image>("Canvas/Home/ProfileStrip/ProgressBack/ProgressBar").FillAmount(),
                  (xpBefore + 200) / 1000) << "and the strip shows it at once";

  // 8 March is missed: restart mode with the counter reached kept in endDay.
  // On the next day the first four visits count silently, the fifth grants Day 4.
  Walk({
      {"2024-03-09T08:00:00", 0, 0, "2221000000", 69, 1, 3, false, 0, {}},
      {"2024-03-10T08:00:00", 0, 1, "2221000000", 69, 1, 3, false, 0, {}},
      {"2024-03-10T08:01:00", 0, 2, "2221000000", 69, 1, 3, false, 0, {}},
      {"2024-03-10T08:02:00", 0, 3, "2221000000", 69, 1, 3, false, 0, {}},
      {"2024-03-10T08:03:00", 0, 4, "2221000000", 69, 1, 3, false, 0, {}},
      {"2024-03-10T08:04:00", 0, 4, "2222100000", 70, 0, 3, true, 3, Fitted{0, 3, 1, 9, 20, 0}},
      {"2024-03-11T08:00:00", 0, 5, "2222210000", 71, 0, 3, true, 4, Fitted{1, 1, 4, 3, 26, 3}},
      {"2024-03-12T08:00:00", 10000, 6, "2222221000", 72, 0, 3, true, 5, {}},
      {"2024-03-13T08:00:00", 0, 7, "2222222100", 73, 0, 3, true, 6, Fitted{2, 0, 6, 12, 28, 6}},
      {"2024-03-14T08:00:00", 0, 8, "2222222210", 74, 0, 3, true, 7, Fitted{2, 6, 7, 17, 31, 6}},
      // Bonus days, drawn on the eighth tile.
      {"2024-03-15T08:00:00", 50000, 9, "2222222210", 75, 0, 3, true, 7, {}},
  });
  EXPECT_EQ(Tile(7, "RewardText"), "50000 MONEY");
  Walk({
      {"2024-03-15T20:00:00", 0, 9, "2222222210", 75, 0, 3, false, 7, {}},
      {"2024-03-16T08:00:00", 50000, 10, "2222222210", 76, 0, 3, true, 7, {}},
  });
}

TEST_F(DailyRewardTest, TheTurnOfTheYearIsNeitherAGrantNorAMissedDay) {
  Walk({
      {"2024-12-31T22:00:00", 1000, 1, "210000000", 366, 0, 0, true, 0, {}},
      {"2025-01-01T09:00:00", 0, 1, "210000000", 1, 0, 0, false, 0, {}},
      {"2025-01-02T09:00:00", 0, 2, "2210000000", 2, 0, 0, true, 1, Fitted{0, 0, 0, 4, 25, 0}},
  });
}

TEST_F(DailyRewardTest, WithoutAReplyOrBeforeTheTutorialNothingCounts) {
  Run("net offline");
  ServiceAt("2024-03-05T09:00:00");
  Run("load 1");
  Run("wait 0.5");
  EXPECT_EQ(Stored(PrefKey::saveDay), 0);
  EXPECT_FALSE(Shown("Canvas/DailyReward"));
  Run("net online");

  Pool().SaveData().SetLearingMain(false);
  float money = Pool().SaveData().Money();
  Run("load 1");
  Run("wait 0.5");
  EXPECT_FALSE(Calendar().IsTimeLoadded()) << "no request while the main tutorial is unfinished";
  EXPECT_EQ(Stored(PrefKey::saveDay), 0);
  EXPECT_FLOAT_EQ(Pool().SaveData().Money(), money);
}

TEST_F(DailyRewardTest, WithoutAReplyThePanelSaysSoAndARetryCountsTheDay) {
  Run("net offline");
  Run("load 1");
  Run("wait 0.5");
  Run("click Canvas/Home/Daily");
  ASSERT_TRUE(Shown("Canvas/DailyReward"));
  EXPECT_TRUE(Shown("Canvas/DailyReward/NoTime"));
  EXPECT_EQ(TextAt("Canvas/DailyReward/NoTime/Text"), "No connection to the time service");
  Run("click Canvas/DailyReward/Day1");
  EXPECT_TRUE(Shown("Canvas/DailyReward")) << "a tile without the service's day keeps the panel and its notice";

  Run("net online");
  ServiceAt("2024-03-05T09:00:00");
  Run("click Canvas/DailyReward/NoTime/Retry");
  ASSERT_TRUE(net_test::PollUntil([this] { game->RunFrame(1.0 / 60.0); }, [this] { return Calendar().IsTimeLoadded(); }));
  EXPECT_FALSE(Shown("Canvas/DailyReward/NoTime"));
  EXPECT_FLOAT_EQ(Pool().SaveData().Money(), 1000) << "the first visit's prize";
  EXPECT_EQ(Tile(1, "RewardText"), "PARTS FOR\nVarda C280") << "day 2 fits the truck the player starts with";
  EXPECT_EQ(Tile(4, "RewardText"), "NEW TRUCK\nVarda C340");
}

}  // namespace
}  // namespace menus::test
