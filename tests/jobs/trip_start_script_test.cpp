// A fresh install walked to the first trip through the console, as a player
// presses what is on screen.
#include "../app/game_fixture.h"

#include <sstream>

#include "data/data_pool.h"
#include "data/game_resource.h"
#include "data/shared_content.h"

namespace app::test {
namespace {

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
click text:JOBS
click text:NEXT >
click text:< PREV
click Canvas/Jobs/Card0/Select
click text:DRIVE
wait 1.9
scene
wait 0.3
scene
)");
  std::ostringstream out;
  EXPECT_EQ(game->Console().RunScript(script, out), 0) << out.str();
  std::vector<nlohmann::json> answers;
  std::istringstream lines(out.str());
  for (std::string l; std::getline(lines, l);) answers.push_back(nlohmann::json::parse(l));
  ASSERT_EQ(answers.size(), 22u);
  EXPECT_EQ(answers[12]["paths"].size(), 1u) << "the hub shows the new profile";
  EXPECT_EQ(answers[19]["scene"], 1) << "two seconds behind the loading panel";
  EXPECT_EQ(answers[21]["scene"], 2);
  const auto& job = data::DataPool::Instance().Mission();
  ASSERT_TRUE(job);
  EXPECT_EQ(job->MissionName, data::SharedGameResource().Missions[0].MissionName);
  EXPECT_FALSE(data::DataPool::Instance().rewardMission);
  EXPECT_EQ(data::DataPool::Instance().Profil().UserName(), "ADA");
}

}  // namespace
}  // namespace app::test
