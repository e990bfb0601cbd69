// The real game, headless, on a fresh install, past the launch scene and in
// the menu scene; helpers to reach its screens and walk them as a player.
#pragma once

#include <string>

#include "../app/game_fixture.h"
#include "ads/ads_controller.h"
#include "data/data_pool.h"
#include "engine/core/game_object.h"

namespace menus::test {

class MenuTest : public app::test::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    Run("wait 1.2");
    ASSERT_EQ(game->Engine().Scenes().ActiveIndex(), 1);
  }

  engine::GameObject& At(const std::string& path) {
    engine::GameObject* o = game->Engine().Scenes().Find(path);
    if (!o) throw std::runtime_error("no object at " + path);
    return *o;
  }
  template <typename T>
  T& Get(const std::string& path) {
    T* c = At(path).GetComponent<T>();
    if (!c) throw std::runtime_error("no such component at " + path);
    return *c;
  }
  bool Shown(const std::string& path) { return At(path).ActiveInHierarchy(); }
  std::string TextAt(const std::string& path) { return Run("tree " + path)["objects"][0].value("text", ""); }
  data::DataPool& Pool() { return data::DataPool::Instance(); }

  // Picks picture `steps` - 1 of a chooser by pressing its forward arrow.
  void ChoosePicture(const std::string& chooser, int steps = 1) {
    Run("click Canvas/SelectInfo/" + chooser + "/Select");
    // The chooser opens on the first picture.
    for (int i = 1; i < steps; ++i) Run("click Canvas/SelectInfo/" + chooser + "/Chooser/Next");
    Run("click Canvas/SelectInfo/" + chooser + "/Chooser/Ok");
  }
  void TypeProfile(const std::string& company, const std::string& user, const std::string& plate) {
    Run("type Canvas/SelectInfo/CompanyName \"" + company + "\"");
    Run("type Canvas/SelectInfo/UserName \"" + user + "\"");
    Run("type Canvas/SelectInfo/Plate \"" + plate + "\"");
  }
  // A complete first profile, saved; the hub is on screen afterwards.
  void CreateProfile(const std::string& user = "ada") {
    TypeProfile("north freight", user, "ab 12");
    ChoosePicture("UserSprite", 2);
    ChoosePicture("CompanySprite");
    Run("click Canvas/SelectInfo/Save");
    Run("frames 2");
  }
  // Rewarded and interstitial ads loaded (the house network fills after 1 s).
  void LoadAds() {
    Run("ads fill 1");
    auto* ads = ads::AdsControler::Instance();
    ads->ReadyReward();
    ads->ReadyTransition();
    Run("wait 1.1");
    ASSERT_TRUE(ads->ReadyReward());
  }
  // For tests of a player past the menu tutorials: the flag set, the hub
  // shown again (its tutorial panel then puts the hub back and hides).
  void FinishMainTutorial() {
    Pool().SaveData().SetLearingMain(true);
    ReshowHub();
  }
  // Opens the job board as a player would: the JOBS button, or while the
  // menu tutorial runs, its NEXT button to the end of the hub's tour.
  void EnterBoard() {
    if (Shown("Canvas/Home/Jobs")) {
      Run("click Canvas/Home/Jobs");
      return;
    }
    for (int i = 0; i < 8 && !Shown("Canvas/Jobs"); ++i) Run("click Canvas/Home/LearingPanel/Box/Next");
  }
  // Shows a hub-hidden menu and goes back, so the hub refreshes.
  void ReshowHub() {
    Run("click Canvas/Home/Garage");
    Run("click Canvas/Garage/Back");
    Run("frames 1");
  }
};

}  // namespace menus::test
