// The physics world as components see it: bodies fall and rest, triggers
// report enter and exit with the other object, contacts are reported once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/trigger_volume.h"
#include "engine/physics/world.h"

namespace engine::physics {
namespace {

// Writes "hook:other's tag" for every notification its object receives.
class Listener : public Component {
 public:
  explicit Listener(std::vector<std::string>& j) : journal(j) {}
  void OnTriggerEntered(GameObject& o) override { journal.push_back("enter:" + o.Tag()); }
  void OnTriggerExited(GameObject& o) override { journal.push_back("exit:" + o.Tag()); }
  void OnCollisionEntered(GameObject& o) override { journal.push_back("hit:" + o.Tag()); }
  std::vector<std::string>& journal;
};

class WorldTest : public ::testing::Test {
 protected:
  WorldTest() : engine(clock) {
    Log::SetEcho(false);
    engine.Scenes().Register(0, "Test", [](Scene&) {});
    engine.Scenes().LoadNow(0);
    GameObject& ground = Active().CreateObject("Ground");
    ground.SetTag("Ground");
    ground.AddComponent<RigidBody>(BodyKind::Static,
                                   Shape::TriangleMesh({{-50, 0, -50}, {50, 0, -50}, {50, 0, 50}, {-50, 0, 50}},
                                                       {0, 2, 1, 0, 3, 2}));
  }
  ~WorldTest() override { Log::SetEcho(true); }
  Scene& Active() { return *engine.Scenes().Active(); }
  void Seconds(double s) {
    for (int i = 0; i < int(s * 60 + 0.5); ++i) {
      clock.Advance(1.0 / 60);
      engine.Frame();
    }
  }
  GameObject& Box(const std::string& tag, Vec3 at, BodyKind kind = BodyKind::Dynamic) {
    GameObject& o = Active().CreateObject(tag);
    o.SetTag(tag);
    o.SetPosition(at);
    o.AddComponent<RigidBody>(kind, Shape::Box({0.5f, 0.5f, 0.5f}), kind == BodyKind::Dynamic ? 10.0f : 0.0f);
    return o;
  }
  GameObject& Trigger(const std::string& tag, Vec3 at) {
    GameObject& o = Active().CreateObject(tag);
    o.SetTag(tag);
    o.SetPosition(at);
    o.AddComponent<TriggerVolume>(Shape::Box({2, 2, 2}));
    o.AddComponent<Listener>(journal);
    return o;
  }

