// The garage screen of the real menu scene, on a fresh install with a
// profile, and helpers to press its controls as a player would.
#pragma once

#include <string>

#include "../home/menu_fixture.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "garage/garage_camera.h"
#include "garage/garage_manager.h"
#include "garage/garage_pictures.h"

namespace garage::test {

class GarageTest : public menus::test::MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    CreateProfile();
  }

 public:  // the helpers, also for the lambdas of the case tables
  static std::string P(const std::string& path) { return "Canvas/Garage/" + path; }
  void Open() {
    Run("click Canvas/Home/Garage");
    Run("frames 2");
  }
  void Click(const std::string& path) { Run("click " + P(path)); }
  GarageManager& Manager() { return Get<GarageManager>("Canvas/Garage"); }
  bool Pressable(const std::string& path) {
    return Shown(P(path)) && Get<engine::ui::Button>(P(path)).Interactable();
  }
  bool GarageShown(const std::string& path) { return Shown(P(path)); }
  std::string Text(const std::string& path) { return TextAt(P(path)); }
  float Money() { return Pool().SaveData().Money(); }
  data::TruckData& Trucks() { return Pool().TruckData(); }
  truck::TruckModified::Modified& Model(int id) { return Manager().modifiedPanel.truckModifieds.at(size_t(id))->modified; }
  const GaragePictures& Faces() { return SharedGaragePictures(); }
};

}  // namespace garage::test
