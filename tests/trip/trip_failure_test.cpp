// The trip's clock while a tutorial box waits, and what a failure shows.
#include "trip_fixture.h"

namespace trip::test {
namespace {

// Runs the fixture's trip with the tutorials still to be learned, or with a failure forced on it,
// and compares the timer text, trip state and panels. The parameterised cases share one body: each
// starts a trip, triggers its cause, lets three seconds pass and expects its own text.
TEST_F(TripTest, TheTimerHoldsWhileATutorialBoxWaitsForNext) {
  GameManager& m = Start(false);
  ASSERT_TRUE(m.learings.Start->ActiveInHierarchy());
  ASSERT_TRUE(m.TutorialWaits());
  Seconds(20);
  EXPECT_EQ(Timer(), "5:00");
  m.learings.Start->SetActive(false);
  Seconds(2);
  EXPECT_EQ(Timer(), "4:58");
}

struct Failure {
  const char* name;
  // A plain function pointer suffices because the causes below capture nothing.
  void (*cause)(GameManager&);
  const char* text;
};

class TripFailure : public TripTest, public ::testing::WithParamInterface<Failure> {};

TEST_P(TripFailure, ClosesTheTutorialAndNamesTheRuleThatFailed) {
  GameManager& m = Start(false);
  // The box must be open first, or finding it closed later would prove nothing.
  ASSERT_TRUE(m.learings.Start->ActiveInHierarchy());
  GetParam().cause(m);
  Seconds(3);
  EXPECT_EQ(m.State(), TripState::Failed);
  EXPECT_FALSE(m.learings.Start->ActiveInHierarchy());
  EXPECT_FALSE(m.TutorialWaits());
  EXPECT_TRUE(m.panelManager.failedPanel->ActiveInHierarchy());
  EXPECT_EQ(m.panelManager.failedReason->Value(), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Causes, TripFailure,
    ::testing::Values(Failure{"Time", [](GameManager& m) { m.GameOver(FailReason::TimeUp); }, "TIME IS UP"},
                      Failure{"Truck", [](GameManager& m) { m.Damage().SetTruckHealt(0); }, "TRUCK WRECKED"},
                      Failure{"Trailer", [](GameManager& m) { m.Damage().SetTrailerHealt(0); }, "TRAILER WRECKED"}),
    [](const ::testing::TestParamInfo<Failure>& p) { return std::string(p.param.name); });

TEST_F(TripTest, TheTimeRunningOutFailsTheTripAsTimeIsUp) {
  // Start copies the job, so the time has to be set before it.
  job.Time = 0;
  GameManager& m = Start();
  Seconds(1.5);
  EXPECT_EQ(m.State(), TripState::Failed);
  EXPECT_EQ(m.Failure(), FailReason::TimeUp);
}

}  // namespace
}  // namespace trip::test
