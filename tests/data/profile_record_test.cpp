/*
 * Checks how the profile turns xp into levels and which of its values survive a restart. Tests
 * change the profile through its setters, or write raw numbers to the file first, then launch
 * again and compare. The level rule lives in the xp setter, so the way gains are split over calls
 * affects the result.
 */
#include "data_fixture.h"

namespace data::test {
namespace {

struct XpCase {
  float start;
  std::vector<float> gains;  // each added to the current Xp through the setter
  int32_t levels;            // levels gained
  float xp;
};

class XpSteps : public PoolTest, public ::testing::WithParamInterface<XpCase> {};

TEST_P(XpSteps, RaiseTheLevelOneStepPerGainAndPersist) {
  Profil& p = Launch().Profil();
  p.SetXp(GetParam().start);
  // Read after the starting xp is set, so that only the gains count towards the expected levels.
  int32_t level = p.Level();
  for (float g : GetParam().gains) p.SetXp(p.Xp() + g);
  EXPECT_EQ(p.Level(), level + GetParam().levels);
  EXPECT_EQ(p.Xp(), GetParam().xp);

  Profil& again = Launch().Profil();
  EXPECT_EQ(again.Level(), level + GetParam().levels);
  EXPECT_EQ(again.Xp(), GetParam().xp);
}

// Each call takes off at most 1000 xp for one level: 900 + 1500 = 2400 leaves 1400 and one level,
// and a further 10 gives 1410, a second level and 410. Exactly 1000 is enough and leaves 0, 999 is
// not, and a loss may take xp below zero.
INSTANTIATE_TEST_SUITE_P(Gains, XpSteps,
                         ::testing::Values(XpCase{900, {150}, 1, 50}, XpCase{900, {1500}, 1, 1400},
                                           XpCase{900, {1500, 10}, 2, 410}, XpCase{400, {600}, 1, 0},
                                           XpCase{0, {999}, 0, 999}, XpCase{500, {-700}, 0, -200}));

struct StoredNumber {
  int32_t stored;
  int32_t reads;
};

class LevelAndTrucks : public PoolTest, public ::testing::WithParamInterface<StoredNumber> {};

TEST_P(LevelAndTrucks, ReadZeroAsOneWithoutWritingIt) {
  // The temporary store closes at the end of each statement, so the launch finds the value already
  // in the file.
  OpenStore()->SetInt("Level", GetParam().stored);
  OpenStore()->SetInt("TruckNumber", GetParam().stored);
  Profil& p = Launch().Profil();
  EXPECT_EQ(p.Level(), GetParam().reads);
  EXPECT_EQ(p.TruckNumber(), GetParam().reads);
  // The change from 0 to 1 happens only on reading; loading leaves the stored 0 in place.
  EXPECT_EQ(OpenStore()->GetInt("Level"), GetParam().stored);
  EXPECT_EQ(OpenStore()->GetInt("TruckNumber"), GetParam().stored);
}

INSTANTIATE_TEST_SUITE_P(Stored, LevelAndTrucks, ::testing::Values(StoredNumber{0, 1}, StoredNumber{5, 5}));

TEST_F(PoolTest, AProfileSurvivesARestart) {
  Profil& p = Launch().Profil();
  p.SetUserName("ANNA");
  p.SetCompanyName("NORTH LINE");
  p.SetUserSpriteIndex(3);
  p.SetCompanySpriteIndex(4);
  // All the numbers set here differ, so two fields saved under each other's key would be noticed.
  p.SetSaveData(1);
  p.SetDriver(2);
  p.SetTruckNumber(6);
  Profil& again = Launch().Profil();
  EXPECT_EQ(again.UserName(), "ANNA");
  EXPECT_EQ(again.CompanyName(), "NORTH LINE");
  EXPECT_EQ(again.UserSpriteIndex(), 3);
  EXPECT_EQ(again.CompanySpriteIndex(), 4);
  EXPECT_EQ(again.SaveData(), 1);
  EXPECT_EQ(again.Driver(), 2);
  EXPECT_EQ(again.TruckNumber(), 6);
}

}  // namespace
}  // namespace data::test
