// A fresh install walked through the menu tutorial into its first trip, by
// console commands as a player presses what is on screen.
#include "../app/game_fixture.h"

#include "data/data_pool.h"

namespace app::test {
namespace {

class FirstTrip : public GameTest {
 protected:
  bool Shown(const std::string& path) {
    engine::GameObject* o = game->Engine().Scenes().Find(path);
    return o && o->ActiveInHierarchy();
  }
  void Press(const std::string& next, int times) {
    for (int i = 0; i < times; ++i) Run("click " + next);
  }
  data::SaveData& Save() { return data::DataPool::Instance().SaveData(); }
  // Whether the shown widgets at two paths overlap on the window.
  bool Overlap(const std::string& a, const std::string& b) {
    nlohmann::json ra = Run("tree " + a)["objects"][0]["rect"], rb = Run("tree " + b)["objects"][0]["rect"];
    auto x = [](const nlohmann::json& r, const char* k) { return r[k].get<double>(); };
    return x(ra, "x") < x(rb, "x") + x(rb, "width") && x(rb, "x") < x(ra, "x") + x(ra, "width") &&
           x(ra, "y") < x(rb, "y") + x(rb, "height") && x(rb, "y") < x(ra, "y") + x(ra, "height");
  }
};

TEST_F(FirstTrip, AFreshInstallIsWalkedFromTheHubIntoItsFirstTripWithoutChoosingAJob) {
  for (const char* line :
       {"wait 1.5", "type Canvas/SelectInfo/CompanyName north", "type Canvas/SelectInfo/UserName ada",
        "type Canvas/SelectInfo/Plate ab12", "click Canvas/SelectInfo/UserSprite/Select",
        "click Canvas/SelectInfo/UserSprite/Chooser/Next", "click Canvas/SelectInfo/CompanySprite/Select",
        "click Canvas/SelectInfo/CompanySprite/Chooser/Next", "click text:SAVE", "frames 2"})
    Run(line);

  // The menu chain: the hub's tour opens the board, whose tutorial picks the
  // first card; the player never chooses a job.
  ASSERT_TRUE(Shown("Canvas/Home/LearingPanel"));
  EXPECT_FALSE(Shown("Canvas/Home/Jobs")) << "the tour keeps the way out hidden";
  Press("Canvas/Home/LearingPanel/Box/Next", 8);
  ASSERT_TRUE(Shown("Canvas/Jobs/JobLearing"));
  EXPECT_FALSE(Shown("Canvas/Home"));
  EXPECT_FALSE(Try("click Canvas/Jobs/Card0/Select").value("ok", true)) << "the card waits for the tutorial";
  Press("Canvas/Jobs/JobLearing/Box/Next", 5);
  EXPECT_FALSE(Shown("Canvas/Jobs/JobLearing"));
  ASSERT_TRUE(Shown("Canvas/Jobs/SelectDriver/SelectDriverLearing"));
  EXPECT_FALSE(Save().LearingMain());
  // The who-drives box leaves the panel's title, the job's name, the cards
  // and what each step frames in view.
  const std::string card = "Canvas/Jobs/SelectDriver/Card/", learing = "Canvas/Jobs/SelectDriver/SelectDriverLearing/";
  for (int step = 0; step < 3; ++step) {
    std::vector<std::string> clear = {card + "Title", card + "JobName", card + "Close", card + "MyDriver"};
    if (Shown(learing + "Driver")) clear.push_back(learing + "Driver");
    for (const std::string& other : clear) EXPECT_FALSE(Overlap(learing + "Box", other)) << other << ", step " << step;
    if (step < 2) Press(learing + "Box/Next", 1);
  }
  EXPECT_TRUE(Save().LearingMain());
  Press("Canvas/Jobs/SelectDriver/SelectDriverLearing/Box/Next", 1);
  Run("wait 2.5");
  ASSERT_EQ(Run("scene")["scene"], 2);

  // The driving scene of the app is a stand-in until the drawn world lands;
  // the trip stages are walked on the trip's own scene (trip_stages_test).
}

}  // namespace
}  // namespace app::test
