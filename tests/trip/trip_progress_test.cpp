// The trip's state machine on its own: what the trip controller's running,
// coupled and completed answers come to after a run of events.
#include "trip/trip_progress.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace trip {
namespace {

// One run of events and the answers expected after it. The name becomes the last part of the
// test's name, so it must be unique and made of letters, digits or underscores.
struct Case {
  const char* name;
  const char* events;  // start couple choice park complete fail continue pause resume map unmap
  TripState state;
  bool running, coupled, completed;
};

// Splits the text at white space and makes one call per word. Return values are dropped, so a
// refused event shows only in the final state. FAIL() returns from the function, so nothing after
// an unknown word is applied, and it needs the void return type.
void Apply(TripProgress& p, const std::string& events) {
  std::istringstream in(events);
  for (std::string e; in >> e;) {
    if (e == "start") p.Start();
    else if (e == "couple") p.Couple();
    else if (e == "choice") p.OpenDeliveryChoice();
    else if (e == "park") p.Park();
    else if (e == "complete") p.Complete();
    else if (e == "fail") p.Fail(FailReason::TimeUp);
    else if (e == "continue") p.Continue();
    else if (e == "pause") p.ShowOverlay(TripState::Paused);
    else if (e == "resume") p.CloseOverlay(TripState::Paused);
    else if (e == "map") p.ShowOverlay(TripState::BigMap);
    else if (e == "unmap") p.CloseOverlay(TripState::BigMap);
    else FAIL() << "unknown event " << e;
  }
}

class Progress : public ::testing::TestWithParam<Case> {};

TEST_P(Progress, AnswersFollowTheState) {
  TripProgress p;
  Apply(p, GetParam().events);
  // Comparing the names instead of the enum values makes a failed check print readable states.
  EXPECT_EQ(TripStateName(p.State()), TripStateName(GetParam().state));
  EXPECT_EQ(p.Running(), GetParam().running);
  EXPECT_EQ(p.Coupled(), GetParam().coupled);
  EXPECT_EQ(p.Completed(), GetParam().completed);
}

// An overlay goes back to the driving state, not to the overlay before it: after map, pause and
// resume the trip is Coupled. Coupling under a pause changes the state that resume returns to. The
// coupling also outlives a failure, so continue leads to Coupled even after parking had begun.
// Running is false here in Created and Failed, yet true in Completed.
INSTANTIATE_TEST_SUITE_P(
    Trips, Progress,
    ::testing::Values(
        Case{"NotStarted", "", TripState::Created, false, false, false},
        Case{"PauseBeforeTheStartChangesNothing", "pause", TripState::Created, false, false, false},
        Case{"Started", "start", TripState::Running, true, false, false},
        Case{"Coupled", "start couple", TripState::Coupled, true, true, false},
        Case{"CoupledWhilePausedResumesCoupled", "start pause couple resume", TripState::Coupled, true, true, false},
        Case{"MapThenPauseResumesDriving", "start couple map pause resume", TripState::Coupled, true, true, false},
        Case{"ArrivedWithoutTheTrailer", "start choice", TripState::DeliveryChoice, true, false, false},
        Case{"FailedKeepsTheCoupling", "start couple fail", TripState::Failed, false, true, false},
        Case{"ContinuedDrivesOnCoupled", "start couple park fail continue", TripState::Coupled, true, true, false},
        Case{"Completed", "start couple choice park complete", TripState::Completed, true, true, true},
        Case{"ACompletedTripNeitherFailsNorPausesNorContinues", "start couple park complete fail pause continue",
             TripState::Completed, true, true, true},
        Case{"ClosingTheMapOfACompletedTripKeepsItComplete", "start map complete unmap", TripState::Completed, true,
             false, true}),
    [](const ::testing::TestParamInfo<Case>& c) { return std::string(c.param.name); });

// Fail and Complete return whether the event was accepted. After completion a failure is refused
// and must leave the reason at None, which the continue had put there.
TEST(Progress, AFailureNamesItsReasonUntilTheContinue) {
  TripProgress p;
  p.Start();
  EXPECT_TRUE(p.Fail(FailReason::TrailerWrecked));
  EXPECT_EQ(p.Failure(), FailReason::TrailerWrecked);
  p.Continue();
  EXPECT_EQ(p.Failure(), FailReason::None);
  EXPECT_TRUE(p.Complete());
  EXPECT_FALSE(p.Complete()) << "a trip completes once";
  EXPECT_FALSE(p.Fail(FailReason::TimeUp));
  EXPECT_EQ(p.Failure(), FailReason::None);
}

}  // namespace
}  // namespace trip
