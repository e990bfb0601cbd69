/*
 * Pins down when component hooks run, mostly by comparing a journal that Recorder components write
 * with the exact expected order. The journal is cleared between steps, so each comparison covers
 * just the last change. Frames moves the engine on, which matters because starting, updating,
 * scene loading and destruction happen inside frames, while creation and enabling in a live scene
 * happen at once.
 */
#include <stdexcept>

#include "engine_fixture.h"

namespace engine::test {
namespace {

using Journal = std::vector<std::string>;

TEST_F(EngineTest, HooksRunInOrderAcrossActivationAndDestruction) {
  GameObject& o = Active().CreateObject("A");
  auto& r = o.AddComponent<Recorder>("a", j);
  r.logUpdates = true;
  EXPECT_EQ(j, (Journal{"a:created", "a:enabled"}));  // live scene: at once
  // The first frame starts the component before it updates it, so two frames give one start and
  // two updates.
  Frames(2);
  EXPECT_EQ(j, (Journal{"a:created", "a:enabled", "a:started", "a:update", "a:update"}));

  j.clear();
  o.SetActive(false);
  Frames(1);
  o.SetActive(true);
  Frames(1);
  // Created and started happen once only.
  EXPECT_EQ(j, (Journal{"a:disabled", "a:enabled", "a:update"}));

  j.clear();
  Destroy(&o);
  EXPECT_TRUE(j.empty()) << "destruction waits for the end of the frame";
  EXPECT_TRUE(o.IsDestroyed());
  EXPECT_EQ(Active().Find("A"), nullptr) << "a destroyed object is no longer found";
  // The object gets no further update in the frame that removes it, although update logging is
  // still on.
  Frames(1);
  EXPECT_EQ(j, (Journal{"a:disabled", "a:destroyed"}));
  EXPECT_TRUE(Active().Roots().empty());
}

TEST_F(EngineTest, InactiveObjectsAreCreatedAtFirstActivationAndScenesBuildWithoutHooks) {
  engine.Scenes().Register(1, "Built", [this](Scene& s) {
    GameObject& shown = s.CreateObject("Shown");
    shown.AddComponent<Recorder>("shown", j);
    // The child is switched off while the scene is being built, so its recorder stays silent even
    // when the scene becomes active.
    GameObject& hidden = shown.CreateChild("Hidden");
    hidden.AddComponent<Recorder>("hidden", j);
    hidden.SetActive(false);
  });
  // The load needs one frame to build the scene and another to activate it. No hook may run in
  // between.
  auto load = engine.Scenes().LoadAsync(1);
  Frames(1);  // built, not yet active
  EXPECT_TRUE(j.empty());
  Frames(1);
  EXPECT_EQ(j, (Journal{"shown:created", "shown:enabled"}));
  Frames(1);
  EXPECT_EQ(j.back(), "shown:started");

  j.clear();
  Active().Find("Shown/Hidden")->SetActive(true);
  EXPECT_EQ(j, (Journal{"hidden:created", "hidden:enabled"}));
  Frames(1);
  EXPECT_EQ(j.back(), "hidden:started") << "started the frame after activation";
}

TEST_F(EngineTest, ParentActivationReachesOnlyChildrenThatAreActiveThemselves) {
  GameObject& parent = Active().CreateObject("P");
  GameObject& on = parent.CreateChild("On");
  GameObject& off = parent.CreateChild("Off");
  off.SetActive(false);
  on.AddComponent<Recorder>("on", j);
  off.AddComponent<Recorder>("off", j);
  // Drops the created and enabled entries of the setup, so only the effect of toggling the parent
  // is compared.
  j.clear();
  parent.SetActive(false);
  parent.SetActive(true);
  EXPECT_EQ(j, (Journal{"on:disabled", "on:enabled"}));
  EXPECT_FALSE(off.ActiveInHierarchy());
}

TEST_F(EngineTest, SceneUnloadDestroysEveryObjectOfTheOldScene) {
  Active().CreateObject("Old").AddComponent<Recorder>("old", j);
  engine.Scenes().Register(1, "Next", [](Scene&) {});
  engine.Scenes().LoadAsync(1);
  // The old scene still runs during the load, which is why its object is started before it is
  // disabled and destroyed.
  Frames(3);
  EXPECT_EQ(j, (Journal{"old:created", "old:enabled", "old:started", "old:disabled", "old:destroyed"}));
  EXPECT_EQ(engine.Scenes().ActiveIndex(), 1);
}

// Counts before it throws, so the count shows that the handler is called again in each frame
// despite the failures.
class Thrower : public Component {
 public:
  void OnUpdate() override {
    ++updates;
    throw std::out_of_range("index 12 outside the list");
  }
  int updates = 0;
};

class Counter : public Component {
 public:
  void OnUpdate() override { ++updates; }
  int updates = 0;
};

TEST_F(EngineTest, AThrowingHandlerIsLoggedAndTheFrameGoesOn) {
  auto& bad = Active().CreateObject("Bad").AddComponent<Thrower>();
  auto& good = Active().CreateObject("Good").AddComponent<Counter>();
  Frames(3);
  EXPECT_EQ(bad.updates, 3);
  EXPECT_EQ(good.updates, 3);
  auto lines = Log::All();
  ASSERT_FALSE(lines.empty());
  // The log line must name the hook, the component type, the object and the exception's text,
  // enough to find the failing handler.
  EXPECT_NE(lines.back().find("OnUpdate of engine::test::(anonymous namespace)::Thrower on 'Bad' failed: index 12"),
            std::string::npos)
      << lines.back();
}

TEST_F(EngineTest, TemplatesBuildIndependentCopiesAtAPlace) {
  engine.GetTemplates().Register("Crate", [this](GameObject& root) {
    root.CreateChild("Lid");
    root.AddComponent<Recorder>("crate", j);
  });
  GameObject& parent = Active().CreateObject("Yard");
  parent.SetLocalPosition({10, 0, 0});
  // The place is given in world space: x 12 under a parent at x 10 becomes a local x of 2.
  GameObject& a = engine.GetTemplates().Instantiate("Crate", &parent, {12, 0, 5}, Quat::Euler(0, 90, 0));
  GameObject& b = engine.GetTemplates().Instantiate("Crate", &parent, {0, 0, 0});
  EXPECT_EQ(j, (Journal{"crate:created", "crate:enabled", "crate:created", "crate:enabled"}));
  EXPECT_NEAR(a.Position().x, 12, 1e-4);
  EXPECT_NEAR(a.LocalPosition().x, 2, 1e-4);
  EXPECT_NEAR(a.Rotation().Yaw(), 90, 1e-3);
  // Renaming the lid of one copy must not touch the other, which would fail to find its own lid if
  // they shared children.
  a.Find("Lid")->SetName("Open");
  EXPECT_NE(b.Find("Lid"), nullptr);
  EXPECT_THROW(engine.GetTemplates().Instantiate("Nothing", nullptr, {}), std::out_of_range);
}

}  // namespace
}  // namespace engine::test
