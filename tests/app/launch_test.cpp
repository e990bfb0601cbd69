/*
 * Drives the game with text commands and reads the scene index from the answers: 0 at launch, 1 in
 * the menu, 2 while driving. ToTheFirstJob takes a new profile to the who-drives panel, and the
 * two trip tests go on from there with DRIVE. The parameterised suite at the end sends malformed
 * or impossible commands through Try and looks for a piece of the expected error text.
 */
#include "game_fixture.h"

#include <functional>

namespace app::test {
namespace {

TEST_F(GameTest, TheMenuOpensNoSoonerThanOneSecondAfterLaunch) {
  // 59 frames are just under a second.
  Run("frames 59");
  // 59/60 s is about 0.98 s; the next 0.1 s brings the total to about 1.08 s, past the one-second
  // mark.
  EXPECT_EQ(Run("scene")["scene"], 0);
  Run("wait 0.1");
  EXPECT_EQ(Run("scene")["scene"], 1);
}

// From launch to the who-drives panel of the first job, with a new profile.
void ToTheFirstJob(const std::function<nlohmann::json(const std::string&)>& run) {
  // Takes the game past its one-second launch wait, so that the menu's widgets exist before they
  // are named by path.
  run("wait 1.5");
  // The three texts and both pictures come before SAVE; Select opens a chooser, Next moves it off
  // its first picture.
  for (const char* line : {"type Canvas/SelectInfo/CompanyName north", "type Canvas/SelectInfo/UserName ada",
                           "type Canvas/SelectInfo/Plate ab12", "click Canvas/SelectInfo/UserSprite/Select",
                           "click Canvas/SelectInfo/UserSprite/Chooser/Next",
                           "click Canvas/SelectInfo/CompanySprite/Select",
                           "click Canvas/SelectInfo/CompanySprite/Chooser/Next", "click text:SAVE"})
    run(line);
  // A fresh install: the menu tutorial walks the player to the first card.
  for (int i = 0; i < 8; ++i) run("click Canvas/Home/LearingPanel/Box/Next");
  // The job board and the driver panel have tutorials of their own, left with 5 and 2 clicks on
  // Next.
  for (int i = 0; i < 5; ++i) run("click Canvas/Jobs/JobLearing/Box/Next");
  for (int i = 0; i < 2; ++i) run("click Canvas/Jobs/SelectDriver/SelectDriverLearing/Box/Next");
}

TEST_F(GameTest, MenuToDrivingAndBackBehindTheLoadingPanel) {
  Run("ads close");  // the trip's opening ad holds the game until it is closed
  ToTheFirstJob([this](const std::string& l) { return Run(l); });
  Run("click text:DRIVE");
  EXPECT_TRUE(Run("tree Canvas/Jobs/LoadingPanel")["objects"][0]["active"].get<bool>());
  // 1.9 s stays short of the two-second wait and 0.2 s more crosses it, so the two checks bracket
  // the switch between 1.9 s and 2.1 s.
  Run("wait 1.9");
  EXPECT_EQ(Run("scene")["scene"], 1) << "the job board waits two seconds";
  Run("wait 0.2");
  EXPECT_EQ(Run("scene")["scene"], 2);
  Run("click text:II");
  Run("click text:HOME");
  Run("wait 1.2");
  EXPECT_EQ(Run("scene")["scene"], 1);
  EXPECT_FALSE(Run("tree Canvas/Jobs/LoadingPanel")["objects"][0]["active"].get<bool>())
      << "the menu scene is rebuilt in its initial state";
}

TEST_F(GameTest, ASwitchStartedAtTimeScaleZeroWaitsUntilTimeRunsAgain) {
  ToTheFirstJob([this](const std::string& l) { return Run(l); });
  // Set after ToTheFirstJob, whose own waits need running time. The 5 s that follow are more than
  // twice the normal wait, yet the scene must not change.
  engine::time::SetTimeScale(0);
  Run("click text:DRIVE");
  Run("wait 5");
  EXPECT_EQ(Run("scene")["scene"], 1);
  engine::time::SetTimeScale(1);
  // Long enough for the whole two-second wait, none of which passed at time scale zero.
  Run("wait 2.2");
  EXPECT_EQ(Run("scene")["scene"], 2);
}

struct BadCommand {
  const char* line;
  const char* errorPart;
};

class GameBadInput : public GameTest, public ::testing::WithParamInterface<BadCommand> {};

// The expected text may stand anywhere in the error; on a mismatch the whole answer is printed.
TEST_P(GameBadInput, IsAnErrorAnswerNamingWhatWasExpected) {
  nlohmann::json a = Try(GetParam().line);
  EXPECT_FALSE(a["ok"].get<bool>());
  EXPECT_NE(a["error"].get<std::string>().find(GetParam().errorPart), std::string::npos) << a.dump();
}

// Tests are named by index, Case0 to Case12, because the command lines hold spaces and signs that
// a test name may not have. The paths under Canvas/LoadingScreen rely on the scene the game starts
// in.
INSTANTIATE_TEST_SUITE_P(Commands, GameBadInput,
                         ::testing::Values(BadCommand{"fly", "unknown command 'fly'"},
                                           BadCommand{"wait", "missing SECONDS"},
                                           BadCommand{"wait soon", "SECONDS must be a number"},
                                           BadCommand{"wait -1", "between 0 and"},
                                           BadCommand{"frames 1.5", "N must be a whole number"},
                                           BadCommand{"load 9", "no scene with build index 9"},
                                           BadCommand{"load x", "INDEX must be a whole number"},
                                           BadCommand{"click Canvas/Nowhere", "no object at 'Canvas/Nowhere'"},
                                           BadCommand{"click text:FLY", "no shown, pressable button"},
                                           BadCommand{"click Canvas/LoadingScreen/Title", "not a button"},
                                           BadCommand{"type Canvas/LoadingScreen NAME", "not an input field"},
                                           BadCommand{"slide Canvas/LoadingScreen 2", "not a slider"},
                                           BadCommand{"tree Nowhere", "no object at 'Nowhere'"}),
                         [](const auto& p) { return "Case" + std::to_string(p.index); });

}  // namespace
}  // namespace app::test
