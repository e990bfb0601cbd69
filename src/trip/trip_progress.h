// The trip's state machine: where the trip stands, the driving state that a
// pause, the big map or a failure returns to, whether the trailer has been
// coupled and why the trip failed. The trip controller asks it whether the
// trip runs, is coupled or is complete; nothing keeps those beside it.
#pragma once

#include "trip/trip_state.h"

namespace trip {

class TripProgress {
 public:
  // Running reads Coupled once the trailer has been coupled.
  TripState State() const;
  // The state the trip drives in, under the pause or the big map if one is open.
  TripState DrivingState() const;
  FailReason Failure() const { return failure_; }
  // True from the start of the trip in every state but Failed.
  bool Running() const { return stage_ != TripState::Created && stage_ != TripState::Failed; }
  bool Coupled() const { return coupled_; }
  bool Completed() const { return stage_ == TripState::Completed; }
  // Running and not yet complete: the delivery choice, parking, the pause
  // and the big map can still move the trip.
  bool InPlay() const { return Running() && !Completed(); }

  void Start();
  void Couple();
  void OpenDeliveryChoice();
  void Park();
  // False when the trip was already complete.
  bool Complete();
  // False when the trip was already complete (a finished trip cannot fail).
  bool Fail(FailReason reason);
  // The continue after an advertisement: running again, coupled or not.
  void Continue();
  // `overlay` is Paused or BigMap; closing it returns to the state it covered.
  void ShowOverlay(TripState overlay);
  void CloseOverlay(TripState overlay);

 private:
  // Never Coupled: coupling is `coupled_`, and State() combines the two.
  TripState stage_ = TripState::Created;
  TripState covered_ = TripState::Created;
  FailReason failure_ = FailReason::None;
  bool coupled_ = false;
};

}  // namespace trip
