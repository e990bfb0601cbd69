// Every screen laid out on the window shapes players have, from 4:3 to a
// phone's 19.5:9: no two shown buttons, fields or sliders overlap and none
// leaves the window (read from the console's `tree` rectangles).
#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/hit_test.h"
#include "menu_fixture.h"

namespace menus::test {
namespace {

struct Shape {
  int width, height;
};

class WindowShapes : public MenuTest, public ::testing::WithParamInterface<Shape> {
 protected:
  struct Widget {
    std::string path;
    double x, y, w, h;
  };
  std::vector<Widget> ShownInteractive() {
    std::vector<Widget> out;
    nlohmann::json tree = Run("tree");
    for (const auto& o : tree["objects"]) {
      if (!o.value("active", false) || !o.contains("interactable") || !o.contains("rect")) continue;
      const auto& r = o["rect"];
      if (r["width"].get<double>() <= 0 || r["height"].get<double>() <= 0) continue;
      Widget w{o["path"], r["x"], r["y"], r["width"], r["height"]};
      if (!UnderAShade(w)) out.push_back(w);
    }
    return out;
  }
  // A widget whose middle another screen's panel covers (a card opened over
  // the settings) cannot be reached, so it cannot be in the way.
  static std::string Screen(const std::string& path) {
    size_t first = path.find('/');
    return first == std::string::npos ? path : path.substr(0, path.find('/', first + 1));
  }
  bool UnderAShade(const Widget& w) {
    const Shape s = GetParam();
    engine::ui::Hit hit = engine::ui::HitTest(game->Engine(), {float(w.x + w.w / 2), float(w.y + w.h / 2)}, s.width,
                                              s.height);
    return hit.target && Screen(hit.target->Path()) != Screen(w.path);
  }
  void ExpectTidy(const std::string& screen) {
    auto widgets = ShownInteractive();
    EXPECT_GE(widgets.size(), 2u) << screen;
    const Shape s = GetParam();
    for (size_t i = 0; i < widgets.size(); ++i) {
      const Widget& a = widgets[i];
      EXPECT_TRUE(a.x >= -1 && a.y >= -1 && a.x + a.w <= s.width + 1 && a.y + a.h <= s.height + 1)
          << screen << ": " << a.path << " leaves the window at [" << a.x << "," << a.y << "," << a.w << "," << a.h
          << "]";
      for (size_t j = i + 1; j < widgets.size(); ++j) {
        const Widget& b = widgets[j];
        // A widget inside another (a slider's handle) is one control; a
        // canvas drawn over another (an ad) covers it whole.
        if (b.path.rfind(a.path + "/", 0) == 0 || a.path.rfind(b.path + "/", 0) == 0) continue;
        if (a.path.substr(0, a.path.find('/')) != b.path.substr(0, b.path.find('/'))) continue;
        double ox = std::min(a.x + a.w, b.x + b.w) - std::max(a.x, b.x);
        double oy = std::min(a.y + a.h, b.y + b.h) - std::max(a.y, b.y);
        EXPECT_FALSE(ox > 1 && oy > 1) << screen << ": " << a.path << " overlaps " << b.path;
      }
    }
  }
};

TEST_P(WindowShapes, NothingOverlapsOrLeavesTheWindow) {
  CreateProfile();
  Pool().SaveData().SetLearingStart(true);
  FinishMainTutorial();
  engine::ui::Canvas::SetWindowSize(GetParam().width, GetParam().height);

  ExpectTidy("hub");
  Run("click Canvas/Home/Jobs");
  ExpectTidy("job board");
  Run("click Canvas/Jobs/Back");
  Run("click Canvas/Home/Garage");
  Run("wait 1");
  ExpectTidy("garage");
  Run("click Canvas/Garage/Back");
  Run("click Canvas/Home/Settings");
  ExpectTidy("settings");
  Run("click Canvas/Settings/Card/Keys");
  ExpectTidy("driving keys");
  Run("click Canvas/KeyBindings/Card/Close");
  Run("click Canvas/Settings/Card/Close");
  Run("click Canvas/Home/Jobs");
  Run("click text:TAKE JOB");
  Run("click text:DRIVE");
  Run("wait 3");
  ASSERT_EQ(game->Engine().Scenes().ActiveIndex(), 2);
  if (Shown("HouseAd/Ad")) Run("click HouseAd/Ad/Close");  // the ad shown as a trip starts
  ExpectTidy("trip");
  // Each trip action button as it shows, with the refuel bar and the parking ring up.
  At("TripCanvas/Hud/ParkCountdown").SetActive(true);
  At("TripCanvas/Hud/FuelLoading").SetActive(true);
  const std::string actions[] = {"AttachButton", "DeliveryButton", "SkipButton"};
  for (const std::string& action : actions) {
    for (const std::string& other : actions) At("TripCanvas/Hud/" + other).SetActive(other == action);
    ExpectTidy("trip with " + action);
  }
}

INSTANTIATE_TEST_SUITE_P(Windows, WindowShapes,
                         ::testing::Values(Shape{800, 600}, Shape{1280, 720}, Shape{2340, 1080}, Shape{1024, 768},
                                           Shape{800, 700}, Shape{1280, 400}, Shape{3840, 2160}),
                         [](const auto& shape) {
                           return std::to_string(shape.param.width) + "x" + std::to_string(shape.param.height);
                         });

}  // namespace
}  // namespace menus::test
