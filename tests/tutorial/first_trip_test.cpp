// A fresh install walked through the menu tutorial into its first trip, by
// console commands as a player presses what is on screen.
#include "../app/game_fixture.h"

#include "data/data_pool.h"
#include "engine/ui/canvas.h"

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
  // The box overlaps none of `others`, laid out at 1280x720 and at 2340x1080.
  void ExpectClear(const std::string& box, const std::vector<std::string>& others, const std::string& where) {
    for (auto [w, h] : {std::pair{1280, 720}, std::pair{2340, 1080}}) {
      engine::ui::Canvas::SetWindowSize(w, h);
      Run("frames 1");
      for (const std::string& other : others)
        EXPECT_FALSE(Overlap(box, other)) << where << " at " << w << "x" << h << ": the box covers " << other;
    }
    engine::ui::Canvas::SetWindowSize(1280, 720);
    Run("frames 1");
  }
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
  // At every step, on a 16:9 screen and a phone's wide one, the hub's box
  // leaves the truck's name, the START HERE badge, the profile and the
  // buttons in view.
  const std::string hub = "Canvas/Home/", tour = hub + "LearingPanel/";
  std::string truckName;
  const nlohmann::json stand = Run("tree " + hub + "TruckStand");
  for (const auto& o : stand["objects"])
    if (o.value("active", false) && o["path"].get<std::string>().ends_with("/Name")) truckName = o["path"];
  ASSERT_FALSE(truckName.empty());
  for (int step = 0; step < 7; ++step) {
    std::vector<std::string> clear = {truckName, hub + "ProfileStrip", hub + "Garage", hub + "Drivers",
                                      hub + "Company", hub + "Settings", hub + "Daily"};
    if (Shown(tour + "StartJobAnchor/LearingStartJob")) clear.push_back(tour + "StartJobAnchor/LearingStartJob");
    if (Shown(hub + "Jobs")) clear.push_back(hub + "Jobs");
    ExpectClear(tour + "Box", clear, "hub step " + std::to_string(step));
    Press(tour + "Box/Next", 1);
  }
  Press(tour + "Box/Next", 1);
  ASSERT_TRUE(Shown("Canvas/Jobs/JobLearing"));
  EXPECT_FALSE(Shown("Canvas/Home"));
  EXPECT_FALSE(Try("click Canvas/Jobs/Card0/Select").value("ok", true)) << "the card waits for the tutorial";
  // The board's box stands where the paging buttons were, which the tour
  // puts away until its end; it covers no card and no frame of the tour.
  const std::string board = "Canvas/Jobs/", boardTour = board + "JobLearing/";
  for (int step = 0; step < 4; ++step) {
    EXPECT_FALSE(Shown(board + "Previous") || Shown(board + "Next")) << "board step " << step;
    std::vector<std::string> clear = {board + "Card0", board + "Card1", board + "Card2", board + "Card3",
                                      board + "ProfileStrip", board + "Back"};
    for (const char* frame : {"CartPanel", "Level", "Time", "Money"})
      if (Shown(boardTour + frame)) clear.push_back(boardTour + frame);
    ExpectClear(boardTour + "Box", clear, "board step " + std::to_string(step));
    Press(boardTour + "Box/Next", 1);
  }
  Press(boardTour + "Box/Next", 1);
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