  std::vector<std::string> journal;
  VirtualClock clock;
  Engine engine;
};

TEST_F(WorldTest, ADynamicBodyFallsAndRestsOnTheGround) {
  GameObject& box = Box("Crate", {0, 5, 0});
  Seconds(3);
  EXPECT_NEAR(box.Position().y, 0.5, 0.05);
  EXPECT_LT(box.GetComponent<RigidBody>()->LinearVelocity().Length(), 0.05);
}

TEST_F(WorldTest, TriggerReportsEnterAndExitWithTheOthersTag) {
  Trigger("Fuel", {0, 2, 0});
  GameObject& car = Box("Player", {-10, 0.5f, 0}, BodyKind::Kinematic);
  car.AddComponent<Listener>(journal);
  for (int i = 0; i <= 200; ++i) {  // drive the kinematic body through at 6 m/s
    car.SetPosition({-10 + 0.1f * float(i), 0.5f, 0});
    Seconds(1.0 / 60);
  }
  // Both sides hear of it, each with the other's tag.
  EXPECT_EQ(journal, (std::vector<std::string>{"enter:Player", "enter:Fuel", "exit:Player", "exit:Fuel"}));
}

TEST_F(WorldTest, LeavingTheWorldInsideATriggerReportsAnExit) {
  struct Case {
    const char* name;
    void (*leave)(GameObject&);
  };
  const Case cases[] = {
      {"hidden", [](GameObject& o) { o.SetActive(false); }},
      {"body disabled", [](GameObject& o) { o.GetComponent<RigidBody>()->SetEnabled(false); }},
      {"destroyed", [](GameObject& o) { Destroy(&o); }},
      {"teleported away", [](GameObject& o) { o.GetComponent<RigidBody>()->Teleport({30, 0.5f, 0}, Quat::Identity()); }},
  };
  for (const Case& c : cases) {
    journal.clear();
    GameObject& zone = Trigger("Zone", {0, 2, 0});
    GameObject& car = Box("Player", {0, 0.5f, 0}, BodyKind::Kinematic);
    Seconds(0.1);
    ASSERT_EQ(journal, std::vector<std::string>{"enter:Player"}) << c.name;
    c.leave(car);
    // A destroyed object is freed at the end of the frame: not touched again.
    bool carDestroyed = car.IsDestroyed();
    Seconds(0.1);
    EXPECT_EQ(journal, (std::vector<std::string>{"enter:Player", "exit:Player"})) << c.name;
    Destroy(&zone);
    if (!carDestroyed) Destroy(&car);
    Seconds(0.1);
  }
}

TEST_F(WorldTest, RescanAfterATagChangeReportsExitThenEnterWithTheNewTag) {
  Trigger("Bay", {0, 2, 0});
  GameObject& trailer = Box("Untagged", {0, 0.5f, 0}, BodyKind::Kinematic);
  Seconds(0.1);
  trailer.SetTag("Trailer");
  WorldOf(trailer).Rescan(trailer);
  Seconds(0.1);
  EXPECT_EQ(journal, (std::vector<std::string>{"enter:Untagged", "exit:Trailer", "enter:Trailer"}));
}

TEST_F(WorldTest, OneCollisionIsReportedOnceToEachBodyHoweverManyContactPoints) {
  GameObject& wall = Box("Wall", {0, 0.5f, 0}, BodyKind::Static);
  wall.AddComponent<Listener>(journal);
  GameObject& crate = Box("Crate", {0, 3, 0});
  crate.AddComponent<Listener>(journal);
  Seconds(3);  // it lands flat on the wall (four contact points) and stays there
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "hit:Crate"), 1);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "hit:Wall"), 1);
}

TEST_F(WorldTest, ACharacterWalksFallsAndIsStoppedByWalls) {
  GameObject& walker = Active().CreateObject("Walker");
  walker.SetPosition({0, 3, 0});
  auto& cc = walker.AddComponent<CharacterController>();
  Seconds(2);
  EXPECT_TRUE(cc.IsGrounded()) << walker.Position().y;
  EXPECT_NEAR(walker.Position().y, 0, 0.1);
  GameObject& wall = Active().CreateObject("Wall");
  wall.SetPosition({0, 1, 5});
  wall.AddComponent<RigidBody>(BodyKind::Static, Shape::Box({5, 1, 0.5f}));
  cc.SimpleMove({0, 0, 2});
  Seconds(6);
  EXPECT_GT(walker.Position().z, 3.5);
  EXPECT_LT(walker.Position().z, 4.6);  // against the wall, not through it
}

TEST(ShapeTest, BadShapesAreRefusedWithAReason) {
  EXPECT_THROW(RigidBody(BodyKind::Static, Shape::Box({1, 0, 1})), std::invalid_argument);
  EXPECT_THROW(RigidBody(BodyKind::Dynamic, Shape::Box({1, 1, 1}), 0), std::invalid_argument);
  EXPECT_THROW(RigidBody(BodyKind::Dynamic, Shape::TriangleMesh({{0, 0, 0}, {1, 0, 0}, {0, 0, 1}}, {0, 1, 2}), 5),
               std::invalid_argument);
  EXPECT_NE(Shape::TriangleMesh({{0, 0, 0}}, {0, 1, 2}).Problem(), "");
  EXPECT_NE(Shape::Compound().Problem(), "");
}

}  // namespace
}  // namespace engine::physics
