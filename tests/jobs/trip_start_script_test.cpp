// A fresh install walked to the first trip through the console, as a player
// presses what is on screen: the menu tutorial takes the first job.
#include "../app/game_fixture.h"

#include <sstream>

#include "data/data_pool.h"
#include "data/game_resource.h"
#include "data/shared_content.h"

namespace app::test {
namespace {

// Runs the whole script first and judges it afterwards from the collected answers. Nothing is set
// up through the data pool: the profile, the finished tutorial and the chosen job must all come
// from the presses.
TEST_F(GameTest, FromAFreshInstallToTheFirstTrip) {
  std::istringstream script(R"(# launch, then profile creation
wait 1.2
type Canvas/SelectInfo/CompanyName "north freight"
type Canvas/SelectInfo/UserName ada
type Canvas/SelectInfo/Plate "ab 12"
click Canvas/SelectInfo/UserSprite/Select
click Canvas/SelectInfo/UserSprite/Chooser/Next
click Canvas/SelectInfo/UserSprite/Chooser/Ok
click Canvas/SelectInfo/CompanySprite/Select
click Canvas/SelectInfo/CompanySprite/Chooser/Next
click Canvas/SelectInfo/CompanySprite/Chooser/Ok
click text:SAVE
frames 2
find "LEVEL 1"
# the menu tutorial: the hub's tour ends on the job board
click Canvas/Home/LearingPanel/Box/Next
click Canvas/Home/LearingPanel/Box/Next
click Canvas/Home/LearingPanel/Box/Next
click Canvas/Home/LearingPanel/Box/Next
click Canvas/Home/LearingPanel/Box/Next
click Canvas/Home/LearingPanel/Box/Next
click Canvas/Home/LearingPanel/Box/Next
click Canvas/Home/LearingPanel/Box/Next
# the board's tutorial picks the first card
click Canvas/Jobs/JobLearing/Box/Next
click Canvas/Jobs/JobLearing/Box/Next
click Canvas/Jobs/JobLearing/Box/Next
click Canvas/Jobs/JobLearing/Box/Next
click Canvas/Jobs/JobLearing/Box/Next
# who drives: the player, for the first job
click Canvas/Jobs/SelectDriver/SelectDriverLearing/Box/Next
click Canvas/Jobs/SelectDriver/SelectDriverLearing/Box/Next
click Canvas/Jobs/SelectDriver/SelectDriverLearing/Box/Next
wait 1.9
scene
wait 0.3
scene
)");
  std::ostringstream out;
  // On failure the answers so far are printed, which shows the command where the script stopped.
  EXPECT_EQ(game->Console().RunScript(script, out), 0) << out.str();
  std::vector<nlohmann::json> answers;
  std::istringstream lines(out.str());
  // The console writes one JSON answer per line.
  for (std::string l; std::getline(lines, l);) answers.push_back(nlohmann::json::parse(l));
  // The 33 commands give 33 answers; the # lines give none. The indexes below count these answers,
  // so adding or removing a command shifts them: 12 is the `find`, 30 and 32 are the two `scene`
  // commands.
  ASSERT_EQ(answers.size(), 33u);
  EXPECT_EQ(answers[12]["paths"].size(), 1u) << "the hub shows the new profile";
  // The first reading comes 1.9 seconds after the last press and the second 2.2 seconds after it,
  // one on either side of the scene change.
  EXPECT_EQ(answers[30]["scene"], 1) << "two seconds behind the loading panel";
  EXPECT_EQ(answers[32]["scene"], 2);
  EXPECT_TRUE(data::DataPool::Instance().SaveData().LearingMain());
  const auto& job = data::DataPool::Instance().Mission();
  ASSERT_TRUE(job);
  // The board's tutorial picks the first card, which is catalogue entry 0.
  EXPECT_EQ(job->MissionName, data::SharedGameResource().Missions[0].MissionName);
  EXPECT_FALSE(data::DataPool::Instance().rewardMission);
  EXPECT_EQ(data::DataPool::Instance().Profil().UserName(), "ADA");
}

}  // namespace
}  // namespace app::test
