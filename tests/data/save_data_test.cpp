/*
 * Checks that volume, control mode, tutorial flags and money are stored in the expected form and
 * read back after a launch. Tests seed or inspect the file through a separate store, while the
 * pool works on its own. The control mode has an outside effect as well: loading and setting it
 * both pass the mode to the vehicle package's shared recorder, which the fixture resets before
 * each test.
 */
#include "data_fixture.h"

namespace data::test {
namespace {

struct SoundCase {
  float set;
  float stored;
};

class SoundRoundTrip : public PoolTest, public ::testing::WithParamInterface<SoundCase> {};

TEST_P(SoundRoundTrip, ReadsBackAfterARestartAsItWasSet) {
  Launch().SaveData().SetSound(GetParam().set);
  EXPECT_EQ(OpenStore()->GetFloat("Sound"), GetParam().stored);
  // For a volume of 0 the file holds 0.0001, yet the record must give back exactly 0.
  EXPECT_EQ(Launch().SaveData().Sound(), GetParam().set);
  EXPECT_EQ(OpenStore()->GetFloat("Sound"), GetParam().stored) << "loading does not rewrite a set volume";
}

// A silent volume is stored as 0.0001 because a stored 0 means "never set".
INSTANTIATE_TEST_SUITE_P(Volumes, SoundRoundTrip,
                         ::testing::Values(SoundCase{0.0f, 0.0001f}, SoundCase{0.35f, 0.35f}, SoundCase{1.0f, 1.0f}));

struct ControlCase {
  int32_t stored;
  int32_t reads;                    // outside 0..3 a stored mode reads as 0
  vehicle::MobileControlMode mode;  // what the package is in afterwards
  int sets;                         // how often the package was set
};

class ControlMapping : public PoolTest, public ::testing::WithParamInterface<ControlCase> {};

TEST_P(ControlMapping, AppliesTheStoredModeAtLaunchAndOnEverySet) {
  const ControlCase& c = GetParam();
  OpenStore()->SetInt("Control", c.stored);
  // The package starts in SteeringWheel, so a launch that sets nothing can be told from one that
  // applies TouchScreen.
  vehicle::ControlModeRecorder& package = vehicle::DefaultControlModeRecorder();
  package.SetMobileControlMode(vehicle::MobileControlMode::Gyro);
  package.SetMobileControlMode(vehicle::MobileControlMode::SteeringWheel);
  // The two calls above have already been counted, so only the difference belongs to the launch.
  int before = package.Sets();
  DataPool& pool = Launch();
  EXPECT_EQ(pool.SaveData().Control(), c.reads);
  EXPECT_EQ(package.GetMobileControlMode(), c.mode);
  EXPECT_EQ(package.Sets() - before, c.sets);

  // Going to 0 first puts the package in TouchScreen, which makes the effect of the next set
  // visible.
  pool.SaveData().SetControl(0);
  pool.SaveData().SetControl(c.stored);
  EXPECT_EQ(package.GetMobileControlMode(), c.sets ? c.mode : vehicle::MobileControlMode::TouchScreen)
      << "an unknown value leaves the mode the previous set gave";
  // The setter stores the number as given, so -1 stays in the file although a launch reads it as
  // 0.
  EXPECT_EQ(OpenStore()->GetInt("Control"), c.stored);
}

// The two unusual values act differently: 3 is kept as the control value but sets no mode, so the
// package stays as it was, while -1 reads as 0 and applies TouchScreen.
INSTANTIATE_TEST_SUITE_P(
    Modes, ControlMapping,
    ::testing::Values(ControlCase{0, 0, vehicle::MobileControlMode::TouchScreen, 1},
                      ControlCase{1, 1, vehicle::MobileControlMode::SteeringWheel, 1},
                      ControlCase{2, 2, vehicle::MobileControlMode::Gyro, 1},
                      ControlCase{3, 3, vehicle::MobileControlMode::SteeringWheel, 0},
                      ControlCase{-1, 0, vehicle::MobileControlMode::TouchScreen, 1}));

struct FlagCase {
  const char* stored;
  bool reads;
  bool logged;  // a text the game never writes
};

class TutorialFlag : public PoolTest, public ::testing::WithParamInterface<FlagCase> {};

TEST_P(TutorialFlag, ReadsTheStoredBooleanText) {
  OpenStore()->SetText("LearingMid", GetParam().stored);
  DataPool& pool = Launch();
  EXPECT_EQ(pool.SaveData().LearingMid(), GetParam().reads);
  // The other three keys are absent and must stay false, which shows that each flag reads its own
  // key.
  EXPECT_FALSE(pool.SaveData().LearingMain() || pool.SaveData().LearingStart() || pool.SaveData().LearingFinish());
  // The quotes make the search match the key as the log message writes it.
  EXPECT_EQ(LogLines("'LearingMid'").size(), GetParam().logged ? 1u : 0u);
}

// Upper and lower case do not matter for true. T, 1 and an empty text read as false without a
// message; yes is also false but is logged.
INSTANTIATE_TEST_SUITE_P(Texts, TutorialFlag,
                         ::testing::Values(FlagCase{"True", true, false}, FlagCase{"false", false, false},
                                           FlagCase{"TRUE", true, false}, FlagCase{"", false, false},
                                           FlagCase{"T", false, false}, FlagCase{"yes", false, true},
                                           FlagCase{"1", false, false}));

TEST_F(PoolTest, SettingsSurviveARestart) {
  SaveData& s = Launch().SaveData();
  s.SetMoney(1234.5f);
  // 1234.5 has an exact float form, so equality holds after storing and loading.
  s.SetLearingMain(true);
  s.SetLearingFinish(true);
  // Set to true first, so the stored False must come from overwriting rather than from a default.
  s.SetLearingFinish(false);
  EXPECT_EQ(OpenStore()->GetText("LearingMain"), "True");
  EXPECT_EQ(OpenStore()->GetText("LearingFinish"), "False");
  SaveData& again = Launch().SaveData();
  EXPECT_EQ(again.Money(), 1234.5f);
  EXPECT_TRUE(again.LearingMain());
  EXPECT_FALSE(again.LearingFinish());
}

}  // namespace
}  // namespace data::test
