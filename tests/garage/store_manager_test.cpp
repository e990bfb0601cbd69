// The truck details panel on a small scene of its own.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/ui/builders.h"
#include "garage/store_manager.h"

namespace garage {
namespace {

// Builds a scene holding one StoreManager with two entries and its own bars and texts, then steps
// through the entries and reads the widgets back. The scene's builder passes the component out
// through a local pointer, so the scene has to be loaded before the pointer is used. Log echo is
// switched off for the run and on again at the end.
TEST(StoreManagerTest, ShowsTheFiguresOfTheEntryAndStopsAtTheEndsOfItsList) {
  engine::Log::SetEcho(false);
  engine::VirtualClock clock;
  engine::Engine engine(clock);
  StoreManager* panel = nullptr;
  engine.Scenes().Register(0, "Store", [&panel](engine::Scene& s) {
    engine::GameObject& canvas = engine::ui::CreateCanvas(s, "Canvas");
    StoreManager& m = canvas.AddComponent<StoreManager>();
    m.SelectTruckPropertys = {{400, 500, 90, 0, {}}, {1000, 1500, 120.5f, 0, {}}};
    auto bar = [&canvas](const char* name) {
      return engine::ui::CreateBox(canvas, name, engine::Color::White(), {0, 0}, {0, 0}, {10, 10})
          .GetComponent<engine::ui::Image>();
    };
    auto text = [&canvas](const char* name) {
      return &engine::ui::CreateText(canvas, name, "", 20, {0, 0}, {0, 0}, {10, 10});
    };
    m.SelectUI = {bar("PowerBar"), text("Power"), bar("TorqueBar"), text("Torque"), bar("KmBar"), text("Km")};
    panel = &m;
  });
  ASSERT_TRUE(engine.Scenes().LoadNow(0));
  clock.Advance(1.0 / 60);
  engine.Frame();
  ASSERT_EQ(StoreManager::Instance(), panel);
  EXPECT_EQ(panel->SelectTruckIndex(), 0);
  EXPECT_EQ(panel->SelectUI.EnginePowerText->Value(), "400 HP");
  // The first entry's 400 fills half the bar, which puts a full bar at 800; the second entry's
  // 1000 is beyond that and must stop at 1.
  EXPECT_FLOAT_EQ(panel->SelectUI.EnginePowerBar->FillAmount(), 0.5f);
  EXPECT_EQ(panel->SelectUI.EngineTorgueText->Value(), "500 Torque");
  EXPECT_FLOAT_EQ(panel->SelectUI.MaxKmBar->FillAmount(), 0.5f);

  // The argument gives the direction: 0 steps back and 1 steps forward. The second forward press
  // below is made on the last entry and must leave the index at 1.
  panel->SelectButtonClicks(0);
  EXPECT_EQ(panel->SelectTruckIndex(), 0) << "no entry before the first";
  panel->SelectButtonClicks(1);
  panel->SelectButtonClicks(1);
  EXPECT_EQ(panel->SelectTruckIndex(), 1) << "nor after the last";
  EXPECT_EQ(panel->SelectUI.MaxKmText->Value(), "120.5 KM");
  EXPECT_FLOAT_EQ(panel->SelectUI.EnginePowerBar->FillAmount(), 1.0f) << "a figure above the maximum fills the bar";
  engine::Log::SetEcho(true);
}

}  // namespace
}  // namespace garage
