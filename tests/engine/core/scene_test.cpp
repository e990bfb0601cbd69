/*
 * Follows scene loads frame by frame: held back, refused, failing, and with an object carried
 * over. LoadAsync returns a handle that reports progress, and the running scene stays active until
 * the new one has been built and activation is allowed.
 */
#include "engine_fixture.h"

namespace engine::test {
namespace {

TEST_F(EngineTest, AsyncLoadHoldsAtPointNineUntilActivationIsAllowed) {
  engine.Scenes().Register(1, "Next", [](Scene& s) { s.CreateObject("Marker"); });
  // False holds the finished scene back, so ten frames are more than enough to reach 0.9 but never
  // activate it.
  auto load = engine.Scenes().LoadAsync(1, false);
  ASSERT_TRUE(load);
  EXPECT_FLOAT_EQ(load->Progress(), 0.0f);
  Frames(10);
  EXPECT_FLOAT_EQ(load->Progress(), 0.9f);
  EXPECT_FALSE(load->IsDone());
  EXPECT_EQ(engine.Scenes().ActiveIndex(), 0);
  EXPECT_EQ(engine.SecondsToNextTimedWake(), 0.0) << "a window loop keeps the load going at full rate";
  uint64_t activations = engine.Scenes().Activations();
  load->SetAllowActivation(true);
  Frames(1);
  EXPECT_EQ(engine.Scenes().Activations(), activations + 1) << "the window loop learns a scene came up";
  EXPECT_TRUE(load->IsDone());
  EXPECT_FLOAT_EQ(load->Progress(), 1.0f);
  EXPECT_EQ(engine.Scenes().ActiveIndex(), 1);
  EXPECT_NE(engine.Scenes().Find("Marker"), nullptr);
}

TEST_F(EngineTest, UnregisteredIndexIsRefusedWithALogLine) {
  // A refused load gives a null handle, so callers have to check it before asking for progress.
  EXPECT_EQ(engine.Scenes().LoadAsync(9), nullptr);
  EXPECT_NE(Log::All().back().find("no scene is registered with build index 9"), std::string::npos);
}

TEST_F(EngineTest, AFailingBuilderLeavesTheCurrentSceneRunning) {
  // The exception stays inside the load: the handle reports the failure, and scene 0 remains
  // active.
  engine.Scenes().Register(1, "Broken", [](Scene&) { throw std::runtime_error("bad content"); });
  auto load = engine.Scenes().LoadAsync(1);
  Frames(3);
  EXPECT_TRUE(load->Failed());
  EXPECT_EQ(engine.Scenes().ActiveIndex(), 0);
  EXPECT_FALSE(engine.Scenes().Loading());
}

TEST_F(EngineTest, ObjectsKeptAcrossLoadsSurviveAndKeepRunning) {
  struct Counter : Component {
    void OnUpdate() override { ++updates; }
    void OnDestroyed() override { destroyed = true; }
    int updates = 0;
    bool destroyed = false;
  };
  GameObject& kept = Active().CreateObject("Kept");
  auto& c = kept.AddComponent<Counter>();
  engine.Scenes().KeepAcrossLoads(kept);
  engine.Scenes().Register(1, "Next", [](Scene&) {});
  engine.Scenes().LoadAsync(1);
  Frames(3);
  EXPECT_EQ(engine.Scenes().ActiveIndex(), 1);
  // The reference is still valid only because the object was kept; the other objects of the old
  // scene are destroyed.
  EXPECT_FALSE(c.destroyed);
  // One update in each of the three frames, so the change of scene skipped none.
  EXPECT_EQ(c.updates, 3);
  EXPECT_EQ(engine.Scenes().Find("Kept"), &kept);
}

}  // namespace
}  // namespace engine::test
