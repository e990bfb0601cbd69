/*
 * Feeds a trip's pay, penalties, fuel cost and parking reward into one account and compares its
 * two totals. The setters take amounts that are already worked out; the account only adds rewards
 * and subtracts costs, and a total may fall below zero.
 */
#include <gtest/gtest.h>

#include "data/mission_money_xp.h"

namespace data::Entites {
namespace {

struct Trip {
  float jobMoney, jobXp;
  float trailerHealth;
  float fuelSteps;
  float parkMoney, parkXp;  // 500/50 backward, 250/25 forward, 0/0 skipped
  float totalMoney, totalXp;
};

TEST(MissionMoneyXp, TotalsAddTheParkingRewardAndTakeOffDamageAndFuelUnclamped) {
  // In the second row, health 40 costs 60 * 5 = 300 money and 60 xp, so 1000 - 300 - 20 fuel = 680
  // and 100 - 60 = 40.
  const Trip trips[] = {
      {1000, 100, 100, 0, 500, 50, 1500, 150},  // backward, intact
      {1000, 100, 40, 20, 0, 0, 680, 40},       // skipped, damaged, refuelled
      {1000, 100, 80, 5, 250, 25, 1145, 105},   // forward
      {100, 10, 0, 30, 0, 0, -430, -90},        // cheap job, wrecked trailer: less than nothing
  };
  for (const Trip& t : trips) {
    MissionMoneyXp account;
    account.SetMissionMoney(t.jobMoney);
    account.SetMissionXp(t.jobXp);
    account.SetPenaltyMoney((100 - t.trailerHealth) * 5);
    account.SetPenaltyXp(100 - t.trailerHealth);
    account.SetFuelMoney(t.fuelSteps);
    account.SetParkMoney(t.parkMoney);
    account.SetParkXp(t.parkXp);
    // Exact comparison works because the inputs are small whole numbers, which float holds without
    // rounding.
    EXPECT_EQ(account.TotalMoney(), t.totalMoney) << t.jobMoney << " at health " << t.trailerHealth;
    EXPECT_EQ(account.TotalXp(), t.totalXp) << t.jobMoney << " at health " << t.trailerHealth;
  }
}

}  // namespace
}  // namespace data::Entites
