// A player buys a truck, fits a colour and a guard, selects it and drives a
// job: the truck in the trip wears what the garage fitted. Walked through the
// console as a player presses what is on screen.
#include "../app/game_fixture.h"

#include <fmt/format.h>

#include <sstream>

#include "data/data_pool.h"
#include "data/shared_content.h"

namespace garage::test {
namespace {

// Feeds a script to the game's console and returns its answers in order. Each command prints one
// line of JSON, while # lines print nothing, so an answer's index is its command's position among
// the commands. The exit code is checked with EXPECT, since ASSERT cannot be used in a function
// that returns a value. A line that is not JSON makes parse throw.
std::vector<nlohmann::json> RunScript(app::Game& game, const std::string& script) {
  std::istringstream in(script);
  std::ostringstream out;
  EXPECT_EQ(game.Console().RunScript(in, out), 0) << out.str();
  std::vector<nlohmann::json> answers;
  std::istringstream lines(out.str());
  for (std::string l; std::getline(lines, l);) answers.push_back(nlohmann::json::parse(l));
  return answers;
}

// Finds an object by its full path, or returns null. The pointer leads into `tree`, which must
// outlive it. The tree must have an "objects" key, because operator[] on a const json does not
// allow a missing one.
const nlohmann::json* At(const nlohmann::json& tree, const std::string& path) {
  for (const nlohmann::json& o : tree["objects"])
    if (o["path"] == path) return &o;
  return nullptr;
}

using DrivenLookTest = app::test::GameTest;

TEST_F(DrivenLookTest, TheTruckDrivenOnATripWearsWhatTheGarageFitted) {
  RunScript(*game, R"(wait 1.2
type Canvas/SelectInfo/CompanyName "north freight"
type Canvas/SelectInfo/UserName ada
type Canvas/SelectInfo/Plate "ab 12"
click Canvas/SelectInfo/UserSprite/Select
click Canvas/SelectInfo/UserSprite/Chooser/Next
click Canvas/SelectInfo/UserSprite/Chooser/Ok
click Canvas/SelectInfo/CompanySprite/Select
click Canvas/SelectInfo/CompanySprite/Chooser/Next
click Canvas/SelectInfo/CompanySprite/Chooser/Ok
click Canvas/SelectInfo/Save
frames 2
)");
  // Savings for truck 1 (24000) and two parts (500 each).
  data::DataPool::Instance().SaveData().SetMoney(25000);
  // Colour takes three steps to reach 4. The guard row begins with the empty option, so two steps
  // lead past guard 0 to guard 1.
  std::vector<nlohmann::json> answers = RunScript(*game, R"(# the garage: buy truck 1, select truck 0, then truck 1 again
click Canvas/Home/Garage
frames 2
click Canvas/Garage/Next
click Canvas/Garage/BuySell
click Canvas/Garage/Previous
click Canvas/Garage/Select
click Canvas/Garage/Next
click Canvas/Garage/Select
# the shop: colour 4, then the second guard
click Canvas/Garage/ModifiedButtons/Color
click Canvas/Garage/Shop/ModifiedPanel/Next
click Canvas/Garage/Shop/ModifiedPanel/Next
click Canvas/Garage/Shop/ModifiedPanel/Next
click Canvas/Garage/Shop/ModifiedPanel/Buy
click Canvas/Garage/ModifiedButtons/GuardHorn
click Canvas/Garage/ModifiedButtons/PartsMenu/Guard
click Canvas/Garage/Shop/ModifiedPanel/Next
click Canvas/Garage/Shop/ModifiedPanel/Next
click Canvas/Garage/Shop/ModifiedPanel/Buy
click Canvas/Garage/Back
frames 2
# home: the menu tutorial's tour leads to the job board, its first job and the drive
click Canvas/Home/LearingPanel/Box/Next
click Canvas/Home/LearingPanel/Box/Next
click Canvas/Home/LearingPanel/Box/Next
click Canvas/Home/LearingPanel/Box/Next
click Canvas/Home/LearingPanel/Box/Next
click Canvas/Home/LearingPanel/Box/Next
click Canvas/Home/LearingPanel/Box/Next
click Canvas/Home/LearingPanel/Box/Next
click Canvas/Jobs/JobLearing/Box/Next
click Canvas/Jobs/JobLearing/Box/Next
click Canvas/Jobs/JobLearing/Box/Next
click Canvas/Jobs/JobLearing/Box/Next
click Canvas/Jobs/JobLearing/Box/Next
click Canvas/Jobs/SelectDriver/SelectDriverLearing/Box/Next
click Canvas/Jobs/SelectDriver/SelectDriverLearing/Box/Next
click Canvas/Jobs/SelectDriver/SelectDriverLearing/Box/Next
wait 2.5
scene
tree "Player Truck"
)");
  // The script holds 39 commands, and the last two, scene and tree, are read below as answers 37
  // and 38. Adding or removing a command means changing all three numbers. The assertion stops the
  // test before a short list is indexed out of range.
  ASSERT_EQ(answers.size(), 39u);
  EXPECT_FLOAT_EQ(data::DataPool::Instance().SaveData().Money(), 0) << "the truck and both parts were paid";
  EXPECT_EQ(answers[37]["scene"], 2);
  const nlohmann::json& tree = answers[38];
  const nlohmann::json* model = At(tree, "Player Truck/Model");
  ASSERT_NE(model, nullptr) << tree.dump();
  const nlohmann::json& look = (*model)["truck"];
  EXPECT_EQ(look["id"], 1) << "the selected truck";
  EXPECT_EQ(look["color"], 4);
  EXPECT_EQ(look["guard"], 1);
  // No roof horn was bought; -1 stands for an empty place, as it does for the guard.
  EXPECT_EQ(look["hornRof"], -1);
  // The plate was typed as "ab 12" in the first script and comes back in capitals.
  EXPECT_EQ(look["plate"], "AB 12");
  const engine::Color paint = data::SharedGameResource().Colors.at(4);
  // Adding 0.5 before the cut to int rounds to the nearest byte: 0.5 gives 127.5 + 0.5 = 128,
  // printed as 80.
  auto byte = [](float v) { return int(v * 255 + 0.5f); };
  EXPECT_EQ((*model)["bodyColor"], fmt::format("#{:02x}{:02x}{:02x}", byte(paint.r), byte(paint.g), byte(paint.b)));
  // All four guards exist in the model and are switched on or off, so the loop also proves that
  // the unfitted ones are present but inactive.
  for (int k = 0; k < 4; ++k) {
    const nlohmann::json* guard = At(tree, "Player Truck/Model/Guards/Guard " + std::to_string(k));
    ASSERT_NE(guard, nullptr) << k;
    EXPECT_EQ((*guard)["active"], k == 1) << "only the fitted guard shows: " << k;
  }
  EXPECT_EQ(At(tree, "Player Truck/Body"), nullptr) << "one body: the model's";
}

}  // namespace
}  // namespace garage::test
