/*
 * Checks how routines wait, stop and fail, and how the time scale acts on them and on physics
 * steps. The Timer component holds one small coroutine for each kind of wait and records progress
 * in ticks or in the frame number at which it finished. The virtual clock moves 1/60 s per frame,
 * so the tests can expect exact frame counts.
 */
#include <limits>

#include "engine_fixture.h"

namespace engine::test {
namespace {

class Timer : public Component {
 public:
  Routine WaitGame(double s) {
    WaitSeconds w{s};
    co_await w;
    doneAtFrame = int(time::FrameCount());
  }
  Routine WaitReal(double s) {
    WaitRealSeconds w{s};
    co_await w;
    doneAtFrame = int(time::FrameCount());
  }
  // The tick comes before the wait, and a routine runs up to its first wait as soon as it is
  // started. The count is therefore one higher than the frames run.
  Routine Ticks() {
    NextFrame next;
    for (;;) {
      ++ticks;
      co_await next;
    }
  }
  // Hiding the object disables this component while its own routine is still executing. The step
  // runs on to the next wait and is never resumed.
  Routine HideSelfThenContinue() {
    Object().SetActive(false);
    ++ticks;
    NextFrame next;
    co_await next;
    ++ticks;  // never reached
  }
  // The flag is held by reference, so the caller's variable must outlive the routine.
  Routine Until(const bool& flag) {
    WaitUntil until{[&flag] { return flag; }};
    co_await until;
    doneAtFrame = int(time::FrameCount());
  }
  Routine Fails() {
    NextFrame next;
    co_await next;
    throw std::runtime_error("boom");
  }
  int doneAtFrame = -1;
  int ticks = 0;
};

struct ScaleCase {
  double timeScale;
  int framesNeeded;  // -1: never within the test
};

class RoutineTimeScale : public EngineTest, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(RoutineTimeScale, GameTimeWaitsFollowTheTimeScaleAndRealTimeWaitsDoNot) {
  const ScaleCase c = GetParam();
  time::SetTimeScale(c.timeScale);
  auto& game = Active().CreateObject("Game").AddComponent<Timer>();
  auto& real = Active().CreateObject("Real").AddComponent<Timer>();
  int start = int(time::FrameCount());
  game.StartRoutine(game.WaitGame(1.0));
  real.StartRoutine(real.WaitReal(1.0));
  // Longer than the slowest case needs: one game second at scale 0.2 takes 60 / 0.2 = 300 frames.
  Frames(400);
  if (c.framesNeeded < 0)
    EXPECT_EQ(game.doneAtFrame, -1);
  else
    EXPECT_EQ(game.doneAtFrame - start, c.framesNeeded);
  EXPECT_EQ(real.doneAtFrame - start, 60);
}

// The scale is multiplied by ten because a test name cannot hold a decimal point: 0.2 becomes
// Scale2.
INSTANTIATE_TEST_SUITE_P(Scales, RoutineTimeScale,
                         ::testing::Values(ScaleCase{1.0, 60}, ScaleCase{0.2, 300}, ScaleCase{0.0, -1}),
                         [](const auto& p) { return "Scale" + std::to_string(int(p.param.timeScale * 10)); });

// The window loop sleeps until the first timed wait ends: game seconds count
// at the time scale and not at all while time stands still; a wait on a
// condition names no time, a wait for the next frame is due at once.
TEST_F(EngineTest, TheNextTimedWakeIsTheFirstTimedWaitInRealSeconds) {
  auto& t = Active().CreateObject("T").AddComponent<Timer>();
  bool flag = false;
  t.StartRoutine(t.Until(flag));
  EXPECT_EQ(engine.SecondsToNextTimedWake(), std::numeric_limits<double>::infinity());
  RoutineId ticks = t.StartRoutine(t.Ticks());
  EXPECT_EQ(engine.SecondsToNextTimedWake(), 0.0);
  // The endless routine is always due in the next frame and would hide the timed waits behind a
  // result of 0.
  t.StopRoutine(ticks);
  time::SetTimeScale(0.5);
  t.StartRoutine(t.WaitGame(0.5));
  t.StartRoutine(t.WaitReal(2.0));
  EXPECT_NEAR(engine.SecondsToNextTimedWake(), 1.0, 1e-9) << "half a game second at half speed";
  Frames(30);
  EXPECT_NEAR(engine.SecondsToNextTimedWake(), 0.5, 1e-6);
  time::SetTimeScale(0);
  // Half of the two real seconds' wait's first second has passed, so 2.0 - 0.5 = 1.5 is left.
  EXPECT_NEAR(engine.SecondsToNextTimedWake(), 1.5, 1e-6) << "game time stands still: only the real wait";
  time::SetTimeScale(0.5);
  // With the 30 frames before, this makes 61, one more than the game wait needs, so only the real
  // wait is left.
  Frames(31);
  EXPECT_NEAR(engine.SecondsToNextTimedWake(), 2.0 - 61.0 / 60, 1e-6) << "the game wait is over";
}

TEST_F(EngineTest, TimeScaleZeroStopsPhysicsStepsAndPointTwoSlowsThem) {
  struct Stepper : Component {
    void OnFixedStep() override { ++steps; }
    int steps = 0;
  };
  auto& s = Active().CreateObject("S").AddComponent<Stepper>();
  Frames(60);
  EXPECT_EQ(s.steps, 60);
  time::SetTimeScale(0.2);
  Frames(60);
  // One second at scale 0.2 adds 60 * 0.2 = 12 steps to the first 60.
  EXPECT_EQ(s.steps, 72);
  time::SetTimeScale(0);
  Frames(60);
  EXPECT_EQ(s.steps, 72);
}

TEST_F(EngineTest, AHitchIsCappedInsteadOfRunningManySteps) {
  struct Stepper : Component {
    void OnFixedStep() override { ++steps; }
    int steps = 0;
  };
  auto& s = Active().CreateObject("S").AddComponent<Stepper>();
  // A single frame of five seconds would need hundreds of steps. The steps are capped, while real
  // time still counts in full.
  clock.Advance(5.0);
  engine.Frame();
  EXPECT_LE(s.steps, engine.Time().maxFixedStepsPerFrame);
  EXPECT_NEAR(engine.Time().realTime, 5.0, 1e-9);
}

TEST_F(EngineTest, DisablingOrDestroyingTheOwnerStopsItsRoutinesForGood) {
  GameObject& a = Active().CreateObject("A");
  auto& disabled = a.AddComponent<Timer>();
  auto& destroyed = Active().CreateObject("B").AddComponent<Timer>();
  disabled.StartRoutine(disabled.Ticks());
  destroyed.StartRoutine(destroyed.Ticks());
  Frames(3);
  // One tick at the start and one in each of the three frames.
  EXPECT_EQ(disabled.ticks, 4);
  a.SetActive(false);
  Destroy(&destroyed.Object());
  Frames(3);
  a.SetActive(true);
  Frames(3);
  EXPECT_EQ(disabled.ticks, 4) << "a re-enabled owner does not resume old routines";
  EXPECT_EQ(engine.RunningRoutines(), 0u);
  // A nonzero id means the routine was accepted: the owner can start new ones after being enabled
  // again.
  EXPECT_EQ(disabled.StartRoutine(disabled.Ticks()) != 0, true);
}

TEST_F(EngineTest, ARoutineThatHidesItsOwnObjectEndsSafely) {
  auto& t = Active().CreateObject("T").AddComponent<Timer>();
  t.StartRoutine(t.HideSelfThenContinue());
  Frames(3);
  EXPECT_EQ(t.ticks, 1);
  EXPECT_EQ(engine.RunningRoutines(), 0u);
}

TEST_F(EngineTest, RoutinesOfInactiveComponentsAreRefusedAndFailuresLogged) {
  GameObject& o = Active().CreateObject("T");
  auto& t = o.AddComponent<Timer>();
  o.SetActive(false);
  // An id of 0 means the routine was refused because its component is inactive.
  EXPECT_EQ(t.StartRoutine(t.Ticks()), 0u);
  o.SetActive(true);
  t.StartRoutine(t.Fails());
  Frames(2);
  EXPECT_EQ(engine.RunningRoutines(), 0u);
  EXPECT_NE(Log::All().back().find("Routine step of"), std::string::npos);
  EXPECT_NE(Log::All().back().find("boom"), std::string::npos);
}

TEST_F(EngineTest, WaitUntilChecksOncePerFrameAfterTheUpdates) {
  bool flag = false;
  auto& t = Active().CreateObject("T").AddComponent<Timer>();
  t.StartRoutine(t.Until(flag));
  Frames(5);
  EXPECT_EQ(t.doneAtFrame, -1);
  // The flag changes between frames, and the very next frame must already see it and finish the
  // routine.
  flag = true;
  Frames(1);
  EXPECT_EQ(t.doneAtFrame, int(time::FrameCount()));
}

TEST_F(EngineTest, StopRoutineStopsOnlyThatRoutine) {
  auto& t = Active().CreateObject("T").AddComponent<Timer>();
  RoutineId a = t.StartRoutine(t.Ticks());
  t.StartRoutine(t.Ticks());
  t.StopRoutine(a);
  Frames(2);
  // Both routines tick once when started. After that only the second one goes on, adding one tick
  // in each of two frames.
  EXPECT_EQ(t.ticks, 2 + 2);
}

}  // namespace
}  // namespace engine::test
