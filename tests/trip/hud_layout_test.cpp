// No HUD control covers another, in every trip state that shows one of the
// action buttons, on a 16:9 screen and on a phone's wide one.
#include <string>
#include <vector>

#include "../app/game_fixture.h"

#include "data/data_pool.h"
#include "data/save_data.h"
#include "engine/core/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace trip::test {
namespace {

namespace ui = engine::ui;

bool Overlap(const ui::Rect& a, const ui::Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

class HudLayout : public app::test::GameTest {
 protected:
  engine::GameObject& Hud() { return *game->Engine().Scenes().Active()->Find("TripCanvas/Hud"); }
  void Show(const std::string& name, bool shown) { Hud().Find(name)->SetActive(shown); }

  // The shown widgets of the HUD's own layout (not its tutorial, not the
  // cab's dashboard band, which lies under everything by design).
  std::vector<std::pair<std::string, ui::Rect>> Shown() {
    std::vector<std::pair<std::string, ui::Rect>> out;
    for (const auto& child : Hud().Children()) {
      const std::string& name = child->Name();
      if (!child->ActiveInHierarchy() || name == "CabDashboard" || name.rfind("Learing", 0) == 0) continue;
      auto* rect = child->GetComponent<ui::RectTransform>();
      if (!rect) continue;
      ui::Rect box = rect->CanvasRect();
      out.emplace_back(name, box);
      // A part that reaches out of its widget (the guidance strip under the minimap) counts on its own.
      for (const auto& part : child->Children()) {
        auto* r = part->GetComponent<ui::RectTransform>();
        if (!r || !part->ActiveInHierarchy()) continue;
        ui::Rect p = r->CanvasRect();
        bool inside = p.x >= box.x && p.y >= box.y && p.x + p.width <= box.x + box.width && p.y + p.height <= box.y + box.height;
        if (!inside) out.emplace_back(name + "/" + part->Name(), p);
      }
    }
    return out;
  }
};

TEST_F(HudLayout, NoControlCoversAnotherInAnyState) {
  StartTrip();
  auto* canvas = game->Engine().Scenes().Active()->Find("TripCanvas")->GetComponent<ui::Canvas>();
  ASSERT_NE(canvas, nullptr);
  // Everything that may be shown together: the parking ring, the refuel
  // bar, the cab view's mirrors and the rear view (or, outside the cab, the
  // rear view aside).
  for (const char* always : {"ParkCountdown", "FuelLoading"}) Show(always, true);
  const char* actions[] = {"AttachButton", "DeliveryButton", "SkipButton"};
  for (auto [w, h] : {std::pair{1280, 720}, std::pair{1920, 1080}, std::pair{2340, 1080}}) {
    canvas->FitTo(w, h);
    for (bool cab : {true, false}) {
      // The mirrors show in the cab view only; the rear view stands aside in the others.
      for (const char* mirror : {"LeftMirror", "RightMirror", "RearView"}) Show(mirror, cab);
      Show("RearViewAside", !cab);
      for (bool wheel : {false, true}) {
        // Steering by buttons or by the on-screen wheel.
        Show("SteerLeft", !wheel);
        Show("SteerRight", !wheel);
        Show("SteeringWheel", wheel);
        for (const char* action : actions) {
          for (const char* other : actions) Show(other, other == std::string(action));
          auto shown = Shown();
          for (size_t i = 0; i < shown.size(); ++i)
            for (size_t j = i + 1; j < shown.size(); ++j)
              EXPECT_FALSE(shown[j].first.rfind(shown[i].first + "/", 0) != 0 &&
                           Overlap(shown[i].second, shown[j].second))
                  << w << "x" << h << (cab ? " cab" : " outside") << (wheel ? " wheel" : " buttons") << " with "
                  << action << ": " << shown[i].first << " covers " << shown[j].first;
        }
      }
    }
  }
}

// The mid-trip tutorial's big-map step: its box stands beside the map, the
// legend and the close button, the map keeps most of its size, and
// the next step puts the box and the map back as they were.
TEST_F(HudLayout, TheBigMapStepsBoxStandsBesideTheMap) {
  data::DataPool::Instance().SaveData().SetLearingStart(true);
  Run("pick 0");
  ASSERT_EQ(Run("load 2")["scene"], 2);
  Run("wait 0.5");
  auto* canvas = game->Engine().Scenes().Active()->Find("TripCanvas")->GetComponent<ui::Canvas>();
  auto rect = [](engine::GameObject* o) { return o->GetComponent<ui::RectTransform>()->CanvasRect(); };
  auto fit = [&](int w, int h) {
    ui::Canvas::SetWindowSize(w, h);
    canvas->FitTo(w, h);
    Run("frames 1");
  };
  fit(1280, 720);
  Hud().Find("LearingMid")->SetActive(true);  // as coupling opens it
  const std::string next = "click TripCanvas/Hud/LearingMid/Box/Next";
  for (int i = 0; i < 6; ++i) Run(next);
  const ui::Rect before = rect(Hud().Find("LearingMid/Box"));
  Run(next);
  engine::GameObject* map = Hud().Find("LearingMid/BigMapPanel");
  ASSERT_TRUE(map && map->ActiveInHierarchy()) << "the step opens the big map";
  for (auto [w, h] : {std::pair{1280, 720}, std::pair{2340, 1080}, std::pair{1024, 768}}) {
    fit(w, h);
    ui::Rect box = rect(Hud().Find("LearingMid/Box"));
    for (const char* part : {"Map", "BigMapView/Legend", "Close"})
      EXPECT_FALSE(Overlap(box, rect(map->Find(part)))) << w << "x" << h << ": the box covers " << part;
    ui::Rect picture = rect(map->Find("Map"));
    EXPECT_GE(picture.height, 900.0f) << w << "x" << h << ": the map, in reference pixels, stays readable";
    EXPECT_GE(picture.x, 0.0f);
    EXPECT_LE(box.x + box.width, canvas->Size().x);
  }
  fit(1280, 720);
  Run(next);
  ui::Rect after = rect(Hud().Find("LearingMid/Box"));
  EXPECT_EQ(after.y, before.y);
  EXPECT_EQ(after.width, before.width);
  ASSERT_FALSE(map->ActiveSelf());
  EXPECT_EQ(rect(map).width, canvas->Size().x) << "the big map has its whole width back";
}

TEST_F(HudLayout, EveryLabelIsAtLeastEighteenPixelsTallAt1280x720) {
  Run("pick 0");
  ASSERT_EQ(Run("load 2")["scene"], 2);
  Run("wait 0.5");
  auto* canvas = game->Engine().Scenes().Active()->Find("TripCanvas")->GetComponent<ui::Canvas>();
  canvas->FitTo(1280, 720);
  std::vector<ui::Text*> texts;
  std::vector<engine::GameObject*> stack{&canvas->Object()};
  while (!stack.empty()) {
    engine::GameObject* o = stack.back();
    stack.pop_back();
    if (auto* t = o->GetComponent<ui::Text>()) texts.push_back(t);
    for (const auto& c : o->Children()) stack.push_back(c.get());
  }
  ASSERT_GT(texts.size(), 20u);
  for (ui::Text* t : texts)
    EXPECT_GE(t->fontSize * canvas->Scale(), 18.0f) << t->Object().Name() << " \"" << t->Value() << "\"";
}

// The three trip tutorials' boxes stand where they do at every step they
// show: none of them covers the minimap, its guidance or the timer.
TEST_F(HudLayout, NoTripTutorialBoxCoversTheMinimapOrTheTimer) {
  Run("pick 0");
  ASSERT_EQ(Run("load 2")["scene"], 2);
  Run("wait 0.5");
  engine::GameObject& tripCanvas = *game->Engine().Scenes().Active()->Find("TripCanvas");
  auto* canvas = tripCanvas.GetComponent<ui::Canvas>();
  auto rect = [](engine::GameObject* o) { return o->GetComponent<ui::RectTransform>()->CanvasRect(); };
  std::vector<engine::GameObject*> kept = {Hud().Find("MiniMap"), Hud().Find("CountDown")};
  for (const auto& part : Hud().Find("MiniMap")->Children()) kept.push_back(part.get());
  for (const char* box : {"LearingStart", "Hud/LearingMid", "LearingFinish"}) {
    engine::GameObject* panel = tripCanvas.Find(box);
    ASSERT_NE(panel, nullptr) << box;
    panel->SetActive(true);
    for (auto [w, h] : {std::pair{1280, 720}, std::pair{2340, 1080}, std::pair{1024, 768}}) {
      canvas->FitTo(w, h);
      Run("frames 1");
      ui::Rect at = rect(panel->Find("Box"));
      for (engine::GameObject* k : kept) {
        if (!k->ActiveInHierarchy()) continue;
        EXPECT_FALSE(Overlap(at, rect(k))) << w << "x" << h << ": " << box << " covers " << k->Name();
      }
    }
    panel->SetActive(false);
  }
}

}  // namespace
}  // namespace trip::test
